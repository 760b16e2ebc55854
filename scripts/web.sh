#!/usr/bin/env bash
# Builds the whole game for the browser into build/web/: index.html and page.js (the page),
# orbitra-web.js, orbitra-web.wasm and orbitra-web.data (the assets and the subset typefaces), the
# manifest with its icons and the service worker (sw.js).
# The same preset builds the headless runner for Node.js (build/web/orbitra.js).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
cmake --preset web >/dev/null
cmake --build --preset web -j "${ORBITRA_JOBS:-$(nproc)}" --target orbitra-web-page
echo "web: built build/web/index.html"
