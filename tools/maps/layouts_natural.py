"""Layouts of natural places: forests, the swamp, caves, catwalk caves and mine levels."""

from grid import (BEAM, BOULDER, BRIDGE, BUSH, CAVE, CHASM, CHEST, FLOOR, GRASS, MUD, ORE, PATH, PILLAR, RAIL, REEDS,
                  ROCK, SIZE, STAIRS, TORCH, TREE, WALL, WATER, carve_line, count_around, fill_rect, inside,
                  largest_region, new_grid, scatter, value_noise)


def _wander(rng, g, start, end, kind, over, wobble=0.35, width=1):
    """A winding path from start to end that changes only cells of the kinds in over."""
    c, r = start
    for _ in range(400):
        for dc in range(width):
            for dr in range(width):
                if inside(c + dc, r + dr) and g[r + dr][c + dc] in over:
                    g[r + dr][c + dc] = kind
        if (c, r) == end:
            break
        if rng.random() < wobble:
            c += rng.choice((-1, 1))
        elif rng.random() < 0.5 and c != end[0]:
            c += 1 if end[0] > c else -1
        elif r != end[1]:
            r += 1 if end[1] > r else -1
        else:
            c += 1 if end[0] > c else -1
        c = min(SIZE - 1, max(0, c))
        r = min(SIZE - 1, max(0, r))


def forest(rng, density=0.55, stream=True, ruins=False):
    g = new_grid(GRASS)
    noise = value_noise(rng, step=5)
    for r in range(SIZE):
        for c in range(SIZE):
            edge = min(c, r, SIZE - 1 - c, SIZE - 1 - r)
            v = noise[r][c] + (0.35 if edge < 2 else 0.0)
            if v > 1 - density:
                g[r][c] = TREE
            elif v > 0.8 - density and rng.random() < 0.5:
                g[r][c] = BUSH
    if stream:
        _wander(rng, g, (rng.randint(4, SIZE - 5), 0), (rng.randint(4, SIZE - 5), SIZE - 1), WATER,
                over={GRASS, TREE, BUSH}, wobble=0.5)
    ends = [(0, rng.randint(6, 25)), (SIZE - 1, rng.randint(6, 25)), (rng.randint(6, 25), 0),
            (rng.randint(6, 25), SIZE - 1)]
    hub = (rng.randint(11, 20), rng.randint(11, 20))
    water = {(c, r) for r in range(SIZE) for c in range(SIZE) if g[r][c] == WATER}
    for e in ends[: rng.randint(3, 4)]:
        _wander(rng, g, e, hub, PATH, over={GRASS, TREE, BUSH, WATER}, wobble=0.3)
    for c, r in water:  # where a path crosses the stream it needs a bridge
        if g[r][c] == PATH:
            g[r][c] = BRIDGE
    fill_rect(g, hub[0] - 2, hub[1] - 1, hub[0] + 2, hub[1] + 1, GRASS)
    if ruins:
        c0, r0 = rng.randint(3, 20), rng.randint(3, 20)
        for c in range(c0, c0 + 7):
            for r in (r0, r0 + 6):
                if rng.random() < 0.7:
                    g[r][c] = WALL
        for r in range(r0, r0 + 7):
            for c in (c0, c0 + 6):
                if rng.random() < 0.7:
                    g[r][c] = WALL
        g[r0 + 3][c0 + 3] = PILLAR
    scatter(rng, g, 12, GRASS, BOULDER)
    return g


def swamp(rng):
    g = new_grid(MUD)
    noise = value_noise(rng, step=4)
    for r in range(SIZE):
        for c in range(SIZE):
            v = noise[r][c]
            if v < 0.45:
                g[r][c] = WATER
            elif v < 0.52:
                g[r][c] = REEDS
            elif v > 0.78:
                g[r][c] = TREE
            elif rng.random() < 0.12:
                g[r][c] = REEDS
    for _ in range(3):
        a = (rng.randint(0, SIZE - 1), rng.choice((0, SIZE - 1)))
        b = (rng.choice((0, SIZE - 1)), rng.randint(0, SIZE - 1))
        _wander(rng, g, a, b, BRIDGE, over={WATER, REEDS}, wobble=0.06)
    return g


