"""Where the program draws each picture and which rectangles it tests on it, in window pixels.

The generator places every clickable element from these rectangles, and the overlay sheets outline
them, so a picture and the program agree on one table. Rectangles are inclusive (x1, y1, x2, y2).
The places the program names, its hotspot rows and its Rect constants are read from its source
(tools/places.py), so a rectangle moved in the program moves here too; the rectangles only the
pictures know (where the program draws them) are written here.
"""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))

import places  # noqa: E402

PLACES = places.places()
HOTSPOT_PARTS = places.hotspots()
RECTS = places.rect_constants()
TABLES = places.rect_tables()


class _OneHotspot(dict):
    """The rectangle of a hotspot the program has in one part, by its name."""

    def __missing__(self, name):
        parts = HOTSPOT_PARTS.get(name, [])
        if len(parts) != 1:
            raise SystemExit("layout.py: the program has %d hotspots named \"%s\", not one" % (len(parts), name))
        return parts[0]


HOT = _OneHotspot()

# Target rectangle (x, y, width, height) of a picture in the 640 x 400 window.
TARGET = {
    "WELC": (0, 0, 640, 400),
    "BOARD": (0, 0, 640, 400),
    "TEVRIN": (224, 0, 352, 240),
    "SPELLS": (224, 0, 352, 240),
    "MONEY": (224, 0, 352, 240),
    "CHARACTERS": (224, 0, 352, 240),
    "ITEMBOARD": (224, 0, 352, 240),
    "MAPALL": (224, 0, 352, 240),
    "MAP01": (0, 0, 640, 400),
}
for _n in range(1, 7):
    TARGET["INV%d" % _n] = (224, 0, 352, 240)

# Hotspots of the party board that lie on the board picture itself.
BOARD_HOTSPOTS = [
    ("ADD SCROLL", HOT["ADD SCROLL"]),
    ("REMOVE SCROLL", HOT["REMOVE SCROLL"]),
    ("ADD/REMOVE SPELL", HOT["ADD/REMOVE SPELL #"]),
    ("SELECT SPELL", HOT["SELECT SPELL #"]),
] + [(name, PLACES[name]) for name in ("COMPASS", "ATLAS", "LANTERN", "MONEY")] + [
    ("BACKPACK PREV", HOT["BACKPACK PREV"]),
    ("BACKPACK NEXT", HOT["BACKPACK NEXT"]),
    ("BACKPACK STRIP", HOT["ITEM #"]),
    ("PUITS", RECTS["kWellRect"]),
    ("SPARE SLOTS", RECTS["kSpareGridRect"]),
] + [(name % s, HOT[name % s]) for s in range(3) for name in ("ADD CHR%d",)] + [
    (name % s, HOT[name % s]) for s in range(3) for name in ("CHR%d HP", "CHR%d IN", "CHR%d MP")
] + [(name, PLACES[name]) for name in ("SAVE", "MAP")]

# Places on the board where the program draws other pictures or its own text.
BOARD_PLACES = [
    ("scroll", (0, 0, 195, 183)),
    ("panel", RECTS["kPanelArea"]),
    ("compass", (578, 0, 639, 53)),
    ("atlas", (578, 62, 639, 103)),
    ("lantern", (578, 110, 639, 159)),
    ("purse figure", (583, 192, 633, 206)),
    ("help box", (186, 244, 612, 282)),
    ("edition label", (6, 192, 90, 206)),
] + [("party slot %d" % s, (184 + 150 * s, 286, 315 + 150 * s, 353)) for s in range(3)] + [
    ("spare %d,%d" % (c, r), (6 + 42 * c, 216 + 42 * r, 49 + 42 * c, 259 + 42 * r))
    for r in range(3)
    for c in range(4)
    if (c, r) != (3, 2)
] + [("backpack %d" % j, (212 + 42 * j, 358, 255 + 42 * j, 401)) for j in range(9)]

SPELL_HOTSPOTS = [("SPELL #%d" % n, HOT["SPELL #%d" % n]) for n in range(10)]

COMPANION_HOTSPOTS = [("ADD CHR#%d" % n, HOT["ADD CHR#%d" % n]) for n in range(1, 10)]

MONEY_HOTSPOTS = [("MONEY BAR", HOT["MONEY BAR"]), ("bar track", RECTS["kPurseBarArea"])]

