"""Scrolls, notes, bottles, herbs, wands, bones, stones, pouches, the lantern and the two pointers."""

from canvas import Icon
from palette import (BONE, BRASS, DARK_LEATHER, EBONY, GLASS, GLINT, GREEN, INK, IRON, LEATHER, ORANGE, PARCHMENT,
                     RED, WOOD, YELLOW)


def scroll(paper=PARCHMENT, seal=None, ribbon=None, burnt=False):
    """A rolled parchment lying across the icon, with a wax seal or a ribbon."""
    ic = Icon()
    ic.bar(paper, (4, 15), (15, 4), 7)
    ic.ellipse(paper, (1, 12, 7, 18))
    ic.ellipse(paper, (12, 1, 18, 7))
    ic.ring(((150, 120, 80),) * 3, (2, 13, 6, 17), 1, shaded=False)
    ic.ring(((150, 120, 80),) * 3, (13, 2, 17, 6), 1, shaded=False)
    if burnt:  # charred ends and holes eaten through the sheet
        burn = lambda pts: ic.dots((34, 24, 20), pts)  # noqa: E731
        burn([(x, y) for y in range(20) for x in range(20) if ic.px[y][x] and (x - y > 9 or y - x > 9)])
        ic.clear([(14, 7), (15, 8), (13, 6), (5, 13), (6, 14), (9, 9), (10, 10)])
        ic.dots(ORANGE[1], [(13, 5), (16, 8), (4, 12), (7, 15), (8, 9), (11, 10)])
        ic.dots((90, 64, 44), [(12, 6), (12, 8), (10, 8), (8, 11), (7, 12)])
    if ribbon:
        ic.bar(ribbon, (7, 7), (12, 12), 2.4)
    if seal:
        ic.bar(seal, (6, 12), (13, 13), 1.6)  # ribbon tails under the seal
        ic.ellipse(seal, (6, 6, 13, 13))
        ic.ring((seal[2],) * 3, (7, 7, 12, 12), 1, shaded=False)
        ic.dots(seal[0], [(9, 8), (8, 9)])
    return ic


def note(paper=PARCHMENT, seal=None):
    ic = Icon()
    ic.poly(paper, [(3, 2), (14, 1), (17, 4), (16, 18), (3, 18)])
    ic.poly(((180, 150, 110),) * 3, [(14, 1), (17, 4), (14, 4)], shaded=False)
    for y in (5, 8, 11, 14):
        ic.line((INK,) * 3, [(5, y), (13 - (y % 3), y)], shaded=False)
    if seal:
        ic.ellipse(seal, (11, 13, 16, 18))
        ic.dots(seal[0], [(12, 14)])
    return ic


def flask(liquid=None, glass=GLASS, oil=False):
    ic = Icon()
    ic.ellipse(glass, (2, 6, 17, 19))
    ic.rect(glass, (7, 2, 12, 7))
    ic.rect(WOOD if not oil else DARK_LEATHER, (7, 0, 12, 2))
    if liquid:
        ic.shape(liquid, lambda d: d.chord((3, 7, 16, 18), 10, 170, fill=255))
    ic.dots(GLINT, [(5, 9), (5, 10), (6, 8)])
    return ic


def vial(liquid, mark=None):
    ic = Icon()
    ic.shape(GLASS, lambda d: d.rounded_rectangle((6, 3, 13, 19), 3, fill=255))
    ic.shape(liquid, lambda d: d.rounded_rectangle((7, 8, 12, 18), 2, fill=255))
    ic.rect(WOOD, (7, 0, 12, 3))
    if mark:
        ic.pattern(8, 10, ["####", "#..#", "####", ".##."], {"#": mark, ".": mark})
        ic.dots(INK, [(9, 11), (10, 11)])
    ic.dots(GLINT, [(7, 5), (7, 6)])
    return ic


def jar(body, cloth=RED, bees=False):
    ic = Icon()
    ic.shape(body, lambda d: d.rounded_rectangle((2, 5, 17, 19), 4, fill=255))
    ic.rect(cloth, (3, 2, 16, 5))
    ic.line(((230, 220, 190),) * 3, [(3, 5), (16, 5)], shaded=False)
    if bees:
        for x, y in ((5, 8), (11, 9), (7, 13), (13, 15), (4, 16), (14, 11)):
            ic.dots(YELLOW[1], [(x, y), (x + 2, y)])
            ic.dots((20, 16, 10), [(x + 1, y), (x + 3, y)])
            ic.dots((230, 240, 255), [(x + 1, y - 1)])
    else:
        ic.dots(GLINT, [(5, 8), (5, 9)])
    return ic


