#!/usr/bin/env python3
"""Builds the res/ tree from the sources under assets/.

The order matters: texts and the image names first, so that the layouts can be checked against
them; the images are drawn last.
Any unknown style, image, colour, component or message id stops the build with a message that
names the source file.
"""
import argparse
import pathlib
import shutil
import subprocess
import sys

from brushes import copy_shaders, write_brush_atlas, write_brush_icons
from errors import AssetError
from images import plan_images, render_images, svg_size
from layouts import LayoutBuilder, build_layouts
from tables import copy_tables
from texts import read_texts, write_message_table
from theme import Theme


def build(source, out):
    out.mkdir(parents=True, exist_ok=True)
    data = out / "Data"
    data.mkdir(exist_ok=True)
    theme = Theme(source / "theme.xml")
    theme.write(data / "Theme.json")
    messages = read_texts(source / "texts")
    write_message_table(messages, data / "Message.csv")
    copy_tables(source / "tables", data)
    images = plan_images(source / "images", theme)
    builder = LayoutBuilder(theme, images, messages, source / "components")
    build_layouts(source / "layouts", builder, out / "Layer")
    render_images(images, out / "UI")
    copy_shaders(source / "shaders", out / "Shaders")
    write_brush_atlas(data / "Brushes" / "Brush_All.png")
    write_brush_icons(data / "Brushes" / "Brush_3_icon")
    copy_particles(source / "particles", out / "Particle")
    build_animations(source / "anim", out / "Anim")


def build_animations(folder, out):
    """Copies the animation figures' frame lists and movement files, and draws each figure's sheet
    at one pixel per point, since the frame lists give their rectangles in those pixels."""
    out.mkdir(parents=True, exist_ok=True)
    for path in sorted(folder.rglob("*")):
        if path.is_dir():
            continue
        target = out / path.relative_to(folder)
        target.parent.mkdir(parents=True, exist_ok=True)
        if path.suffix in (".plist", ".ExportJson"):
            shutil.copyfile(path, target)
        elif path.suffix == ".svg":
            width, height = svg_size(path)
            result = subprocess.run(["rsvg-convert", "-w", str(width), "-h", str(height), "-o",
                                     str(target.with_suffix(".png")), str(path)],
                                    capture_output=True, check=False)
            if result.returncode != 0:
                raise AssetError(path, f"rsvg-convert failed: {result.stderr.decode(errors='replace').strip()}")
        else:
            raise AssetError(path, "an animation source is a .svg, .plist or .ExportJson file")


def copy_particles(folder, out):
    """Copies the particle effects as they stand; the engine reads them from res/Particle/."""
    out.mkdir(parents=True, exist_ok=True)
    for path in sorted(folder.rglob("*.json")):
        target = out / path.relative_to(folder)
        target.parent.mkdir(parents=True, exist_ok=True)
        shutil.copyfile(path, target)


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--source", required=True, type=pathlib.Path)
    parser.add_argument("--out", required=True, type=pathlib.Path)
    args = parser.parse_args()
    try:
        build(args.source, args.out)
    except AssetError as error:
        print(f"asset build failed: {error}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    raise SystemExit(main())
