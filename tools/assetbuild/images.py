"""Draws the images of assets/images/ into res/UI/ at both content scales.

An image is an SVG file, or a row of icons.tsv that names a glyph of the icon font or a plain shape.
Each becomes NAME.png at one pixel per point and NAME@2x.png at two; res/UI/Images.json records
every image's size in points and its nine-slice inset, so that layouts can stretch shapes cleanly.
"""
import concurrent.futures
import json
import pathlib
import re
import subprocess
import xml.etree.ElementTree as ElementTree

from errors import AssetError

ICON_FONT_FAMILY = "Material Icons"
ICON_CODEPOINTS = pathlib.Path("/usr/share/fonts-material-design-icons-iconfont/scss/_variables.scss")
SCALES = {"": 1, "@2x": 2}
# rsvg-convert runs are short; a few at once keep the build quick without crowding the machine.
RENDER_WORKERS = 4
SVG_NAMESPACE = "{http://www.w3.org/2000/svg}"


def read_codepoints():
    codepoints = {}
    try:
        text = ICON_CODEPOINTS.read_text(encoding="utf-8")
    except OSError as error:
        raise AssetError(ICON_CODEPOINTS, f"cannot read the icon font's glyph names: {error}") from error
    for name, code in re.findall(r'"([a-z0-9_]+)":\s*([0-9a-f]+)', text):
        codepoints[name] = int(code, 16)
    return codepoints


def rgba_attributes(colour):
    red, green, blue, alpha = colour
    return f'fill="#{red:02X}{green:02X}{blue:02X}" fill-opacity="{alpha / 255:.4f}"'


def shape_svg(width, height, source, colour, codepoints, where):
    fill = rgba_attributes(colour)
    if source.startswith("glyph:"):
        glyph = source[len("glyph:"):]
        if glyph not in codepoints:
            raise AssetError(where, f"the icon font has no glyph '{glyph}'")
        size = min(width, height)
        body = (f'<text x="{(width - size) / 2}" y="{(height + size) / 2}" font-family="{ICON_FONT_FAMILY}" '
                f'font-size="{size}" {fill}>&#x{codepoints[glyph]:x};</text>')
    elif source == "rect":
        body = f'<rect width="{width}" height="{height}" {fill}/>'
    elif source.startswith("round:"):
        radius = float(source[len("round:"):])
        body = f'<rect width="{width}" height="{height}" rx="{radius}" ry="{radius}" {fill}/>'
    elif source == "circle":
        body = f'<ellipse cx="{width / 2}" cy="{height / 2}" rx="{width / 2}" ry="{height / 2}" {fill}/>'
    elif source == "none":
        body = ""
    else:
        raise AssetError(where, f"unknown image source '{source}' (glyph:NAME, rect, round:R, circle, none)")
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}">{body}</svg>')


def parse_size(text, where):
    parts = text.lower().split("x")
    try:
        numbers = [int(part) for part in parts]
    except ValueError as error:
        raise AssetError(where, f"the size '{text}' is not N or WxH") from error
    if len(numbers) == 1:
        numbers *= 2
    if len(numbers) != 2 or min(numbers) <= 0:
        raise AssetError(where, f"the size '{text}' is not N or WxH")
    return numbers


def svg_size(path):
    try:
        root = ElementTree.parse(path).getroot()
    except (OSError, ElementTree.ParseError) as error:
        raise AssetError(path, f"not a readable SVG: {error}") from error
    if root.tag != SVG_NAMESPACE + "svg":
        raise AssetError(path, "the root element is not <svg>")
    try:
        return [int(float(root.get("width", ""))), int(float(root.get("height", "")))]
    except ValueError as error:
        raise AssetError(path, "an SVG needs a width and a height in points") from error


def render(svg_text, width, height, target_stem, where):
    for suffix, scale in SCALES.items():
        target = f"{target_stem}{suffix}.png"
        result = subprocess.run(
            ["rsvg-convert", "-w", str(width * scale), "-h", str(height * scale), "-o", target],
            input=svg_text.encode("utf-8"), capture_output=True, check=False)
        if result.returncode != 0:
            raise AssetError(where, f"rsvg-convert failed: {result.stderr.decode(errors='replace').strip()}")


def plan_images(folder, theme):
    """Reads every image source; returns {name: (svg text, width, height, inset, source)}."""
    plan = {}
    for path in sorted(folder.glob("*.svg")):
        width, height = svg_size(path)
        plan[path.stem] = (path.read_text(encoding="utf-8"), width, height, None, str(path))

    table = folder / "icons.tsv"
    if not table.exists():
        return plan
    codepoints = read_codepoints()
    for number, line in enumerate(table.read_text(encoding="utf-8").splitlines(), start=1):
        if not line.strip() or line.startswith("#") or line.startswith("name\t"):
            continue
        where = f"{table}:{number}"
        fields = line.split("\t")
        if len(fields) not in (4, 5):
            raise AssetError(where, "an image row needs name, size, source, colour and an optional inset")
        name, size, source, colour_name = fields[:4]
        if name in plan:
            raise AssetError(where, f"the image '{name}' is defined twice")
        width, height = parse_size(size, where)
        colour = theme.colour(colour_name, where)
        inset = None
        if len(fields) == 5 and fields[4]:
            try:
                value = int(fields[4])
            except ValueError as error:
                raise AssetError(where, f"the inset '{fields[4]}' is not a whole number") from error
            if value < 0 or value * 2 >= min(width, height):
                raise AssetError(where, f"the inset {value} leaves no middle to stretch")
            inset = [value] * 4
        plan[name] = (shape_svg(width, height, source, colour, codepoints, where), width, height, inset, where)
    return plan


def render_images(plan, out_folder):
    """Draws every planned image at both scales and writes res/UI/Images.json."""
    out_folder.mkdir(parents=True, exist_ok=True)
    with concurrent.futures.ThreadPoolExecutor(max_workers=RENDER_WORKERS) as pool:
        jobs = [pool.submit(render, svg, width, height, str(out_folder / name), where)
                for name, (svg, width, height, _, where) in plan.items()]
        for job in jobs:
            job.result()
    images = {name: {"size": [width, height], "slice": inset}
              for name, (_, width, height, inset, _) in plan.items()}
    (out_folder / "Images.json").write_text(json.dumps(images, indent=1, sort_keys=True), encoding="utf-8")
