#!/usr/bin/env bash
# Fuzzes, on demand: builds the libFuzzer targets of fuzz/ (the `fuzz` preset: clang++ under ASan
# and UBSan) and runs each for a bounded time, from the seed corpus scripts/fuzz-seeds.sh makes
# from assets/ (every data file loader, the build configuration, the settings store's file, the
# runner's script language and its paths) and the corpus earlier runs grew in build/fuzz/corpus/.
# A finding fails the run; its reproducer stays in build/fuzz/fuzz-artifacts/TARGET/ (replay it
# with build/fuzz/fuzz/fuzz_TARGET FILE). The test command only replays the seeds, in the debug
# build; run this after changing a loader, the store's file or the runner's language.
#
#   bash scripts/fuzz.sh [SECONDS [TARGET...]]   default: 20 seconds each, every target
#   FUZZ_JOBS=N                                   targets run at once (default 2)
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-20}
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(scene prefab clip material sound sprite config store script path line)
jobs=${FUZZ_JOBS:-2}

if ! command -v clang++ >/dev/null; then
    echo "== fuzz: no clang++, skipped"
    exit 0
fi
echo "== fuzz build"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$(nproc)"

build=build/fuzz
seeds=$build/seeds
bash scripts/fuzz-seeds.sh "$seeds" "$build/orbitra"
mkdir -p "$build/corpus" "$build/fuzz-artifacts" "$build/logs"

run_target() {  # TARGET: fuzzes it; the exit status is libFuzzer's
    local target=$1
    mkdir -p "$build/corpus/$target" "$build/fuzz-artifacts/$target"
    "$build/fuzz/fuzz_$target" "$build/corpus/$target" "$seeds/$target" \
        -max_total_time="$seconds" -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
        -artifact_prefix="$build/fuzz-artifacts/$target/" >"$build/logs/$target.log" 2>&1
}

echo "== fuzz: ${targets[*]}, ${seconds} s each, $jobs at once"
declare -A running=()
failed=()
finish_one() {
    local pid
    wait -n -p pid "${!running[@]}" && status=0 || status=$?
    local target=${running[$pid]}
    unset "running[$pid]"
    local runs
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$build/logs/$target.log")
    if [ "$status" -eq 0 ]; then
        echo "$target: nothing found in ${runs:-?} runs"
    else
        failed+=("$target")
        echo "$target: FOUND A FAULT (status $status); reproducer in $build/fuzz-artifacts/$target/:"
        ls "$build/fuzz-artifacts/$target/"
        grep -m 5 -E 'ERROR|SUMMARY|runtime error|deadly' "$build/logs/$target.log" || tail -n 20 "$build/logs/$target.log"
    fi
}
for target in "${targets[@]}"; do
    while [ ${#running[@]} -ge "$jobs" ]; do
        finish_one
    done
    run_target "$target" &
    running[$!]=$target
done
while [ ${#running[@]} -gt 0 ]; do
    finish_one
done
if [ ${#failed[@]} -gt 0 ]; then
    echo "fuzz: faults found by ${failed[*]}"
    exit 1
fi
