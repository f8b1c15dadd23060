"""Small drawing kit for line art: closed paths as SVG path data, and a
picture that collects ink strokes and group fills.

A picture writes two files: NAME.svg, the black line art on a transparent
ground that the packer rasterises, and NAME_group.svg, the same shapes filled
with one flat colour per symmetry group, from which the packer learns which
regions a group fill colours together."""
import math

SIZE = 850
CENTRE = SIZE / 2
INK = 4.0        # outline width
FINE = 3.0       # inner line width


def fmt(v):
    return f"{v:.2f}".rstrip("0").rstrip(".")


def polar(r, a, cx=CENTRE, cy=CENTRE):
    return (cx + r * math.cos(a), cy + r * math.sin(a))


def pt(p):
    return f"{fmt(p[0])},{fmt(p[1])}"


def circle(cx, cy, r):
    return (f"M{fmt(cx + r)},{fmt(cy)} A{fmt(r)},{fmt(r)} 0 1,1 {fmt(cx - r)},{fmt(cy)} "
            f"A{fmt(r)},{fmt(r)} 0 1,1 {fmt(cx + r)},{fmt(cy)} Z")


def ellipse(cx, cy, rx, ry, rotation=0.0, steps=48):
    pts = []
    c, s = math.cos(rotation), math.sin(rotation)
    for i in range(steps):
        t = 2 * math.pi * i / steps
        x, y = rx * math.cos(t), ry * math.sin(t)
        pts.append((cx + x * c - y * s, cy + x * s + y * c))
    return smooth_closed(pts)


def polygon(points):
    return "M" + " L".join(pt(p) for p in points) + " Z"


def polyline(points):
    return "M" + " L".join(pt(p) for p in points)


def _catmull(points, closed):
    n = len(points)
    out = []
    rng = range(n) if closed else range(n - 1)
    for i in rng:
        p0 = points[(i - 1) % n] if closed or i > 0 else points[0]
        p1 = points[i]
        p2 = points[(i + 1) % n]
        p3 = points[(i + 2) % n] if closed or i + 2 < n else points[-1]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        out.append(f"C{pt(c1)} {pt(c2)} {pt(p2)}")
    return out


def smooth_closed(points):
    return "M" + pt(points[0]) + " " + " ".join(_catmull(points, True)) + " Z"


def smooth_open(points):
    return "M" + pt(points[0]) + " " + " ".join(_catmull(points, False))


def petal(r0, r1, angle, width, cx=CENTRE, cy=CENTRE, bulge=0.55):
    """A pointed petal from radius r0 to r1 along angle, width in radians at its widest."""
    base = polar(r0, angle, cx, cy)
    tip = polar(r1, angle, cx, cy)
    rm = r0 + (r1 - r0) * bulge
    left = polar(rm, angle - width, cx, cy)
    right = polar(rm, angle + width, cx, cy)
    return f"M{pt(base)} Q{pt(left)} {pt(tip)} Q{pt(right)} {pt(base)} Z"


def round_petal(r0, r1, angle, width, cx=CENTRE, cy=CENTRE):
    """A petal with a rounded tip: two cubic curves."""
    base = polar(r0, angle, cx, cy)
    tip = polar(r1, angle, cx, cy)
    c1 = polar(r0 + (r1 - r0) * 0.35, angle - width * 1.2, cx, cy)
    # Controls on the tip's own radius make the tangent there run across the petal: a round tip.
    c2 = polar(r1, angle - width * 0.8, cx, cy)
    c3 = polar(r1, angle + width * 0.8, cx, cy)
    c4 = polar(r0 + (r1 - r0) * 0.35, angle + width * 1.2, cx, cy)
    return f"M{pt(base)} C{pt(c1)} {pt(c2)} {pt(tip)} C{pt(c3)} {pt(c4)} {pt(base)} Z"


def sector(r_in, r_out, a0, a1, cx=CENTRE, cy=CENTRE):
    large = 1 if a1 - a0 > math.pi else 0
    p0, p1 = polar(r_in, a0, cx, cy), polar(r_out, a0, cx, cy)
    p2, p3 = polar(r_out, a1, cx, cy), polar(r_in, a1, cx, cy)
    if r_in <= 0:
        return f"M{fmt(cx)},{fmt(cy)} L{pt(p1)} A{fmt(r_out)},{fmt(r_out)} 0 {large},1 {pt(p2)} Z"
    return (f"M{pt(p0)} L{pt(p1)} A{fmt(r_out)},{fmt(r_out)} 0 {large},1 {pt(p2)} L{pt(p3)} "
            f"A{fmt(r_in)},{fmt(r_in)} 0 {large},0 {pt(p0)} Z")


