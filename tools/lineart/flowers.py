"""Flowers: petals in layers, leaves with veins, stems as smooth bands."""
import math

from mandalas import dots, scallops

from svgart import (FINE, INK, Picture, band, circle, ellipse, flower, leaf, leaf_vein, mirror_x, petal, polar,
                    rect, round_petal, scale_pattern, smooth_closed, smooth_open, wave_line)


def sunflower():
    p = Picture("flower_sunflower")
    p.shape(rect(-5, -5, 860, 860), "sky")
    p.shape(band([(425, 860), (430, 700), (420, 560)], 34), "stem", INK)
    for base, tip, bend in (((428, 770), (250, 700), -30), ((426, 740), (620, 690), 30)):
        p.shape(leaf(base, tip, 70, bend), "leaves", INK, cover=True)
        p.stroke(leaf_vein(base, tip, bend), FINE)
    cx, cy = 425, 360
    for i in range(21):
        a = i * 2 * math.pi / 21
        p.shape(round_petal(30, 300, a, 0.14, cx, cy), "back-petals", FINE, cover=True)
    for i in range(21):
        a = (i + 0.5) * 2 * math.pi / 21
        p.shape(round_petal(30, 255, a, 0.13, cx, cy), "front-petals", FINE, cover=True)
    p.shape(circle(cx, cy, 135), "centre", INK, cover=True)
    golden = math.pi * (3 - math.sqrt(5))
    for k in range(1, 150):
        r = 10.2 * math.sqrt(k)
        dot = 4.2 + r * 0.028
        if r + dot > 124:
            break
        x, y = polar(r, k * golden, cx, cy)
        p.stroke(circle(x, y, dot), FINE)
    p.fill_only(circle(cx, cy, 135), "centre")
    return p


def tulips():
    p = Picture("flower_tulips")
    p.shape(rect(-5, -5, 860, 860), "sky")
    p.shape(circle(735, 115, 58), "sun")
    for k in range(12):
        a = k * math.pi / 6
        p.shape(petal(70, 102, a, 0.16, 735, 115), "sun-rays", FINE)
    hills = smooth_closed([(-10, 640), (200, 600), (430, 630), (650, 590), (860, 620), (860, 860), (-10, 860)])
    for x, top, lean, colour in ((240, 330, -40, "left"), (425, 250, 0, "middle"), (610, 340, 40, "right")):
        stem = band([(x, 700), (x + lean * 0.3, 560), (x + lean, top + 110)], 20)
        p.shape(stem, "stems", FINE)
        for side in (-1, 1):
            base = (x + side * 18, 665)
            tip = (x + side * 95 + lean * 0.4, 455)
            p.shape(leaf(base, tip, 46, side * 18), "leaves", FINE, cover=True)
            p.stroke(leaf_vein(base, tip, side * 18), FINE)
        cx, cy = x + lean, top
        back = smooth_closed([(cx - 70, cy + 20), (cx - 60, cy - 70), (cx - 20, cy - 40), (cx, cy - 95),
                              (cx + 20, cy - 40), (cx + 60, cy - 70), (cx + 70, cy + 20), (cx + 40, cy + 105),
                              (cx - 40, cy + 105)])
        p.shape(back, f"tulip-{colour}", INK, cover=True)
        front = smooth_closed([(cx - 45, cy - 20), (cx, cy - 55), (cx + 45, cy - 20), (cx + 50, cy + 60),
                               (cx, cy + 104), (cx - 50, cy + 60)])
        p.shape(front, f"tulip-{colour}-front", FINE, cover=True)
        p.stroke(smooth_open([(cx, cy - 40), (cx - 8, cy + 30), (cx, cy + 95)]), FINE)
    p.shape(hills, "hills", INK, cover=True)
    p.stroke(smooth_open([(-10, 730), (250, 700), (500, 735), (860, 700)]), FINE)
    for k in range(9):
        x = 40 + k * 95
        p.shape(leaf((x, 700 + (k % 2) * 30), (x + 20, 640 + (k % 2) * 30), 10, 6), "grass", FINE)
    return p


