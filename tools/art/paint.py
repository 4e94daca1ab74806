"""Colours, deterministic noise, surface textures and bevelled frames shared by every picture.

Everything here is a pure function of its arguments: the noise comes from an integer hash, so
a picture is the same, byte for byte, on every run.
"""

from PIL import Image, ImageDraw

# The program's recurring colours.
PANEL = (65, 44, 36)
ACCENT = (223, 48, 44)
GOLD = (247, 207, 121)
WHITE = (255, 255, 255)
BLACK = (0, 0, 0)
BEVEL_DARK = (121, 52, 48)
BEVEL_LIGHT = (207, 125, 101)
BEVEL_FACE = (166, 89, 77)
OCHRE_DARK = (97, 69, 52)
OCHRE_LIGHT = (247, 182, 105)
OCHRE_FACE = (174, 117, 60)
SHADOW = (121, 52, 48)

# Materials.
STONE = (92, 78, 70)
STONE_DARK = (38, 30, 27)
WOOD = (112, 70, 40)
LEATHER = (104, 62, 40)
PARCHMENT = (224, 196, 140)
IRON = (120, 120, 128)
SLOT_INSIDE = (28, 19, 16)


def clamp(v):
    return 0 if v < 0 else 255 if v > 255 else int(v)


def shade(color, f):
    """Color scaled by f (f > 1 lightens)."""
    return tuple(clamp(c * f) for c in color[:3])


def mix(a, b, t):
    return tuple(clamp(a[i] + (b[i] - a[i]) * t) for i in range(3))


def hash01(x, y, seed):
    """Deterministic pseudo-random value in [0, 1) for an integer lattice point."""
    h = (x * 374761393 + y * 668265263 + seed * 2147483647) & 0xFFFFFFFF
    h = ((h ^ (h >> 13)) * 1274126177) & 0xFFFFFFFF
    h ^= h >> 16
    return (h & 0xFFFF) / 65536.0


