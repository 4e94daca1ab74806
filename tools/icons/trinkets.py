"""Rings, keys, jewels, necklaces, figurines, cups and other small treasures."""

import math

from canvas import Icon
from palette import BRASS, GLINT, GOLD, INK, IRON, RED, SILVER, STEEL, WHITE


def ring(band=GOLD, stone=None):
    ic = Icon()
    ic.ring(band, (2, 5, 17, 18), 3)
    if stone:
        ic.ellipse(band, (6, 1, 13, 7))
        ic.ellipse(stone, (7, 1, 12, 6))
        ic.dots(GLINT, [(8, 2)])
    else:
        ic.dots(GLINT, [(5, 8), (6, 7)])
    return ic


def key(metal=BRASS, bow="ring", bit="plain", small=False, tag=None):
    """A key with its bow at the upper left and the bit at the lower right."""
    ic = Icon()
    s = 0.7 if small else 1.0
    ox, oy = (3, 3) if small else (0, 0)
    bx, by = ox + 5 * s, oy + 5 * s  # centre of the bow
    ic.bar(metal, (bx + 2, by + 2), (ox + 16 * s, oy + 16 * s), 2.2)
    if bit == "large":  # a heavy comb of a bit, for the mine doors
        ic.poly(metal, [(9, 14), (14, 9), (19, 14), (14, 19)])
        ic.clear([(12, 16), (13, 17), (15, 15), (16, 16), (14, 18)])
    else:
        ic.poly(metal, [(ox + 12 * s, oy + 15 * s), (ox + 14 * s, oy + 13 * s), (ox + 17 * s, oy + 16 * s),
                        (ox + 15 * s, oy + 18 * s)])
        ic.poly(metal, [(ox + 9 * s, oy + 12 * s), (ox + 11 * s, oy + 10 * s), (ox + 13 * s, oy + 12 * s),
                        (ox + 11 * s, oy + 14 * s)])
    r = 4.5 * s
    if bow == "ornate":  # a ring with three knobs
        for kx, ky in ((bx, by - r - 0.5), (bx - r - 0.5, by), (bx - 3.6, by - 3.6)):
            ic.ellipse(metal, (kx - 1.6, ky - 1.6, kx + 1.6, ky + 1.6))
        ic.ring(metal, (bx - r + 1, by - r + 1, bx + r - 1, by + r - 1), 2)
    elif bow == "square":
        ic.rect(metal, (bx - r, by - r, bx + r, by + r))
        ic.rect(((24, 16, 14),) * 3, (bx - 1.5, by - 1.5, bx + 1.5, by + 1.5), shaded=False)
    elif bow == "rune":
        ic.poly(metal, [(bx, by - r - 1), (bx + r + 1, by), (bx, by + r + 1), (bx - r - 1, by)])
        ic.poly(((250, 250, 255), (200, 230, 255), (120, 160, 220)), [(bx, by - 2), (bx + 2, by), (bx, by + 2),
                                                                      (bx - 2, by)], shaded=False)
    else:
        ic.ring(metal, (bx - r, by - r, bx + r, by + r), 2)
    if tag:
        ic.line(((230, 220, 190),) * 3, [(bx + 1, by + 4), (5, 13)], shaded=False)
        ic.poly(tag, [(1, 13), (7, 12), (8, 18), (2, 19)])
        ic.dots(INK, [(3, 15), (4, 15), (5, 15), (3, 17), (5, 16)])
    ic.dots(GLINT, [(int(bx - r + 1), int(by - 1))])
    return ic


