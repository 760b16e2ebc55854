#!/usr/bin/env bash
# Builds Orbitra and plays it: in a window when there is a display, otherwise the headless demo
# (the level bot finding its way through level 1). Arguments go to the program.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
cmake --preset release >/dev/null
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    cmake --build --preset release -j "$(nproc)" --target orbitra-desktop
    exec ./build/release/orbitra-desktop "$@"
fi
echo "play: no display; running the headless demo"
cmake --build --preset release -j "$(nproc)" --target orbitra
exec ./build/release/orbitra "$@"
