"""Scenes: houses, boats, skylines and balloons, and a frame with a window
for a photo."""
import math

from svgart import (FINE, INK, Picture, band, circle, cloud, ellipse, flower, grid_pattern, leaf, leaf_vein, petal,
                    polar, polygon, rect, rounded_rect, scale_pattern, smooth_closed, smooth_open, star, wave_line)


def sun(p, cx, cy, r, rays, key="sun"):
    for k in range(rays):
        p.shape(petal(r + 8, r + 55, k * 2 * math.pi / rays, 0.14, cx, cy), f"{key}-rays", FINE)
    p.shape(circle(cx, cy, r), key, INK, cover=True)


def tree(p, x, y, r, key):
    p.shape(band([(x, y + r * 1.9), (x, y + r * 0.6)], r * 0.34), f"{key}-trunk", FINE)
    crown = [polar(r * (1.0 if i % 2 == 0 else 0.86), i * math.pi / 7, x, y) for i in range(14)]
    p.shape(smooth_closed(crown), f"{key}-crown", INK, cover=True)
    for k in range(3):
        p.stroke(smooth_open([(x - r * 0.55, y - r * 0.3 + k * r * 0.35), (x, y - r * 0.45 + k * r * 0.35),
                              (x + r * 0.55, y - r * 0.3 + k * r * 0.35)]), FINE)


def sky(name, sun_at, clouds):
    """A picture with its sky: the ground colour, a sun with rays and clouds in front of it."""
    p = Picture(name)
    p.shape(rect(-5, -5, 860, 860), "sky")
    sun(p, *sun_at)
    for cx, cy, w, h in clouds:
        p.shape(cloud(cx, cy, w, h), "clouds", INK, cover=True)
    return p


def cottage():
    p = sky("scene_cottage", (690, 140, 62, 14), ((190, 130, 220, 90), (470, 90, 160, 64)))
    back = smooth_closed([(-10, 520), (200, 440), (420, 480), (640, 420), (860, 470), (860, 860), (-10, 860)])
    p.shape(back, "far-hill", INK, cover=True)
    tree(p, 120, 470, 70, "tree")
    tree(p, 740, 450, 80, "tree")
    front = smooth_closed([(-10, 640), (250, 600), (500, 625), (860, 580), (860, 860), (-10, 860)])
    house = rect(270, 420, 300, 230)
    p.shape(house, "walls", INK, cover=True)
    roof = polygon([(240, 430), (420, 270), (600, 430)])
    p.shape(rect(500, 280, 40, 90), "chimney", INK)
    p.shape(roof, "roof", INK, cover=True)
    p.stroke(scale_pattern(250, 300, 600, 430, 22), FINE, p.clip(roof))
    p.shape(rect(385, 520, 70, 130), "door", FINE, cover=True)
    p.shape(circle(440, 590, 6), "knob", FINE)
    for x in (300, 480):
        p.shape(rect(x, 460, 60, 60), "windows", FINE, cover=True)
        p.stroke(f"M{x + 30},460 V520 M{x},490 H{x + 60}", FINE)
        p.shape(rect(x - 6, 520, 72, 16), "sills", FINE)
    p.shape(circle(420, 370, 26), "round-window", FINE, cover=True)
    p.shape(front, "near-hill", INK, cover=True)
    p.shape(smooth_closed([(380, 650), (460, 650), (520, 860), (320, 860)]), "path", FINE, cover=True)
    for k in range(10):
        x = 30 + k * 30
        p.shape(rounded_rect(x, 660, 16, 70, 6), "fence", FINE, cover=True)
    p.shape(rect(20, 680, 300, 10), "fence-rail", FINE)
    for x, y in ((600, 720), (680, 760), (760, 700), (560, 800), (160, 790)):
        flower(p, x, y, 30, 6, "garden")
    return p