def value_noise(x, y, cell, seed):
    gx, gy = x / cell, y / cell
    x0, y0 = int(gx // 1), int(gy // 1)
    fx, fy = gx - x0, gy - y0
    fx, fy = fx * fx * (3 - 2 * fx), fy * fy * (3 - 2 * fy)
    a = hash01(x0, y0, seed)
    b = hash01(x0 + 1, y0, seed)
    c = hash01(x0, y0 + 1, seed)
    d = hash01(x0 + 1, y0 + 1, seed)
    return (a + (b - a) * fx) + ((c + (d - c) * fx) - (a + (b - a) * fx)) * fy


def fractal(x, y, seed, cells=(8, 4, 2)):
    total, weight, w = 0.0, 0.0, 1.0
    for i, cell in enumerate(cells):
        total += value_noise(x, y, cell, seed + i * 101) * w
        weight += w
        w *= 0.55
    return total / weight


def new(w, h, color=PANEL):
    return Image.new("RGB", (w, h), color)


def new_rgba(w, h):
    return Image.new("RGBA", (w, h), (0, 0, 0, 0))


def rect(img, box, color):
    """Filled rectangle; box is inclusive (x1, y1, x2, y2)."""
    ImageDraw.Draw(img).rectangle(box, fill=color)


def outline(img, box, color):
    ImageDraw.Draw(img).rectangle(box, outline=color)


def fill_noise(img, box, base, seed, amount=0.25, cells=(8, 4, 2)):
    """Mottled fill: leather, plaster, dark cloth."""
    px = img.load()
    x1, y1, x2, y2 = box
    for y in range(y1, y2 + 1):
        for x in range(x1, x2 + 1):
            n = fractal(x, y, seed, cells)
            grain = hash01(x, y, seed + 7) - 0.5
            px[x, y] = shade(base, 1 + (n - 0.5) * 2 * amount + grain * amount * 0.5)


def fill_stone(img, box, seed, base=STONE, block_w=14, block_h=8):
    """Masonry: staggered blocks with mortar joints, each block lit top-left."""
    px = img.load()
    x1, y1, x2, y2 = box
    for y in range(y1, y2 + 1):
        row = (y - y1) // block_h
        ly = (y - y1) % block_h
        offset = (row * 7 + int(hash01(row, 0, seed) * 5)) % block_w
        for x in range(x1, x2 + 1):
            bx = (x - x1 + offset) // block_w
            lx = (x - x1 + offset) % block_w
            tone = 0.82 + 0.3 * hash01(bx, row, seed + 3)
            n = fractal(x, y, seed, (6, 3)) - 0.5
            grain = hash01(x, y, seed + 11) - 0.5
            f = tone + n * 0.35 + grain * 0.12
            if ly == block_h - 1 or lx == block_w - 1:
                px[x, y] = shade(STONE_DARK, 1 + grain * 0.3)
                continue
            if ly == 0 or lx == 0:
                f += 0.22
            elif ly == block_h - 2 or lx == block_w - 2:
                f -= 0.22
            px[x, y] = shade(base, f)


def fill_wood(img, box, seed, base=WOOD, vertical=False):
    """Planks with grain running along their length."""
    px = img.load()
    x1, y1, x2, y2 = box
    for y in range(y1, y2 + 1):
        for x in range(x1, x2 + 1):
            u, v = (y - y1, x - x1) if vertical else (x - x1, y - y1)
            plank = v // 7
            lv = v % 7
            grain = value_noise(u * 0.15, v * 1.8 + plank * 13, 1, seed + plank)
            n = hash01(x, y, seed + 5) - 0.5
            f = 0.8 + 0.35 * grain + n * 0.1 + 0.1 * hash01(plank, 1, seed)
            if lv == 6:
                f = 0.4
            elif lv == 0:
                f += 0.15
            px[x, y] = shade(base, f)


def fill_parchment(img, box, seed, base=PARCHMENT):
    px = img.load()
    x1, y1, x2, y2 = box
    w, h = x2 - x1 + 1, y2 - y1 + 1
    for y in range(y1, y2 + 1):
        for x in range(x1, x2 + 1):
            n = fractal(x, y, seed, (10, 5, 2)) - 0.5
            ex = min(x - x1, x2 - x) / max(1, w)
            ey = min(y - y1, y2 - y) / max(1, h)
            edge = min(ex, ey)
            burn = 0.75 + min(edge * 5, 0.25) * 1.0
            px[x, y] = shade(base, burn + n * 0.18 + (hash01(x, y, seed) - 0.5) * 0.05)


def bevel(img, box, light, dark, width=1):
    """Raised frame: light on top and left, dark on bottom and right."""
    d = ImageDraw.Draw(img)
    x1, y1, x2, y2 = box
    for i in range(width):
        d.line([(x1 + i, y2 - i), (x1 + i, y1 + i), (x2 - i, y1 + i)], fill=light)
        d.line([(x1 + i + 1, y2 - i), (x2 - i, y2 - i), (x2 - i, y1 + i + 1)], fill=dark)


def inset(img, box, light, dark, width=1):
    """Sunken frame: dark on top and left, light on bottom and right."""
    bevel(img, box, dark, light, width)


def drop_shadow(img, box, strength=0.55, size=1):
    """Darken the pixels just right of and below a box."""
    px = img.load()
    x1, y1, x2, y2 = box
    w, h = img.size
    for s in range(1, size + 1):
        for x in range(x1 + s, x2 + s + 1):
            if 0 <= x < w and 0 <= y2 + s < h:
                px[x, y2 + s] = shade(px[x, y2 + s], strength)
        for y in range(y1 + s, y2 + s):
            if 0 <= x2 + s < w and 0 <= y < h:
                px[x2 + s, y] = shade(px[x2 + s, y], strength)


def darken(img, box, f):
    px = img.load()
    x1, y1, x2, y2 = box
    for y in range(y1, y2 + 1):
        for x in range(x1, x2 + 1):
            px[x, y] = shade(px[x, y], f)


def plain(img, box, color=PANEL):
    """A region the program paints over with its own colour: kept exactly that colour."""
    rect(img, box, color)


def slot_recess(img, box, seed=0):
    """A sunken square where an item or a picture goes."""
    x1, y1, x2, y2 = box
    fill_noise(img, (x1 + 1, y1 + 1, x2 - 1, y2 - 1), SLOT_INSIDE, seed, 0.25, (4, 2))
    inset(img, box, (150, 112, 86), (14, 9, 7))


def gem(img, cx, cy, r, color):
    """A small round cut stone with a highlight."""
    d = ImageDraw.Draw(img)
    d.ellipse((cx - r, cy - r, cx + r, cy + r), fill=shade(color, 0.55))
    d.ellipse((cx - r + 1, cy - r + 1, cx + r - 1, cy + r - 1), fill=color)
    d.point((cx - r // 2, cy - r // 2), fill=mix(color, WHITE, 0.7))