def gem(ramp, cut="faceted"):
    ic = Icon()
    if cut == "faceted":
        ic.poly(ramp, [(5, 3), (14, 3), (18, 8), (9.5, 18), (1, 8)])
        ic.line((ramp[0],) * 3, [(1, 8), (18, 8)], shaded=False)
        ic.line((ramp[2],) * 3, [(9.5, 8), (9.5, 17)], shaded=False)
        ic.line((ramp[0],) * 3, [(5, 8), (9, 17)], shaded=False)
        ic.dots(GLINT, [(6, 4), (7, 5), (5, 5)])
    elif cut == "cabochon":
        ic.ellipse(ramp, (2, 4, 17, 16))
        ic.dots(GLINT, [(6, 6), (7, 6), (6, 7)])
        ic.dots((30, 110, 50), [(10, 9), (13, 12), (8, 13), (12, 7)])
    elif cut == "shard":
        ic.poly(ramp, [(10, 0), (15, 6), (13, 19), (7, 19), (5, 6)])
        ic.line((ramp[0],) * 3, [(10, 1), (9, 18)], shaded=False)
        ic.poly(ramp, [(3, 10), (6, 13), (5, 19), (2, 19)])
        ic.dots(GLINT, [(8, 5), (8, 6)])
    elif cut == "eye":
        ic.poly(ramp, [(1, 10), (6, 5), (13, 5), (18, 10), (13, 15), (6, 15)])
        ic.ellipse(((30, 20, 20),) * 3, (7, 7, 12, 13), shaded=False)
        ic.ellipse((ramp[0],) * 3, (9, 9, 10, 11), shaded=False)
        ic.dots(GLINT, [(6, 7), (7, 6)])
    return ic


def necklace(chain=GOLD, pendant=None):
    ic = Icon()
    ic.arc(chain, (2, -6, 17, 14), 0, 180, 1)
    ic.dots(chain[0], [(x, y) for y in range(20) for x in range(20) if ic.px[y][x] and (x + y) % 2 == 0])
    ic.poly(pendant, [(9.5, 11), (13, 14.5), (9.5, 19), (6, 14.5)])
    ic.dots(GLINT, [(8, 13)])
    return ic


def figurine(kind, ramp):
    ic = Icon()
    ic.rect(((120, 110, 100), (90, 84, 76), (60, 56, 50)), (3, 16, 16, 18))
    if kind == "cobra":
        ic.ellipse(ramp, (3, 11, 16, 16))
        ic.bar(ramp, (9, 13), (10, 5), 3)
        ic.ellipse(ramp, (6, 1, 14, 7))
        ic.dots(RED[1], [(8, 3), (11, 3)])
    elif kind == "dragon":
        ic.poly(ramp, [(5, 15), (7, 9), (12, 8), (14, 15)])
        ic.poly(ramp, [(8, 9), (3, 2), (9, 5)])
        ic.poly(ramp, [(11, 8), (17, 1), (13, 8)])
        ic.bar(ramp, (12, 9), (16, 6), 2)
        ic.poly(ramp, [(15, 5), (19, 6), (16, 8)])
        ic.dots(GOLD[0], [(16, 6)])
    elif kind == "humanoid":
        ic.ellipse(ramp, (7, 1, 12, 6))
        ic.poly(ramp, [(6, 7), (13, 7), (14, 12), (12, 12), (12, 15), (7, 15), (7, 12), (5, 12)])
        ic.dots(INK, [(8, 3), (11, 3)])
    elif kind == "unicorn":
        ic.poly(ramp, [(4, 15), (5, 9), (8, 4), (13, 3), (15, 6), (12, 7), (11, 9), (14, 15)])
        ic.line(GOLD, [(13, 3), (17, 0)], 1)
        ic.line(((200, 190, 230),) * 3, [(8, 4), (6, 8), (5, 12)], 1, shaded=False)
        ic.dots(INK, [(12, 4)])
    elif kind == "idol":
        ic.ellipse(ramp, (6, 1, 13, 7))
        ic.poly(ramp, [(5, 7), (14, 7), (15, 15), (4, 15)])
        ic.dots(INK, [(8, 3), (11, 3), (9, 5), (10, 5)])
        ic.rect((ramp[2],) * 3, (9, 9, 10, 13), shaded=False)
    return ic


def cup(metal=SILVER, gems=None, tall=True):
    ic = Icon()
    if tall:
        ic.shape(metal, lambda d: d.chord((3, -6, 16, 10), 0, 180, fill=255))
        ic.rect(metal, (3, 1, 16, 2))
        ic.rect(metal, (9, 10, 10, 15))
        ic.ellipse(metal, (5, 15, 14, 18))
        ic.dots(GLINT, [(5, 3), (6, 4)])
    else:
        ic.shape(metal, lambda d: d.chord((1, -4, 18, 13), 0, 180, fill=255))
        ic.rect(metal, (1, 3, 18, 4))
        ic.rect(metal, (8, 13, 11, 15))
        ic.ellipse(metal, (4, 15, 15, 18))
    if gems:
        ic.dots(gems, [(6, 6), (9, 7), (13, 6)] if tall else [(4, 6), (8, 7), (12, 7), (15, 6)])
    return ic


