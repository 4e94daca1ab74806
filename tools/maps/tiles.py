"""How each cell kind looks: a 7 x 6 pixel drawing per cell of the map surface."""

from grid import (BEAM, BOULDER, BRIDGE, BUSH, CARPET, CAVE, CHASM, CHEST, COBBLE, DOOR, FLOOR, FOUNTAIN, GRASS, MUD,
                  ORE, PATH, PILLAR, PLANKS, RAIL, REEDS, ROCK, ROOF, ROOF2, STAIRS, TORCH, TREE, WALL, WATER, inside)

CELL_W, CELL_H = 7, 6

SOLID = {ROCK, WALL, ORE, ROOF, ROOF2, TREE}


def shade(colour, f):
    return tuple(max(0, min(255, int(round(v * f)))) for v in colour)


class Cell:
    """Drawing context of one cell: its pixels, neighbours, the map's colours and a random source."""

    def __init__(self, px, c, r, kinds, theme, rng, origin=None):
        self.px, self.c, self.r, self.theme, self.rng = px, c, r, theme, rng
        self.x0, self.y0 = origin if origin else (5 + CELL_W * c, 7 + CELL_H * r)
        self._kinds = kinds

    def near(self, dc, dr):
        c, r = self.c + dc, self.r + dr
        return self._kinds[r][c] if inside(c, r) else None

    def put(self, dx, dy, colour):
        if 0 <= dx < CELL_W and 0 <= dy < CELL_H:
            self.px[self.x0 + dx, self.y0 + dy] = colour

    def fill(self, colour, jitter=0.0):
        for dy in range(CELL_H):
            for dx in range(CELL_W):
                f = 1.0 + (self.rng.random() - 0.5) * jitter
                self.put(dx, dy, shade(colour, f))

    def pattern(self, rows, colours):
        """Draws a 7 x 6 pattern; a character other than '.' selects a colour from the dict."""
        for dy, row in enumerate(rows):
            for dx, ch in enumerate(row):
                if ch != ".":
                    self.put(dx, dy, colours[ch])


def _flagstones(cell, base):
    cell.fill(shade(base, 0.92 + 0.16 * cell.rng.random()), jitter=0.10)
    line = shade(base, 0.68)
    for dx in range(CELL_W):
        cell.put(dx, CELL_H - 1, line)
    for dy in range(CELL_H):
        cell.put(CELL_W - 1, dy, line)


def _rock(cell):
    base = cell.theme["rock"]
    cell.fill(base, jitter=0.35)
    # a lighter rim where the rock meets open ground reads as a cave wall
    rim = shade(base, 1.7)
    if cell.near(0, 1) not in SOLID and cell.near(0, 1) is not None:
        for dx in range(CELL_W):
            cell.put(dx, CELL_H - 1, rim)
    if cell.near(1, 0) not in SOLID and cell.near(1, 0) is not None:
        for dy in range(CELL_H):
            cell.put(CELL_W - 1, dy, shade(rim, 0.8))


def _wall(cell):
    base = cell.theme["wall"]
    rough = cell.theme.get("rough")
    if rough:  # hewn rock faces instead of masonry
        cell.fill(base, jitter=0.3)
    else:
        mortar = shade(base, 0.55)
        for dy in range(CELL_H):
            for dx in range(CELL_W):
                gx, gy = cell.x0 + dx, cell.y0 + dy
                brick_row = gy // 3
                edge = gy % 3 == 2 or (gx + (brick_row % 2) * 3) % 6 == 5
                f = 1.0 + (cell.rng.random() - 0.5) * 0.14
                cell.put(dx, dy, mortar if edge else shade(base, f))
    light, dark = shade(base, 1.45), shade(base, 0.4)
    solid = (WALL, ORE, ROCK, None) if rough else (WALL, None)
    if cell.near(0, -1) not in solid:
        for dx in range(CELL_W):
            cell.put(dx, 0, light)
    if cell.near(-1, 0) not in solid:
        for dy in range(CELL_H):
            cell.put(0, dy, light)
    if cell.near(0, 1) not in solid:
        for dx in range(CELL_W):
            cell.put(dx, CELL_H - 1, dark)
    if cell.near(1, 0) not in solid:
        for dy in range(CELL_H):
            cell.put(CELL_W - 1, dy, dark)


def _door(cell):
    _flagstones(cell, cell.theme["floor"])
    wood, dark, gold = (139, 86, 44), (62, 36, 20), (247, 207, 121)
    across = cell.near(-1, 0) in SOLID or cell.near(1, 0) in SOLID
    if across:  # the wall runs left-right, so the door leaf lies along it
        cell.pattern([".......", "ddddddd", "dwwwwwd", "dwwgwwd", "ddddddd"], {"d": dark, "w": wood, "g": gold})
    else:
        cell.pattern(["..ddd..", "..dwd..", "..dwd..", "..dgd..", "..dwd..", "..ddd.."],
                     {"d": dark, "w": wood, "g": gold})


