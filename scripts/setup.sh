#!/usr/bin/env bash
# Installs the Debian packages that building and testing Orbitra needs. Packages already present
# are left alone, so a machine that has them all needs no network.
set -euo pipefail

packages=(
    cmake ninja-build g++ libgtest-dev libgmock-dev libbenchmark-dev
    # compiles an unchanged file once, across builds and clones
    ccache
    # the debug build: clang and its sanitizer runtimes
    clang libclang-rt-dev
    # scripts/tidy.py (the cached clang-tidy run)
    python3
    # the web build: emscripten, and acorn for its JavaScript optimiser (found through NODE_PATH);
    # fonttools cuts the typefaces down to the characters the game draws
    emscripten node-acorn nodejs python3-fonttools
    # its browser tests: Debian's chromium, driven by playwright-core from npm (package.json)
    chromium
    # scripts/lint.sh
    clang-format clang-tidy
    # the window front end: GLFW, OpenGL ES through EGL, OpenAL, stb (fonts, PNG), the typeface
    libglfw3-dev libgles-dev libegl-dev libopenal-dev libstb-dev fonts-dejavu-core
    # its tests: a virtual display drawn by Mesa's software GL
    xvfb xauth libgl1-mesa-dri libegl-mesa0
)

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done

# npm comes with some builds of Node.js, which then refuse Debian's npm package.
if ! command -v npm >/dev/null; then
    missing+=(npm)
fi

if ((${#missing[@]} > 0)); then
    sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        sudo=(sudo)
    fi
    echo "setup: installing ${missing[*]}"
    "${sudo[@]}" apt-get update -q
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# The browser tests' npm packages, at the versions package-lock.json names: playwright-core and the
# page's audit, lighthouse (neither brings a browser: both drive Debian's chromium).
cd "$(dirname "$0")/.."
if [ ! -f node_modules/playwright-core/package.json ] || [ ! -f node_modules/lighthouse/package.json ]; then
    echo "setup: installing playwright-core and lighthouse from npm"
    PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error
fi