def pot(body, lid):
    ic = Icon()
    ic.ellipse(body, (2, 6, 17, 19))
    ic.ellipse(lid, (4, 2, 15, 8))
    ic.rect(lid, (8, 0, 11, 3))
    ic.rect(((170, 60, 50),) * 3, (2, 12, 17, 13), shaded=False)
    return ic


def herb(kind, ramp):
    ic = Icon()
    if kind == "leaf":
        for pts in ([(9, 19), (4, 2), (11, 17)], [(9, 19), (16, 4), (11, 18)], [(9, 19), (1, 10), (9, 18)],
                    [(10, 19), (19, 12), (11, 19)]):
            ic.poly(ramp, pts)
        ic.dots(ramp[0], [(6, 7), (14, 8), (4, 11)])
    else:  # a forked root
        ic.bar(ramp, (9.5, 2), (9.5, 11), 4)
        ic.bar(ramp, (9, 10), (4, 18), 2.5)
        ic.bar(ramp, (10, 10), (15, 18), 2.5)
        ic.line(ramp, [(9, 12), (9, 18)], 1)
        ic.poly(GREEN, [(9, 3), (5, 0), (9, 1), (14, 0)])
        ic.dots(ramp[2], [(9, 5), (10, 7), (9, 9)])
    return ic


def bowl(ramp):
    ic = Icon()
    ic.shape(ramp, lambda d: d.chord((1, -2, 18, 16), 0, 180, fill=255))
    ic.rect(ramp, (1, 6, 18, 7))
    ic.rect(ramp, (6, 15, 13, 17))
    ic.rect(((230, 220, 190),) * 3, (4, 6, 15, 7), shaded=False)
    ic.dots(GLINT, [(4, 9), (5, 10)])
    return ic


def wand(tip, rod=EBONY):
    ic = Icon()
    ic.bar(rod, (2, 18), (13, 7), 2)
    ic.dots(BRASS[0], [(6, 14), (5, 15)])
    if tip == "skull":
        ic.ellipse(BONE, (11, 1, 18, 8))
        ic.rect(BONE, (13, 7, 16, 9))
        ic.dots(INK, [(13, 4), (16, 4), (14, 8)])
    elif tip == "flame":
        ic.poly(RED, [(12, 9), (11, 4), (14, 0), (19, 3), (17, 8)])
        ic.poly(YELLOW, [(13, 7), (14, 3), (17, 4), (16, 7)], shaded=False)
    elif tip == "lightning":
        ic.line(YELLOW, [(13, 7), (17, 1), (14, 3), (19, 0)], 2)
        ic.dots((255, 255, 220), [(16, 2), (17, 1), (12, 1), (18, 6)])
    return ic


def skull(ramp=BONE, glow=None):
    ic = Icon()
    ic.ellipse(ramp, (2, 1, 17, 15))
    ic.rect(ramp, (5, 13, 14, 18))
    for x0 in (5, 10):
        ic.ellipse(((20, 14, 12),) * 3, (x0, 6, x0 + 4, 10), shaded=False)
    ic.dots((20, 14, 12), [(9, 11), (10, 12), (9, 12), (7, 17), (9, 17), (11, 17), (13, 17)])
    if glow:
        ic.dots(glow, [(6, 7), (7, 8), (11, 7), (12, 8)])
    return ic


def bone(ramp=BONE, vertebra=False):
    ic = Icon()
    if vertebra:
        ic.ellipse(ramp, (4, 6, 15, 14))
        ic.poly(ramp, [(9.5, 0), (12, 6), (7, 6)])
        ic.bar(ramp, (2, 10), (17, 10), 3)
        ic.ellipse(((20, 14, 12),) * 3, (8, 8, 11, 11), shaded=False)
        return ic
    ic.bar(ramp, (5, 14), (14, 5), 3)
    for cx, cy in ((3, 14), (5, 16), (14, 3), (16, 5)):
        ic.ellipse(ramp, (cx - 2.5, cy - 2.5, cx + 2.5, cy + 2.5))
    return ic


