#!/bin/sh
# Formats our C++ sources, or with --check lists those that differ.
set -e
cd "$(dirname "$0")/.."
files=$(git ls-files -- '*.cpp' '*.h' | grep -v '^third_party/' || true)
[ -z "$files" ] && exit 0
if [ "$1" = "--check" ]; then
    clang-format --dry-run --Werror $files
else
    clang-format -i $files
fi
