#!/bin/bash
# Drives the game off screen with the demo content and writes a screenshot of every screen the
# tests reach: build/screens/NAME.png at 640x1136 and build/screens/tall/NAME.png at 1080x2340.
# Lists the layouts that no test has shown yet.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
out="$build/screens"
rm -rf "$out"
mkdir -p "$out/tall"
(cd "$build" && PINTAVO_SCREENS="$PWD/screens" PINTAVO_SCREEN_SIZE=640x1136 ctest -j "$(nproc)" >/dev/null) || true
(cd "$build" && PINTAVO_SCREENS="$PWD/screens/tall" PINTAVO_SCREEN_SIZE=1080x2340 ctest -j "$(nproc)" >/dev/null) || true
missing=0
for layout in assets/layouts/*.xml; do
    name=$(basename "$layout" .xml)
    if ! ls "$out/$name"*.png >/dev/null 2>&1; then
        echo "no screenshot yet: $name"
        missing=$((missing + 1))
    fi
done
echo "$(ls "$out"/*.png 2>/dev/null | wc -l) screenshots in $out, $(ls "$out"/tall/*.png 2>/dev/null | wc -l) in $out/tall; $missing layouts without one"
