#!/usr/bin/env bash
# Makes the fuzz targets' seed corpus from assets/, one folder per target: every data file for its
# loader, the build configuration, scripts and paths over the objects and fields the game's scene
# names, the store file a short run of the game leaves behind and a replay the level bot recorded. scripts/fuzz.sh fuzzes from
# these seeds; the debug build's tests replay them (fuzz/FuzzReplay.cpp).
#
#   bash scripts/fuzz-seeds.sh OUT RUNNER     RUNNER: a built `orbitra` (for the store's seed)
set -euo pipefail
cd "$(dirname "$0")/.."

seeds=$1
runner=$2
rm -rf "$seeds"
mkdir -p "$seeds"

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
mkdir -p "$seeds/script" "$seeds/path"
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
# The line reader: the three whole-run scripts, read line by line as the page hands them over (each
# input builds the scene, so a few seeds are plenty).
mkdir -p "$seeds/line"
cp "$seeds/script/run" "$seeds/script/endless" "$seeds/script/inputs" "$seeds/line/"
# The store: the file a short run of the game leaves behind.
store_run=$(mktemp -d)
trap 'rm -rf "$store_run"' EXIT
printf 'set store.totalDiamonds 120\nframes 2\ntap\nframes 30\n' |
    "$runner" --headless --data-dir "$store_run/data" >/dev/null
seed_files store "$store_run/data/settings.txt"
# The replay: the level bot's clearing run of level 1, as the runner keeps it.
"$runner" --headless --autoplay --level 1 --record-replay "$store_run/level1.replay" \
    --data-dir "$store_run/data" >/dev/null
seed_files replayfile "$store_run/level1.replay"
