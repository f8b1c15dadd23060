"""Animals: smooth outlines with patterned insides (scales, feathers, shells),
mirrored parts grouped together."""
import math

from svgart import (FINE, INK, Picture, band, circle, cloud, ellipse, flower, grid_pattern, leaf, leaf_vein,
                    mirror_x, petal, polar, polygon, rect, ring_spokes, scale_pattern, smooth_closed, smooth_open, star)


def owl():
    p = Picture("animal_owl")
    p.shape(circle(425, 425, 415), "sky")
    p.shape(circle(700, 170, 85), "moon")
    for i, (x, y, r) in enumerate(((150, 160, 26), (230, 90, 16), (760, 420, 20), (110, 330, 14), (700, 560, 16))):
        p.shape(star(x, y, r, r * 0.45, 5), "stars")
    branch = band([(10, 735), (200, 715), (425, 722), (650, 712), (840, 730)], 46)
    right = [(425, 215), (500, 190), (560, 150), (578, 235), (610, 330), (622, 470), (600, 600), (540, 690),
             (470, 718)]
    body = smooth_closed(right + [(425, 724)] + mirror_x(right[::-1])[:-1])
    p.shape(body, "body", INK, cover=True)
    for side in (1, -1):
        wing = [(425 + side * 175, 420), (425 + side * 208, 520), (425 + side * 200, 640), (425 + side * 140, 705),
                (425 + side * 118, 600), (425 + side * 135, 480)]
        p.shape(smooth_closed(wing), "wings", FINE, cover=True)
        wclip = p.clip(smooth_closed(wing))
        for k in range(1, 5):
            y = 470 + k * 50
            p.stroke(smooth_open([(425 + side * 110, y - 30), (425 + side * 160, y), (425 + side * 220, y - 20)]),
                     FINE, wclip)
    belly = ellipse(425, 570, 105, 135)
    p.shape(belly, "belly", FINE, cover=True)
    p.stroke(scale_pattern(300, 470, 550, 720, 21), FINE, p.clip(belly))
    mask = smooth_closed([(425, 270), (500, 245), (585, 290), (590, 380), (520, 430), (425, 410), (330, 430),
                          (260, 380), (265, 290), (350, 245)])
    p.shape(mask, "mask", FINE, cover=True)
    for side in (1, -1):
        x = 425 + side * 80
        p.shape(circle(x, 338, 66), "eye-ring", FINE)
        p.shape(circle(x, 338, 42), "iris", FINE)
        p.shape(circle(x, 338, 19), "pupil", FINE)
        p.shape(circle(x + 9, 328, 7), "glint", FINE)
    p.shape(polygon([(425, 395), (450, 418), (425, 470), (400, 418)]), "beak", FINE)
    p.shape(branch, "branch", INK, cover=True)
    p.stroke(smooth_open([(40, 738), (200, 730), (420, 736)]), FINE, p.clip(branch))
    for side in (1, -1):
        for t in (-1, 0, 1):
            x = 425 + side * 62 + t * 27
            p.shape(ellipse(x, 712, 11, 22), "toes", FINE, cover=True)
    for x, y, a in ((110, 700, -2.2), (280, 705, -1.9), (620, 700, -1.3), (770, 705, -0.9)):
        tip = (x + 90 * math.cos(a), y + 90 * math.sin(a))
        d = leaf((x, y), tip, 30, 10)
        p.shape(d, "leaves", FINE, cover=True)
        p.stroke(leaf_vein((x, y), tip, 10), FINE)
    return p


