"""Helms, shields, body armour, clothes, footwear, bracers and gauntlets."""

from canvas import Icon
from palette import BONE, DARK_LEATHER, GLINT, GOLD, IRON, LEATHER, RED, STEEL

SLIT = ((24, 18, 16),) * 3


def helm(metal=STEEL, horns=None, crest=None):
    ic = Icon()
    if horns:
        ic.line(horns, [(4, 10), (2, 6), (2, 2)], 2)
        ic.line(horns, [(15, 10), (17, 6), (17, 2)], 2)
    if crest:
        ic.poly(crest, [(8, 3), (10, 0), (12, 3)])
    ic.shape(metal, lambda d: d.chord((3, 3, 16, 18), 180, 360, fill=255))
    ic.rect(metal, (3, 10, 5, 17))  # cheek guards
    ic.rect(metal, (14, 10, 16, 17))
    ic.rect(metal, (9, 10, 10, 16))  # the nose guard
    ic.rect(metal, (3, 9, 16, 10))  # the brow band
    ic.dots(GLINT, [(6, 5), (7, 4)])
    return ic


def great_helm(metal=STEEL, trim=None):
    ic = Icon()
    ic.shape(metal, lambda d: d.rounded_rectangle((3, 1, 16, 18), 4, fill=255))
    ic.rect(SLIT, (5, 8, 14, 9), shaded=False)
    ic.rect(SLIT, (9, 10, 10, 15), shaded=False)
    ic.dots(SLIT[0], [(6, 12), (6, 14), (13, 12), (13, 14)])
    if trim:
        ic.rect(trim, (3, 5, 16, 6))
        ic.rect(trim, (9, 1, 10, 5))
    ic.dots(GLINT, [(5, 3), (6, 2)])
    return ic


def buckler(face=LEATHER, boss=IRON, rim=IRON):
    ic = Icon()
    ic.ellipse(rim, (1, 1, 18, 18))
    ic.ellipse(face, (3, 3, 16, 16))
    ic.ellipse(boss, (7, 7, 12, 12))
    ic.dots(GLINT, [(8, 8)])
    for x, y in ((9, 4), (4, 9), (15, 10), (10, 15)):
        ic.dots(boss[0], [(x, y)])
    return ic


def kite_shield(face=STEEL, emblem=RED, rim=None):
    ic = Icon()
    outline = [(2, 2), (17, 2), (17, 8), (9.5, 19), (2, 8)]
    ic.poly(rim or face, outline)
    ic.poly(face, [(4, 4), (15, 4), (15, 8), (9.5, 16), (4, 8)])
    ic.rect(emblem, (9, 4, 10, 15), shaded=False)
    ic.rect(emblem, (4, 7, 15, 8), shaded=False)
    ic.dots(GLINT, [(5, 5)])
    return ic


def _torso(ic, ramp, sleeves=True):
    if sleeves:
        outline = [(5, 2), (8, 3), (11, 3), (14, 2), (18, 5), (19, 10), (15, 10), (15, 18), (4, 18), (4, 10),
                   (0, 10), (1, 5)]
    else:
        outline = [(5, 2), (8, 3), (11, 3), (14, 2), (16, 5), (15, 18), (4, 18), (3, 5)]
    ic.poly(ramp, outline)


