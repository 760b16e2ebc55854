#!/usr/bin/env bash
# Builds Orbitra twice (optimised with g++, and debug with clang++ under AddressSanitizer,
# UndefinedBehaviorSanitizer and the standard library's assertions) and runs every test in both.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
jobs=$(nproc)
for preset in release debug; do
    echo "== $preset build"
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset" -j "$jobs"
    echo "== $preset tests"
    ctest --preset "$preset" -j "$jobs"
done
