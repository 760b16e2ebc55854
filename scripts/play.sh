#!/usr/bin/env bash
# Builds Orbitra and plays it: in a window when there is a display, otherwise the headless demo
# (the level bot finding its way through level 1). Arguments go to the program.
# `--web [PORT]` builds the web page instead and serves it on localhost (default port 8080).
set -euo pipefail
cd "$(dirname "$0")/.."

if [ "${1:-}" = "--web" ]; then
    port=${2:-8080}
    bash scripts/web.sh
    echo "play: Orbitra is at http://localhost:$port/ (Ctrl-C stops the server)"
    exec python3 -m http.server "$port" --bind 127.0.0.1 --directory build/web
fi

bash scripts/setup.sh
cmake --preset release >/dev/null
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    cmake --build --preset release -j "$(nproc)" --target orbitra-desktop
    exec ./build/release/orbitra-desktop "$@"
fi
echo "play: no display; running the headless demo"
cmake --build --preset release -j "$(nproc)" --target orbitra
exec ./build/release/orbitra "$@"
