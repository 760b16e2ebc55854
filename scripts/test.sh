#!/usr/bin/env bash
# Builds Orbitra twice (optimised with g++, and debug with clang++ under AddressSanitizer,
# UndefinedBehaviorSanitizer and the standard library's assertions) and runs every test in both;
# in between checks the code's layout and clang-tidy's findings (scripts/lint.sh); then builds the
# engine, the game and the headless runner with the web toolchain (em++) and checks that this
# runner, under Node.js, plays exactly as the native one; then the browser tests of the web page;
# last runs each fuzz target briefly (scripts/fuzz.sh).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
jobs=$(nproc)
build_and_test() {  # PRESET
    echo "== $1 build"
    cmake --preset "$1" >/dev/null
    cmake --build --preset "$1" -j "$jobs"
    echo "== $1 tests"
    ctest --preset "$1" -j "$jobs"
}

build_and_test release
# After a build that compiles, so a compile error shows as the compiler's own message; clang-tidy
# reads the debug preset's compile database, which lint.sh configures, on $(nproc) jobs.
bash scripts/lint.sh
build_and_test debug

echo "== web build"
cmake --preset web >/dev/null
cmake --build --preset web -j "$jobs"

echo "== web runner against the native one"
check=$(mktemp -d)
trap 'rm -rf "$check"' EXIT
printf 'frames 600\ntap\nframes 300\nobjects\nget engine.time\n' >"$check/script"
run_both() {  # NAME ARGS...: the same run by both runners, each with a fresh data folder
    local name=$1
    shift
    mkdir "$check/$name-native" "$check/$name-web"
    ./build/release/orbitra "$@" --data-dir "$check/$name-native" >"$check/$name-native.out" \
        2>"$check/$name-native.err"
    node build/web/orbitra.js "$@" --data-dir "$check/$name-web" >"$check/$name-web.out" 2>"$check/$name-web.err"
    # Standard error too, with the folder names made alike: the web build's store must work as well.
    sed -i "s|$check/$name-web|$check/$name-native|g" "$check/$name-web.err"
    for stream in out err; do
        if ! cmp -s "$check/$name-native.$stream" "$check/$name-web.$stream"; then
            echo "the web runner's $name differs from the native one's (standard $stream):"
            diff "$check/$name-native.$stream" "$check/$name-web.$stream" | head -n 20
            exit 1
        fi
    done
    echo "$name: the same $(wc -l <"$check/$name-native.out") lines"
}
run_both level-bot
run_both traced-script --headless --trace --script "$check/script"

# --- the web page in a browser ------------------------------------------------------------------
# The whole game built for the browser (the web preset's orbitra-web, built above), played in
# Debian's chromium, headless, by Playwright (tests/web/). Screenshots: build/web/test-artifacts/.
echo "== web page in the browser"
node --test --test-concurrency=1 tests/web/

# Every loader, the configuration, the store's file, the script language and the runner's paths
# under libFuzzer for a short, bounded time (when clang is there; scripts/fuzz.sh).
bash scripts/fuzz.sh 15
