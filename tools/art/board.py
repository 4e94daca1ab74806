"""The party board (BOARD) and the pictures drawn over it: scroll, party slot frames, item slot.

Board regions are placed from the window rectangles in layout.py halved to the 320 x 200 grid.
"""

from functools import lru_cache

from PIL import ImageDraw

import pixfont
import widgets
from paint import (ACCENT, BEVEL_DARK, BEVEL_FACE, BEVEL_LIGHT, GOLD, LEATHER, PARCHMENT, bevel, darken,
                   drop_shadow, fill_noise, fill_parchment, fill_stone, fill_wood, gem, inset, new, plain, rect,
                   shade)

RECESS_LIGHT, RECESS_DARK = widgets.RECESS_LIGHT, widgets.RECESS_DARK
SCROLL_SIZE = (98, 92)
SLOT_SIZE = (66, 34)
PORTRAIT_BOX = (17, 1, 47, 32)  # where the portrait lies inside a party slot frame


@lru_cache(maxsize=None)
def _base():
    """Stone wall of the whole board before anything is set into it."""
    img = new(320, 200)
    fill_stone(img, (0, 0, 319, 199), seed=5)
    return img


def base():
    return _base().copy()


def _alcove(img, box, seed):
    x1, y1, x2, y2 = box
    fill_noise(img, box, (34, 24, 20), seed, 0.35, (8, 4, 2))
    inset(img, box, RECESS_LIGHT, RECESS_DARK)
    inset(img, (x1 + 1, y1 + 1, x2 - 1, y2 - 1), (110, 84, 66), (24, 16, 12))


def no_scroll():
    img = base().crop((0, 0) + SCROLL_SIZE)
    _alcove(img, (0, 0, 97, 91), seed=21)
    d = ImageDraw.Draw(img)
    ghost = (62, 46, 38)
    d.rectangle((12, 8, 90, 84), outline=ghost)
    d.line((5, 6, 5, 86), fill=ghost)
    d.line((9, 6, 9, 86), fill=ghost)
    for i in range(7):
        d.line((22, 20 + 10 * i, 80, 20 + 10 * i), fill=(48, 36, 30))
    pixfont.draw_centred(img, 50, 42, "no scroll", (86, 66, 54), shadow=(20, 13, 10))
    return img


def scroll():
    """The magic scroll with seven ruled lines; the program writes the spell names and buttons on it."""
    img = no_scroll()
    _alcove(img, (0, 0, 97, 91), seed=21)
    d = ImageDraw.Draw(img)
    # Parchment sheet, a little shadow under its right and bottom edges.
    sheet = (10, 3, 95, 87)
    fill_parchment(img, sheet, seed=31)
    drop_shadow(img, sheet, 0.5, 1)
    for i in range(7):
        y = 20 + 10 * i
        d.line((22, y, 86, y), fill=shade(PARCHMENT, 0.82))
    pixfont.draw_centred(img, 54, 5, "SPELLS", (128, 52, 36), shadow=None, font=pixfont.TINY)
    for x in (12, 94):
        d.line((x, 5, x, 86), fill=shade(PARCHMENT, 0.7))
    d.line((10, 3, 95, 3), fill=shade(PARCHMENT, 0.6))
    d.line((10, 87, 95, 87), fill=shade(PARCHMENT, 0.6))
    # Wooden roller on the left with gold caps and a red ribbon.
    for x in range(1, 10):
        f = 0.6 + 0.7 * (1 - abs(x - 4) / 5)
        d.line((x, 3, x, 88), fill=shade((130, 80, 40), f))
    for y0 in (0, 87):
        for x in range(0, 11):
            f = 0.6 + 0.7 * (1 - abs(x - 4) / 6)
            d.line((x, y0, x, y0 + 4), fill=shade(GOLD, f * 0.85))
    d.rectangle((1, 42, 9, 48), fill=(170, 30, 30))
    d.line((1, 42, 9, 42), fill=(230, 80, 70))
    gem(img, 5, 45, 2, (200, 40, 40))
    return img