def sailboat():
    p = sky("scene_sailboat", (160, 160, 70, 12), ((560, 140, 230, 90), (720, 260, 150, 60)))
    p.shape(smooth_closed([(-10, 560), (150, 470), (300, 540), (-10, 600)]), "island", INK)
    tower = polygon([(95, 520), (108, 360), (152, 360), (165, 520)])
    p.shape(tower, "lighthouse", INK, cover=True)
    tclip = p.clip(tower)
    for y in (400, 440, 480):
        p.stroke(f"M80,{y} L180,{y}", FINE, tclip)
    p.shape(rect(104, 320, 52, 40), "lamp-room", FINE, cover=True)
    p.shape(polygon([(98, 322), (130, 290), (162, 322)]), "lamp-roof", FINE, cover=True)
    p.shape(rect(96, 356, 68, 10), "gallery", FINE, cover=True)
    p.shape(rect(-5, 560, 860, 300), "sea", INK, cover=True)
    p.shape(polygon([(440, 180), (440, 520), (650, 520)]), "sail", INK)
    p.shape(polygon([(420, 220), (420, 520), (260, 520)]), "jib", INK)
    for k in range(1, 4):
        y = 180 + k * 85
        p.stroke(f"M440,{y} L{440 + (y - 180) * 210 / 340:.1f},{y}", FINE)
        y = 220 + k * 75
        p.stroke(f"M420,{y} L{420 - (y - 220) * 160 / 300:.1f},{y}", FINE)
    p.shape(rect(425, 150, 14, 390), "mast", FINE, cover=True)
    p.shape(polygon([(439, 150), (500, 165), (439, 182)]), "flag", FINE)
    hull = smooth_closed([(220, 540), (660, 540), (600, 620), (280, 620)])
    p.shape(hull, "hull", INK, cover=True)
    p.stroke("M240,568 L640,568", FINE)
    for x in (330, 400, 470, 540):
        p.shape(circle(x, 595, 11), "portholes", FINE)
    for k in range(5):
        y = 650 + k * 45
        p.stroke(wave_line(-40, 900, y, 9, 90 + k * 8), FINE)
    for x, y in ((620, 380), (700, 420)):
        p.stroke(smooth_open([(x - 24, y), (x - 10, y - 10), (x, y)]), FINE)
        p.stroke(smooth_open([(x, y), (x + 10, y - 10), (x + 24, y)]), FINE)
    return p


def city():
    p = Picture("scene_city")
    p.shape(rect(-5, -5, 860, 860), "night")
    moon = circle(560, 130, 62)
    p.shape(moon, "moon", INK)
    # The shadow's edge inside the moon leaves a crescent.
    shadow = circle(592, 110, 55)
    p.stroke(shadow, FINE, p.clip(moon))
    p.fill_only(shadow, "moon-shadow", p.clip(moon))
    for x, y, r in ((120, 100, 20), (260, 160, 14), (420, 80, 18), (700, 90, 14), (780, 300, 16), (80, 260, 12)):
        p.shape(star(x, y, r, r * 0.45, 5), "stars", FINE)
    buildings = [(10, 420, 110, 4), (130, 330, 120, 5), (260, 460, 90, 3), (360, 280, 130, 5),
                 (500, 390, 110, 4), (620, 300, 100, 4), (730, 440, 110, 4)]
    for i, (x, top, w, cols) in enumerate(buildings):
        p.shape(rect(x, top, w, 760 - top), f"building-{i % 3}", INK, cover=True)
        # A cornice along the roof line, and a roof feature on some.
        p.shape(rect(x - 6, top - 14, w + 12, 18), "cornices", FINE, cover=True)
        if i % 3 == 1:
            p.shape(rect(x + w * 0.6, top - 60, 30, 44), "water-tanks", FINE)
            p.shape(polygon([(x + w * 0.6 - 4, top - 60), (x + w * 0.6 + 15, top - 78), (x + w * 0.6 + 34, top - 60)]),
                    "tank-roofs", FINE)
        elif i % 3 == 2 and i != 3:
            p.stroke(f"M{x + w * 0.3:.1f},{top - 14} L{x + w * 0.3:.1f},{top - 70}", FINE)
            p.shape(circle(x + w * 0.3, top - 74, 6), "antenna-lights", FINE)
        gap = w / cols
        y = top + 24
        while y + 30 < 690:
            for c in range(cols):
                wx = x + c * gap + gap * 0.22
                if i % 2:
                    p.shape(rect(wx, y, gap * 0.56, 26), "windows-square", FINE)
                else:
                    ww = gap * 0.56
                    p.shape(f"M{wx:.1f},{y + 26} V{y + ww / 2:.1f} A{ww / 2:.1f},{ww / 2:.1f} 0 0,1 {wx + ww:.1f},"
                            f"{y + ww / 2:.1f} V{y + 26} Z", "windows-arched", FINE)
            y += 44
        p.shape(rect(x + w / 2 - 16, 710, 32, 50), "doors", FINE, cover=True)
        p.shape(rect(x + w / 2 - 30, 696, 60, 10), "awnings", FINE, cover=True)
    p.shape(polygon([(372, 266), (425, 190), (478, 266)]), "spire", INK, cover=True)
    p.shape(rect(-5, 760, 860, 100), "street", INK, cover=True)
    for k in range(7):
        p.shape(rect(30 + k * 120, 810, 70, 14), "lane-marks", FINE)
    for x in (120, 360, 600):
        p.shape(rounded_rect(x - 4, 700, 8, 90, 3), "lamp-posts", FINE, cover=True)
        p.shape(circle(x, 694, 14), "lamps", FINE, cover=True)
    return p


