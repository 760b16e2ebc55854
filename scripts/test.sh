#!/usr/bin/env bash
# Every check of the project, in the order that answers soonest:
#   the optimised build (g++) and its tests, which hold the slow proofs of the level bot;
#   the debug build (clang++ under AddressSanitizer, UndefinedBehaviorSanitizer and the standard
#   library's assertions), then the code's layout and clang-tidy's findings over it (scripts/lint.sh:
#   only files changed since they last passed are analysed again), then its tests, which replay
#   every fuzz target's seeds;
#   the engine, the game and the headless runner built with the web toolchain (em++), clang-tidy over
#   what only that build compiles, the runner checked to play exactly as the native one does under
#   Node.js; the browser tests of the web page.
# Ends with the time each step took. Real fuzzing is on demand: scripts/fuzz.sh.
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=$(nproc)
step_names=()
step_seconds=()
step_started=0
current_step=""

print_timings() {
    if [ -n "$current_step" ]; then
        step_names+=("$current_step (failed)")
        step_seconds+=($((SECONDS - step_started)))
    fi
    echo "== time per step ($jobs cores)"
    local i
    for i in "${!step_names[@]}"; do
        printf '%6d s  %s\n' "${step_seconds[$i]}" "${step_names[$i]}"
    done
    printf '%6d s  in all, from start to end\n' "$SECONDS"
}

step() {  # NAME COMMAND...: runs the command as one timed step
    current_step=$1
    shift
    echo "== $current_step"
    step_started=$SECONDS
    "$@"
    step_names+=("$current_step")
    step_seconds+=($((SECONDS - step_started)))
    current_step=""
}

# A step that runs beside the next ones, to fill the cores a step's slow tail leaves idle: its
# output is kept and shown when it is awaited.
work=$(mktemp -d)
finish() {
    if [ -n "$background_pid" ]; then
        await_beside || true
    fi
    rm -rf "$work"
    print_timings
}
trap finish EXIT
background_pid=""
background_name=""
background_started=0
start_beside() {  # NAME COMMAND...
    background_name=$1
    background_started=$SECONDS
    shift
    (
        started=$SECONDS
        "$@"
        echo $((SECONDS - started)) >"$work/seconds"
    ) >"$work/output" 2>&1 &
    background_pid=$!
}
await_beside() {
    echo "== $background_name (beside the steps above)"
    local status=0
    wait "$background_pid" || status=$?
    background_pid=""
    cat "$work/output"
    if [ "$status" -ne 0 ]; then
        step_names+=("$background_name (beside, failed)")
        step_seconds+=($((SECONDS - background_started)))
        return "$status"
    fi
    step_names+=("$background_name (beside)")
    step_seconds+=("$(cat "$work/seconds")")
}

build() {  # PRESET
    cmake --preset "$1" >/dev/null
    cmake --build --preset "$1" -j "$jobs"
}

check_web_runner() {
    local check=$work/web-runner
    mkdir "$check"
    printf 'frames 600\ntap\nframes 300\nobjects\nget engine.time\n' >"$check/script"
    run_both "$check" level-bot
    run_both "$check" traced-script --headless --trace --script "$check/script"
    # A replay the native side recorded plays to the same outcome, byte for byte, in the web runner.
    ./build/release/orbitra --headless --autoplay --level 3 --record-replay "$check/level3.replay" >/dev/null
    run_both "$check" replay --headless --replay "$check/level3.replay"
}

run_both() {  # FOLDER NAME ARGS...: the same run by both runners, each with a fresh data folder
    local check=$1 name=$2
    shift 2
    mkdir "$check/$name-native" "$check/$name-web"
    local side
    for side in native web; do
        local program=(./build/release/orbitra)
        [ "$side" = web ] && program=(node build/web/orbitra.js)
        if ! "${program[@]}" "$@" --data-dir "$check/$name-$side" >"$check/$name-$side.out" \
            2>"$check/$name-$side.err"; then
            echo "the $side runner's $name failed:"
            tail -n 5 "$check/$name-$side.err"
            return 1
        fi
    done
    # Standard error too, with the folder names made alike: the web build's store must work as well.
    sed -i "s|$check/$name-web|$check/$name-native|g" "$check/$name-web.err"
    local stream
    for stream in out err; do
        if ! cmp -s "$check/$name-native.$stream" "$check/$name-web.$stream"; then
            echo "the web runner's $name differs from the native one's (standard $stream):"
            diff "$check/$name-native.$stream" "$check/$name-web.$stream" | head -n 20
            return 1
        fi
    done
    echo "$name: the same $(wc -l <"$check/$name-native.out") lines"
}

# The browser tests: each file has its own server, browser and pages, and the files run side by
# side, a browser for every two cores (at most four): their frames come in real time, so a browser
# needs a core to itself. A test that hangs fails after two minutes rather than holding the run.
# Screenshots: build/web/test-artifacts/.
browser_tests() {
    local browsers=$((jobs / 2))
    node --test --test-timeout=120000 --test-concurrency="$((browsers < 1 ? 1 : browsers > 4 ? 4 : browsers))" tests/web/
}

step "setup" bash scripts/setup.sh
step "release build" build release
start_beside "release tests" ctest --preset release -j "$jobs"
step "debug build" build debug
await_beside
# After the debug build: clang-tidy reads its compile database and the headers each file included.
step "lint" bash scripts/lint.sh
start_beside "debug tests" ctest --preset debug -j "$jobs"
step "web build" build web
await_beside
step "lint, the web build" bash scripts/lint.sh --web
step "web runner against the native one" check_web_runner
step "browser tests" browser_tests
