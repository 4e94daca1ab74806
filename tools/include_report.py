#!/usr/bin/python3
"""How the C++ sources include each other.

    include_report.py [--touch HEADER]...

Prints the files per folder of src/, the pairs of source files that include
each other's headers (a.cpp or a.h includes b.h, and b.cpp or b.h includes
a.h), and for each HEADER (written from src/, "ui/app.h") the number of
source files (.cpp under src/, tests/, bench/ and fuzz/) that include it,
directly or through other headers: those a change to it compiles again.
Exits with 1 when a pair includes both ways.
"""

import argparse
import collections
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.MULTILINE)
SEARCH = [ROOT / "src", ROOT / "tests" / "screens", ROOT / "tests", ROOT]
SOURCE_TREES = ["src", "tests", "bench", "fuzz"]


def resolve(header, including):
    for folder in [including.parent] + SEARCH:
        candidate = folder / header
        if candidate.is_file():
            return candidate.resolve()
    return None


def direct_includes(path, cache):
    if path not in cache:
        text = path.read_text(encoding="utf-8", errors="replace")
        found = (resolve(h, path) for h in INCLUDE.findall(text))
        cache[path] = {p for p in found if p is not None}
    return cache[path]


def closure(path, cache):
    seen = set()
    stack = [path]
    while stack:
        for included in direct_includes(stack.pop(), cache):
            if included not in seen:
                seen.add(included)
                stack.append(included)
    return seen


def sources():
    for tree in SOURCE_TREES:
        yield from sorted((ROOT / tree).rglob("*.cpp"))


def both_way_pairs(cache):
    """Pairs of modules (a file's path without its extension) under src/
    whose files include each other's headers."""
    uses = collections.defaultdict(set)
    for path in sorted((ROOT / "src").rglob("*")):
        if path.suffix in (".h", ".cpp"):
            module = path.with_suffix("")
            for included in direct_includes(path.resolve(), cache):
                if included.suffix == ".h" and included.with_suffix("") != module:
                    uses[module].add(included.with_suffix(""))
    pairs = set()
    for module, used in uses.items():
        for other in used:
            if module in uses.get(other, ()):
                pairs.add(tuple(sorted((module, other))))
    return sorted(pairs)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--touch", action="append", default=[], metavar="HEADER")
    args = parser.parse_args()
    cache = {}

    print("Files per folder of src/:")
    counts = collections.Counter(p.parent.relative_to(ROOT / "src") for p in (ROOT / "src").rglob("*")
                                 if p.suffix in (".h", ".cpp"))
    for folder, count in sorted(counts.items()):
        print(f"  src/{folder}: {count}")
    print(f"  total: {sum(counts.values())}")

    pairs = both_way_pairs(cache)
    print(f"Include pairs both ways: {len(pairs)}")
    for a, b in pairs:
        print(f"  {a.relative_to(ROOT)} <-> {b.relative_to(ROOT)}")

    all_sources = list(sources())
    for header in args.touch:
        target = (ROOT / "src" / header).resolve()
        if not target.is_file():
            sys.exit(f"include_report.py: no header src/{header}")
        hit = [s for s in all_sources if s.resolve() == target.with_suffix(".cpp") or target in closure(s, cache)]
        print(f"Touching src/{header} compiles again {len(hit)} of {len(all_sources)} source files")
    return 1 if pairs else 0


if __name__ == "__main__":
    sys.exit(main())