def line(p, q):
    return f"M{pt(p)} L{pt(q)}"


def star(cx, cy, r_out, r_in, points, rotation=-math.pi / 2):
    pts = []
    for i in range(points * 2):
        r = r_out if i % 2 == 0 else r_in
        pts.append(polar(r, rotation + math.pi * i / points, cx, cy))
    return polygon(pts)


def mirror_x(points, axis=CENTRE):
    return [(2 * axis - x, y) for x, y in points]


class Picture:
    """Collects strokes and group fills; clip paths keep patterns inside a shape."""

    def __init__(self, name):
        self.name = name
        self.ink = []
        self.fills = []
        self.clips = []
        self.covers = []
        self.groups = {}

    def group(self, key):
        """A stable flat colour for a named group."""
        if key not in self.groups:
            n = len(self.groups) + 1
            # Spread the numbers so neighbouring groups differ clearly in the debug image.
            value = (n * 0x3A5F27) & 0xFFFFFF
            value |= 0x010101
            self.groups[key] = f"#{value:06x}"
        return self.groups[key]

    def clip(self, d):
        ident = f"c{len(self.clips)}"
        self.clips.append((ident, d))
        return ident

    def stroke(self, d, width=FINE, clip=None):
        self.ink.append((d, width, clip))

    def cover(self, d):
        """Hides every stroke drawn so far inside the shape, as if the shape lay on top."""
        self.covers.append((len(self.ink), d))

    def shape(self, d, group=None, width=INK, clip=None, cover=False):
        """A closed shape: its outline in ink, its inside in the group's colour. A covering
        shape hides the lines of what lies under it."""
        if cover:
            self.cover(d)
        self.stroke(d, width, clip)
        if group is not None:
            self.fills.append((d, self.group(group), clip))

    def fill_only(self, d, group, clip=None):
        self.fills.append((d, self.group(group), clip))

    def _defs(self, masks=False):
        body = "".join(f'<clipPath id="{i}"><path d="{d}"/></clipPath>' for i, d in self.clips)
        if masks:
            for k, (_, d) in enumerate(self.covers):
                body += (f'<mask id="m{k}" maskUnits="userSpaceOnUse" x="-10" y="-10" width="{SIZE + 20}" '
                         f'height="{SIZE + 20}"><rect x="-10" y="-10" width="{SIZE + 20}" height="{SIZE + 20}" '
                         f'fill="#fff"/><path d="{d}" fill="#000"/></mask>')
        return f"<defs>{body}</defs>\n" if body else ""

    def _head(self):
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{SIZE}" height="{SIZE}" '
                f'viewBox="0 0 {SIZE} {SIZE}">\n')

    def line_art(self):
        def path(d, width, clip):
            attr = f' clip-path="url(#{clip})"' if clip else ""
            return f'<path d="{d}" stroke-width="{fmt(width)}"{attr}/>\n'

        body = ""
        start = 0
        for k, (position, _) in enumerate(self.covers):
            body += "".join(path(*stroke) for stroke in self.ink[start:position])
            body = f'<g mask="url(#m{k})">\n{body}</g>\n'
            start = position
        body += "".join(path(*stroke) for stroke in self.ink[start:])
        return "".join([self._head(), self._defs(masks=True),
                        '<g fill="none" stroke="#000" stroke-linecap="round" stroke-linejoin="round">\n',
                        body, "</g>\n</svg>\n"])

    def group_art(self):
        out = [self._head(), self._defs(), '<g stroke="none">\n']
        for d, colour, clip in self.fills:
            attr = f' clip-path="url(#{clip})"' if clip else ""
            out.append(f'<path d="{d}" fill="{colour}"{attr}/>\n')
        out.append("</g>\n</svg>\n")
        return "".join(out)


def rect(x, y, w, h):
    return polygon([(x, y), (x + w, y), (x + w, y + h), (x, y + h)])


def rounded_rect(x, y, w, h, r):
    return (f"M{fmt(x + r)},{fmt(y)} H{fmt(x + w - r)} A{fmt(r)},{fmt(r)} 0 0,1 {fmt(x + w)},{fmt(y + r)} "
            f"V{fmt(y + h - r)} A{fmt(r)},{fmt(r)} 0 0,1 {fmt(x + w - r)},{fmt(y + h)} H{fmt(x + r)} "
            f"A{fmt(r)},{fmt(r)} 0 0,1 {fmt(x)},{fmt(y + h - r)} V{fmt(y + r)} "
            f"A{fmt(r)},{fmt(r)} 0 0,1 {fmt(x + r)},{fmt(y)} Z")


