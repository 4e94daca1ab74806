"""Writes the item icons resources/ITEM000.png .. ITEM151.png (20 x 20 RGBA).

Run with /usr/bin/python3 tools/icons/make_icons.py from anywhere; every run gives the same files.
It stops without writing if the kinds in drawings.py and tools/icon_plan.csv disagree.
"""

import csv
import io
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from drawings import ICONS  # noqa: E402

ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
COUNT = 152


def plan_kinds():
    with open(os.path.join(ROOT, "tools", "icon_plan.csv"), newline="", encoding="cp1252") as f:
        return {int(row["icon"]): row["kind"] for row in csv.DictReader(f)}


def check_against_plan():
    plan = plan_kinds()
    problems = [n for n in range(COUNT) if n not in ICONS or n not in plan or ICONS[n][0] != plan[n]]
    for n in problems:
        print("icon %d: plan says %r, drawing is %r" % (n, plan.get(n), ICONS.get(n, (None,))[0]))
    return not problems


def arrow_tip_problems(img):
    """The pointer's hot spot is the arrow's tip: nothing may lie above or left of column 11, row 6."""
    px = img.load()
    opaque = [(x, y) for y in range(20) for x in range(20) if px[x, y][3]]
    if (11, 6) not in opaque or any(x < 11 or y < 6 for x, y in opaque):
        return ["ITEM000: the arrow's tip is not at column 11, row 6"]
    return []


def main():
    """Writes the icons, or with --check only compares them with the files in resources/."""
    if not check_against_plan():
        sys.exit(1)
    check = "--check" in sys.argv[1:]
    out = os.path.join(ROOT, "resources")
    os.makedirs(out, exist_ok=True)
    problems = []
    for n in range(COUNT):
        img = ICONS[n][1]().image()
        if n == 0:
            problems += arrow_tip_problems(img)
        buf = io.BytesIO()
        img.save(buf, "PNG", optimize=False)
        path = os.path.join(out, "ITEM%03d.png" % n)
        if check:
            with open(path, "rb") as f:
                if f.read() != buf.getvalue():
                    problems.append("ITEM%03d differs from what the generator draws" % n)
        else:
            with open(path, "wb") as f:
                f.write(buf.getvalue())
    for p in problems:
        print(p)
    sys.exit(1 if problems else 0)


if __name__ == "__main__":
    main()
