#!/usr/bin/env python3
"""Writes the generated line art: NAME.svg and NAME_group.svg for every picture."""
import argparse
import pathlib

import animals
import flowers
import mandalas
import scenes

MODULES = [mandalas, animals, flowers, scenes]


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", required=True, type=pathlib.Path)
    parser.add_argument("--only", help="draw only the picture of this name")
    args = parser.parse_args()
    args.out.mkdir(parents=True, exist_ok=True)
    for module in MODULES:
        for make in module.PICTURES:
            picture = make()
            if args.only and picture.name != args.only:
                continue
            (args.out / f"{picture.name}.svg").write_text(picture.line_art())
            (args.out / f"{picture.name}_group.svg").write_text(picture.group_art())
    return 0


if __name__ == "__main__":
    raise SystemExit(main())