def butterfly():
    p = Picture("animal_butterfly")
    p.shape(circle(425, 425, 415), "ground")
    for x, y in ((75, 75), (775, 75), (75, 775), (775, 775)):
        flower(p, x, y, 50, 8, "corner")
    upper = [(458, 330), (530, 220), (650, 140), (765, 160), (785, 260), (720, 370), (580, 420), (462, 420)]
    lower = [(462, 440), (560, 450), (680, 520), (700, 640), (620, 720), (520, 690), (470, 600), (460, 500)]
    for side, flip in (("r", lambda pts: pts), ("l", lambda pts: mirror_x(pts))):
        up = smooth_closed(flip(upper))
        low = smooth_closed(flip(lower))
        p.shape(up, "upper-wing", INK, cover=True)
        p.shape(low, "lower-wing", INK, cover=True)
        # Veins run across the outer band of each wing, out from under its inner panel.
        for wing, centre, angles in ((up, (610, 300), (-2.0, -1.1, -0.5, 0.2, 0.9, 1.7)),
                                     (low, (570, 570), (-1.0, -0.2, 0.5, 1.2, 1.9, 2.6))):
            clip = p.clip(wing)
            for a in angles:
                (x0, y0), (x1, y1) = flip([centre, (centre[0] + 400 * math.cos(a), centre[1] + 400 * math.sin(a))])
                p.stroke(f"M{x0:.1f},{y0:.1f} L{x1:.1f},{y1:.1f}", FINE, clip)
        inner_up = flip([(485, 345), (545, 265), (640, 200), (715, 212), (725, 280), (670, 350), (560, 390),
                         (495, 398)])
        p.shape(smooth_closed(inner_up), "upper-inner", FINE, cover=True)
        inner_low = flip([(485, 468), (560, 480), (640, 540), (650, 620), (600, 670), (530, 650), (492, 580)])
        p.shape(smooth_closed(inner_low), "lower-inner", FINE, cover=True)
        for k, (x, y, r) in enumerate(((690, 250, 32), (600, 300, 22), (560, 560, 28), (610, 620, 18),
                                      (760, 220, 14))):
            (cx, cy), = flip([(x, y)])
            p.shape(circle(cx, cy, r), f"spots-{k}", FINE)
            if r > 20:
                p.shape(circle(cx, cy, r * 0.5), f"spot-hearts-{k}", FINE)
    body = ellipse(425, 492, 26, 166)
    p.shape(body, "body", INK, cover=True)
    p.stroke(grid_pattern(380, 360, 470, 660, 200, 34), FINE, p.clip(body))
    p.shape(circle(425, 285, 34), "head", INK)
    for side in (1, -1):
        p.stroke(smooth_open([(425 + side * 12, 255), (425 + side * 40, 190), (425 + side * 90, 140)]), FINE)
        p.shape(circle(425 + side * 95, 135, 11), "antenna-tips", FINE)
    return p


def fish():
    p = Picture("animal_fish")
    p.shape(rect(-5, -5, 860, 860), "water")
    for x, y, r in ((690, 170, 26), (740, 100, 16), (650, 90, 12), (200, 160, 20), (160, 95, 12)):
        p.shape(circle(x, y, r), "bubbles", FINE)
        if r >= 20:
            p.shape(circle(x - r * 0.3, y - r * 0.3, r * 0.32), "bubble-glints", FINE)
    body = smooth_closed([(160, 420), (260, 300), (420, 260), (580, 300), (660, 380), (680, 430), (650, 480),
                          (570, 550), (420, 580), (260, 545)])
    tail = smooth_closed([(640, 430), (770, 300), (820, 330), (760, 430), (820, 540), (770, 565)])
    p.shape(tail, "tail", INK)
    tclip = p.clip(tail)
    for k in range(5):
        a = -0.7 + k * 0.35
        p.stroke(f"M650,430 L{650 + 220 * math.cos(a):.1f},{430 + 220 * math.sin(a):.1f}", FINE, tclip)
    p.shape(smooth_closed([(360, 275), (420, 170), (520, 180), (560, 290)]), "top-fin", INK)
    p.shape(smooth_closed([(380, 570), (430, 660), (500, 650), (510, 555)]), "low-fin", INK)
    p.shape(body, "body", INK, cover=True)
    bclip = p.clip(body)
    p.stroke(scale_pattern(300, 250, 700, 600, 26), FINE, bclip)
    # The head is the body left of the gill line: hide the scales there, then draw the outline again.
    head = smooth_closed([(120, 420), (200, 250), (300, 250), (330, 420), (300, 590), (200, 590)])
    p.cover(head)
    p.stroke(body, INK)
    p.stroke(smooth_open([(300, 250), (330, 420), (300, 590)]), FINE, bclip)
    p.fill_only(head, "head", bclip)
    p.shape(circle(235, 395, 30), "eye", FINE, cover=True)
    p.shape(circle(235, 395, 14), "pupil", FINE)
    p.shape(smooth_closed([(345, 450), (400, 430), (430, 470), (385, 500)]), "side-fin", FINE, cover=True)
    p.stroke(smooth_open([(170, 455), (200, 470), (225, 462)]), FINE)
    for k in range(4):
        x0 = 60 + k * 200
        weed = band([(x0, 860), (x0 + 25, 780), (x0 - 10, 700), (x0 + 20, 640)], 34, 14)
        p.shape(weed, "weed", FINE, cover=True)
    p.shape(smooth_closed([(-10, 800), (200, 770), (430, 790), (650, 765), (860, 790), (860, 860), (-10, 860)]),
            "sand", INK, cover=True)
    for x, y in ((120, 820), (300, 830), (520, 815), (700, 835)):
        p.shape(ellipse(x, y, 26, 12), "pebbles", FINE)
    return p


