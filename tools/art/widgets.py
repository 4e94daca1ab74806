"""Small pictures: buttons, check boxes, slot frames, list marks, status icons, bars and special items."""

from PIL import ImageDraw

import pixfont
from layout import TAB_NAMES, TAB_WIDTHS
from paint import (ACCENT, BEVEL_DARK, BEVEL_FACE, GOLD, PANEL, bevel, fill_noise,
                   inset, mix, new, new_rgba, rect, shade, slot_recess)

BRASS = (206, 160, 72)
BRASS_DARK = (110, 72, 30)
RECESS_LIGHT = (150, 112, 86)
RECESS_DARK = (14, 9, 7)


def round_button(sign):
    """PLUS / MINUS: a brass stud with a raised sign; corners transparent."""
    img = new_rgba(21, 21)
    d = ImageDraw.Draw(img)
    d.ellipse((0, 0, 20, 20), fill=BRASS_DARK + (255,))
    d.ellipse((0, 0, 19, 19), fill=(250, 220, 140, 255))
    d.ellipse((1, 1, 19, 19), fill=BRASS_DARK + (255,))
    d.ellipse((2, 2, 18, 18), fill=(120, 40, 34, 255) if sign == "-" else (40, 96, 40, 255))
    d.ellipse((3, 3, 17, 17), fill=(170, 60, 50, 255) if sign == "-" else (70, 140, 60, 255))
    ink, edge = (255, 240, 200, 255), (30, 16, 12, 255)
    d.rectangle((5, 9, 15, 11), fill=edge)
    d.rectangle((5, 9, 14, 10), fill=ink)
    if sign == "+":
        d.rectangle((9, 5, 11, 15), fill=edge)
        d.rectangle((9, 5, 10, 14), fill=ink)
    d.point((6, 5), fill=(255, 255, 255, 200))
    return img


def check_box(on):
    """CHECK0 / CHECK1, drawn at its own size on the panel background."""
    img = new(20, 20, PANEL)
    rect(img, (2, 2, 17, 17), (30, 20, 16))
    inset(img, (1, 1, 18, 18), RECESS_LIGHT, RECESS_DARK)
    bevel(img, (0, 0, 19, 19), (207, 170, 120), (40, 26, 20))
    if on:
        d = ImageDraw.Draw(img)
        d.line([(4, 10), (8, 14), (16, 4)], fill=(40, 20, 10), width=3)
        d.line([(4, 9), (8, 13), (15, 3)], fill=GOLD, width=2)
        d.point((15, 3), fill=(255, 255, 220))
    return img


def item_slot():
    """ITEMSLOT: a sunken square in which an item picture lies."""
    img = new(22, 22)
    slot_recess(img, (0, 0, 21, 21), seed=41)
    d = ImageDraw.Draw(img)
    for x, y in ((2, 2), (19, 2), (2, 19), (19, 19)):
        d.point((x, y), fill=(70, 52, 40))
    return img


def scroll_arrow(up):
    """SAVU / SAVD: a gold arrow on the face of a red-brown panel."""
    img = new(24, 15, BEVEL_FACE)
    d = ImageDraw.Draw(img)
    if up:
        tri, stem = [(12, 1), (21, 8), (3, 8)], (9, 8, 15, 13)
    else:
        tri, stem = [(12, 13), (21, 6), (3, 6)], (9, 1, 15, 6)
    shadow = [(x + 1, y + 1) for x, y in tri]
    d.polygon(shadow, fill=BEVEL_DARK)
    d.rectangle((stem[0] + 1, stem[1] + 1, stem[2] + 1, stem[3] + 1), fill=BEVEL_DARK)
    d.polygon(tri, fill=GOLD)
    d.rectangle(stem, fill=GOLD)
    d.line([tri[2], tri[0]], fill=(255, 240, 200))
    d.line((stem[0], stem[1], stem[0], stem[3]), fill=(255, 240, 200))
    return img


SORT_FACE = (30, 20, 16)


def sort_mark(kind):
    """ITEMUP / ITEMDOWN / ITEMVOID: the mark inside a sort box (10 x 8)."""
    img = new(10, 8, SORT_FACE)
    d = ImageDraw.Draw(img)
    if kind == "up":
        d.polygon([(4, 1), (8, 6), (1, 6)], fill=GOLD)
        d.line((4, 1, 1, 6), fill=(255, 245, 210))
    elif kind == "down":
        d.polygon([(1, 1), (8, 1), (4, 6)], fill=GOLD)
        d.line((1, 1, 8, 1), fill=(255, 245, 210))
    return img