def caves(rng, fill=0.46, pools=True):
    g = new_grid(ROCK)
    for r in range(1, SIZE - 1):
        for c in range(1, SIZE - 1):
            g[r][c] = ROCK if rng.random() < fill else CAVE
    for _ in range(4):
        nxt = new_grid(ROCK)
        for r in range(1, SIZE - 1):
            for c in range(1, SIZE - 1):
                n = count_around(g, c, r, {ROCK})
                nxt[r][c] = ROCK if n >= 5 or (g[r][c] == ROCK and n >= 4) else CAVE
        g = nxt
    keep = set(largest_region(g, {CAVE}))
    for r in range(SIZE):
        for c in range(SIZE):
            if g[r][c] == CAVE and (c, r) not in keep:
                g[r][c] = ROCK
    cells = sorted(keep)
    if pools:
        noise = value_noise(rng, step=4)
        for c, r in cells:
            if noise[r][c] > 0.72:
                g[r][c] = WATER
    for _ in range(14):
        c, r = rng.choice(cells)
        if g[r][c] == CAVE:
            g[r][c] = BOULDER
    a, b = cells[0], cells[-1]
    g[a[1]][a[0]] = STAIRS
    g[b[1]][b[0]] = STAIRS
    return g


def catwalk_caves(rng):
    """Caves split by deep chasms that narrow catwalks cross."""
    g = caves(rng, fill=0.40, pools=False)
    noise = value_noise(rng, step=5)
    for r in range(SIZE):
        for c in range(SIZE):
            if g[r][c] == CAVE and 0.36 < noise[r][c] < 0.64:
                g[r][c] = CHASM
    for _ in range(4):
        vertical = rng.random() < 0.5
        k = rng.randint(4, SIZE - 5)
        line = [(k, i) for i in range(SIZE)] if vertical else [(i, k) for i in range(SIZE)]
        for c, r in line:
            if g[r][c] == CHASM:
                g[r][c] = BRIDGE
    scatter(rng, g, 6, CAVE, TORCH)
    return g


def mine(rng, level):
    """Galleries with rails and timbering, side chambers and shafts, ore showing in the rock faces."""
    g = new_grid(ROCK)
    mains = sorted(rng.sample(range(3, SIZE - 4, 3), 3))
    for r in mains:
        start, end = rng.randint(1, 5), rng.randint(SIZE - 6, SIZE - 2)
        fill_rect(g, start, r, end, r + 1, FLOOR)
        carve_line(g, start, r + 1, end, r + 1, RAIL)
    cross = sorted(rng.sample(range(3, SIZE - 3, 3), 3 + level % 2))
    for c in cross:
        top, bottom = rng.choice(mains), rng.choice(mains)
        carve_line(g, c, min(top, bottom), c, max(top, bottom) + rng.randint(2, 5), FLOOR, over={ROCK})
    for _ in range(5 + level % 3):
        w, h = rng.randint(3, 6), rng.randint(3, 5)
        c, r = rng.randint(2, SIZE - w - 2), rng.randint(2, SIZE - h - 2)
        fill_rect(g, c, r, c + w - 1, r + h - 1, CAVE)
        near = min(mains, key=lambda m: abs(m - r))
        carve_line(g, c + w // 2, r + h // 2, c + w // 2, near, FLOOR, over={ROCK})
    for r in range(SIZE):
        for c in range(SIZE):
            if g[r][c] == FLOOR and (c + r) % 4 == level % 4 and g[r][c - 1] == ROCK and g[r][c + 1] == ROCK:
                g[r][c] = BEAM
    for r in range(SIZE):
        for c in range(SIZE):
            if g[r][c] == ROCK and count_around(g, c, r, {ROCK, WALL, ORE}) < 8:
                g[r][c] = ORE if rng.random() < 0.18 else WALL
    open_cells = [(c, r) for r in range(SIZE) for c in range(SIZE) if g[r][c] in (CAVE, FLOOR)]
    for _ in range(6):
        c, r = rng.choice(open_cells)
        g[r][c] = rng.choice((CHEST, TORCH, BOULDER, TORCH))
    g[mains[0]][rng.randint(6, 20)] = STAIRS
    g[mains[-1]][rng.randint(8, 24)] = STAIRS
    return g
