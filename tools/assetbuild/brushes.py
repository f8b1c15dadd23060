"""Draws the brush atlas res/Data/Brushes/Brush_All.png and copies the canvas shaders.

The atlas holds ten seamless 128-pixel tiles in a 4 x 4 grid, brush n (from 1) at column
(n - 1) mod 4 and row (n - 1) div 4 from the top. Each tile is a grain: grey 128 leaves a colour
as it is, lighter and darker greys lighten and darken it; alpha is how strongly the grain shows.
"""
import math
import random
import shutil
import struct
import zlib

TILE = 128
COLUMNS = 4
SIDE = TILE * COLUMNS
SHADERS = ("canvas.vsh", "canvas.fsh", "mask.fsh", "canvas_ui.fsh")


def _wrap(value):
    return value % TILE


def _noise(seed, cells):
    """Smooth value noise that tiles: a grid of cells x cells random values, interpolated."""
    rng = random.Random(seed)
    grid = [[rng.random() for _ in range(cells)] for _ in range(cells)]

    def sample(x, y):
        fx = x * cells / TILE
        fy = y * cells / TILE
        x0, y0 = int(fx) % cells, int(fy) % cells
        x1, y1 = (x0 + 1) % cells, (y0 + 1) % cells
        tx, ty = fx - int(fx), fy - int(fy)
        tx, ty = tx * tx * (3 - 2 * tx), ty * ty * (3 - 2 * ty)
        top = grid[y0][x0] * (1 - tx) + grid[y0][x1] * tx
        bottom = grid[y1][x0] * (1 - tx) + grid[y1][x1] * tx
        return top * (1 - ty) + bottom * ty

    return sample


def _canvas_weave(x, y):
    warp = math.sin(2 * math.pi * x / 8) * math.sin(2 * math.pi * y / 8)
    return 0.5 + 0.35 * warp, 0.8


def _pencil(x, y):
    line = (x + y) % 6
    return (0.25 if line < 2 else 0.62), 0.75


_crayon_noise = _noise(3, 32)


def _crayon(x, y):
    value = _crayon_noise(x, y)
    return (0.85 if value > 0.62 else 0.42), 0.9


def _dots(x, y):
    cx, cy = x % 16 - 8, y % 16 - 8
    return (0.2 if cx * cx + cy * cy < 20 else 0.6), 0.8


_water_noise = _noise(11, 4)
_water_fine = _noise(12, 16)


def _watercolour(x, y):
    value = 0.6 * _water_noise(x, y) + 0.4 * _water_fine(x, y)
    return 0.25 + 0.6 * value, 1.0


def _stripes(x, y):
    return (0.3 if (y // 8) % 2 == 0 else 0.65), 0.7


def _crosshatch(x, y):
    on = (x + y) % 10 < 2 or (x - y) % 10 < 2
    return (0.22 if on else 0.6), 0.8


_sparkle_rng = random.Random(5)
_sparkles = [(_sparkle_rng.randrange(TILE), _sparkle_rng.randrange(TILE)) for _ in range(40)]


def _sparkle(x, y):
    best = 99.0
    for sx, sy in _sparkles:
        dx = min(abs(x - sx), TILE - abs(x - sx))
        dy = min(abs(y - sy), TILE - abs(y - sy))
        best = min(best, dx + dy)
    return (1.0 if best < 2 else 0.9 if best < 4 else 0.5), 1.0


def _bricks(x, y):
    row = y // 16
    shift = 16 if row % 2 else 0
    mortar = y % 16 < 2 or (x + shift) % 32 < 2
    return (0.2 if mortar else 0.58), 0.85


def _waves(x, y):
    phase = math.sin(2 * math.pi * (y / 16 + 0.25 * math.sin(2 * math.pi * x / TILE)))
    return 0.5 + 0.3 * phase, 0.8


BRUSHES = (_canvas_weave, _pencil, _crayon, _dots, _watercolour, _stripes, _crosshatch, _sparkle,
           _bricks, _waves)


def _png(width, height, rows):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    raw = b"".join(b"\x00" + bytes(row) for row in rows)
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) +
            chunk(b"IEND", b""))


def write_brush_atlas(path):
    rows = [bytearray(SIDE * 4) for _ in range(SIDE)]
    for number, grain in enumerate(BRUSHES):
        left = (number % COLUMNS) * TILE
        top = (number // COLUMNS) * TILE
        for y in range(TILE):
            row = rows[top + y]
            for x in range(TILE):
                grey, alpha = grain(x, y)
                value = max(0, min(255, int(grey * 255)))
                at = (left + x) * 4
                row[at:at + 4] = bytes((value, value, value, int(alpha * 255)))
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(_png(SIDE, SIDE, rows))


def copy_shaders(folder, out):
    """Copies the shader sources that exist; a source tree without shaders builds without them."""
    out.mkdir(parents=True, exist_ok=True)
    for name in SHADERS:
        if (folder / name).is_file():
            shutil.copyfile(folder / name, out / name)


# The recent colours show each colour in its brush: a cell in the shape of the colour button, its
# grain darkening a white ground that the game tints with the colour, and the cell's lower half for
# a gradient's second colour.
CELL_WIDTH, CELL_HEIGHT, CELL_RADIUS = 61, 105, 14
ICON_SCALES = {"": 1, "@2x": 2}


def _inside_cell(x, y, lower_half):
    """Whether a point (in points, y from the top) lies in the rounded cell or its lower half."""
    if x < 0 or y < 0 or x > CELL_WIDTH or y > CELL_HEIGHT:
        return False
    if lower_half and y < CELL_HEIGHT / 2:
        return False
    r = CELL_RADIUS
    cx = min(max(x, r), CELL_WIDTH - r)
    cy = min(max(y, r), CELL_HEIGHT - r)
    return (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def _cell_icon(grain, scale, lower_half):
    width, height = CELL_WIDTH * scale, CELL_HEIGHT * scale
    rows = []
    for py in range(height):
        row = bytearray(width * 4)
        for px in range(width):
            covered = 0
            for sy in (0.25, 0.75):
                for sx in (0.25, 0.75):
                    covered += _inside_cell((px + sx) / scale, (py + sy) / scale, lower_half)
            if not covered:
                continue
            value = 255
            if grain:
                grey, alpha = grain(int(px * 2 / scale) % TILE, int(py * 2 / scale) % TILE)
                value = int(255 * (1.0 - max(0.0, 0.5 - grey) * alpha * 1.2))
            row[px * 4:px * 4 + 4] = bytes((value, value, value, covered * 255 // 4))
        rows.append(row)
    return _png(width, height, rows)


def write_brush_icons(folder):
    """icon_Brush_s.png (flat colour) and icon_Brush_N.png for brush N, each with its _1 half."""
    folder.mkdir(parents=True, exist_ok=True)
    brushes = [("s", None)] + [(str(number), grain) for number, grain in enumerate(BRUSHES, start=1)]
    for name, grain in brushes:
        for suffix, scale in ICON_SCALES.items():
            (folder / f"icon_Brush_{name}{suffix}.png").write_bytes(_cell_icon(grain, scale, False))
            (folder / f"icon_Brush_{name}_1{suffix}.png").write_bytes(_cell_icon(grain, scale, True))
