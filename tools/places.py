"""The screens' named places, read from the program's source (the NamedRect definitions in src/);
for the art tools also the rectangles of the screens' hotspot tables and Rect constants.

    /usr/bin/python3 tools/places.py              every place: name, then x1 y1 x2 y2 (inclusive)
    /usr/bin/python3 tools/places.py NAME...      the centre "x y" of each named place, one a line

The end-to-end scripts click through it by name, and the art tools draw and outline from it, so a
place moved in the program moves for them too. A definition this reader cannot parse, or a name
defined twice, stops it with an error rather than leave a place out.
"""

import glob
import os
import re
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
DEFINITION = re.compile(r'constexpr NamedRect (\w+)\{"([^"]+)", \{(\d+), (\d+), (\d+), (\d+)\}\};')


def places(root=ROOT):
    """Name -> (x1, y1, x2, y2) of every place the program names."""
    out = {}
    for path in sorted(glob.glob(os.path.join(root, "src", "**", "*.h"), recursive=True)):
        with open(path, encoding="utf-8") as f:
            for number, line in enumerate(f, 1):
                if not re.search(r"constexpr NamedRect \w+\{", line):
                    continue
                match = DEFINITION.search(line)
                where = "%s:%d" % (os.path.relpath(path, root), number)
                if not match:
                    raise SystemExit("%s: not a place written as NAME{\"TEXT\", {x1, y1, x2, y2}}" % where)
                name = match.group(2)
                if name in out:
                    raise SystemExit("%s: the place \"%s\" is defined twice" % (where, name))
                out[name] = tuple(int(match.group(n)) for n in range(3, 7))
    return out


HOTSPOT_ROW = re.compile(r'^\s*\{(?:\.name = )?"([^"]+)",\s*(?:\.rect = )?\{(\d+), (\d+), (\d+), (\d+)\}', re.MULTILINE)
RECT_CONSTANT = re.compile(r"constexpr Rect (k\w+) ?=? ?\{(\d+), (\d+), (\d+), (\d+)\};")


def _sources(root, suffixes):
    for path in sorted(glob.glob(os.path.join(root, "src", "screens", "**", "*"), recursive=True)):
        if path.endswith(suffixes):
            with open(path, encoding="utf-8") as f:
                yield path, f.read()


def hotspots(root=ROOT):
    """Name -> [(x1, y1, x2, y2), ...] of the rows of the screens' hotspot tables whose rectangle is
    written in the row, in the order of the source (a hotspot in two parts has two)."""
    out = {}
    for _, text in _sources(root, (".cpp", ".h")):
        for match in HOTSPOT_ROW.finditer(text):
            out.setdefault(match.group(1), []).append(tuple(int(match.group(n)) for n in range(2, 6)))
    return out


def rect_constants(root=ROOT):
    """C++ name -> (x1, y1, x2, y2) of each rectangle constant of the screens (constexpr Rect kName{...})."""
    out = {}
    for path, text in _sources(root, (".cpp", ".h")):
        for match in RECT_CONSTANT.finditer(text):
            if match.group(1) in out:
                where = os.path.relpath(path, root)
                raise SystemExit("%s: the rectangle %s is defined twice" % (where, match.group(1)))
            out[match.group(1)] = tuple(int(match.group(n)) for n in range(2, 6))
    return out


TABLE = re.compile(r"constexpr std::array<\w+, [^>]+> (k\w+) = \{\{(.*?)\}\};", re.DOTALL)
TABLE_ROW = re.compile(r"^\s*\{\{?(\d+), (\d+), (\d+), (\d+)\}?", re.MULTILINE)


def rect_tables(root=ROOT):
    """C++ name -> [(a, b, c, d), ...]: the first four numbers of each row of the screens' constant
    tables (constexpr std::array<T, N> kName = {{...}}), whose rows start with a rectangle or a place."""
    out = {}
    for _, text in _sources(root, (".h", ".cpp")):
        for match in TABLE.finditer(text):
            rows = [tuple(int(n) for n in row) for row in TABLE_ROW.findall(match.group(2))]
            if rows:
                out[match.group(1)] = rows
    return out


def centre(rect):
    x1, y1, x2, y2 = rect
    return (x1 + x2) // 2, (y1 + y2) // 2


def main():
    table = places()
    if len(sys.argv) == 1:
        for name, rect in table.items():
            print("%s\t%d %d %d %d" % ((name,) + rect))
        return
    for name in sys.argv[1:]:
        if name not in table:
            raise SystemExit("no place is named \"%s\"" % name)
        print("%d %d" % centre(table[name]))


if __name__ == "__main__":
    main()
