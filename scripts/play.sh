#!/usr/bin/env bash
# Builds Orbitra and plays it. Until the window front end exists this runs the headless demo:
# the level bot finding its way through level 1.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target orbitra
exec ./build/release/orbitra "$@"
