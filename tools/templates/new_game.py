"""What the two new-game templates hold, field by field.

Offsets are those of a Disk save; make_templates.py adds the CD shifts.
Item codes are those of tools/catalogue/items.tsv; map numbers 1..29 are
the game's maps (1 = Gladstone Keep).
"""

# 40-byte description: the text, its NUL, then what an older text left behind.
DESCRIPTION = b"New game\x00at Gladstone Keep\x00"

# Party slot 0. Conrad is character 5: body type 0, voice 26, inventory picture 1.
CHARACTER = {
    "status": 1,            # in party, no flags
    "name": "Conrad",
    "character": 5,         # stored as 256 - 5 with 0xFF above it
    "body_type": 0,
    "voice": 26,
    "protection": 6,        # +55, kept by the game
    "hp": (46, 46),         # current, maximum
    "mp": (12, 12),
    "training": (0, 18, 0, 7, 0),   # five words at +70, kept by the game
    "experience": (160, 45, 30),    # fighter, rogue, mage counters at +108
    "skills": (2, 1, 1),            # fighter, rogue, mage levels
    # Equipment slot -> index into CARRIED (the entry the slot refers to).
    "equipment": {"sword": 0, "shield": 1, "armor": 2, "sandals": 3},
}

# Items the party carries: entries 1.. of the list, in this order.
# (code, count) - the count byte is the game's per-item counter.
CARRIED = [
    (81, 0),    # Long Sword
    (131, 0),   # Buckler
    (153, 0),   # Leather Jerkin
    (162, 0),   # Sandals
    (216, 0),   # Salve
    (217, 0),   # Aloe
    (44, 0),    # Dagger
    (99, 0),    # Rock
]
# Backpack slots 0.. hold the carried items after the equipped ones.
BACKPACK = [4, 5, 6, 7]

LOCATION = {
    "map": 1,
    "x": 143,           # cell column 15, row 20: (32 * 20 + 15) mod 256
    "y": 2,             # (32 * 20 + 15) div 256
    "direction": 0,     # north
}
SELECTED_CHARACTER = 0
SPELLS = (0, 255, 255, 255, 255, 255, 255)  # Spark in the first place
CURRENT_SPELL = 0
SPECIAL_ITEMS = 2       # none of the lantern, atlas, compass or scroll
MONEY = 40
BACKPACK_FIRST = 0

# Items lying in the world, by map, in the order the list holds them.
# (code, count); a map listed in FREED_AFTER is followed by one entry the
# game has freed since (an item used up).
GROUND = {
    1: [(138, 0), (99, 0), (242, 0), (216, 0), (81, 0)],
    2: [(99, 0), (101, 0), (217, 0), (35, 0), (115, 0)],
    3: [(100, 0), (218, 0), (129, 0), (43, 0), (240, 0)],
    4: [(166, 0), (162, 0), (244, 0), (145, 0)],
    5: [(167, 0), (46, 0), (153, 0), (243, 0)],
    6: [(168, 0), (79, 0), (98, 0), (90, 0), (250, 0)],
    7: [(169, 0), (16, 0), (251, 0), (131, 0)],
    8: [(170, 0), (80, 0), (17, 0), (134, 0)],
    9: [(171, 0), (172, 0), (29, 0), (252, 0)],
    10: [(217, 0), (213, 0), (36, 0), (121, 0)],
    11: [(212, 0), (211, 0), (122, 0), (163, 0)],
    12: [(174, 0), (28, 0), (59, 0), (253, 0)],
    13: [(175, 0), (98, 0), (214, 0)],
    14: [(176, 0), (130, 0), (133, 0)],
    15: [(177, 0), (135, 0), (143, 0)],
    16: [(151, 0), (158, 0), (165, 0)],
    17: [(123, 0), (218, 0), (67, 0)],
    18: [(192, 0), (234, 0), (108, 0)],
    19: [(193, 0), (236, 0)],
    20: [(194, 0), (235, 0), (232, 10)],   # Wand of Fireballs, ten charges
    21: [(195, 0), (237, 0), (141, 0)],
    22: [(246, 0), (258, 0), (257, 0), (248, 3)],  # Oil Flask, three fillings
    23: [(187, 0), (188, 0), (41, 0)],
    24: [(202, 0), (217, 0), (233, 8)],    # Wand of Lightning, eight charges
    25: [(189, 0), (190, 0), (273, 0)],
    26: [(203, 0), (210, 0), (250, 0), (137, 0)],
    27: [(204, 0), (205, 0), (160, 0)],
    28: [(206, 0), (207, 0), (152, 0)],
    29: [(208, 0), (209, 0), (144, 0)],
}
FREED_AFTER = {1, 5, 9, 12, 18, 22, 26}