def photo_frame():
    p = Picture("scene_photo_frame")
    p.shape(rect(-5, -5, 860, 860), "wall")
    p.stroke(grid_pattern(0, 0, 850, 850, 85, 850), FINE)
    outer = rounded_rect(110, 120, 630, 630, 40)
    p.shape(outer, "frame", INK, cover=True)
    p.shape(rounded_rect(150, 160, 550, 550, 24), "frame-inner", FINE, cover=True)
    # Beads around the frame band.
    for k in range(12):
        t = 175 + k * 46
        for x, y in ((t + 23, 140), (t + 23, 730), (130, t + 23), (720, t + 23)):
            p.shape(circle(x, y, 9), "beads", FINE, cover=True)
    window = rect(195, 205, 460, 460)
    p.shape(window, "window", INK, cover=True)
    for x, y in ((150, 160), (700, 160), (150, 710), (700, 710)):
        p.shape(circle(x, y, 52), "corner-halo", FINE, cover=True)
        flower(p, x, y, 48, 8, "corner-flower")
    bow = [(425, 110), (350, 60), (330, 130), (425, 110), (500, 60), (520, 130)]
    p.shape(smooth_closed([(425, 112), (360, 55), (318, 90), (335, 140)]), "bow", INK, cover=True)
    p.shape(smooth_closed([(425, 112), (490, 55), (532, 90), (515, 140)]), "bow", INK, cover=True)
    p.shape(circle(425, 112, 20), "knot", INK, cover=True)
    for x, y in ((40, 800), (810, 800), (40, 50), (810, 50)):
        p.shape(star(x, y, 22, 10, 5), "wall-stars", FINE)
    return p


def balloons():
    p = Picture("scene_balloons")
    p.shape(rect(-5, -5, 860, 860), "sky")
    p.shape(smooth_closed([(-10, 700), (150, 560), (300, 650), (460, 520), (640, 640), (760, 560), (860, 620),
                           (860, 860), (-10, 860)]), "mountains", INK)
    p.shape(smooth_closed([(-10, 780), (300, 740), (600, 770), (860, 740), (860, 860), (-10, 860)]), "meadow",
            INK, cover=True)
    for cx, cy, w, h in ((150, 200, 180, 70), (640, 110, 200, 80), (700, 470, 160, 60)):
        p.shape(cloud(cx, cy, w, h), "clouds", INK, cover=True)
    for k, (cx, cy, r) in enumerate(((280, 330, 150), (590, 300, 110), (470, 560, 80))):
        envelope = smooth_closed([(cx, cy - r), (cx + r * 0.75, cy - r * 0.7), (cx + r, cy), (cx + r * 0.7, cy + r * 0.6),
                                  (cx + r * 0.2, cy + r * 1.05), (cx - r * 0.2, cy + r * 1.05),
                                  (cx - r * 0.7, cy + r * 0.6), (cx - r, cy), (cx - r * 0.75, cy - r * 0.7)])
        basket = rect(cx - r * 0.2, cy + r * 1.28, r * 0.4, r * 0.3)
        p.stroke(f"M{cx - r * 0.2:.1f},{cy + r * 1.05:.1f} L{cx - r * 0.2:.1f},{cy + r * 1.28:.1f} "
                 f"M{cx + r * 0.2:.1f},{cy + r * 1.05:.1f} L{cx + r * 0.2:.1f},{cy + r * 1.28:.1f}", FINE)
        p.shape(basket, f"baskets", INK, cover=True)
        p.shape(envelope, f"balloon-{k}", INK, cover=True)
        clip = p.clip(envelope)
        for g in range(-3, 4):
            p.stroke(smooth_open([(cx, cy - r), (cx + g * r * 0.33, cy), (cx + g * r * 0.07, cy + r * 1.05)]),
                     FINE, clip)
        p.stroke(smooth_open([(cx - r, cy + 2), (cx, cy + r * 0.12), (cx + r, cy + 2)]), FINE, clip)
        p.stroke(smooth_open([(cx - r * 0.85, cy - r * 0.5), (cx, cy - r * 0.42), (cx + r * 0.85, cy - r * 0.5)]),
                 FINE, clip)
        # A crown over the top, where the gores would crowd together.
        crown = ellipse(cx, cy - r * 0.9, r * 0.3, r * 0.16)
        p.cover(crown)
        p.stroke(crown, FINE, clip)
        p.stroke(envelope, INK)
        p.fill_only(crown, "crowns", clip)
    return p