def lump(ramp, glints=()):
    ic = Icon()
    ic.poly(ramp, [(2, 12), (4, 6), (9, 3), (15, 5), (18, 10), (17, 16), (10, 18), (4, 17)])
    ic.line((ramp[2],) * 3, [(9, 9), (13, 13)], shaded=False)
    ic.dots(GLINT, list(glints))
    return ic


def heap(ramp):
    ic = Icon()
    ic.shape(ramp, lambda d: d.chord((0, 6, 19, 30), 180, 360, fill=255))
    ic.dots(ramp[2], [(5, 14), (9, 11), (13, 15), (7, 17), (15, 12)])
    ic.dots(ramp[0], [(8, 9), (11, 13), (4, 16)])
    return ic


def pouch(leather=LEATHER):
    ic = Icon()
    ic.ellipse(leather, (2, 7, 17, 19))
    ic.poly(leather, [(6, 8), (4, 2), (9.5, 4), (15, 2), (13, 8)])
    ic.rect(((200, 160, 90),) * 3, (5, 7, 14, 8), shaded=False)
    ic.dots(BRASS[1], [(15, 8), (16, 10)])
    return ic


def lantern(frame=BRASS):
    ic = Icon()
    ic.ring(frame, (6, 0, 13, 6), 1)
    ic.rect(frame, (4, 4, 15, 6))
    ic.rect(((255, 240, 160), (250, 200, 80), (220, 140, 40)), (5, 7, 14, 16))
    ic.rect(frame, (4, 16, 15, 18))
    for x in (4, 9, 14):
        ic.rect(frame, (x, 6, x + 1, 16))
    ic.dots((255, 255, 230), [(7, 10), (7, 11), (12, 10)])
    return ic


def blob(ramp):
    ic = Icon()
    ic.poly(ramp, [(2, 14), (3, 8), (7, 5), (12, 6), (17, 9), (18, 15), (13, 18), (6, 18)])
    ic.ellipse(ramp, (12, 1, 16, 5))
    ic.dots(ramp[0], [(6, 8), (7, 8), (13, 2)])
    ic.dots(ramp[2], [(9, 13), (13, 12), (11, 15)])
    return ic


def bolt(ramp):
    ic = Icon()
    ic.poly(ramp, [(1, 18), (12, 4), (18, 1), (15, 7)])
    ic.line(((255, 255, 255),) * 3, [(4, 15), (14, 4)], shaded=False)
    ic.dots(ramp[0], [(3, 9), (8, 17), (16, 11), (12, 1)])
    return ic


def token(ramp):
    ic = Icon()
    ic.ellipse(ramp, (2, 2, 17, 17))
    ic.ring((ramp[2],) * 3, (4, 4, 15, 15), 1, shaded=False)
    ic.pattern(7, 6, [".##.", "#..#", "..#.", ".#..", "....", ".#.."], {"#": INK})
    return ic


def arrow_pointer():
    """The mouse pointer: its tip pixel is column 11, row 6; nothing lies above or left of it."""
    ic = Icon()
    rows = [
        "B........",
        "BB.......",
        "BWB......",
        "BWWB.....",
        "BWWWB....",
        "BWWWWB...",
        "BWWWWWB..",
        "BWWWWWWB.",
        "BWWWWWWWB",
        "BWWWBBBBB",
        "BWBWWB...",
        "BB.BWWB..",
        "B...BWWB.",
        ".....BB..",
    ]
    ic.pattern(11, 6, rows, {"B": (0, 0, 0), "W": (255, 255, 255)})
    ic.outline = None  # the black edge is part of the drawing; another ring would move the tip
    return ic


def hourglass():
    ic = Icon()
    glass = GLASS
    ic.poly(glass, [(4, 3), (15, 3), (10.5, 9.5), (15, 16), (4, 16), (8.5, 9.5)])
    ic.poly(((238, 206, 120), (220, 180, 90), (170, 130, 60)), [(6, 5), (13, 5), (10, 8.5), (9, 8.5)])
    ic.poly(((238, 206, 120), (220, 180, 90), (170, 130, 60)), [(9.5, 11), (14, 15), (5, 15)])
    ic.line(((220, 180, 90),) * 3, [(9.5, 9), (9.5, 14)], shaded=False)
    ic.rect(WOOD, (2, 1, 17, 3))
    ic.rect(WOOD, (2, 16, 17, 18))
    ic.dots(IRON[0], [(3, 2), (16, 2), (3, 17), (16, 17)])
    return ic
