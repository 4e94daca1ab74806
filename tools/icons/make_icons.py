"""Writes the item icons resources/ITEM000.png .. ITEM151.png (20 x 20 RGBA).

Run with /usr/bin/python3 tools/icons/make_icons.py from anywhere; every run gives the same files.
It stops without writing if the kinds in drawings.py and tools/icon_plan.csv disagree.
"""

import csv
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


def main():
    if not check_against_plan():
        sys.exit(1)
    out = os.path.join(ROOT, "resources")
    os.makedirs(out, exist_ok=True)
    for n in range(COUNT):
        ICONS[n][1]().image().save(os.path.join(out, "ITEM%03d.png" % n), optimize=False)


if __name__ == "__main__":
    main()
