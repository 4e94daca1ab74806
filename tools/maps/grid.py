"""The 32 x 32 cell grid that every map layout fills, and its cell kinds."""

SIZE = 32

# Cell kinds. Layouts only place these; tiles.py decides how each one looks.
ROCK = "rock"  # solid ground outside the walkable area
WALL = "wall"  # built stone wall
FLOOR = "floor"  # flagstones
DOOR = "door"
PILLAR = "pillar"
STAIRS = "stairs"
WATER = "water"
GRASS = "grass"
TREE = "tree"
BUSH = "bush"
PATH = "path"
MUD = "mud"
REEDS = "reeds"
CAVE = "cave"  # rough cave floor
BOULDER = "boulder"
CHASM = "chasm"
BRIDGE = "bridge"
RAIL = "rail"
BEAM = "beam"  # mine support timber
ORE = "ore"
ROOF = "roof"  # town house seen from above
ROOF2 = "roof2"
COBBLE = "cobble"
FOUNTAIN = "fountain"
CHEST = "chest"
TORCH = "torch"
CARPET = "carpet"
PLANKS = "planks"  # wooden floor

WALKABLE = {FLOOR, DOOR, STAIRS, GRASS, PATH, MUD, CAVE, BRIDGE, RAIL, COBBLE, CARPET, PLANKS}


def new_grid(kind):
    return [[kind] * SIZE for _ in range(SIZE)]


def inside(c, r):
    return 0 <= c < SIZE and 0 <= r < SIZE


def fill_rect(g, c0, r0, c1, r1, kind):
    """Fills columns c0..c1 and rows r0..r1 (inclusive), clipped to the grid."""
    for r in range(max(0, r0), min(SIZE - 1, r1) + 1):
        for c in range(max(0, c0), min(SIZE - 1, c1) + 1):
            g[r][c] = kind


def scatter(rng, g, count, on, kind, cols=(1, SIZE - 2), rows=None):
    """count random cells (column drawn first) in the inclusive ranges cols and rows (rows default to cols);
    each one of kind on becomes kind, or a random one of kind when it is a tuple."""
    rows = rows or cols
    for _ in range(count):
        c, r = rng.randint(*cols), rng.randint(*rows)
        if g[r][c] == on:
            g[r][c] = rng.choice(kind) if isinstance(kind, tuple) else kind


def neighbours4(c, r):
    for dc, dr in ((1, 0), (-1, 0), (0, 1), (0, -1)):
        if inside(c + dc, r + dr):
            yield c + dc, r + dr


def count_around(g, c, r, kinds):
    """Number of the eight neighbours whose kind is in kinds; outside the grid counts as a match."""
    n = 0
    for dr in (-1, 0, 1):
        for dc in (-1, 0, 1):
            if dc == 0 and dr == 0:
                continue
            cc, rr = c + dc, r + dr
            if not inside(cc, rr) or g[rr][cc] in kinds:
                n += 1
    return n


def carve_line(g, c0, r0, c1, r1, kind, over=None, horizontal_first=True):
    """An L-shaped corridor from (c0,r0) to (c1,r1); only cells whose kind is in over are changed."""

    def put(c, r):
        if inside(c, r) and (over is None or g[r][c] in over):
            g[r][c] = kind

    if horizontal_first:
        for c in range(min(c0, c1), max(c0, c1) + 1):
            put(c, r0)
        for r in range(min(r0, r1), max(r0, r1) + 1):
            put(c1, r)
    else:
        for r in range(min(r0, r1), max(r0, r1) + 1):
            put(c0, r)
        for c in range(min(c0, c1), max(c0, c1) + 1):
            put(c, r1)


def largest_region(g, kinds):
    """The cells of the largest 4-connected region made of the given kinds."""
    seen = set()
    best = []
    for r in range(SIZE):
        for c in range(SIZE):
            if (c, r) in seen or g[r][c] not in kinds:
                continue
            region = []
            stack = [(c, r)]
            seen.add((c, r))
            while stack:
                cc, rr = stack.pop()
                region.append((cc, rr))
                for nc, nr in neighbours4(cc, rr):
                    if (nc, nr) not in seen and g[nr][nc] in kinds:
                        seen.add((nc, nr))
                        stack.append((nc, nr))
            if len(region) > len(best):
                best = region
    return best


def value_noise(rng, cells=SIZE, step=6):
    """Smooth noise in 0..1 over the grid: random values on a coarse lattice, bilinearly blended."""
    n = cells // step + 2
    lattice = [[rng.random() for _ in range(n)] for _ in range(n)]
    out = [[0.0] * cells for _ in range(cells)]
    for r in range(cells):
        for c in range(cells):
            fx, fy = c / step, r / step
            x0, y0 = int(fx), int(fy)
            tx, ty = fx - x0, fy - y0
            tx = tx * tx * (3 - 2 * tx)
            ty = ty * ty * (3 - 2 * ty)
            a = lattice[y0][x0] * (1 - tx) + lattice[y0][x0 + 1] * tx
            b = lattice[y0 + 1][x0] * (1 - tx) + lattice[y0 + 1][x0 + 1] * tx
            out[r][c] = a * (1 - ty) + b * ty
    return out