def daisies():
    import random
    p = Picture("flower_daisies")
    p.shape(rect(-5, -5, 860, 860), "ground")
    # A bed of leaves under the flowers, the same on every run; each leaf lies over the last.
    rng = random.Random(303)
    for row in range(9):
        for col in range(9):
            x = 30 + col * 100 + (50 if row % 2 else 0) + rng.uniform(-15, 15)
            y = 30 + row * 100 + rng.uniform(-15, 15)
            a = rng.uniform(0, 2 * math.pi)
            base, tip = (x, y), (x + 95 * math.cos(a), y + 95 * math.sin(a))
            p.shape(leaf(base, tip, 34, 8), f"bed-{(row + col) % 2}", FINE, cover=True)
            p.stroke(leaf_vein(base, tip, 8), FINE)
    spots = [(170, 190, 95, 14), (470, 150, 70, 12), (700, 250, 105, 16), (330, 420, 120, 18),
             (620, 520, 80, 12), (160, 600, 85, 13), (420, 680, 70, 11), (720, 740, 60, 10), (90, 800, 45, 9),
             (560, 360, 40, 8), (250, 770, 40, 8)]
    for k, (x, y, r, n) in enumerate(spots):
        p.shape(circle(x, y, r * 1.08), f"halo", FINE, cover=True)
        flower(p, x, y, r, n, f"daisy-{k % 3}", centre=0.3, width=0.8)
        if r > 60:
            p.shape(circle(x, y, r * 0.16), f"daisy-eye-{k % 3}", FINE)
    return p


def lotus_pond():
    p = Picture("flower_lotus_pond")
    p.shape(rect(-5, -5, 860, 860), "water")
    for k in range(6):
        p.stroke(wave_line(-20, 870, 120 + k * 130, 10, 120), FINE)
    for cx, cy, r in ((160, 650, 120), (690, 640, 135), (420, 770, 90), (120, 260, 80), (730, 250, 90)):
        pad = [(cx, cy)] + [polar(r, 0.25 + i * (2 * math.pi - 0.5) / 20, cx, cy) for i in range(21)]
        p.shape(smooth_closed(pad[1:] + [(cx + 8, cy)]), "pads", INK, cover=True)
        for i in range(1, 6):
            p.stroke(f"M{cx},{cy} L{polar(r * 0.92, 0.25 + i * 1.0, cx, cy)[0]:.1f},"
                     f"{polar(r * 0.92, 0.25 + i * 1.0, cx, cy)[1]:.1f}", FINE)
    cx, cy = 425, 560
    layers = [(300, 7, 0.3, "outer"), (250, 5, 0.34, "middle"), (190, 3, 0.4, "inner")]
    for radius, count, width, key in layers:
        for i in range(count):
            a = math.pi + (i + 0.5) * math.pi / count
            p.shape(round_petal(20, radius, a, width, cx, cy), f"lotus-{key}", INK, cover=True)
            p.stroke(leaf_vein(polar(40, a, cx, cy), polar(radius * 0.8, a, cx, cy)), FINE)
    p.shape(ellipse(cx, cy, 80, 26), "seed-pod", INK, cover=True)
    for k in range(-2, 3):
        p.shape(circle(cx + k * 28, cy - 2, 8), "seeds", FINE)
    return p


def wreath():
    p = Picture("flower_wreath")
    c = 425
    p.shape(circle(c, c, 415), "ground")
    p.shape(circle(c, c, 378), "border", FINE)
    scallops(p, 378, 412, 36, "border-scallops")
    dots(p, 395, 36, 6, "border-dots", offset=math.pi / 36)
    p.shape(circle(c, c, 300), "ring-out", FINE)
    p.shape(circle(c, c, 235), "ring-in", FINE)
    for i in range(24):
        a = i * 2 * math.pi / 24
        for side in (-1, 1):
            base = polar(268, a)
            tip = polar(268 + side * 52, a + 0.3)
            p.shape(leaf(base, tip, 30, side * 8), f"leaves-{'out' if side > 0 else 'in'}", FINE, cover=True)
            p.stroke(leaf_vein(base, tip, side * 8), FINE)
    for i in range(8):
        x, y = polar(268, i * math.pi / 4 + math.pi / 8)
        p.shape(circle(x, y, 62), "flower-halo", FINE, cover=True)
        flower(p, x, y, 56, 10, "rose" if i % 2 else "daisy", centre=0.34)
    for i in range(8):
        x, y = polar(268, i * math.pi / 4)
        p.shape(circle(x, y, 16), "berries", FINE, cover=True)
    flower(p, c, c, 150, 12, "heart", centre=0.3, width=0.85)
    p.shape(circle(c, c, 26), "heart-eye", FINE)
    return p


PICTURES = [sunflower, tulips, daisies, lotus_pond, wreath]