def band(points, width, end_width=None):
    """A closed smooth band of the given width along a centre line (stems, tails, branches)."""
    end_width = width if end_width is None else end_width
    left, right = [], []
    n = len(points)
    for i, (x, y) in enumerate(points):
        px, py = points[max(i - 1, 0)]
        nx, ny = points[min(i + 1, n - 1)]
        dx, dy = nx - px, ny - py
        length = math.hypot(dx, dy) or 1.0
        w = (width + (end_width - width) * i / max(n - 1, 1)) / 2
        ox, oy = -dy / length * w, dx / length * w
        left.append((x + ox, y + oy))
        right.append((x - ox, y - oy))
    return smooth_closed(left + right[::-1])


def leaf(base, tip, width, bend=0.0):
    """A leaf pointed at both ends; bend curves it sideways."""
    bx, by = base
    tx, ty = tip
    dx, dy = tx - bx, ty - by
    length = math.hypot(dx, dy)
    nx, ny = -dy / length, dx / length
    mx, my = bx + dx * 0.45 + nx * bend, by + dy * 0.45 + ny * bend
    c1 = (mx + nx * width, my + ny * width)
    c2 = (mx - nx * width, my - ny * width)
    return f"M{pt(base)} Q{pt(c1)} {pt(tip)} Q{pt(c2)} {pt(base)} Z"


def leaf_vein(base, tip, bend=0.0):
    bx, by = base
    tx, ty = tip
    dx, dy = tx - bx, ty - by
    length = math.hypot(dx, dy)
    nx, ny = -dy / length, dx / length
    mid = (bx + dx * 0.45 + nx * bend * 0.5, by + dy * 0.45 + ny * bend * 0.5)
    return f"M{pt(base)} Q{pt(mid)} {pt(tip)}"


def cloud(cx, cy, w, h, bumps=7):
    """A puffy cloud: round bumps that meet in soft inward dips."""
    pts = []
    steps = bumps * 8
    for i in range(steps):
        a = 2 * math.pi * i / steps
        r = 0.84 + 0.16 * abs(math.sin(bumps * a / 2)) ** 0.7
        ry = h / 2 * (0.8 if math.sin(a) > 0 else 1.0)
        pts.append((cx + w / 2 * r * math.cos(a), cy - ry * r * math.sin(a)))
    return smooth_closed(pts)


def scale_pattern(x0, y0, x1, y1, r):
    """Rows of half circles in brick order: the scales of a fish or the feathers of a bird."""
    paths = []
    row = 0
    y = y0
    while y < y1 + r:
        shift = r if row % 2 else 0
        x = x0 - 2 * r + shift
        while x < x1 + 2 * r:
            paths.append(f"M{fmt(x - r)},{fmt(y)} A{fmt(r)},{fmt(r)} 0 0,0 {fmt(x + r)},{fmt(y)}")
            x += 2 * r
        y += r
        row += 1
    return " ".join(paths)


def grid_pattern(x0, y0, x1, y1, step_x, step_y):
    paths = []
    x = x0
    while x <= x1:
        paths.append(f"M{fmt(x)},{fmt(y0)} V{fmt(y1)}")
        x += step_x
    y = y0
    while y <= y1:
        paths.append(f"M{fmt(x0)},{fmt(y)} H{fmt(x1)}")
        y += step_y
    return " ".join(paths)


def wave_line(x0, x1, y, amplitude, length):
    pts = []
    x = x0
    k = 0
    while x <= x1 + length:
        pts.append((x, y + (amplitude if k % 2 else -amplitude)))
        x += length / 2
        k += 1
    return smooth_open(pts)


def flower(p, cx, cy, r, petals_count, key, centre=0.32, width=0.75, line=FINE):
    """A simple daisy-like flower: rounded petals around a round heart."""
    step = 2 * math.pi / petals_count
    for i in range(petals_count):
        p.shape(round_petal(r * centre * 0.9, r, i * step - math.pi / 2, step * width / 2, cx, cy),
                f"{key}-petals", line)
    p.shape(circle(cx, cy, r * centre), f"{key}-heart", line, cover=True)


def ring_spokes(cx, cy, inner, outer, count):
    """Straight spokes between two concentric ellipses (rx, ry), cutting the band into cells."""
    parts = []
    for k in range(count):
        a = 2 * math.pi * k / count
        parts.append(f"M{fmt(cx + inner[0] * math.cos(a))},{fmt(cy + inner[1] * math.sin(a))} "
                     f"L{fmt(cx + outer[0] * math.cos(a))},{fmt(cy + outer[1] * math.sin(a))}")
    return " ".join(parts)
