#!/usr/bin/env python3
"""Checks that includes run downwards only:
engine < util < records < managers < ui < screens < app.

The game's headers must also keep SDL, GL, curl and Beast out of sight, except
the canvas renderer, which draws with GL directly."""
import pathlib
import re
import sys

LAYERS = {
    "engine": 0,
    "util": 1,
    "records": 2,
    "data": 3, "net": 3, "platform": 3, "colouring": 3,
    "ui": 4,
    "screens": 5, "admin": 5,
    "app": 6,
}
HIDDEN = re.compile(r'#\s*include\s*[<"](SDL|GLES2/|EGL/|GL/|curl/|boost/)')
INCLUDE = re.compile(r'#\s*include\s*"([a-z_]+)/')


def layer_of(path: pathlib.Path, src: pathlib.Path) -> str:
    parts = path.relative_to(src).parts
    # A manager's own screens (data/screens, net/screens, ...) stand with the screens.
    return "screens" if "screens" in parts[:-1] else parts[0]


def main() -> int:
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ".")
    src = root / "src"
    problems = []
    for path in sorted(src.rglob("*")):
        if path.suffix not in (".h", ".cpp"):
            continue
        own = layer_of(path, src)
        own_rank = LAYERS.get(own)
        if own_rank is None:
            problems.append(f"{path}: folder '{own}' has no place in the layer order")
            continue
        text = path.read_text(encoding="utf-8", errors="replace")
        for number, line in enumerate(text.splitlines(), 1):
            match = INCLUDE.search(line)
            if match:
                target = match.group(1)
                included = line.split('"')[1] if '"' in line else ""
                if "/screens/" in included:
                    target = "screens"
                if target in LAYERS and LAYERS[target] > own_rank:
                    problems.append(f"{path}:{number}: '{own}' may not include '{target}'")
            if path.suffix == ".h" and own != "engine" and HIDDEN.search(line) and "colouring" not in path.parts:
                problems.append(f"{path}:{number}: platform headers stay in .cpp files")
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    raise SystemExit(main())
