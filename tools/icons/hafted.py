"""Weapons on a haft or pole: axes, picks, hammers, maces, halberds, staves, sticks and tridents."""

from canvas import Icon
from palette import GLINT, IRON, LEATHER, RED, STEEL, WOOD


def axe(head=STEEL, haft=WOOD, double=False, edge=None, long=False):
    ic = Icon()
    top = (14, 3) if not long else (15.5, 2)
    ic.bar(haft, (3, 18) if long else (4.5, 17.5), top, 2.2)
    # the blade: a fan opening to the upper left of the haft's head
    ic.poly(head, [(12, 4.5), (8, 0.5), (3, 1.5), (1.5, 7), (4.5, 11), (11, 8.5)])
    if double:
        ic.poly(head, [(13.5, 7), (18.5, 4.5), (19, 11), (16, 15), (12.5, 9.5)])
    bright = (edge[0],) * 3 if edge else ((238, 240, 246),) * 3
    ic.line(bright, [(8, 1), (3, 2), (2, 7), (4, 10)], shaded=False)
    if double:
        ic.line(bright, [(18, 5), (18, 11), (16, 14)], shaded=False)
    ic.ellipse(head, (11, 4, 14, 8))
    return ic


def pick(head=IRON, haft=WOOD):
    ic = Icon()
    ic.bar(haft, (4, 18), (13, 5), 2.2)
    ic.poly(head, [(5, 2), (10, 3.5), (16, 7), (19, 12), (14, 8.5), (10, 6), (4, 4)])
    ic.ellipse(head, (11, 4, 15, 8))
    ic.dots(GLINT, [(6, 3), (17, 10)])
    return ic


def hammer(head=IRON, haft=WOOD, size=1, bands=None):
    """A sledge (size 1) or a great maul (size 2): a block head across the top of the haft."""
    ic = Icon()
    ic.bar(haft, (4, 18.5), (12.5, 6), 2.2 + 0.4 * (size - 1))
    if size == 1:
        ic.poly(head, [(7, 4), (12, 0.5), (17, 6), (12, 10.5)])
    else:
        ic.poly(head, [(5, 4), (12, -1), (20, 7), (13, 12)])
    if bands:
        for a, b in (((8, 4), (12, 9)), ((11.5, 1.5), (15.5, 6.5))) if size == 2 else (((9.5, 3), (13.5, 7.5)),):
            ic.bar(bands, a, b, 1.3)
    ic.dots(GLINT, [(9, 4) if size == 1 else (8, 3)])
    return ic


def mace(head=IRON, haft=WOOD):
    ic = Icon()
    ic.bar(haft, (3.5, 18), (11, 9), 2.2)
    ic.bar(LEATHER, (3.5, 18), (6.5, 14.5), 2.6)
    ic.ellipse(head, (9, 2, 17, 10))
    for x, y in ((13, 0), (18, 6), (13, 11), (8, 5)):  # flanges
        ic.poly(head, [(13, 6), (x - 1, y), (x + 1, y)] if y in (0, 11) else [(13, 6), (x, y - 1), (x, y + 1)])
    ic.dots(GLINT, [(11, 4), (12, 4)])
    return ic


def halberd(head=STEEL, pole=WOOD):
    ic = Icon()
    ic.bar(pole, (1.5, 19), (15.5, 4), 1.8)
    ic.poly(head, [(15, 4.5), (19, 0.5), (16.5, 5), (15.5, 6)])  # the spike at the top
    ic.poly(head, [(12, 6), (8, 2), (6, 5), (7, 10), (11, 10)])  # the axe blade
    ic.poly(head, [(16, 8), (18.5, 11), (15, 9.5)])  # the back hook
    ic.dots(GLINT, [(8, 3), (6, 6)])
    return ic


def staff(wood=WOOD, knob=None, stains=None):
    ic = Icon()
    ic.bar(wood, (2, 18.5), (17, 2.5), 2.4)
    ic.ellipse(knob or wood, (14, 0, 19, 5))
    ic.ellipse(knob or wood, (0, 16, 4, 20))
    ic.bar(knob or wood, (7, 12), (9, 10), 2.8)  # the hand wrap
    if stains:
        ic.dots(stains, [(15, 2), (16, 3), (12, 7), (10, 9), (6, 14), (5, 15), (8, 11)])
    return ic


def stick(wood=WOOD):
    ic = Icon()
    ic.line(wood, [(3, 18), (7, 13), (9, 11), (13, 6), (16, 2)], 2)
    ic.line(wood, [(10, 9), (13, 10), (15, 9)], 1)  # a twig
    ic.line(wood, [(7, 13), (5, 10)], 1)
    ic.dots((90, 140, 60), [(16, 9), (15, 8), (5, 9)])  # leaves
    return ic


def trident(metal=STEEL, pole=WOOD, barbs=False):
    ic = Icon()
    ic.bar(pole, (9.5, 19), (9.5, 7), 2.2)
    ic.rect(metal, (4, 6, 15, 7))
    for x in (4, 9, 14):
        ic.rect(metal, (x, 2, x + 1, 7))
        ic.poly(metal, [(x - 0.5, 2.5), (x + 0.5, -0.5), (x + 1.5, 2.5)])
    if barbs:
        ic.dots(metal[0], [(3, 3), (6, 3), (8, 3), (11, 3), (13, 3), (16, 3)])
        ic.dots(RED[1], [(9, 9), (10, 10)])
    return ic
