#!/usr/bin/env bash
# Checks the code's form without changing it: the layout against .clang-format, then the checks of
# .clang-tidy over every source file, through the debug build's compile database (scripts/tidy.py:
# a file that passed is not analysed again until it, a header it includes, its compile command or
# .clang-tidy changes; the headers come from the debug build's last compile, so run after it). Both
# always run; the exit status is 1 when either found something.
#
# --web: clang-tidy over what only the web build compiles (the page's program, the browser's
# services, and the files with code for the browser alone), through the web build's compile
# database, so run after the web build.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
if [ "${1:-}" = "--web" ]; then
    mapfile -t browser_only < <(
        {
            git ls-files 'app/web/*.cpp' 'platform/web/*.cpp'
            git grep -l __EMSCRIPTEN__ -- '*.cpp'
        } | sort -u
    )
    echo "== clang-tidy, the web build (${#browser_only[@]} files)"
    pattern=$(printf '|%s' "${browser_only[@]//./\\.}")
    exec python3 scripts/tidy.py -p build/web -j "$(nproc)" "^$PWD/(${pattern:1})$"
fi
status=0
mapfile -t sources < <(git ls-files '*.h' '*.cpp')
echo "== clang-format (${#sources[@]} files)"
clang-format --dry-run -Werror "${sources[@]}" || status=1
echo "== clang-tidy"
cmake --preset debug >/dev/null
python3 scripts/tidy.py -p build/debug -j "$(nproc)" "$PWD/(common|platform|game|app|tests|bench)/.*\.cpp$" ||
    status=1
exit "$status"