def funnel(img, x, y, color):
    d = ImageDraw.Draw(img)
    d.polygon([(x, y), (x + 6, y), (x + 4, y + 3), (x + 4, y + 6), (x + 2, y + 7), (x + 2, y + 3)], fill=color)


def filter_button(lit):
    """The name filter button: a funnel and FIND; lit when a filter is set."""
    img = new(25, 10)
    face = (180, 50, 40) if lit else (84, 58, 44)
    rect(img, (0, 0, 24, 9), face)
    bevel(img, (0, 0, 24, 9), shade(face, 1.6), shade(face, 0.45))
    funnel(img, 2, 1, (255, 230, 120) if lit else (190, 160, 110))
    pixfont.draw_text(img, 10, 2, "FIND", (255, 255, 255) if lit else GOLD, pixfont.TINY)
    return img


def skill_bar():
    """INVBAR: the groove of a skill gauge with a notch for every level."""
    img = new(9, 58, (10, 6, 5))
    bevel(img, (0, 0, 8, 57), (20, 12, 10), (150, 120, 96))
    d = ImageDraw.Draw(img)
    for level in range(1, 10):
        y = 57 - round(level * 5.8)
        d.line((1, y, 2, y), fill=(120, 96, 76))
        d.line((6, y, 7, y), fill=(120, 96, 76))
    return img


def status_place(size, seed):
    img = new(*size)
    slot_recess(img, (0, 0, size[0] - 1, size[1] - 1), seed)
    return img


def _symbol(kind, img, lit):
    d = ImageDraw.Draw(img)
    w, h = img.size
    if kind == "POIS":
        c = (80, 230, 60) if lit else (52, 72, 46)
        d.polygon([(6, 2), (10, 9), (10, 12), (8, 15), (4, 15), (2, 12), (2, 9)], fill=c)
        if lit:
            d.line((4, 10, 4, 12), fill=(200, 255, 180))
            d.point((9, 4), fill=(120, 255, 90))
            d.point((10, 5), fill=(120, 255, 90))
    elif kind == "STON":
        c = (170, 170, 176) if lit else (64, 60, 58)
        d.polygon([(2, 14), (3, 7), (6, 4), (9, 6), (10, 14)], fill=c)
        d.line((3, 16, 9, 16), fill=c)
        if lit:
            d.line((4, 8, 7, 10), fill=(90, 90, 96))
            d.line((6, 11, 8, 13), fill=(90, 90, 96))
            d.point((5, 6), fill=(230, 230, 236))
    elif kind == "SLEEP":
        c = (120, 170, 255) if lit else (50, 56, 70)
        pixfont.draw_text(img, 2, 3, "Z", c, pixfont.TINY)
        pixfont.draw_text(img, 5, 8, "Z", c, pixfont.TINY)
        d.point((4, 15), fill=c)
        d.point((6, 16), fill=c)
    elif kind == "KO":
        c = (255, 220, 60) if lit else (70, 62, 40)
        for cx, cy in ((5, 5), (12, 8), (6, 13)):
            d.line((cx - 2, cy, cx + 2, cy), fill=c)
            d.line((cx, cy - 2, cx, cy + 2), fill=c)
            if lit:
                d.point((cx, cy), fill=(255, 255, 255))
        if lit:
            d.point((10, 14), fill=ACCENT)
            d.point((14, 3), fill=ACCENT)


STATUS = {"INVPOIS": ("POIS", (13, 18)), "INVSTON": ("STON", (12, 19)), "INVSLEEP": ("SLEEP", (11, 19)),
          "INVKO": ("KO", (18, 19))}


def status_icon(name, lit=True):
    kind, size = STATUS[name]
    img = status_place(size, seed=len(name) * 7)
    _symbol(kind, img, lit)
    return img


def spell_level():
    """SPELLLEVEL: four rune stones, one per spell level, glowing brighter upwards."""
    img = new(22, 34, PANEL)
    d = ImageDraw.Draw(img)
    for i in range(4):
        y = 26 - i * 8
        glow = mix((60, 70, 150), (160, 200, 255), i / 3)
        d.rectangle((2, y, 19, y + 6), fill=shade(glow, 0.8))
        bevel(img, (2, y, 19, y + 6), mix(glow, (255, 255, 255), 0.4), (20, 20, 40))
        pixfont.draw_text(img, 5, y + 1, str(i + 1), (20, 20, 50), pixfont.TINY)
        pixfont.draw_text(img, 4, y + 1, str(i + 1), (255, 255, 255), pixfont.TINY)
        for k in range(i + 1):
            d.point((15 - 2 * k, y + 3), fill=(255, 240, 160))
    return img


# Special items: each lies in its own niche of the board's right column.
SPECIAL_SIZES = {"COMPASS": (31, 27), "ATLAS": (31, 21), "LANTERN": (31, 25)}


