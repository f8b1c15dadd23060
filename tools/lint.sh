#!/bin/bash
# The format check, then clang-tidy over our sources with every warning an error.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
tools/format.sh --check
files=$(git ls-files -- 'src/*.cpp' 'desktop/*.cpp' 'service/*.cpp' 'tools/*.cpp' 'bench/*.cpp')
run-clang-tidy-16 -quiet -extra-arg=-Wno-unknown-warning-option -p "$build" -j "$(nproc)" $files
