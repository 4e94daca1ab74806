"""Layouts of built places: dungeons, keeps, manors, towers, towns and the mining company's yard."""

import math

from grid import (BUSH, CARPET, CHEST, COBBLE, DOOR, FLOOR, FOUNTAIN, GRASS, PATH, PILLAR, PLANKS, RAIL, ROCK,
                  ROOF, ROOF2, SIZE, STAIRS, TORCH, TREE, WALL, WATER, carve_line, fill_rect, inside, new_grid,
                  scatter, value_noise)


def _place_rooms(rng, g, count, min_size, max_size, bounds, fill=FLOOR):
    """Non-overlapping rectangular rooms (with a one-cell wall margin) inside bounds (c0, r0, c1, r1)."""
    c_lo, r_lo, c_hi, r_hi = bounds
    rooms = []
    for _ in range(count * 30):
        if len(rooms) == count:
            break
        w = rng.randint(min_size, max_size)
        h = rng.randint(min_size, max_size)
        c = rng.randint(c_lo, c_hi - w)
        r = rng.randint(r_lo, r_hi - h)
        if any(c - 2 < rc + rw and rc - 2 < c + w and r - 2 < rr + rh and rr - 2 < r + h for rc, rr, rw, rh in rooms):
            continue
        rooms.append((c, r, w, h))
        fill_rect(g, c, r, c + w - 1, r + h - 1, fill)
    return rooms


def _centre(room):
    c, r, w, h = room
    return c + w // 2, r + h // 2


