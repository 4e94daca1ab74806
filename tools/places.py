"""The screens' named places, read from the program's source (the NamedRect definitions in src/).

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