def niche(size, seed):
    img = new(*size)
    w, h = size
    fill_noise(img, (0, 0, w - 1, h - 1), (40, 28, 22), seed, 0.3, (5, 2))
    inset(img, (0, 0, w - 1, h - 1), RECESS_LIGHT, RECESS_DARK)
    return img


def _compass(img, lit):
    d = ImageDraw.Draw(img)
    if not lit:
        d.ellipse((8, 4, 22, 18), outline=(70, 54, 44))
        d.line((15, 6, 15, 16), fill=(62, 48, 40))
        return
    d.ellipse((7, 3, 23, 19), fill=BRASS_DARK)
    d.ellipse((7, 3, 22, 18), fill=BRASS)
    d.ellipse((9, 5, 21, 17), fill=(232, 220, 190))
    d.polygon([(15, 6), (17, 11), (13, 11)], fill=ACCENT)
    d.polygon([(15, 16), (17, 11), (13, 11)], fill=(50, 50, 60))
    d.point((15, 11), fill=BRASS_DARK)
    d.rectangle((14, 1, 16, 3), fill=BRASS)
    pixfont.draw_text(img, 14, 20, "N", GOLD, pixfont.TINY)


def _atlas(img, lit):
    """An open atlas: two pages with coasts and a route, in a red leather binding."""
    d = ImageDraw.Draw(img)
    if not lit:
        d.polygon([(4, 5), (15, 4), (26, 5), (26, 16), (15, 15), (4, 16)], outline=(70, 54, 44))
        d.line((15, 4, 15, 15), fill=(70, 54, 44))
        return
    d.polygon([(3, 5), (15, 4), (27, 5), (27, 17), (15, 17), (3, 17)], fill=(130, 30, 26))
    d.polygon([(4, 4), (14, 3), (14, 15), (4, 16)], fill=(232, 214, 160))
    d.polygon([(16, 3), (26, 4), (26, 16), (16, 15)], fill=(222, 204, 150))
    d.line((15, 3, 15, 16), fill=(90, 60, 40))
    d.polygon([(6, 7), (10, 6), (12, 9), (9, 13), (6, 12)], fill=(110, 160, 90))
    d.polygon([(18, 6), (24, 7), (23, 11), (19, 13)], fill=(110, 160, 90))
    d.line((5, 14, 13, 5), fill=(90, 140, 200))
    d.line([(8, 9), (12, 11), (19, 9), (22, 11)], fill=ACCENT)
    d.point((22, 11), fill=(40, 20, 10))


def _lantern(img, lit):
    d = ImageDraw.Draw(img)
    if not lit:
        d.rectangle((11, 6, 19, 20), outline=(70, 54, 44))
        d.arc((12, 1, 18, 8), 180, 360, fill=(70, 54, 44))
        return
    d.arc((12, 1, 18, 8), 180, 360, fill=(170, 170, 176))
    d.rectangle((10, 4, 20, 6), fill=(60, 60, 66))
    d.rectangle((11, 7, 19, 19), fill=(255, 200, 80))
    d.rectangle((13, 9, 17, 17), fill=(255, 240, 170))
    d.line((15, 11, 15, 15), fill=(255, 255, 255))
    d.line((11, 7, 11, 19), fill=(60, 60, 66))
    d.line((19, 7, 19, 19), fill=(60, 60, 66))
    d.line((15, 7, 15, 9), fill=(60, 60, 66))
    d.rectangle((10, 20, 20, 22), fill=(60, 60, 66))
    for x, y in ((8, 10), (22, 12), (7, 16), (23, 17)):
        d.point((x, y), fill=(255, 200, 90))


def special_item(name, present):
    img = niche(SPECIAL_SIZES[name], seed=len(name))
    {"COMPASS": _compass, "ATLAS": _atlas, "LANTERN": _lantern}[name](img, present)
    return img


def tab(n, lit):
    """A category tab of the item picker; lit marks the selected one."""
    w = TAB_WIDTHS[n]
    img = new(w, 11, PANEL)
    face = (178, 52, 42) if lit else (92, 62, 44)
    fill_noise(img, (0, 0, w - 1, 10), face, 60 + n, 0.12, (4, 2))
    bevel(img, (0, 0, w - 1, 10), shade(face, 1.7), shade(face, 0.4))
    ink = (255, 255, 255) if lit else GOLD
    top = 1 if any(ch in "gpqy" for ch in TAB_NAMES[n]) else 2
    pixfont.draw_centred(img, w // 2, top, TAB_NAMES[n], ink, shadow=(30, 14, 10))
    return img
