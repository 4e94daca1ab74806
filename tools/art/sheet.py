"""Checking sheets under docs/art/: a contact sheet of every picture in resources/ and overlays.

An overlay shows one picture drawn where the program draws it, in the 640 x 400 window, with the
hotspot rectangles outlined in cyan and the places where the program draws other pictures or text
in magenta, so a misplaced element shows at a glance.

Run from anywhere:  /usr/bin/python3 tools/art/sheet.py [--check]
With --check it writes nothing and exits 1 when a committed sheet is not what it draws now.
"""

import glob
import os
import sys

from PIL import Image, ImageDraw

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import compare  # noqa: E402
import layout  # noqa: E402
import pixfont  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
RES = os.path.join(ROOT, "resources")
OUT = os.path.join(ROOT, "docs", "art")
HOT = (0, 255, 255)
PLACE = (255, 0, 255)


def load(name):
    paths = glob.glob(os.path.join(RES, name + ".*"))
    return Image.open(paths[0]).convert("RGBA") if paths else None


def contact_sheet():
    """Every picture at twice its size (the big ones at their own size), labelled with its name."""
    files = sorted(p for p in glob.glob(os.path.join(RES, "*")) if p.lower().endswith((".png", ".jpg", ".gif")))
    tiles = []
    for path in files:
        name = os.path.basename(path).split(".")[0].upper()
        img = Image.open(path).convert("RGBA")
        scale = 1 if img.width >= 150 else 2
        tiles.append((name, img.resize((img.width * scale, img.height * scale), Image.NEAREST)))
    width, x, y, row_h = 1300, 4, 4, 0
    placed = []
    for name, img in tiles:
        w, h = img.width, img.height + 10
        if x + w > width:
            x, y, row_h = 4, y + row_h + 6, 0
        placed.append((name, img, x, y))
        x += max(w, pixfont.text_width(name, pixfont.TINY)) + 6
        row_h = max(row_h, h)
    sheet = Image.new("RGBA", (width, y + row_h + 4), (24, 24, 28, 255))
    checker = Image.new("RGBA", (8, 8), (60, 60, 66, 255))
    ImageDraw.Draw(checker).rectangle((0, 0, 3, 3), fill=(90, 90, 96, 255))
    ImageDraw.Draw(checker).rectangle((4, 4, 7, 7), fill=(90, 90, 96, 255))
    for name, img, x, y in placed:
        for cy in range(y, y + img.height, 8):
            for cx in range(x, x + img.width, 8):
                sheet.paste(checker.crop((0, 0, min(8, x + img.width - cx), min(8, y + img.height - cy))), (cx, cy))
        sheet.alpha_composite(img, (x, y))
        pixfont.draw_text(sheet, x, y + img.height + 3, name, (255, 255, 255, 255), pixfont.TINY)
    # 256 colours keep the committed sheet small; it is for looking, not for measuring.
    small = sheet.convert("RGB").quantize(colors=256, method=Image.Quantize.MEDIANCUT, dither=Image.Dither.NONE)
    return "contact_sheet.png", compare.encode(small, "PNG", optimize=True)


def _window(name):
    """The window with the picture at its target rectangle (bilinear, as the program draws it)."""
    win = Image.new("RGBA", (640, 400), (0, 0, 0, 255))
    x, y, w, h = layout.TARGET[name]
    if (x, y) == (224, 0):  # a panel: show the board around it
        board = load("BOARD")
        if board:
            win.alpha_composite(board.resize((640, 400), Image.BILINEAR))
    img = load(name)
    if img is None:
        return None
    win.alpha_composite(img.resize((w, h), Image.BILINEAR), (x, y))
    return win


def _outline(win, rects, color):
    d = ImageDraw.Draw(win)
    for label, (x1, y1, x2, y2) in rects:
        d.rectangle((x1, y1, x2, y2), outline=color + (255,))
        pixfont.draw_text(win, x1 + 2, y1 + 2, label, color + (255,), pixfont.TINY)


def overlay(name, hot, places=()):
    win = _window(name)
    if win is None:
        return None
    _outline(win, places, PLACE)
    _outline(win, hot, HOT)
    return "overlay_%s.png" % name, compare.encode(win.convert("RGB"), "PNG")


def _tab_rects():
    return [("TAB %d" % n, (x, y, x + w - 1, y + h - 1)) for n, (x, y, w, h) in enumerate(layout.PICKER_TAB_PLACES)]


def sheets():
    """(file name, PNG bytes) of the contact sheet and of each overlay whose picture exists."""
    out = [contact_sheet()]
    out.append(overlay("BOARD", layout.BOARD_HOTSPOTS, layout.BOARD_PLACES))
    out.append(overlay("SPELLS", layout.SPELL_HOTSPOTS))
    out.append(overlay("CHARACTERS", layout.COMPANION_HOTSPOTS))
    out.append(overlay("MONEY", layout.MONEY_HOTSPOTS))
    out.append(overlay("ITEMBOARD", layout.PICKER_HOTSPOTS, layout.PICKER_PLACES + _tab_rects()))
    for n in range(1, 7):
        places = layout.INVENTORY_PLACES + [
            ("icon " + slot, (x, y, x + 39, y + 39)) for slot, (x, y) in layout.equipment_icons(n).items()
        ]
        out.append(overlay("INV%d" % n, layout.INVENTORY_HOTSPOTS + layout.equipment_hotspots(n), places))
    map_cells = [("surface", (10, 14, 457, 397))] + [(name, layout.HOT[name]) for name in ("MOVE CAMP", "CLOSE MAP")]
    out.append(overlay("MAP01", map_cells))
    thumbs = [("MAP #%d" % k, (219 + 59 * (k % 6), 7 + 48 * (k // 6), 219 + 59 * (k % 6) + 58, 7 + 48 * (k // 6) + 47))
              for k in range(30)]
    frames = [("frame %d" % (i + 1), (226 + 59 * (i % 6), 2 + 48 * (i // 6), 283 + 59 * (i % 6), 48 + 48 * (i // 6)))
              for i in range(29)]
    out.append(overlay("MAPALL", thumbs, frames))
    return [sheet for sheet in out if sheet]


def main():
    """Writes the sheets, or with --check only compares them with the files in docs/art/."""
    files = [(os.path.join(OUT, name), data, "PNG") for name, data in sheets()]
    sys.exit(compare.write_or_check(files, "--check" in sys.argv[1:]))


if __name__ == "__main__":
    main()
