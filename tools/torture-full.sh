#!/bin/bash
# The full form of the fault-injection suite, split into shards that run side by side: each of the
# three tests runs in JOBS processes (the monkey in one per seed), each trying its share of the
# trials. Every shard writes its own log under BUILD/torture-logs; the script prints one line per
# shard and exits non-zero when any of them failed.
#
#   tools/torture-full.sh BUILD [JOBS [PARALLEL]]
#
# JOBS is the number of shards of each of the file and network tests (default: the cores), PARALLEL
# how many shards run at once (default: JOBS).
set -uo pipefail
build="$(cd "${1:?the address build folder}" && pwd)"
jobs="${2:-$(nproc)}"
parallel="${3:-$jobs}"
binary="$build/tests/test_torture"
logs="$build/torture-logs"
if [ ! -x "$binary" ]; then
    echo "no fault-injection tests in $build (configure it with the address preset)" >&2
    exit 2
fi
rm -rf "$logs"
mkdir -p "$logs"

monkey_seeds=8
# The monkey's seeds are the longest shards, so they start first.
shards=()
for ((k = 0; k < monkey_seeds; ++k)); do shards+=("Monkey.* $k $monkey_seeds"); done
for ((k = 0; k < jobs; ++k)); do shards+=("FileFaults.* $k $jobs" "NetworkFaults.* $k $jobs"); done

run_shard() {
    local filter="$1" mine="$2" count="$3"
    local name="${filter%%.*}-$mine-of-$count"
    local started=$SECONDS
    env SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy LP_NUM_THREADS=2 \
        PINTAVO_RES_DIR="$build/res" PINTAVO_SERVICE_BIN="$build/pintavo-service" \
        PINTAVO_TORTURE_FULL=1 PINTAVO_TORTURE_SHARD="$mine/$count" \
        "$binary" --gtest_filter="$filter" > "$logs/$name.log" 2>&1
    local status=$?
    local verdict=passed
    [ $status -eq 0 ] || verdict="FAILED ($status)"
    echo "$name: $verdict in $((SECONDS - started)) s"
    return $status
}
export -f run_shard
export build logs binary

started=$SECONDS
printf '%s\n' "${shards[@]}" | xargs -P "$parallel" -L 1 bash -c 'run_shard $0 $1 $2' | tee "$logs/summary.txt"
failed=$(grep -c FAILED "$logs/summary.txt")
echo "full form: ${#shards[@]} shards in $((SECONDS - started)) s, $failed failed (logs in $logs)"
[ "$failed" -eq 0 ]