def _heart(img, cx, cy, color):
    d = ImageDraw.Draw(img)
    d.ellipse((cx - 5, cy - 4, cx, cy + 1), fill=color)
    d.ellipse((cx, cy - 4, cx + 5, cy + 1), fill=color)
    d.polygon([(cx - 5, cy - 1), (cx + 5, cy - 1), (cx, cy + 5)], fill=color)
    d.point((cx - 3, cy - 3), fill=shade(color, 1.8))


def _crystal(img, cx, cy, color):
    d = ImageDraw.Draw(img)
    d.polygon([(cx, cy - 7), (cx + 4, cy - 1), (cx, cy + 7), (cx - 4, cy - 1)], fill=color)
    d.polygon([(cx, cy - 7), (cx, cy + 7), (cx - 4, cy - 1)], fill=shade(color, 1.4))
    d.point((cx - 1, cy - 3), fill=(255, 255, 255))


def _plaque(seed):
    img = new(*SLOT_SIZE)
    fill_wood(img, (0, 0, 65, 33), seed=seed, base=(96, 60, 36))
    bevel(img, (0, 0, 65, 33), (226, 180, 110), (30, 18, 12))
    bevel(img, (1, 1, 64, 32), (170, 120, 70), (60, 36, 22))
    return img


def chr_board():
    """Frame of an occupied party slot: health on the left, portrait, magic on the right."""
    img = _plaque(seed=71)
    x1, y1, x2, y2 = PORTRAIT_BOX
    rect(img, (x1 - 1, y1, x2 + 1, y2), (10, 6, 4))
    _heart(img, 8, 15, (210, 30, 36))
    _crystal(img, 56, 16, (60, 100, 230))
    pixfont.draw_text(img, 3, 25, "HP", (250, 200, 190), pixfont.TINY)
    pixfont.draw_text(img, 51, 25, "MP", (190, 210, 255), pixfont.TINY)
    return img


def no_chr(s):
    """An empty party slot: a dark niche numbered by its place, the health and magic marks unlit."""
    img = _plaque(seed=71)
    x1, y1, x2, y2 = PORTRAIT_BOX
    _alcove(img, (x1 - 1, y1, x2 + 1, y2), seed=80 + s)
    d = ImageDraw.Draw(img)
    ghost = (70, 54, 44)
    d.ellipse((26, 7, 38, 19), outline=ghost)
    d.polygon([(21, 31), (24, 23), (40, 23), (43, 31)], outline=ghost)
    pixfont.draw_centred(img, 32, 11, str(s + 1), (120, 96, 70), shadow=(16, 10, 8))
    _heart(img, 8, 15, (86, 66, 60))
    _crystal(img, 56, 16, (66, 70, 86))
    return img