def horn(ramp):
    ic = Icon()
    pts = [(2, 17), (5, 12), (9, 7), (14, 4), (18, 3)]
    for (a, b), w in zip(zip(pts, pts[1:]), (5, 4, 3, 2)):
        ic.bar(ramp, a, b, w)
    for x, y in ((5, 12), (8, 8), (11, 6)):
        ic.dots(ramp[2], [(x, y), (x + 1, y + 1)])
    return ic


def mask(face=GOLD, paint=RED):
    ic = Icon()
    ic.poly(face, [(2, 3), (9.5, 1), (17, 3), (17, 10), (13, 17), (9.5, 19), (6, 17), (2, 10)])
    ic.poly(((24, 16, 14),) * 3, [(4, 7), (8, 6), (8, 9), (5, 9)], shaded=False)
    ic.poly(((24, 16, 14),) * 3, [(11, 6), (15, 7), (14, 9), (11, 9)], shaded=False)
    ic.rect(((24, 16, 14),) * 3, (8, 14, 11, 14), shaded=False)
    ic.line((paint[1],) * 3, [(3, 11), (6, 13)], shaded=False)
    ic.line((paint[1],) * 3, [(16, 11), (13, 13)], shaded=False)
    ic.dots(paint[1], [(9, 3), (10, 3), (9, 4), (10, 4)])
    return ic


def gear(metal=BRASS):
    ic = Icon()
    teeth = []
    for k in range(16):
        a = k * math.pi / 8
        r = 9.4 if k % 2 == 0 else 7
        teeth.append((9.5 + r * math.cos(a), 9.5 + r * math.sin(a)))
    ic.poly(metal, teeth)
    ic.ellipse(((28, 20, 18),) * 3, (7, 7, 12, 12), shaded=False)
    ic.dots(GLINT, [(5, 5)])
    return ic


def horseshoe(metal=IRON):
    ic = Icon()
    ic.arc(metal, (2, 1, 17, 18), 150, 30, 4)
    ic.dots(INK, [(4, 7), (6, 4), (13, 4), (15, 7), (3, 11), (16, 11)])
    return ic


def lockpicks(metal=STEEL):
    ic = Icon()
    ic.ring(IRON, (1, 1, 8, 8), 2)
    for end in ((8, 17), (12, 16), (15, 12), (17, 8)):
        ic.line(metal, [(6, 6), end], 1)
    ic.dots(metal[0], [(7, 18), (13, 17), (16, 13), (18, 8)])
    return ic


def card(face=WHITE, ink=RED):
    ic = Icon()
    ic.rect(face, (3, 1, 16, 18))
    ic.rect((ink[1],) * 3, (4, 2, 15, 2), shaded=False)
    ic.rect((ink[1],) * 3, (4, 17, 15, 17), shaded=False)
    ic.pattern(5, 3, ["#.", "##"], {"#": ink[1]})
    ic.poly(ink, [(9.5, 6), (13, 10), (9.5, 14), (6, 10)])
    ic.dots(GLINT, [(9, 8)])
    return ic


def cube(ramp):
    ic = Icon()
    light, mid, dark = ramp
    ic.poly((light,) * 3, [(9.5, 1), (18, 5), (9.5, 9), (1, 5)], shaded=False)
    ic.poly((mid,) * 3, [(1, 5), (9.5, 9), (9.5, 19), (1, 14)], shaded=False)
    ic.poly((dark,) * 3, [(9.5, 9), (18, 5), (18, 14), (9.5, 19)], shaded=False)
    rune = (120, 200, 255) if sum(mid) < 300 else (200, 60, 60)
    ic.dots(rune, [(5, 10), (5, 11), (6, 12), (13, 11), (14, 12), (14, 13), (9, 4), (10, 5)])
    return ic


def statuette(ramp=STEEL):
    return figurine("idol", ramp)
