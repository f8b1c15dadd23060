"""Mandalas: rings of petals, cells, scallops and dots around the centre.
Every ring is one symmetry group (or two, alternating), so a group fill
colours a whole ring at once."""
import math

from svgart import CENTRE, FINE, INK, Picture, circle, petal, polar, round_petal, sector, star, pt, fmt

C = CENTRE


def disc(p, r, key, width=INK):
    p.shape(circle(C, C, r), key, width)


def cells(p, r_in, r_out, n, key, offset=0.0, alternate=False, width=FINE):
    step = 2 * math.pi / n
    for i in range(n):
        a0 = offset + i * step
        group = f"{key}-{i % 2}" if alternate else key
        p.shape(sector(r_in, r_out, a0, a0 + step), group, width)


def petals(p, r0, r1, n, key, offset=0.0, width=0.6, rounded=False, alternate=False, line=FINE):
    step = 2 * math.pi / n
    for i in range(n):
        a = offset + i * step
        w = step * width / 2
        d = round_petal(r0, r1, a, w) if rounded else petal(r0, r1, a, w)
        p.shape(d, f"{key}-{i % 2}" if alternate else key, line)


def scallops(p, r_in, r_out, n, key, offset=0.0, line=FINE):
    step = 2 * math.pi / n
    for i in range(n):
        a0 = offset + i * step
        a1 = a0 + step
        s, e = polar(r_in, a0), polar(r_in, a1)
        # Control points a little inside r_out keep the crest clear of the ring outside it.
        reach = r_in + (r_out - r_in) * 1.05
        c1, c2 = polar(reach, a0 + step * 0.15), polar(reach, a1 - step * 0.15)
        d = (f"M{pt(s)} C{pt(c1)} {pt(c2)} {pt(e)} "
             f"A{fmt(r_in)},{fmt(r_in)} 0 0,0 {pt(s)} Z")
        p.shape(d, key, line)


def dots(p, r, n, dot, key, offset=0.0, line=FINE):
    for i in range(n):
        x, y = polar(r, offset + 2 * math.pi * i / n)
        p.shape(circle(x, y, dot), key, line)


def frame_corners(p, key):
    """Corner ornaments outside the outer ring: quarter fans with a few rays."""
    for cx, cy, a0 in ((0, 0, 0.0), (850, 0, math.pi / 2), (850, 850, math.pi), (0, 850, 1.5 * math.pi)):
        for k, r in enumerate((70, 125)):
            p.shape(sector(0, r, a0, a0 + math.pi / 2, cx, cy), f"{key}-{k}", FINE)
        for j in range(1, 4):
            a = a0 + j * math.pi / 8
            p.stroke(f"M{pt(polar(70, a, cx, cy))} L{pt(polar(125, a, cx, cy))}")


def first_bloom():
    p = Picture("mandala_first_bloom")
    disc(p, 400, "ground")
    petals(p, 120, 360, 8, "outer", width=0.75, rounded=True)
    petals(p, 150, 300, 8, "outer-inner", width=0.4, rounded=True)
    dots(p, 375, 8, 14, "rim-dots", offset=math.pi / 8)
    disc(p, 110, "heart-ring")
    petals(p, 40, 108, 8, "inner", width=0.8)
    disc(p, 40, "heart")
    return p


def sun_wheel():
    p = Picture("mandala_sun_wheel")
    disc(p, 405, "rim")
    disc(p, 360, "ground")
    petals(p, 200, 358, 12, "rays", width=0.8, alternate=True)
    disc(p, 200, "band")
    cells(p, 150, 200, 24, "band-cells", alternate=True)
    disc(p, 150, "core-ring")
    petals(p, 60, 148, 12, "core", rounded=True, width=0.85)
    disc(p, 60, "eye")
    dots(p, 382, 24, 13, "rim-dots")
    return p


def lotus():
    p = Picture("mandala_lotus")
    disc(p, 410, "outer-ring")
    scallops(p, 360, 410, 32, "scallop")
    disc(p, 360, "ground")
    petals(p, 210, 355, 16, "big", rounded=True, width=0.9)
    petals(p, 210, 300, 16, "big-inner", rounded=True, width=0.55)
    petals(p, 172, 290, 16, "between", offset=math.pi / 16, width=0.6)
    disc(p, 170, "ring")
    cells(p, 140, 170, 32, "ring-cells", alternate=True)
    disc(p, 140, "core-ground")
    petals(p, 55, 138, 8, "lotus", rounded=True, width=0.9)
    petals(p, 55, 110, 8, "lotus-inner", rounded=True, width=0.45)
    petals(p, 50, 125, 8, "lotus-back", offset=math.pi / 8, width=0.7)
    disc(p, 50, "seed-ring")
    dots(p, 32, 8, 8, "seeds")
    disc(p, 16, "seed")
    frame_corners(p, "corner")
    return p