PICTURES = [cottage, sailboat, city, photo_frame, balloons]


def _clip_half_plane(polygon_points, a, b, c):
    """Keeps the part of a convex polygon where a*x + b*y <= c."""
    out = []
    n = len(polygon_points)
    for i in range(n):
        p0, p1 = polygon_points[i], polygon_points[(i + 1) % n]
        d0 = a * p0[0] + b * p0[1] - c
        d1 = a * p1[0] + b * p1[1] - c
        if d0 <= 0:
            out.append(p0)
        if (d0 < 0) != (d1 < 0) and d0 != d1:
            t = d0 / (d0 - d1)
            out.append((p0[0] + t * (p1[0] - p0[0]), p0[1] + t * (p1[1] - p0[1])))
    return out


def voronoi_cells(seeds, box):
    cells = []
    for i, (sx, sy) in enumerate(seeds):
        cell = box
        for j, (tx, ty) in enumerate(seeds):
            if i == j or abs(tx - sx) > 160 or abs(ty - sy) > 160:
                continue
            # Points nearer to seed i than to seed j.
            a, b = tx - sx, ty - sy
            c = (tx * tx + ty * ty - sx * sx - sy * sy) / 2
            cell = _clip_half_plane(cell, a, b, c)
            if not cell:
                break
        cells.append(cell)
    return cells


def stained_glass():
    import random
    p = Picture("scene_stained_glass")
    p.shape(rect(-5, -5, 860, 860), "wall")
    p.stroke(grid_pattern(0, 0, 850, 850, 106.25, 60), FINE)
    arch = (f"M150,800 L150,330 A275,275 0 0,1 700,330 L700,800 Z")
    p.shape(arch, "stone", INK, cover=True)
    inner = "M185,770 L185,340 A240,240 0 0,1 665,340 L665,770 Z"
    p.shape(inner, "glass", INK, cover=True)
    # Seeds on a jittered grid, the same on every run, mirrored so the window is symmetric.
    rng = random.Random(406)
    half = []
    y = 120
    while y < 770:
        x = 200 + (22 if int(y / 48) % 2 else 0)
        while x < 425:
            half.append((x + rng.uniform(-12, 12), y + rng.uniform(-12, 12)))
            x += 46
        y += 48
    seeds = half + [(850 - x, y) for x, y in half]
    cells = voronoi_cells(seeds, [(-50, -50), (900, -50), (900, 900), (-50, 900)])
    clip = p.clip(inner)
    for k, (cell, seed) in enumerate(zip(cells, seeds)):
        if len(cell) < 3:
            continue
        d = "M" + " L".join(f"{x:.1f},{y:.1f}" for x, y in cell) + " Z"
        p.stroke(d, FINE, clip)
        ring = int(math.hypot(seed[0] - 425, seed[1] - 420) / 70)
        p.fill_only(d, f"glass-{ring % 5}", clip)
    p.shape(circle(425, 300, 95), "rose", INK, cover=True)
    for k in range(8):
        p.shape(petal(18, 92, k * math.pi / 4, 0.32, 425, 300), "rose-petals", FINE)
    p.shape(circle(425, 300, 20), "rose-heart", FINE, cover=True)
    p.shape(rect(120, 790, 610, 40), "sill", INK, cover=True)
    return p


PICTURES.append(stained_glass)