def _pillar(cell):
    _flagstones(cell, cell.theme["floor"])
    s = cell.theme["wall"]
    cell.pattern([".ooo...", "ollmo..", "olmmd..", "ommdd..", ".ddd...", "......."],
                 {"o": shade(s, 0.35), "l": shade(s, 1.6), "m": shade(s, 1.1), "d": shade(s, 0.7)})


def _stairs(cell):
    base = cell.theme["floor"]
    for dy in range(CELL_H):
        f = 1.5 - dy * 0.16
        for dx in range(CELL_W):
            cell.put(dx, dy, shade(base, f if dy % 2 == 0 else f * 0.6))


def _water(cell):
    deep, light = (38, 62, 110), (92, 132, 188)
    cell.fill(deep, jitter=0.12)
    for dx in range(CELL_W):
        gx, gy = cell.x0 + dx, cell.y0
        if (gx + 3 * (gy // 6)) % 7 in (0, 1):
            cell.put(dx, 2, light)
        if (gx + 5 + 3 * (gy // 6)) % 9 in (0, 1):
            cell.put(dx, 4, shade(light, 0.85))
    if cell.near(0, -1) not in (WATER, BRIDGE, REEDS, FOUNTAIN, None):
        for dx in range(CELL_W):
            cell.put(dx, 0, (24, 36, 60))


def _grass(cell):
    base = cell.theme.get("grass", (66, 96, 44))
    cell.fill(base, jitter=0.22)
    for _ in range(3):
        cell.put(cell.rng.randrange(CELL_W), cell.rng.randrange(CELL_H), shade(base, 1.35))


def _blob(cell, rows, base):
    cell.pattern(rows, {"o": shade(base, 0.35), "l": shade(base, 1.5), "m": base, "d": shade(base, 0.65)})


def _tree(cell):
    _grass(cell)
    base = cell.theme.get("tree", (40, 92, 40))
    _blob(cell, [".ooooo.", "ollmmdo", "olmmmdo", "ommmddo", "oddddo.", ".oooo.."],
          shade(base, 0.9 + 0.2 * cell.rng.random()))


def _bush(cell):
    _grass(cell)
    _blob(cell, [".......", "..ooo..", ".olmdo.", ".omddo.", "..ooo..", "......."], (92, 128, 50))


def _path(cell):
    base = cell.theme.get("path", (128, 100, 64))
    cell.fill(base, jitter=0.18)
    cell.put(cell.rng.randrange(CELL_W), cell.rng.randrange(CELL_H), shade(base, 0.7))


def _mud(cell):
    cell.fill((74, 66, 40), jitter=0.25)


def _reeds(cell):
    _mud(cell) if cell.rng.random() < 0.5 else _water(cell)
    for dx in (1, 3, 5):
        top = cell.rng.randrange(2)
        for dy in range(top, CELL_H - 1):
            cell.put(dx, dy, (150, 150, 70) if dy > top else (190, 170, 90))


def _cave(cell):
    base = cell.theme.get("cave", cell.theme["floor"])
    cell.fill(base, jitter=0.2)
    if cell.rng.random() < 0.5:
        cell.put(cell.rng.randrange(CELL_W), cell.rng.randrange(CELL_H), shade(base, 0.6))


def _boulder(cell):
    _cave(cell) if cell.theme.get("grass") is None else _grass(cell)
    _blob(cell, [".......", ".ooo...", "olmdo..", "ommddo.", ".oooo..", "......."], (120, 116, 108))


def _chasm(cell):
    cell.fill((10, 8, 14), jitter=0.3)
    if cell.near(0, -1) not in (CHASM, BRIDGE, None):
        cell.pattern(["ccccccc", "bbbbbbb"], {"c": shade(cell.theme["rock"], 1.4), "b": shade(cell.theme["rock"], 0.7)})


def _bridge(cell):
    if cell.theme.get("grass") is None and cell.near(0, 1) != WATER and cell.near(0, -1) != WATER:
        _chasm(cell)
    else:
        _water(cell)
    wood, dark = (146, 100, 56), (70, 44, 24)
    crossing = (BRIDGE, PATH, CAVE, MUD, RAIL, FLOOR, TORCH)
    vertical = cell.near(0, -1) in crossing and cell.near(0, 1) in crossing
    if vertical:
        cell.pattern(["dwwwwwd", "ddddddd", "dwwwwwd", "ddddddd", "dwwwwwd", "ddddddd"], {"d": dark, "w": wood})
    else:
        cell.pattern(["ddddddd", "wdwdwdw", "wdwdwdw", "wdwdwdw", "ddddddd", "......."], {"d": dark, "w": wood})


def _rail(cell):
    _flagstones(cell, cell.theme.get("cave", cell.theme["floor"]))
    steel, sleeper = (150, 150, 160), (92, 60, 34)
    vertical = cell.near(0, -1) == RAIL or cell.near(0, 1) == RAIL
    if vertical and cell.near(-1, 0) != RAIL and cell.near(1, 0) != RAIL:
        cell.pattern(["sr...rs", ".r...r.", "sssssss", ".r...r.", ".r...r.", "sssssss"], {"r": steel, "s": sleeper})
    else:
        cell.pattern(["s..s..s", "rrrrrrr", "s..s..s", "s..s..s", "rrrrrrr", "s..s..s"], {"r": steel, "s": sleeper})


def _beam(cell):
    _flagstones(cell, cell.theme.get("cave", cell.theme["floor"]))
    wood, dark = (120, 80, 44), (58, 36, 20)
    cell.pattern(["wd...wd", "wd...wd", "wd...wd", "wd...wd", "wd...wd", "wd...wd"], {"w": wood, "d": dark})
    if cell.near(0, -1) in SOLID and cell.near(0, 1) in SOLID:
        cell.pattern(["dwwwwwd"], {"w": wood, "d": dark})


def _ore(cell):
    _rock(cell)
    for _ in range(3):
        cell.put(cell.rng.randrange(1, CELL_W - 1), cell.rng.randrange(1, CELL_H - 1),
                 cell.rng.choice(((214, 170, 70), (190, 110, 60), (220, 200, 120))))


def _roof(cell, base):
    for dy in range(CELL_H):
        for dx in range(CELL_W):
            gx = cell.x0 + dx + (dy // 2 % 2) * 2
            row_shade = 1.15 if dy % 2 == 0 else 0.85
            cell.put(dx, dy, shade(base, row_shade if gx % 4 else 0.6))
    outline = shade(base, 0.3)
    if cell.near(0, -1) != cell.near(0, 0):
        cell.pattern(["ooooooo"], {"o": outline})
    if cell.near(-1, 0) != cell.near(0, 0):
        for dy in range(CELL_H):
            cell.put(0, dy, outline)


def _cobble(cell):
    base = (112, 104, 92)
    for dy in range(CELL_H):
        for dx in range(CELL_W):
            gx, gy = cell.x0 + dx, cell.y0 + dy
            joint = gy % 3 == 0 or (gx + (gy // 3) * 2) % 4 == 0
            cell.put(dx, dy, shade(base, 0.65 if joint else 0.95 + 0.15 * cell.rng.random()))


def _fountain(cell):
    _water(cell)
    stone = (170, 160, 140)
    if cell.near(0, -1) != FOUNTAIN:
        cell.pattern(["sssssss"], {"s": stone})
    if cell.near(0, 1) != FOUNTAIN:
        cell.pattern([".", ".", ".", ".", ".", "sssssss"], {"s": shade(stone, 0.7)})
    if cell.near(-1, 0) != FOUNTAIN:
        cell.pattern(["s"] * 6, {"s": stone})
    if cell.near(1, 0) != FOUNTAIN:
        cell.pattern(["......s"] * 6, {"s": shade(stone, 0.7)})


def _under(cell):
    """The ground beneath a small object: whatever the open neighbours mostly are."""
    ground = cell.theme.get("ground", FLOOR)
    DRAW[ground](cell)


def _chest(cell):
    _under(cell)
    cell.pattern([".......", ".ooooo.", ".owwwo.", ".oogoo.", ".owwwo.", ".ooooo."],
                 {"o": (48, 28, 14), "w": (150, 96, 46), "g": (247, 207, 121)})


def _torch(cell):
    _under(cell)
    cell.pattern(["..y....", ".yfy...", "..r....", "..b....", "..b....", "......."],
                 {"y": (255, 214, 90), "f": (255, 250, 200), "r": (223, 48, 44), "b": (90, 60, 30)})


def _carpet(cell):
    red, gold = (150, 34, 34), (214, 170, 90)
    cell.fill(red, jitter=0.1)
    for (dc, dr), line in (((0, -1), [(x, 0) for x in range(7)]), ((0, 1), [(x, 5) for x in range(7)]),
                           ((-1, 0), [(0, y) for y in range(6)]), ((1, 0), [(6, y) for y in range(6)])):
        if cell.near(dc, dr) != CARPET:
            for x, y in line:
                cell.put(x, y, gold)


def _planks(cell):
    base = (124, 84, 50)
    for dy in range(CELL_H):
        for dx in range(CELL_W):
            gx, gy = cell.x0 + dx, cell.y0 + dy
            joint = gy % 3 == 2 or (gx + (gy // 3) * 4) % 9 == 0
            cell.put(dx, dy, shade(base, 0.6 if joint else 0.95 + 0.1 * cell.rng.random()))


DRAW = {
    ROCK: _rock, WALL: _wall, FLOOR: lambda cell: _flagstones(cell, cell.theme["floor"]), DOOR: _door,
    PILLAR: _pillar, STAIRS: _stairs, WATER: _water, GRASS: _grass, TREE: _tree, BUSH: _bush, PATH: _path,
    MUD: _mud, REEDS: _reeds, CAVE: _cave, BOULDER: _boulder, CHASM: _chasm, BRIDGE: _bridge, RAIL: _rail,
    BEAM: _beam, ORE: _ore, ROOF: lambda cell: _roof(cell, (150, 62, 44)),
    ROOF2: lambda cell: _roof(cell, (92, 90, 110)), COBBLE: _cobble, FOUNTAIN: _fountain, CHEST: _chest,
    TORCH: _torch, CARPET: _carpet, PLANKS: _planks,
}
