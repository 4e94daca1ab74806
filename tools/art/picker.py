"""The item picker panel ITEMBOARD and its highlighted tabs, laid out on the picker's rectangles."""

from PIL import ImageDraw

import pixfont
import widgets
from layout import PICKER_TAB_PLACES
from panels import panel_backdrop
from paint import GOLD, bevel, fill_noise, inset, rect, slot_recess

RECESS_LIGHT, RECESS_DARK = widgets.RECESS_LIGHT, widgets.RECESS_DARK
SORT_BOXES = ((30, "A-Z"), (59, "ATK"), (100, "DEF"))  # native left edge of each box and its label


def _list_arrow(img, box, up):
    x1, y1, x2, y2 = box
    fill_noise(img, box, (92, 62, 44), x1 + y1, 0.12, (4, 2))
    bevel(img, box, (200, 150, 110), (30, 18, 12))
    cx = (x1 + x2 + 1) // 2
    d = ImageDraw.Draw(img)
    if up:
        d.polygon([(cx, y1 + 3), (x2 - 2, y2 - 3), (x1 + 2, y2 - 3)], fill=GOLD)
    else:
        d.polygon([(cx, y2 - 3), (x2 - 2, y1 + 3), (x1 + 2, y1 + 3)], fill=GOLD)


def item_board():
    img = panel_backdrop(seed=58)
    for n, (x, y, w, h) in enumerate(PICKER_TAB_PLACES):
        img.paste(widgets.tab(n, lit=False), ((x - 224) // 2, y // 2))
    # The grid: 8 x 4 cells of 20 x 20 at 21-pixel steps from (0, 24).
    for r in range(4):
        for c in range(8):
            x, y = 21 * c, 24 + 21 * r
            slot_recess(img, (x, y, x + 19, y + 19), seed=100 + 8 * r + c)
    # List arrows with the scroll track between them.
    _list_arrow(img, (167, 26, 175, 36), up=True)
    _list_arrow(img, (167, 100, 175, 111), up=False)
    inset(img, (170, 37, 175, 99), RECESS_LIGHT, RECESS_DARK)
    rect(img, (171, 38, 174, 98), (16, 10, 8))
    # Sort boxes with their labels, and the filter button.
    for left, label in SORT_BOXES:
        inset(img, (left, 109, left + 11, 118), RECESS_LIGHT, RECESS_DARK)
        img.paste(widgets.sort_mark("void"), (left + 1, 110))
        pixfont.draw_text(img, left - 2 - pixfont.text_width(label, pixfont.TINY), 111, label, GOLD, pixfont.TINY)
    img.paste(widgets.filter_button(lit=False), (151, 109))
    return img
