#!/usr/bin/env python3
"""clang-tidy over a build's translation units, analysing only those whose result is not known yet.

A translation unit that passed is remembered under a key made of everything that can change its
result: the tool's version, .clang-tidy, its compile command (with the source folder's path taken
out, so that clones share results), and the content of the file and of every header it includes, as
the build's last compile of it recorded them (ninja's dependency log). A unit with findings, or one
whose headers the build does not know yet, is always analysed. An empty cache is a full run.

    tidy.py -p BUILD [-j JOBS] [--cache DIR] REGEX
"""

import argparse
import concurrent.futures
import hashlib
import json
import os
import re
import shlex
import subprocess
import sys
from pathlib import Path


def ninja_deps(build):
    """Object path (as ninja names it) -> the files its last compile read, for up-to-date records."""
    listing = subprocess.run(["ninja", "-C", build, "-t", "deps"], capture_output=True, text=True,
                             check=True).stdout
    deps = {}
    current = None
    for line in listing.splitlines():
        if not line.startswith(" "):
            name, _, rest = line.partition(": #deps")
            current = deps.setdefault(name, []) if "(VALID)" in rest else None
        elif current is not None and line.strip():
            current.append(line.strip())
    return deps


class ContentHashes:
    """Each file's content hash, read once however many units include it."""

    def __init__(self):
        self.known = {}

    def of(self, path):
        if path not in self.known:
            try:
                self.known[path] = hashlib.sha256(Path(path).read_bytes()).hexdigest()
            except OSError:
                self.known[path] = "missing"
        return self.known[path]


def object_of(command):
    words = shlex.split(command)
    return words[words.index("-o") + 1] if "-o" in words else None


def unit_key(entry, deps, hashes, salt, source_root):
    """The unit's cache key, or None when its headers are not known."""
    output = object_of(entry["command"])
    if output not in deps:
        return None
    paths = [os.path.normpath(os.path.join(entry["directory"], dep)) for dep in deps[output]]
    if not compiled_after(os.path.join(entry["directory"], output), paths):
        return None  # the file may include other headers now: the build has not seen it since
    key = hashlib.sha256(salt)
    key.update(entry["command"].replace(source_root, "<src>").encode())
    for path in sorted(paths):
        key.update(path.replace(source_root, "<src>").encode())
        key.update(hashes.of(path).encode())
    return key.hexdigest()


def compiled_after(output, inputs):
    try:
        built = os.stat(output).st_mtime_ns
        return all(os.stat(path).st_mtime_ns <= built for path in inputs)
    except OSError:
        return False


def emscripten_args():
    """What em++ adds to its clang's command line (target, sysroot, defines, include folders), which
    clang-tidy cannot see through the wrapper, as clang-tidy's extra arguments."""
    driver = subprocess.run(["em++", "-v", "-E", "-x", "c++", os.devnull], capture_output=True, text=True,
                            check=True).stderr
    words = shlex.split(next(line for line in driver.splitlines() if line.lstrip().startswith('"')))[1:]
    words = [w for w in words if w not in ("-v", "-E", "-x", "c++", os.devnull)]
    kept = []
    for i, word in enumerate(words):
        # The code generator's options mean nothing to an analysis, and clang-tidy's clang is not
        # built with them all.
        if word == "-mllvm" or (i > 0 and words[i - 1] == "-mllvm"):
            continue
        kept.append(word)
    return [f"--extra-arg={word}" for word in kept]


def analyse(build, source, extra):
    run = subprocess.run(["clang-tidy", "-p", build, "--quiet", *extra, source], capture_output=True, text=True)
    # clang-tidy's count of suppressed warnings is noise when nothing was found.
    noise = re.compile(r"^(\d+ warnings? generated\.|Suppressed \d+ warnings.*|Use -header-filter.*)$")
    report = "\n".join(line for line in (run.stdout + run.stderr).splitlines() if not noise.match(line))
    return run.returncode, report.strip()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("-p", dest="build", required=True)
    parser.add_argument("-j", dest="jobs", type=int, default=os.cpu_count())
    parser.add_argument("--cache", default=os.path.join(
        os.environ.get("XDG_CACHE_HOME", os.path.expanduser("~/.cache")), "orbitra", "tidy"))
    parser.add_argument("regex")
    args = parser.parse_args()

    source_root = str(Path(__file__).resolve().parent.parent)
    entries = [e for e in json.loads(Path(args.build, "compile_commands.json").read_text())
               if re.search(args.regex, e["file"])]
    tool = subprocess.run(["clang-tidy", "--version"], capture_output=True, text=True, check=True).stdout
    # A build by em++ is analysed as em++ compiles it.
    extra = emscripten_args() if entries and "em++" in shlex.split(entries[0]["command"])[0] else []
    salt = (tool + Path(source_root, ".clang-tidy").read_text() + " ".join(extra)).encode()
    deps = ninja_deps(args.build)
    hashes = ContentHashes()
    cache = Path(args.cache)
    cache.mkdir(parents=True, exist_ok=True)

    pending = []
    for entry in entries:
        key = unit_key(entry, deps, hashes, salt, source_root)
        if key is None or not (cache / key).exists():
            pending.append((entry["file"], key))
    print(f"clang-tidy: {len(pending)} of {len(entries)} files to analyse, "
          f"{len(entries) - len(pending)} unchanged since they passed", flush=True)

    failed = 0
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, args.jobs)) as pool:
        runs = {pool.submit(analyse, args.build, source, extra): (source, key) for source, key in pending}
        for done in concurrent.futures.as_completed(runs):
            source, key = runs[done]
            status, report = done.result()
            if status == 0 and not report:
                if key is not None:
                    (cache / key).touch()
            else:
                failed += 1
                print(f"== {os.path.relpath(source, source_root)}\n{report}", flush=True)
    if failed:
        print(f"clang-tidy: findings in {failed} files")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