def turtle():
    p = Picture("animal_turtle")
    p.shape(circle(425, 425, 415), "ground")
    for side in (1, -1):
        for (x, y, rx, ry, turn, key) in ((425 + side * 215, 290, 70, 42, side * -0.6, "front-legs"),
                                           (425 + side * 200, 560, 62, 38, side * 0.7, "back-legs")):
            leg = ellipse(x, y, rx, ry, rotation=turn)
            p.shape(leg, key, INK)
            for k in (-1, 1):
                p.shape(circle(x + k * rx * 0.45 * math.cos(turn), y + k * rx * 0.45 * math.sin(turn), 11),
                        f"{key}-spots", FINE)
    p.shape(smooth_closed([(405, 620), (425, 700), (445, 620)]), "tail", INK)
    head = smooth_closed([(370, 230), (385, 150), (425, 115), (465, 150), (480, 230)])
    p.shape(head, "head", INK)
    p.stroke(smooth_open([(400, 205), (425, 215), (450, 205)]), FINE)
    for side in (1, -1):
        p.shape(circle(425 + side * 24, 165, 10), "eyes", FINE)
    p.shape(ellipse(425, 420, 230, 200), "shell-rim", INK, cover=True)
    p.shape(ellipse(425, 420, 195, 168), "shell", FINE)
    p.stroke(ring_spokes(425, 420, (195, 168), (230, 200), 28), FINE)
    shell = p.clip(ellipse(425, 420, 195, 168))
    r = 46
    hexes = []
    for row in range(-5, 6):
        for col in range(-5, 6):
            cx = 425 + col * r * 1.5
            cy = 420 + row * r * math.sqrt(3) + (r * math.sqrt(3) / 2 if col % 2 else 0)
            hexes.append(polygon([(cx + r * math.cos(math.pi / 3 * i), cy + r * math.sin(math.pi / 3 * i))
                                  for i in range(6)]))
            p.stroke(hexes[-1], FINE, shell)
            p.fill_only(hexes[-1], f"hex-{(col % 3 + row % 2 * 3) % 3}", shell)
    for x, y, r in ((85, 770, 44), (765, 765, 38), (95, 95, 30), (760, 95, 34)):
        p.shape(star(x, y, r, r * 0.45, 5), "starfish", FINE)
        p.shape(circle(x, y, r * 0.2), "starfish-hearts", FINE)
    return p