# Item picker: tab hotspots, highlighted tab places, grid, list arrows, sort boxes and filter.
PICKER_TAB_HOTSPOTS = TABLES["kTabHotspots"]
PICKER_TAB_PLACES = TABLES["kTabPictures"]  # x, y, width, height
TAB_NAMES = ["Melee", "Protection", "Spell", "Throwing", "Elixir", "Heal", "Key", "Note", "Misc", "All"]
TAB_WIDTHS = [37, 57, 32, 47, 29, 30, 27, 32, 31, 22]
PICKER_HOTSPOTS = [
    ("FILTER", RECTS["kFilterBox"]),
    ("LIST DOWN", RECTS["kListDown"]),
    ("LIST UP", RECTS["kListUp"]),
    ("item grid", RECTS["kGrid"]),
] + [("sort " + name, rect) for name, rect in zip(("A-Z", "attack", "defence"), TABLES["kSortBoxes"])] + [
    ("CATEGORY %d" % n, r) for n, r in enumerate(PICKER_TAB_HOTSPOTS)
]
PICKER_PLACES = [
    ("cell %d,%d" % (c, r), (224 + 42 * c, 48 + 42 * r, 263 + 42 * c, 87 + 42 * r)) for r in range(4) for c in range(8)
] + [
    ("mark A-Z", (286, 220, 305, 235)),
    ("mark attack", (344, 220, 363, 235)),
    ("mark defence", (426, 220, 445, 235)),
    ("filter lit", (526, 218, 575, 237)),
    ("thumb track", (566, 74, 572, 192)),
]


# Equipment drop targets of the inventory panel; picture 6 (k = 1) shifts them and has other slots.
def equipment_hotspots(picture):
    k = 1 if picture == 6 else 0
    slots = [
        ("HELMET", (231, 16 - 6 * k, 272, 55 - 6 * k)),
        ("NECKLACE", (382, 14 - 6 * k, 423, 58 - 6 * k)),
        ("ARMOR", (231, 65 + 42 * k, 272, 107 + 42 * k)),
        ("BRACERS", (382, 64 + 42 * k, 423, 104 + 42 * k)),
        ("SWORD", (231, 111 - 54 * k, 272, 153 - 54 * k)),
        ("SHIELD", (383, 111 - 54 * k, 423, 153 - 54 * k)),
    ]
    if picture == 6:
        slots += [("SWORD2", (231, 155, 272, 193)), ("SHIELD2", (383, 155, 423, 193))]
    if picture != 5:
        slots.append(("SANDALS", (231, 195 + 8 * k, 272, 234 + 8 * k)))
    if picture != 6:
        slots += [("RIGHT RING", (251, 164, 275, 184)), ("LEFT RING", (381, 163, 405, 184))]
    return slots


# Top-left corner where each equipment icon is drawn (40 x 40), by member name.
def equipment_icons(picture):
    if picture == 6:
        places = {"HELMET": (236, 4), "NECKLACE": (386, 4), "SWORD": (236, 52), "SHIELD": (386, 52),
                  "SWORD2": (236, 148), "SHIELD2": (386, 148), "ARMOR": (236, 100), "BRACERS": (386, 100),
                  "SANDALS": (236, 196)}
    else:
        places = {"HELMET": (236, 10), "NECKLACE": (386, 10), "SWORD": (236, 106), "SHIELD": (386, 106),
                  "ARMOR": (236, 58), "BRACERS": (386, 58), "SANDALS": (236, 188),
                  "RIGHT RING": (246, 146), "LEFT RING": (376, 146)}
        if picture == 5:
            del places["SANDALS"]
    return places


INVENTORY_HOTSPOTS = [
    ("RENAME", HOT["RENAME"]),
] + [
    (skill + part, HOTSPOT_PARTS[skill + " #"][n])
    for skill in ("FIGHTER", "ROGUE", "MAGE")
    for n, part in enumerate((" bar", " label"))
] + [
    ("REMOVE CHAR", HOT["REMOVE CHAR"]),
] + [(name, HOT[name + " #"]) for name in ("POISON", "STONED", "ASLEEP", "KO")]
INVENTORY_PLACES = [
    ("INVPOIS", (382, 192, 407, 227)),
    ("INVSTON", (414, 192, 437, 229)),
    ("INVSLEEP", (444, 192, 465, 229)),
    ("INVKO", (470, 192, 505, 229)),
    ("name", (440, 8, 560, 25)),
] + [("INVBAR %d" % i, (x0 - 1, 67, x0 + 16, 182)) for i, x0 in enumerate((458, 498, 536))]

SKILL_BARS = (458, 498, 536)  # x0 of the fighter, rogue and mage bars


def to_native(rect, target, size):
    """Window rectangle -> picture pixels for a picture of `size` drawn at `target`."""
    tx, ty, tw, th = target
    w, h = size
    x1, y1, x2, y2 = rect
    sx, sy = tw / w, th / h
    return ((x1 - tx) / sx, (y1 - ty) / sy, (x2 - tx) / sx, (y2 - ty) / sy)


def panel_native(rect):
    """Window rectangle -> pixels of a 176 x 120 panel drawn doubled at (224, 0)."""
    x1, y1, x2, y2 = rect
    return ((x1 - 224) // 2, y1 // 2, (x2 - 224) // 2, y2 // 2)
