"""The 29 maps: name, layout builder and colours of each, with a fixed random seed per map."""

import layouts_built as built
import layouts_natural as natural
from grid import CAVE, COBBLE, FLOOR, GRASS, MUD, PLANKS

_STONE = {"wall": (124, 118, 112), "floor": (98, 90, 82), "rock": (38, 34, 34), "ground": FLOOR}
_KEEP = {"wall": (146, 134, 116), "floor": (108, 98, 86), "rock": (40, 36, 34), "ground": FLOOR,
         "grass": (70, 100, 46)}
_MANOR = {"wall": (150, 118, 88), "floor": (110, 92, 72), "rock": (40, 34, 30), "ground": PLANKS,
          "grass": (74, 104, 50)}
_HIDEOUT = {"wall": (112, 92, 72), "floor": (86, 72, 58), "rock": (34, 28, 24), "ground": FLOOR}
_DUNGEON = {"wall": (92, 88, 86), "floor": (72, 66, 60), "rock": (26, 24, 24), "ground": FLOOR}
_TOWER = {"wall": (118, 106, 136), "floor": (92, 84, 100), "rock": (28, 24, 34), "ground": FLOOR}
_CASTLE = {"wall": (132, 128, 126), "floor": (94, 90, 88), "rock": (30, 28, 30), "ground": FLOOR,
           "grass": (70, 98, 48)}
_CAVE = {"wall": (104, 98, 96), "floor": (96, 88, 82), "cave": (96, 88, 82), "rock": (46, 42, 50), "ground": CAVE}
_CATWALK = {"wall": (100, 96, 110), "floor": (86, 80, 96), "cave": (86, 80, 96), "rock": (44, 40, 58),
            "ground": CAVE}
_MINE = {"rough": True, "wall": (96, 78, 62), "floor": (138, 116, 86), "cave": (132, 110, 82), "rock": (44, 34, 28),
         "ground": CAVE}
_YARD = {"rough": True, "wall": (118, 108, 96), "floor": (112, 96, 76), "rock": (84, 74, 66), "ground": PLANKS,
         "grass": (82, 100, 52)}
_TOWN = {"wall": (140, 132, 120), "floor": (110, 102, 92), "rock": (40, 36, 34), "ground": COBBLE,
         "grass": (72, 102, 48)}


def _forest(grass, tree, **kw):
    theme = {"wall": (110, 106, 96), "floor": (96, 90, 80), "rock": (40, 44, 34), "ground": GRASS,
             "grass": grass, "tree": tree}
    return theme, lambda rng: natural.forest(rng, **kw)


def _swamp():
    theme = {"wall": (90, 90, 80), "floor": (80, 76, 60), "rock": (36, 40, 30), "ground": MUD,
             "grass": (74, 82, 44), "tree": (52, 74, 40)}
    return theme, natural.swamp


MAPS = [
    ("Gladstone Keep", _KEEP, built.keep),
    ("Northland forest", *_forest((66, 98, 44), (38, 88, 42))),
    ("Southland Forest", *_forest((88, 102, 44), (70, 96, 34), density=0.45)),
    ("Roland's Manor", _MANOR, built.manor),
    ("Thugs Hideout", _HIDEOUT, lambda rng: built.dungeon(rng, rooms=9, min_size=3, max_size=6, floor=PLANKS)),
    ("Caves Level 1", _CAVE, natural.caves),
    ("Caves Level 2", _CAVE, lambda rng: natural.caves(rng, fill=0.44)),
    ("Caves Level 3", _CAVE, lambda rng: natural.caves(rng, fill=0.43)),
    ("Caves Level 4", _CAVE, lambda rng: natural.caves(rng, fill=0.45, pools=False)),
    ("Opinwood", *_forest((56, 86, 48), (30, 72, 46), density=0.6)),
    ("Gorkha Swamp", *_swamp()),
    ("Urbish Mining Co", _YARD, built.mining_yard),
    ("Mines Level 1", _MINE, lambda rng: natural.mine(rng, 1)),
    ("Mines Level 2", _MINE, lambda rng: natural.mine(rng, 2)),
    ("Mines Level 3", _MINE, lambda rng: natural.mine(rng, 3)),
    ("Mines Level 4", _MINE, lambda rng: natural.mine(rng, 4)),
    ("Upper Opinwood", *_forest((60, 90, 52), (34, 78, 50), density=0.5, stream=False, ruins=True)),
    ("Tower Level 1", _TOWER, lambda rng: built.tower(rng, 1)),
    ("Tower Sub-Level", _TOWER, lambda rng: built.dungeon(rng, rooms=10, min_size=3, max_size=5)),
    ("Tower Level 2", _TOWER, lambda rng: built.tower(rng, 2)),
    ("Tower Level 3", _TOWER, lambda rng: built.tower(rng, 3)),
    ("City of Yvel", _TOWN, built.town),
    ("Catwalk Caves 1", _CATWALK, natural.catwalk_caves),
    ("Yvel Woods", *_forest((70, 94, 54), (42, 84, 62), density=0.5)),
    ("Catwalk Caves 2", _CATWALK, natural.catwalk_caves),
    ("the Dungeons", _DUNGEON, lambda rng: built.dungeon(rng, rooms=13, min_size=3, max_size=5)),
    ("Castle Level 1", _CASTLE, lambda rng: built.castle(rng, rooms=6)),
    ("Castle Level 2", _CASTLE, lambda rng: built.castle(rng, rooms=7, carpet_chance=0.3, centre="court")),
    ("Castle Level 3", _CASTLE, lambda rng: built.castle(rng, rooms=5, carpet_chance=0.7, centre="throne")),
]

assert len(MAPS) == 29


def seed_of(number):
    """Each map's fixed seed, so every run draws the same pictures."""
    return 7919 * number + 104729
