"""Writes resources/MAP01.png .. MAP29.png (320 x 200) and resources/MAPALL.jpg (352 x 240).

Run with /usr/bin/python3 tools/maps/make_maps.py from the repository root; every run gives the same files.
"""

import io
import os
import random
import sys

from PIL import Image

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import chrome  # noqa: E402
import grid  # noqa: E402
import pixelfont  # noqa: E402
from atlas import MAPS, seed_of  # noqa: E402
from tiles import CELL_H, CELL_W, DRAW, SOLID, Cell, shade  # noqa: E402

SURFACE = (5, 7, 5 + grid.SIZE * CELL_W, 7 + grid.SIZE * CELL_H)  # left, top, right, bottom (exclusive)

_LABELS = [
    (grid.WALL, "Wall"), (grid.ROOF, "Houses"), (grid.ROCK, "Rock"), (grid.TREE, "Trees"), (grid.FLOOR, "Floor"),
    (grid.CAVE, "Cave"), (grid.COBBLE, "Street"), (grid.PLANKS, "Boards"), (grid.GRASS, "Grass"), (grid.MUD, "Mud"),
    (grid.PATH, "Path"), (grid.DOOR, "Door"), (grid.WATER, "Water"), (grid.CHASM, "Chasm"), (grid.BRIDGE, "Bridge"),
    (grid.RAIL, "Rails"), (grid.STAIRS, "Stairs"), (grid.ORE, "Ore"), (grid.CHEST, "Chest"),
]


def _draw_surface(img, kinds, theme, rng):
    px = img.load()
    for r in range(grid.SIZE):
        for c in range(grid.SIZE):
            DRAW[kinds[r][c]](Cell(px, c, r, kinds, theme, rng))
    # open ground in the lee of walls and trees gets a soft shadow along its top and left edges
    for r in range(grid.SIZE):
        for c in range(grid.SIZE):
            if kinds[r][c] in SOLID:
                continue
            x0, y0 = SURFACE[0] + CELL_W * c, SURFACE[1] + CELL_H * r
            if r > 0 and kinds[r - 1][c] in SOLID:
                for dx in range(CELL_W):
                    px[x0 + dx, y0] = shade(px[x0 + dx, y0], 0.55)
            if c > 0 and kinds[r][c - 1] in SOLID:
                for dy in range(CELL_H):
                    px[x0, y0 + dy] = shade(px[x0, y0 + dy], 0.7)


def _legend_entries(kinds):
    present = {k for row in kinds for k in row}
    return [(k, label) for k, label in _LABELS if k in present][:5]


def draw_map(number):
    name, theme, build = MAPS[number - 1]
    rng = random.Random(seed_of(number))
    kinds = build(rng)
    img = Image.new("RGB", (320, 200))
    chrome.stone_background(img, rng)
    chrome.surface_frame(img)
    _draw_surface(img, kinds, theme, rng)

    chrome.outline(img, 233, 3, 318, 199)
    chrome.bevel(img, 234, 4, 317, 199)
    chrome.name_plate(img, rng, name)
    chrome.compass(img, 276, 66, 17)

    px = img.load()
    same = [[None] * grid.SIZE for _ in range(grid.SIZE)]

    def swatch(kind, x, y):
        for row in same:
            row[:] = [kind] * grid.SIZE
        DRAW[kind](Cell(px, 16, 16, same, theme, random.Random(number), origin=(x, y)))

    chrome.legend(img, _legend_entries(kinds), swatch, 101)
    # the two buttons lie exactly under their hotspots (window x 498..625, y 340..362 and 369..394)
    chrome.fill(img, 245, 165, 316, 199, (44, 28, 22), rng, 0.1)
    chrome.bevel(img, 245, 165, 316, 199, chrome.BEVEL_DARK, chrome.BEVEL_LIGHT)
    chrome.button_plate(img, rng, 249, 170, 312, 181)
    chrome.button_plate(img, rng, 249, 184, 312, 197)
    return img


def draw_overview(maps):
    """29 thumbnails of the map surfaces in 6 columns and 5 rows at 59 x 48 steps; the 30th place stays empty."""
    sheet = Image.new("RGB", (352, 240))
    rng = random.Random(2929)
    chrome.stone_background(sheet, rng)
    h = 46
    for n in range(1, 31):
        x = 2 + 59 * ((n - 1) % 6)
        y = 2 + 48 * ((n - 1) // 6)
        w = min(57, sheet.width - x)  # the program's frame is 57 wide; the last column meets the edge first
        if n <= len(maps):
            thumb = maps[n - 1].crop(SURFACE).resize((w, h), Image.LANCZOS)
            sheet.paste(thumb, (x, y))
            chrome.bevel(sheet, x, y, x + w - 1, y + h - 1, chrome.BEVEL_LIGHT, chrome.INK)
            label = str(n)
            lw = pixelfont.text_width(label)
            chrome.fill(sheet, x + 1, y + 1, x + lw + 3, y + 9, chrome.PANEL)
            pixelfont.draw_text(sheet, x + 2, y + 2, label, chrome.GOLD)
        else:
            chrome.fill(sheet, x, y, x + w - 1, y + h - 1, shade(chrome.PANEL, 0.6), rng, 0.1)
            chrome.bevel(sheet, x, y, x + w - 1, y + h - 1, chrome.INK, chrome.BEVEL_MID)
    return sheet


def _encoded(img, name):
    buf = io.BytesIO()
    if name.endswith(".jpg"):
        img.save(buf, "JPEG", quality=90, subsampling=0)
    else:
        img.save(buf, "PNG", optimize=False)
    return buf.getvalue()


def main():
    """Writes the pictures, or with --check only compares them with the files in resources/."""
    check = "--check" in sys.argv[1:]
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
    out = os.path.join(root, "resources")
    os.makedirs(out, exist_ok=True)
    maps = [draw_map(n) for n in range(1, len(MAPS) + 1)]
    pictures = [("MAP%02d.png" % n, img) for n, img in enumerate(maps, 1)]
    pictures.append(("MAPALL.jpg", draw_overview(maps)))
    stale = []
    for name, img in pictures:
        data = _encoded(img, name)
        path = os.path.join(out, name)
        if check:
            with open(path, "rb") as f:
                if f.read() != data:
                    stale.append(name)
        else:
            with open(path, "wb") as f:
                f.write(data)
    for name in stale:
        print("differs from what the generator draws:", name)
    sys.exit(1 if stale else 0)


if __name__ == "__main__":
    main()