def cat():
    p = Picture("animal_cat")
    p.shape(circle(425, 425, 415), "wall")
    p.shape(ellipse(425, 740, 330, 70), "rug", INK, cover=True)
    p.shape(ellipse(425, 740, 250, 48), "rug-inner", FINE)
    p.stroke(ring_spokes(425, 740, (250, 48), (330, 70), 24), FINE)
    tail = band([(560, 730), (660, 700), (700, 620), (680, 540), (640, 500)], 44, 30)
    p.shape(tail, "tail", INK)
    body = smooth_closed([(425, 330), (530, 380), (590, 520), (600, 650), (560, 740), (425, 755), (290, 740),
                          (250, 650), (260, 520), (320, 380)])
    p.shape(body, "body", INK, cover=True)
    bclip = p.clip(body)
    for k in range(5):
        y = 470 + k * 55
        p.stroke(smooth_open([(250, y), (300, y - 25), (340, y)]), FINE, bclip)
        p.stroke(smooth_open([(600, y), (550, y - 25), (510, y)]), FINE, bclip)
    chest = smooth_closed([(425, 420), (490, 470), (505, 600), (460, 700), (425, 710), (390, 700), (345, 600),
                           (360, 470)])
    p.shape(chest, "chest", FINE, cover=True)
    for side in (1, -1):
        p.shape(ellipse(425 + side * 70, 735, 45, 26), "paws", FINE, cover=True)
    head = smooth_closed([(425, 170), (510, 175), (565, 95), (590, 200), (600, 290), (550, 370), (425, 400),
                          (300, 370), (250, 290), (260, 200), (285, 95), (340, 175)])
    p.shape(head, "head", INK, cover=True)
    for side in (1, -1):
        ear = [(425 + side * 125, 180), (425 + side * 140, 125), (425 + side * 150, 195)]
        p.shape(smooth_closed(ear), "inner-ears", FINE)
        eye = smooth_closed([(425 + side * 40, 265), (425 + side * 75, 240), (425 + side * 110, 265),
                             (425 + side * 75, 290)])
        p.shape(eye, "eyes", FINE)
        p.shape(ellipse(425 + side * 75, 265, 9, 20), "pupils", FINE)
        for k in (-1, 0, 1):
            p.stroke(smooth_open([(425 + side * 60, 330 + k * 12), (425 + side * 120, 322 + k * 22),
                                  (425 + side * 170, 318 + k * 34)]), FINE)
    p.shape(polygon([(405, 305), (445, 305), (425, 330)]), "nose", FINE)
    p.stroke(smooth_open([(425, 330), (410, 352), (390, 350)]), FINE)
    p.stroke(smooth_open([(425, 330), (440, 352), (460, 350)]), FINE)
    for x, y in ((150, 200), (700, 200), (110, 430), (740, 430)):
        p.shape(star(x, y, 30, 14, 5), "stars", FINE)
    return p


PICTURES = [owl, butterfly, fish, turtle, cat]


def hedgehog():
    p = Picture("animal_hedgehog")
    p.shape(circle(425, 425, 415), "sky")
    p.shape(smooth_closed([(-10, 640), (200, 610), (430, 630), (650, 600), (860, 630), (860, 860), (-10, 860)]),
            "ground", INK)
    cx, cy = 470, 600
    p.shape(ellipse(cx, cy + 20, 300, 290), "coat", INK, cover=True)
    # Spines in rows from the back of the coat to its front, each row lying over the one behind.
    for row, (radius, length, count) in enumerate(((262, 80, 19), (215, 75, 17), (168, 70, 15), (121, 62, 13), (74, 56, 9))):
        for k in range(count):
            a = math.pi + (k + 0.5 * (row % 2) + 0.25) * math.pi / count
            if a > 2 * math.pi - 0.05:
                continue
            p.shape(petal(radius - 20, radius + length, a, 0.11 - row * 0.005, cx, cy), f"spines-{row % 2}", FINE,
                    cover=True)
    face = smooth_closed([(300, 640), (215, 600), (150, 560), (170, 530), (260, 470), (340, 450), (400, 520),
                          (405, 640)])
    p.shape(face, "face", INK, cover=True)
    p.shape(circle(158, 548, 16), "nose", FINE, cover=True)
    p.shape(circle(265, 520, 16), "eye", FINE)
    p.shape(circle(270, 515, 6), "eye-glint", FINE)
    p.shape(ellipse(345, 470, 26, 18, rotation=-0.5), "ear", FINE, cover=True)
    p.shape(ellipse(300, 585, 22, 12), "cheek", FINE)
    for x in (330, 560):
        p.shape(ellipse(x, 640, 34, 16), "feet", FINE, cover=True)
    p.shape(rect(-5, 650, 860, 215), "meadow", INK, cover=True)
    for x, y, r in ((690, 720, 46), (110, 740, 40), (760, 790, 34)):
        p.shape(band([(x, y - r - 4), (x + 6, y - r - 30)], 8), "apple-stems", FINE)
        tip = (x + r * 0.9, y - r - 30)
        p.shape(leaf((x + 4, y - r - 12), tip, 14, 4), "apple-leaves", FINE)
        p.shape(circle(x, y, r), "apples", INK, cover=True)
        p.shape(ellipse(x - r * 0.4, y - r * 0.35, r * 0.16, r * 0.28, rotation=0.5), "apple-glints", FINE)
    for x, y in ((140, 170), (380, 110), (640, 150), (760, 330)):
        p.shape(cloud(x, y, 130, 50), "clouds", FINE, cover=True)
    return p


PICTURES.append(hedgehog)