def armour(kind, metal=STEEL):
    ic = Icon()
    _torso(ic, metal, sleeves=kind != "jerkin")
    if kind == "chain":
        ic.dots(metal[2], [(x, y) for y in range(4, 18) for x in range(1, 19) if (x + y) % 2 == 0 and ic.px[y][x]])
    elif kind == "scale":
        for y in range(5, 18, 2):
            ic.dots(metal[2], [(x, y) for x in range(1, 19) if (x + y // 2) % 3 == 0 and ic.px[y][x]])
            ic.dots(metal[0], [(x, y - 1) for x in range(1, 19) if (x + y // 2) % 3 == 1 and ic.px[y - 1][x]])
    elif kind == "plate":
        ic.ellipse(metal, (1, 3, 6, 9))
        ic.ellipse(metal, (13, 3, 18, 9))
        ic.line(metal[2:] * 3, [(9, 5), (9, 17)], shaded=False)
        ic.rect(metal, (5, 13, 14, 14))
        ic.dots(GLINT, [(7, 6), (12, 6), (7, 7)])
    elif kind == "jerkin":
        ic.line(((230, 210, 170),) * 3, [(9, 4), (9, 17)], shaded=False)
        ic.dots(DARK_LEATHER[2], [(8, y) for y in range(5, 17, 2)] + [(10, y) for y in range(5, 17, 2)])
        ic.rect(DARK_LEATHER, (4, 14, 15, 15))
    ic.dots((24, 18, 16), [(8, 3), (9, 4), (10, 4), (11, 3)])  # the neck opening
    return ic


def shirt(cloth=None, torn=False):
    from palette import LINEN
    ic = Icon()
    _torso(ic, cloth or LINEN)
    ic.dots(LINEN[2], [(9, 4), (9, 5), (9, 6)])
    ic.dots((24, 18, 16), [(8, 3), (9, 3), (10, 3), (11, 3)])
    if torn:
        ic.clear([(15, 17), (13, 17), (14, 16), (4, 17), (5, 16)])
    return ic


def cloak(cloth):
    ic = Icon()
    ic.poly(cloth, [(9.5, 0), (14, 3), (15, 8), (18, 18), (1, 18), (4, 8), (5, 3)])
    ic.shape(((20, 16, 20),) * 3, lambda d: d.chord((6, 3, 13, 11), 0, 180, fill=255), shaded=False)
    ic.line(cloth[2:] * 3, [(8, 10), (5, 18)], shaded=False)
    ic.line(cloth[2:] * 3, [(11, 10), (14, 18)], shaded=False)
    ic.dots(GOLD[1], [(9, 12), (10, 12)])
    return ic


def boots(leather=LEATHER, toe=None):
    ic = Icon()
    for dx, dy in ((7, -1), (0, 1)):  # the far boot first, the near one over it
        ic.poly(leather, [(2 + dx, 1 + dy), (7 + dx, 1 + dy), (7 + dx, 10 + dy), (9 + dx, 11.5 + dy),
                          (11 + dx, 12.5 + dy), (11.5 + dx, 15 + dy), (2 + dx, 15 + dy)])
        ic.rect(DARK_LEATHER, (2 + dx, 15 + dy, 11 + dx, 16 + dy))
        ic.rect(ramp_lighter(leather), (1 + dx, 1 + dy, 8 + dx, 2 + dy))
        if toe:
            ic.poly(toe, [(8 + dx, 11 + dy), (11 + dx, 12.5 + dy), (11.5 + dx, 15 + dy), (8 + dx, 15 + dy)])
    return ic


def ramp_lighter(r):
    return tuple(tuple(min(255, int(v * 1.2)) for v in c) for c in r)


def sandals(leather):
    ic = Icon()
    for dx in (0, 9):
        ic.ellipse(leather, (1 + dx, 1, 8 + dx, 18))
        for y in (5, 10, 14):
            ic.rect(DARK_LEATHER, (1 + dx, y, 8 + dx, y))
    return ic


def bracers(ramp, studs=None):
    ic = Icon()
    for dx in (0, 9):
        ic.poly(ramp, [(2 + dx, 2), (8 + dx, 2), (9 + dx, 17), (1 + dx, 17)])
        ic.rect(ramp, (1 + dx, 4, 9 + dx, 5))
        ic.rect(ramp, (1 + dx, 14, 9 + dx, 15))
        ic.dots(studs or BONE[1], [(5 + dx, 9), (5 + dx, 11)])
    return ic


def gauntlet(ramp):
    ic = Icon()
    ic.poly(ramp, [(4, 19), (4, 11), (2, 7), (4, 6), (6, 9), (6, 2), (8, 2), (9, 7), (10, 1), (12, 1), (12, 7),
                   (14, 2), (16, 3), (15, 9), (17, 6), (19, 7), (16, 13), (15, 19)])
    ic.rect(ramp, (3, 15, 16, 16))
    ic.dots(RED[1], [(9, 15), (10, 15)])
    return ic
