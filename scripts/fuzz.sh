#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ (the `fuzz` preset: clang++ under ASan and UBSan) and runs
# each for a bounded time over a seed corpus made now from assets/: every data file loader, the
# build configuration, the settings store's file, the runner's script language and its paths.
# A finding fails the run; its reproducer stays in build/fuzz/fuzz-artifacts/TARGET/ (replay it
# with build/fuzz/fuzz/fuzz_TARGET FILE).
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
rm -rf "$seeds"
mkdir -p "$seeds" "$build/corpus" "$build/fuzz-artifacts" "$build/logs"

# Seeds: the game's own files for each loader.
seed_files() {  # TARGET FILE...: copied flat, each under a name of its own
    local target=$1 n=0
    shift
    mkdir -p "$seeds/$target"
    for file in "$@"; do
        n=$((n + 1))
        cp "$file" "$seeds/$target/$n-$(basename "$file")"
    done
}
for kind in scene prefab clip material sound sprite; do
    mapfile -t files < <(find assets -name "*.$kind" -type f | sort)
    seed_files "$kind" "${files[@]}"
done
seed_files config assets/config/build.cfg

# Scripts and paths: the objects and behaviour fields the game's scene names.
scene=assets/scenes/SampleScene.scene
mapfile -t objects < <(sed -n 's/^\[object \([A-Za-z0-9_.-]*\).*/\1/p' "$scene" | sort -u | head -n 60)
mapfile -t fields < <(awk '/^\[behaviour /{cls=$2; sub(/\]$/, "", cls); next} /^\[/{cls=""} \
    cls != "" && /^[A-Za-z_]+ *=/{print cls "." $1}' "$scene" | sort -u | head -n 80)
mkdir -p "$seeds/script" "$seeds/path" "$seeds/line"
printf 'frames 2\ntap\nframes 60\nobjects\nget engine.time\n' >"$seeds/script/run"
printf 'set store.gameLevel 60\nframes 2\ntap\nseconds 2\ndump\n' >"$seeds/script/endless"
printf 'frames 2\nkey back\npress continueForDiamond\nads video ready rewardedVideo yes\nfocus off\nframes 5\n' \
    >"$seeds/script/inputs"
n=0
for object in "${objects[@]}"; do
    n=$((n + 1))
    printf 'frames 1\nget @%s.position\nset @%s.active false\nframes 2\nget @%s.visible\n' \
        "$object" "$object" "$object" >"$seeds/script/object-$n"
    printf '@%s.localPosition\n0,1,2' "$object" >"$seeds/path/object-$n"
done
n=0
for field in "${fields[@]}"; do
    n=$((n + 1))
    printf 'frames 2\ntap\nget %s\nframes 2\n' "$field" >"$seeds/script/field-$n"
    printf '%s\n1' "$field" >"$seeds/path/field-$n"
done
# The store: the file a short run of the game leaves behind.
store_run=$(mktemp -d)
trap 'rm -rf "$store_run"' EXIT
printf 'set store.totalDiamonds 120\nframes 2\ntap\nframes 30\n' |
    "$build/orbitra" --headless --data-dir "$store_run/data" >/dev/null
seed_files store "$store_run/data/settings.txt"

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
