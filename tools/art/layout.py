"""Where the program draws each picture and which rectangles it tests on it, in window pixels.

The generator places every clickable element from these rectangles, and the overlay sheets outline
them, so a picture and the program agree on one table. Rectangles are inclusive (x1, y1, x2, y2).
The places the program names are read from its source (tools/places.py); the rest are still here.
"""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))

import places  # noqa: E402

PLACES = places.places()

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
    ("ADD SCROLL", (25, 11, 191, 187)),
    ("REMOVE SCROLL", (0, 11, 25, 181)),
    ("ADD/REMOVE SPELL", (174, 34, 188, 168)),
    ("SELECT SPELL", (34, 32, 172, 170)),
] + [(name, PLACES[name]) for name in ("COMPASS", "ATLAS", "LANTERN", "MONEY")] + [
    ("BACKPACK PREV", (170, 368, 208, 400)),
    ("BACKPACK NEXT", (588, 367, 630, 400)),
    ("BACKPACK STRIP", (210, 367, 588, 400)),
    ("PUITS", (131, 309, 169, 350)),
    ("SPARE SLOTS", (4, 224, 171, 349)),
    ("ADD CHR0", (183, 295, 311, 359)),
    ("ADD CHR1", (332, 294, 460, 358)),
    ("ADD CHR2", (482, 296, 610, 359)),
    ("CHR0 HP", (183, 295, 214, 359)),
    ("CHR0 IN", (216, 295, 278, 359)),
    ("CHR0 MP", (279, 296, 311, 359)),
    ("CHR1 HP", (332, 294, 362, 358)),
    ("CHR1 IN", (363, 295, 427, 359)),
    ("CHR1 MP", (428, 295, 460, 358)),
    ("CHR2 HP", (482, 296, 513, 358)),
    ("CHR2 IN", (514, 296, 577, 358)),
    ("CHR2 MP", (579, 297, 610, 359)),
] + [(name, PLACES[name]) for name in ("SAVE", "MAP")]

# Places on the board where the program draws other pictures or its own text.
BOARD_PLACES = [
    ("scroll", (0, 0, 195, 183)),
    ("panel", (224, 0, 575, 239)),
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

SPELL_HOTSPOTS = [
    ("SPELL #0", (258, 53, 317, 109)),
    ("SPELL #1", (228, 122, 271, 165)),
    ("SPELL #2", (486, 187, 572, 246)),
    ("SPELL #3", (445, 50, 505, 103)),
    ("SPELL #4", (340, 185, 437, 247)),
    ("SPELL #5", (490, 110, 572, 174)),
    ("SPELL #6", (350, 46, 422, 105)),
    ("SPELL #7", (532, 0, 572, 40)),
    ("SPELL #8", (219, 180, 318, 247)),
    ("SPELL #9", (291, 122, 470, 165)),
]

COMPANION_HOTSPOTS = [
    ("ADD CHR#1", (255, 9, 319, 80)),
    ("ADD CHR#2", (364, 9, 427, 79)),
    ("ADD CHR#3", (474, 10, 537, 79)),
    ("ADD CHR#4", (255, 89, 319, 161)),
    ("ADD CHR#5", (363, 90, 427, 160)),
    ("ADD CHR#6", (474, 89, 537, 160)),
    ("ADD CHR#7", (255, 174, 319, 245)),
    ("ADD CHR#8", (363, 174, 427, 244)),
    ("ADD CHR#9", (474, 174, 537, 244)),
]

MONEY_HOTSPOTS = [("MONEY BAR", (223, 215, 571, 238)), ("bar track", (228, 208, 576, 232))]

# Item picker: tab hotspots, highlighted tab places, grid, list arrows, sort boxes and filter.
PICKER_TAB_HOTSPOTS = [
    (219, 7, 295, 30), (298, 8, 411, 30), (413, 9, 477, 29), (480, 8, 571, 31), (220, 32, 278, 55),
    (280, 31, 341, 54), (343, 31, 396, 52), (397, 30, 464, 54), (465, 31, 526, 53), (527, 31, 574, 53),
]
PICKER_TAB_PLACES = [
    (224, 2, 74, 22), (300, 2, 114, 22), (416, 2, 64, 22), (482, 2, 94, 22), (224, 26, 58, 22),
    (284, 26, 60, 22), (346, 26, 54, 22), (402, 26, 64, 22), (468, 26, 62, 22), (532, 26, 44, 22),
]
TAB_NAMES = ["Melee", "Protection", "Spell", "Throwing", "Elixir", "Heal", "Key", "Note", "Misc", "All"]
TAB_WIDTHS = [37, 57, 32, 47, 29, 30, 27, 32, 31, 22]
PICKER_HOTSPOTS = [
    ("FILTER", (523, 226, 572, 244)),
    ("LIST DOWN", (558, 203, 574, 222)),
    ("LIST UP", (559, 55, 573, 76)),
    ("item grid", (222, 55, 556, 221)),
    ("sort A-Z", (283, 224, 303, 243)),
    ("sort attack", (341, 225, 360, 241)),
    ("sort defence", (422, 227, 443, 242)),
] + [("CATEGORY %d" % n, r) for n, r in enumerate(PICKER_TAB_HOTSPOTS)]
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
    ("RENAME", (435, 13, 563, 38)),
    ("FIGHTER bar", (455, 75, 473, 191)),
    ("FIGHTER label", (443, 49, 481, 74)),
    ("ROGUE bar", (496, 75, 513, 191)),
    ("ROGUE label", (483, 50, 521, 74)),
    ("MAGE bar", (533, 75, 551, 191)),
    ("MAGE label", (524, 50, 559, 74)),
    ("REMOVE CHAR", (519, 198, 571, 244)),
    ("POISON", (379, 201, 404, 235)),
    ("STONED", (413, 200, 434, 236)),
    ("ASLEEP", (444, 199, 463, 234)),
    ("KO", (469, 200, 502, 233)),
]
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