def _connect(rng, g, rooms, corridor=FLOOR):
    """Joins the rooms in order of their centres, plus a few extra loops, then sets doors at room mouths."""
    order = sorted(rooms, key=lambda rm: (_centre(rm)[0] + _centre(rm)[1] * 0.7))
    links = list(zip(order, order[1:]))
    for _ in range(max(1, len(rooms) // 4)):
        a, b = rng.sample(order, 2)
        links.append((a, b))
    for a, b in links:
        (c0, r0), (c1, r1) = _centre(a), _centre(b)
        carve_line(g, c0, r0, c1, r1, corridor, over={WALL, ROCK}, horizontal_first=rng.random() < 0.5)
    for c, r, w, h in rooms:
        edge = [(cc, r - 1) for cc in range(c, c + w)] + [(cc, r + h) for cc in range(c, c + w)]
        edge += [(c - 1, rr) for rr in range(r, r + h)] + [(c + w, rr) for rr in range(r, r + h)]
        for cc, rr in edge:
            if not inside(cc, rr) or g[rr][cc] != corridor:
                continue
            # a corridor cell that touches the room with walls on both sides across the mouth
            horiz = rr in (r - 1, r + h)
            sides = [(cc - 1, rr), (cc + 1, rr)] if horiz else [(cc, rr - 1), (cc, rr + 1)]
            if all(inside(sc, sr) and g[sr][sc] in (WALL, ROCK) for sc, sr in sides) and rng.random() < 0.8:
                g[rr][cc] = DOOR


def _furnish(rng, g, rooms, carpet_chance=0.0):
    for c, r, w, h in rooms:
        if w >= 6 and h >= 6 and rng.random() < 0.6:
            for pc in (c + 1, c + w - 2):
                for pr in (r + 1, r + h - 2):
                    g[pr][pc] = PILLAR
        elif rng.random() < carpet_chance and w >= 4 and h >= 4:
            fill_rect(g, c + 1, r + 1, c + w - 2, r + h - 2, CARPET)
        if rng.random() < 0.35:
            g[r][c + w - 1] = CHEST
        tc = c + rng.randrange(w)
        if rng.random() < 0.5 and g[r + h - 1][tc] in (FLOOR, PLANKS, CARPET):
            g[r + h - 1][tc] = TORCH
    first, last = rooms[0], rooms[-1]
    g[first[1] + first[3] // 2][first[0]] = STAIRS
    g[last[1] + last[3] // 2][last[0] + last[2] - 1] = STAIRS


def _wall_in(g):
    """Bare rock that touches open ground becomes built wall, so rooms and corridors get a wall rim."""
    for r in range(SIZE):
        for c in range(SIZE):
            if g[r][c] != ROCK:
                continue
            if any(inside(c + dc, r + dr) and g[r + dr][c + dc] not in (ROCK, WALL)
                   for dc in (-1, 0, 1) for dr in (-1, 0, 1)):
                g[r][c] = WALL


def dungeon(rng, rooms=11, min_size=3, max_size=7, carpet_chance=0.0, floor=FLOOR):
    g = new_grid(ROCK)
    rms = _place_rooms(rng, g, rooms, min_size, max_size, (1, 1, SIZE - 1, SIZE - 1), fill=floor)
    _connect(rng, g, rms)
    _furnish(rng, g, rms, carpet_chance)
    _wall_in(g)
    return g


def castle(rng, rooms=6, carpet_chance=0.5, centre="hall"):
    """A symmetric floor: rooms on the west side mirrored to the east around a central hall,
    an open courtyard or a throne room."""
    g = new_grid(ROCK)
    top, bottom = rng.randint(2, 6), rng.randint(24, 29)
    left = 13 if centre == "hall" else 11
    fill_rect(g, left, top, SIZE - 1 - left, bottom, FLOOR)
    if centre == "hall":
        fill_rect(g, 14, top + 1, 17, bottom - 1, CARPET)
        for r in range(top + 2, bottom - 1, 4):
            g[r][13] = g[r][18] = PILLAR
    elif centre == "court":
        fill_rect(g, left + 1, top + 1, SIZE - 2 - left, bottom - 1, GRASS)
        mid = (top + bottom) // 2
        fill_rect(g, 14, mid - 1, 17, mid + 1, FOUNTAIN)
        fill_rect(g, 15, top + 1, 16, bottom - 1, PATH)
        fill_rect(g, 14, mid - 1, 17, mid + 1, FOUNTAIN)
        for r in range(top + 2, bottom - 1, 3):
            g[r][left + 1] = g[r][SIZE - 2 - left] = TREE
    else:  # the throne room: a runner up to a raised dais
        fill_rect(g, 15, top + 3, 16, bottom, CARPET)
        fill_rect(g, left + 1, top + 1, SIZE - 2 - left, top + 2, STAIRS)
        g[top + 1][15] = g[top + 1][16] = CHEST
        for r in range(top + 4, bottom - 1, 3):
            g[r][left + 1] = g[r][SIZE - 2 - left] = PILLAR
            g[r][left + 2] = g[r][SIZE - 3 - left] = TORCH if r % 2 else FLOOR
    rms = _place_rooms(rng, g, rooms, 3, 6, (1, 1, left - 1, SIZE - 1))
    rms.append((left, top, 3, bottom - top + 1))
    _connect(rng, g, rms)
    _furnish(rng, g, rms[:-1], carpet_chance)
    for r in range(SIZE):
        for c in range(16):
            g[r][SIZE - 1 - c] = g[r][c]
    if centre != "throne":
        g[bottom][15] = g[bottom][16] = STAIRS
        g[top][15] = g[top][16] = TORCH
    _wall_in(g)
    return g


def _partition(rng, g, c0, r0, c1, r1, min_size, floors, rooms):
    """Splits the inside of the walled rectangle c0..c1, r0..r1 into rooms with one door in each dividing wall."""
    w, h = c1 - c0 - 1, r1 - r0 - 1
    split_cols = w >= 2 * min_size + 1 and (w >= h or h < 2 * min_size + 1)
    if not split_cols and h < 2 * min_size + 1 or (w * h < 30 and rng.random() < 0.4):
        fill_rect(g, c0 + 1, r0 + 1, c1 - 1, r1 - 1, rng.choice(floors))
        rooms.append((c0 + 1, r0 + 1, w, h))
        return
    if split_cols:
        k = rng.randint(c0 + min_size + 1, c1 - min_size - 1)
        _partition(rng, g, c0, r0, k, r1, min_size, floors, rooms)
        _partition(rng, g, k, r0, c1, r1, min_size, floors, rooms)
        fill_rect(g, k, r0 + 1, k, r1 - 1, WALL)
        g[rng.randint(r0 + 1, r1 - 1)][k] = DOOR
    else:
        k = rng.randint(r0 + min_size + 1, r1 - min_size - 1)
        _partition(rng, g, c0, r0, c1, k, min_size, floors, rooms)
        _partition(rng, g, c0, k, c1, r1, min_size, floors, rooms)
        fill_rect(g, c0 + 1, k, c1 - 1, k, WALL)
        g[k][rng.randint(c0 + 1, c1 - 1)] = DOOR


def building(rng, g, c0, r0, c1, r1, min_size=3, floors=(FLOOR,)):
    """A walled building whose inside is divided into rooms; returns the rooms."""
    fill_rect(g, c0, r0, c1, r1, WALL)
    rooms = []
    _partition(rng, g, c0, r0, c1, r1, min_size, floors, rooms)
    _furnish(rng, g, rooms)
    return rooms


def keep(rng):
    """A curtain wall with corner towers around a grassy bailey and a keep of rooms in the middle."""
    g = new_grid(GRASS)
    fill_rect(g, 0, 0, SIZE - 1, SIZE - 1, WATER)  # the moat
    fill_rect(g, 2, 2, SIZE - 3, SIZE - 3, WALL)
    fill_rect(g, 3, 3, SIZE - 4, SIZE - 4, GRASS)
    for tc, tr in ((2, 2), (SIZE - 5, 2), (2, SIZE - 5), (SIZE - 5, SIZE - 5)):
        fill_rect(g, tc, tr, tc + 2, tr + 2, WALL)
        g[tr + 1][tc + 1] = STAIRS
    gate = SIZE // 2
    fill_rect(g, gate - 1, SIZE - 3, gate, SIZE - 1, PATH)
    g[SIZE - 3][gate - 1] = g[SIZE - 3][gate] = DOOR
    building(rng, g, 8, 6, SIZE - 9, SIZE - 11, floors=(FLOOR, FLOOR, CARPET))
    carve_line(g, gate, SIZE - 4, gate, SIZE - 11, PATH, over={GRASS})
    g[SIZE - 11][gate] = DOOR
    building(rng, g, 4, 19, 9, 25, floors=(PLANKS,))  # the stables
    building(rng, g, SIZE - 10, 20, SIZE - 5, 25, floors=(PLANKS,))  # the smithy
    g[22][9] = DOOR
    g[22][SIZE - 10] = DOOR
    scatter(rng, g, 18, GRASS, (TREE, BUSH), cols=(3, SIZE - 4))
    return g


def manor(rng):
    """A walled garden with a large house of many rooms."""
    g = new_grid(GRASS)
    fill_rect(g, 0, 0, SIZE - 1, SIZE - 1, WALL)
    fill_rect(g, 1, 1, SIZE - 2, SIZE - 2, GRASS)
    building(rng, g, 4, 3, SIZE - 5, 21, floors=(PLANKS, PLANKS, CARPET, FLOOR))
    entrance = SIZE // 2
    carve_line(g, entrance, SIZE - 2, entrance, 22, PATH, over={GRASS})
    g[21][entrance] = DOOR
    g[SIZE - 1][entrance] = DOOR
    for r in range(24, SIZE - 2, 2):
        for c in range(3, SIZE - 3, 3):
            if g[r][c] == GRASS and abs(c - entrance) > 2:
                g[r][c] = BUSH if (r + c) % 2 else TREE
    fill_rect(g, 3, 24, 7, 27, WATER)  # the pond
    return g


def tower(rng, level):
    """A round tower floor: outer wall ring, rooms cut by radial walls, stairs near the middle."""
    g = new_grid(ROCK)
    mid = (SIZE - 1) / 2
    outer = 14.5 if level != 3 else 12.5

    def dist(c, r):
        dx, dy = abs(c - mid), abs(r - mid)
        return max(dx, dy, (dx + dy) / 1.35) if level == 2 else math.hypot(dx, dy)

    for r in range(SIZE):
        for c in range(SIZE):
            d = dist(c, r)
            if d <= outer:
                g[r][c] = WALL if d > outer - 1.3 else FLOOR
            elif level == 3 and d <= 15.2:  # the open battlement walk around the top floor
                g[r][c] = PATH if d < 14.2 else (WALL if (c + r) % 3 else ROCK)
            if 4.5 < d < 5.6:
                g[r][c] = WALL
    spokes = rng.choice((4, 5, 6))
    turn = rng.random() * math.tau
    for k in range(spokes):
        a = turn + k * math.tau / spokes
        for t in range(6, int(outer)):
            c, r = int(round(mid + t * math.cos(a))), int(round(mid + t * math.sin(a)))
            if inside(c, r):
                g[r][c] = WALL
        door_t = rng.randint(8, int(outer) - 3)
        # doors through the spokes and through the inner ring
        b = a + math.pi / spokes
        c, r = int(round(mid + door_t * math.cos(a))), int(round(mid + door_t * math.sin(a)))
        g[r][c] = DOOR
        c, r = int(round(mid + 5 * math.cos(b))), int(round(mid + 5 * math.sin(b)))
        if k % 2 == 0:
            g[r][c] = DOOR
        c, r = int(round(mid + (outer - 3) * math.cos(b))), int(round(mid + (outer - 3) * math.sin(b)))
        if g[r][c] == FLOOR:
            g[r][c] = rng.choice((CHEST, TORCH, PILLAR))
    fill_rect(g, 15, 15, 16, 16, STAIRS)
    g[14][15] = PILLAR
    if level == 3:
        for a in range(0, 360, 45):  # doors out to the battlements
            c = int(round(mid + outer * 0.99 * math.cos(math.radians(a + 22))))
            r = int(round(mid + outer * 0.99 * math.sin(math.radians(a + 22))))
            if g[r][c] == WALL and a % 90 == 0:
                g[r][c] = DOOR
    return g


def town(rng):
    """A walled city: a grid of streets, blocks of houses, a market square with a fountain."""
    g = new_grid(COBBLE)
    fill_rect(g, 0, 0, SIZE - 1, SIZE - 1, WALL)
    fill_rect(g, 1, 1, SIZE - 2, SIZE - 2, COBBLE)
    cols = [1, 7, 13, 19, 25, SIZE - 1]
    rows = [1, 8, 14, 20, 26, SIZE - 1]
    for i in range(len(cols) - 1):
        for j in range(len(rows) - 1):
            c0, c1 = cols[i] + 1, cols[i + 1] - 1
            r0, r1 = rows[j] + 1, rows[j + 1] - 1
            if (i, j) == (2, 2):
                fill_rect(g, c0 - 1, r0 - 1, c1 + 1, r1 + 1, COBBLE)
                fill_rect(g, 15, 16, 16, 17, FOUNTAIN)
                continue
            if rng.random() < 0.15:
                fill_rect(g, c0, r0, c1, r1, GRASS)
                for _ in range(3):
                    g[rng.randint(r0, r1)][rng.randint(c0, c1)] = TREE
                continue
            # two or three houses per block, alternating roof colours
            split = rng.randint(c0 + 1, c1 - 2)
            fill_rect(g, c0, r0, split, r1, ROOF)
            fill_rect(g, split + 1, r0, c1, r1, ROOF2)
            if rng.random() < 0.5:
                cut = rng.randint(r0 + 1, r1 - 1)
                fill_rect(g, split + 1, cut, c1, r1, ROOF)
            g[r1][c0 + 1] = DOOR
    for c, r in ((SIZE // 2, SIZE - 1), (0, SIZE // 2 - 2)):
        g[r][c] = DOOR
    scatter(rng, g, 10, COBBLE, TORCH)
    return g


def mining_yard(rng):
    """The mining company: sheds and offices around a yard, rails running into the mountain."""
    g = new_grid(GRASS)
    fill_rect(g, 0, 0, SIZE - 1, 9, ROCK)
    for c in range(SIZE):
        depth = 9 + int(2 * math.sin(c / 3.0) + rng.random() * 2)
        fill_rect(g, c, 0, c, depth, ROCK)
    crags = value_noise(rng, step=3)
    for r in range(SIZE):
        for c in range(SIZE):
            if g[r][c] == ROCK and crags[r][c] > 0.55:
                g[r][c] = WALL  # bare crags of the mountain side
    fill_rect(g, 3, 12, SIZE - 4, SIZE - 4, PATH)
    for c0, r0, c1, r1 in ((4, 14, 10, 19), (20, 13, 27, 18), (4, 22, 9, 26), (13, 23, 19, 26), (22, 22, 27, 26)):
        fill_rect(g, c0, r0, c1, r1, WALL)
        fill_rect(g, c0 + 1, r0 + 1, c1 - 1, r1 - 1, PLANKS)
        g[r1][(c0 + c1) // 2] = DOOR
        g[r0 + 1][c0 + 1] = CHEST if rng.random() < 0.5 else TORCH
    for rail_c in (12, 17):
        carve_line(g, rail_c, SIZE - 5, rail_c, 5, RAIL, over={PATH, ROCK, GRASS})
    carve_line(g, 12, 20, 17, 20, RAIL, over={PATH})
    fill_rect(g, 11, 3, 18, 4, FLOOR)
    g[3][14] = g[3][15] = STAIRS
    scatter(rng, g, 60, GRASS, (TREE, TREE, BUSH), cols=(0, SIZE - 1), rows=(10, SIZE - 1))
    fill_rect(g, 0, SIZE - 2, SIZE - 1, SIZE - 1, GRASS)
    carve_line(g, 14, SIZE - 1, 14, SIZE - 4, PATH, over={GRASS})
    return g