def star_garden():
    p = Picture("mandala_star_garden")
    disc(p, 415, "rim")
    cells(p, 385, 415, 48, "rim-cells", alternate=True)
    disc(p, 385, "ground")
    petals(p, 290, 383, 24, "crown", width=0.9, rounded=True)
    petals(p, 290, 350, 24, "crown-inner", width=0.5, rounded=True)
    disc(p, 290, "band")
    dots(p, 270, 36, 11, "band-dots")
    disc(p, 250, "band-inner")
    p.shape(star(C, C, 248, 150, 12, rotation=0), "star", FINE)
    p.shape(star(C, C, 248, 150, 12, rotation=math.pi / 12), "star2", FINE)
    disc(p, 150, "middle")
    cells(p, 110, 150, 36, "middle-cells", alternate=True)
    disc(p, 110, "inner-ground")
    petals(p, 40, 108, 12, "flower", rounded=True, width=0.9, alternate=True)
    petals(p, 40, 80, 12, "flower-inner", rounded=True, width=0.5)
    disc(p, 40, "heart")
    dots(p, 24, 6, 7, "heart-dots")
    frame_corners(p, "corner")
    return p


def kaleidoscope():
    p = Picture("mandala_kaleidoscope")
    disc(p, 418, "rim")
    scallops(p, 390, 418, 60, "rim-scallops")
    disc(p, 390, "ground")
    for k, (r0, r1, n) in enumerate(((330, 388, 60), (270, 330, 48), (215, 270, 40), (165, 215, 32))):
        disc(p, r0, f"ring{k}")
        cells(p, r0, r1, n, f"cells{k}", offset=(k % 2) * math.pi / n, alternate=True)
        petals(p, r0, r1 - 4, n, f"petals{k}", offset=(k % 2) * math.pi / n, width=0.9)
    disc(p, 165, "inner")
    petals(p, 70, 163, 16, "inner-petals", rounded=True, width=0.85, alternate=True)
    petals(p, 70, 130, 16, "inner-petals-2", rounded=True, width=0.45)
    disc(p, 70, "core")
    cells(p, 35, 70, 16, "core-cells", alternate=True)
    disc(p, 35, "eye")
    frame_corners(p, "corner")
    return p


def fine_lace():
    """The long one: well over two thousand small cells."""
    p = Picture("mandala_fine_lace")
    disc(p, 420, "rim")
    rings = [(395, 420, 160), (370, 395, 160), (345, 370, 144), (320, 345, 128), (296, 320, 112),
             (272, 296, 112), (250, 272, 96), (228, 250, 96), (207, 228, 80), (187, 207, 80),
             (168, 187, 64), (150, 168, 64), (133, 150, 48), (117, 133, 48), (102, 117, 40),
             (88, 102, 32)]
    for k, (r0, r1, n) in enumerate(rings):
        disc(p, r1, f"circle{k}", FINE)
        offset = (k % 2) * math.pi / n
        # Petals split the wider outer cells in three; inner cells are too small for that.
        laced = k % 3 == 2 and r0 >= 200
        cells(p, r0, r1, n, f"cells{k}", offset=offset, alternate=not laced)
        if laced:
            petals(p, r0, r1, n, f"lace{k}", offset=offset + math.pi / n, width=0.8)
    disc(p, 88, "core-ring")
    petals(p, 30, 86, 16, "core", rounded=True, width=0.9, alternate=True)
    disc(p, 30, "eye")
    frame_corners(p, "corner")
    return p


def rose_window():
    p = Picture("mandala_rose_window")
    disc(p, 415, "rim")
    cells(p, 380, 415, 64, "rim-cells", alternate=True)
    disc(p, 380, "ground")
    for i in range(16):
        a = i * 2 * math.pi / 16
        x, y = polar(300, a)
        p.shape(circle(x, y, 62), "arc-circles", FINE)
        p.shape(circle(x, y, 34), f"arc-inner-{i % 2}", FINE)
    disc(p, 230, "middle")
    petals(p, 120, 228, 16, "middle-petals", rounded=True, width=0.9, alternate=True)
    petals(p, 120, 190, 16, "middle-petals-2", rounded=True, width=0.45)
    disc(p, 120, "inner")
    cells(p, 80, 120, 24, "inner-cells", alternate=True)
    disc(p, 80, "core")
    p.shape(star(C, C, 78, 40, 8), "core-star", FINE)
    disc(p, 28, "eye")
    frame_corners(p, "corner")
    return p


PICTURES = [first_bloom, sun_wheel, lotus, star_garden, kaleidoscope, fine_lace, rose_window]
