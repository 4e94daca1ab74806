#!/usr/bin/python3
"""Writes resources/ITEMSDESC.txt from the item list and the icon plan.

tools/catalogue/items.tsv holds one item per line: code, category, name,
attack, defence (tab-separated). tools/icon_plan.csv assigns every item to
one icon: its "items" column lists "code name" pairs separated by "; ".
Run with --check to verify that the committed ITEMSDESC.txt is in step
without writing anything.
"""

import csv
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
ITEMS = ROOT / "tools" / "catalogue" / "items.tsv"
PLAN = ROOT / "tools" / "icon_plan.csv"
OUTPUT = ROOT / "resources" / "ITEMSDESC.txt"

ICON_COUNT = 152
ARROW_ICON = 0
HOURGLASS_ICON = 133
CATEGORIES = {"Melee", "Protection", "Spell", "Throwing", "Elixir", "Heal", "Key", "Note", "Misc"}
# Codes whose icon the program's other parts rely on.
FIXED_ICONS = {0: 0, 1: 143, 9: 148, 14: 151, 18: 4, 45: 7, 219: 104,
               230: 129, 239: 34, 249: 140, 262: 92, 282: 67}


def fail(message):
    sys.exit("make_itemsdesc: " + message)


def read_items():
    items = {}
    for number, line in enumerate(ITEMS.read_text(encoding="cp1252").splitlines(), 1):
        fields = line.split("\t")
        if len(fields) != 5:
            fail(f"items.tsv line {number}: expected 5 fields")
        code, category, name, attack, defence = fields
        if int(code) in items:
            fail(f"items.tsv line {number}: code {code} twice")
        if category not in CATEGORIES:
            fail(f"items.tsv line {number}: unknown category {category!r}")
        for text in fields:
            if "," in text or text.startswith('"') or text != text.strip():
                fail(f"items.tsv line {number}: field {text!r} would not read back")
        if len(category) > 19 or len(name) > 49:
            fail(f"items.tsv line {number}: field too long")
        items[int(code)] = (category, name, int(attack), int(defence))
    return items


def read_plan(items):
    icon_of = {}
    with PLAN.open(encoding="cp1252", newline="") as handle:
        rows = list(csv.DictReader(handle))
    if [int(row["icon"]) for row in rows] != list(range(ICON_COUNT)):
        fail("icon_plan.csv must list icons 0..151 once each, in order")
    for row in rows:
        icon = int(row["icon"])
        entries = [entry for entry in row["items"].split("; ") if entry]
        if not entries and icon != HOURGLASS_ICON:
            fail(f"icon {icon} is used by no item")
        for entry in entries:
            code_text, _, name = entry.partition(" ")
            code = int(code_text)
            if code not in items:
                fail(f"icon {icon}: no item {code}")
            if items[code][1] != name:
                fail(f"icon {icon}: item {code} is named {items[code][1]!r}, plan says {name!r}")
            if code in icon_of:
                fail(f"item {code} is planned on icons {icon_of[code]} and {icon}")
            icon_of[code] = icon
    missing = sorted(set(items) - set(icon_of))
    if missing:
        fail(f"items without an icon: {missing}")
    for code, icon in FIXED_ICONS.items():
        if icon_of.get(code) != icon:
            fail(f"item {code} must use icon {icon}")
    if [code for code, icon in icon_of.items() if icon == ARROW_ICON] != [0]:
        fail("only item 0 may use the arrow pointer")
    return icon_of


def render(items, icon_of):
    lines = []
    for code in sorted(items):
        category, name, attack, defence = items[code]
        lines.append(f"{code},{icon_of[code]},{category},{name},{attack},{defence}")
    return "\r\n".join(lines).encode("cp1252")


def main():
    items = read_items()
    data = render(items, read_plan(items))
    if "--check" in sys.argv[1:]:
        if OUTPUT.read_bytes() != data:
            fail(f"{OUTPUT} is not in step; run tools/catalogue/make_itemsdesc.py")
        print(f"{OUTPUT.name}: {len(items)} rows in step")
        return
    OUTPUT.write_bytes(data)
    print(f"wrote {OUTPUT} ({len(items)} rows)")


if __name__ == "__main__":
    main()