def _button(img, box, label, icon):
    x1, y1, x2, y2 = box
    drop_shadow(img, box, 0.45, 1)
    rect(img, box, BEVEL_FACE)
    fill_noise(img, (x1 + 2, y1 + 2, x2 - 2, y2 - 2), BEVEL_FACE, 90 + x1, 0.12, (4, 2))
    bevel(img, box, BEVEL_LIGHT, BEVEL_DARK, 2)
    icon(img, (x1 + x2) // 2, y1 + 4)
    pixfont.draw_centred(img, (x1 + x2) // 2 + 1, y2 - 7, label, GOLD, shadow=BEVEL_DARK, font=pixfont.TINY)


def _disk_icon(img, cx, cy):
    """A quill over an inkpot: writing the save."""
    d = ImageDraw.Draw(img)
    d.rectangle((cx - 3, cy + 1, cx + 1, cy + 3), fill=(30, 24, 40))
    d.line((cx - 3, cy + 1, cx + 1, cy + 1), fill=(120, 110, 140))
    d.line((cx - 1, cy + 1, cx + 4, cy - 3), fill=(250, 245, 230))
    d.line((cx + 1, cy, cx + 5, cy - 3), fill=(200, 196, 186))


def _map_icon(img, cx, cy):
    """A folded map with a red route."""
    d = ImageDraw.Draw(img)
    d.polygon([(cx - 6, cy - 2), (cx - 2, cy - 3), (cx + 2, cy - 2), (cx + 6, cy - 3), (cx + 6, cy + 2),
               (cx + 2, cy + 3), (cx - 2, cy + 2), (cx - 6, cy + 3)], fill=(230, 210, 160))
    d.line((cx - 2, cy - 3, cx - 2, cy + 2), fill=(150, 120, 80))
    d.line((cx + 2, cy - 2, cx + 2, cy + 3), fill=(150, 120, 80))
    d.line((cx - 4, cy + 1, cx + 4, cy - 1), fill=ACCENT)


def _arrow(img, box, left):
    x1, y1, x2, y2 = box
    drop_shadow(img, box, 0.45, 1)
    fill_noise(img, box, (84, 70, 62), 95 + x1, 0.15, (4, 2))
    bevel(img, box, (170, 150, 130), (30, 24, 20))
    d = ImageDraw.Draw(img)
    cy = (y1 + y2) // 2
    if left:
        tri = [(x1 + 3, cy), (x2 - 4, y1 + 3), (x2 - 4, y2 - 3)]
    else:
        tri = [(x2 - 3, cy), (x1 + 4, y1 + 3), (x1 + 4, y2 - 3)]
    d.polygon([(x + 1, y + 1) for x, y in tri], fill=(20, 12, 8))
    d.polygon(tri, fill=GOLD)
    d.line([tri[1], tri[0]], fill=(255, 245, 210))


def _well(img):
    """The well that swallows items: stone ring, dark water, a little roof on posts."""
    d = ImageDraw.Draw(img)
    x1, y1, x2, y2 = 65, 154, 84, 175
    # Posts and roof.
    d.line((67, y1 + 1, 67, 166), fill=(70, 44, 26))
    d.line((82, y1 + 1, 82, 166), fill=(70, 44, 26))
    d.polygon([(64, y1 + 3), (74, y1 - 3), (85, y1 + 3)], fill=(120, 40, 30), outline=(50, 20, 14))
    d.line((67, y1 + 5, 82, y1 + 5), fill=(90, 60, 36))
    d.line((75, y1 + 5, 75, 163), fill=(180, 170, 150))
    # Stone ring seen from above and in front.
    d.ellipse((x1, 160, x2, 168), fill=(150, 140, 130), outline=(40, 34, 30))
    d.ellipse((x1 + 3, 161, x2 - 3, 166), fill=(8, 14, 30))
    d.point((72, 163), fill=(60, 90, 140))
    d.rectangle((x1, 164, x2, y2 - 1), fill=(120, 110, 100))
    d.ellipse((x1 + 3, 161, x2 - 3, 166), fill=(8, 14, 30))
    d.arc((x1 + 4, 162, x2 - 4, 166), 200, 340, fill=(50, 80, 130))
    for row, y in enumerate((167, 171)):
        d.line((x1, y, x2, y), fill=(60, 52, 46))
        for x in range(x1 + 2 + row * 3, x2, 6):
            d.line((x, y + 1, x, y + 3), fill=(60, 52, 46))
    d.line((x1, 164, x1, y2 - 1), fill=(60, 52, 46))
    d.line((x2, 164, x2, y2 - 1), fill=(60, 52, 46))
    d.line((x1, y2, x2, y2), fill=(30, 24, 20))
    d.point((x1 + 2, 169), fill=(190, 180, 170))


def _purse(img):
    d = ImageDraw.Draw(img)
    # Plate for the purse figure: the program erases its inside with the panel colour.
    inset(img, (290, 95, 318, 105), RECESS_LIGHT, RECESS_DARK)
    plain(img, (291, 96, 317, 104))
    # Leather bag with a drawstring and a few coins.
    bag = [(296, 110), (300, 107), (306, 107), (310, 110), (314, 116), (313, 121), (293, 121), (292, 116)]
    d.polygon([(x + 1, y + 1) for x, y in bag], fill=(20, 12, 8))
    d.polygon(bag, fill=(140, 90, 50), outline=(50, 30, 18))
    d.line((297, 109, 309, 109), fill=(220, 190, 120))
    d.polygon([(299, 107), (303, 103), (307, 107)], fill=(120, 76, 40), outline=(50, 30, 18))
    d.line((296, 113, 298, 119), fill=(170, 116, 70))
    for x, y in ((289, 120), (293, 119), (316, 120)):
        d.ellipse((x, y - 1, x + 3, y + 1), fill=(240, 200, 80), outline=(120, 80, 20))
    gem(img, 303, 115, 2, GOLD)


def board():
    img = base()
    # Magic scroll alcove (empty: the scroll is drawn over it when the party has one).
    img.paste(no_scroll(), (0, 0))
    # Dark strip for the edition label.
    inset(img, (0, 92, 91, 106), RECESS_LIGHT, RECESS_DARK)
    rect(img, (1, 93, 90, 105), (18, 12, 10))
    # Carved pillar between the scroll and the panel area.
    for x in range(99, 111):
        f = 0.55 + 0.6 * (1 - abs(x - 103) / 7)
        ImageDraw.Draw(img).line((x, 0, x, 119), fill=shade((120, 104, 92), f))
    for y in (10, 46, 82):
        gem(img, 104, y, 2, ACCENT)
        ImageDraw.Draw(img).line((99, y + 5, 110, y + 5), fill=(50, 40, 34))
    # Panel area: kept plain, the logo or a panel always covers it.
    inset(img, (111, 0, 288, 120), (160, 130, 110), (20, 14, 12))
    plain(img, (112, 0, 287, 119))
    # Right column: niches for the compass, the atlas and the lantern.
    for name, top in (("COMPASS", 0), ("ATLAS", 31), ("LANTERN", 55)):
        img.paste(widgets.special_item(name, False), (289, top))
    _purse(img)
    # Help box: plain panel colour, the help line is written into it.
    inset(img, (92, 121, 307, 142), (160, 130, 110), (20, 14, 12))
    plain(img, (93, 122, 306, 141))
    # Three empty party slots.
    for s in range(3):
        img.paste(no_chr(s), (92 + 75 * s, 143))
    # Leather tray for the spare slots and the well.
    tray = (1, 107, 88, 177)
    fill_noise(img, tray, LEATHER, 13, 0.3)
    bevel(img, tray, (170, 120, 90), (30, 18, 12))
    d = ImageDraw.Draw(img)
    for x in range(4, 86, 3):
        d.point((x, 108), fill=(200, 170, 120))
        d.point((x, 176), fill=(200, 170, 120))
    for r in range(3):
        for c in range(4):
            if (c, r) != (3, 2):
                img.paste(widgets.item_slot(), (3 + 21 * c, 108 + 21 * r))
    _well(img)
    # Bottom row: SAVE and MAP buttons, the backpack belt between its paging arrows.
    _button(img, (10, 183, 31, 199), "SAVE", _disk_icon)
    _button(img, (42, 182, 66, 197), "MAP", _map_icon)
    belt = (84, 178, 319, 199)
    fill_noise(img, belt, shade(LEATHER, 0.8), 17, 0.3)
    bevel(img, belt, (170, 120, 90), (30, 18, 12))
    for j in range(9):
        img.paste(widgets.item_slot(), (106 + 21 * j, 179))
    _arrow(img, (85, 184, 104, 199), left=True)
    _arrow(img, (297, 183, 315, 199), left=False)
    darken(img, (0, 199, 319, 199), 0.7)
    return img
