#!/bin/bash
# Runs every fuzz target of a fuzz build for a bounded time each, starting from its seeds and the
# inputs that earlier runs kept. A finding stops that target, keeps its input under
# BUILD/fuzz-findings and makes the script fail; once mended, the input goes into fuzz/seeds/NAME,
# which the everyday build's replay test (engine.fuzz.NAME) runs on every `make test`.
# Usage: tools/fuzz.sh [BUILD] [SECONDS]
set -uo pipefail
cd "$(dirname "$0")/.."
build="${1:-build-fuzz}"
seconds="${2:-15}"
runtime="$(clang++ -print-resource-dir)/lib/linux"
export LD_LIBRARY_PATH="$runtime${LD_LIBRARY_PATH:+:$LD_LIBRARY_PATH}"
export ASAN_OPTIONS="verify_asan_link_order=0"
export UBSAN_OPTIONS="suppressions=$PWD/fuzz/ubsan.supp:halt_on_error=1:print_stacktrace=1"
findings="$build/fuzz-findings"
mkdir -p "$findings"
failed=0
for program in "$build"/fuzz/*Fuzz; do
    name="$(basename "$program")"
    corpus="$build/fuzz-corpus/$name"
    mkdir -p "$corpus"
    log="$build/fuzz-corpus/$name.log"
    if "$program" -max_total_time="$seconds" -artifact_prefix="$findings/$name-" "$corpus" "fuzz/seeds/$name" \
        >"$log" 2>&1; then
        echo "$name: $(grep -E '^Done' "$log" | tail -1), no finding"
    else
        echo "$name: FINDING"
        grep -E 'ERROR|runtime error|SUMMARY|Test unit written' "$log" | head -20
        failed=1
    fi
done
exit $failed
