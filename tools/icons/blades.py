"""Swords, daggers, rapiers and sabers, all lying from the hilt at bottom left to the point at top right."""

from canvas import Icon
from palette import BRASS, GLINT, LEATHER, STEEL, WOOD


def sword(blade=STEEL, guard=BRASS, grip=LEATHER, pommel=None, length=1.0, width=2.4, gem=None):
    """A straight sword; length scales the blade, width thickens it."""
    ic = Icon()
    gx, gy = 6.5, 13.5  # where the blade meets the guard
    tip = (gx + 11 * length, gy - 11 * length)
    ic.bar(blade, (gx, gy), tip, width)
    ic.line(((255, 255, 255),) * 3, [(gx + 1.2, gy - 1.8), (tip[0] - 1.5, tip[1] + 0.5)], shaded=False)
    ic.bar(grip, (gx - 1, gy + 1), (2.8, 17.2), 2)
    ic.bar(guard, (gx - 3.2, gy - 3.2), (gx + 3.2, gy + 3.2), 2)
    ic.ellipse(pommel or guard, (1, 16, 4, 19))
    if gem:
        ic.dots(gem, [(int(gx), int(gy))])
    return ic


def great_sword(blade=STEEL, guard=STEEL, grip=LEATHER, gem=None):
    ic = Icon()
    gx, gy = 6, 14
    ic.bar(blade, (gx, gy), (18.4, 1.6), 3.2)
    ic.line(((235, 240, 250),) * 3, [(gx + 1.5, gy - 2.5), (17, 2.5)], shaded=False)
    ic.bar(grip, (gx - 1, gy + 1), (2, 18), 2)
    ic.bar(guard, (gx - 4, gy - 4), (gx + 4, gy + 4), 2.2)
    ic.ellipse(guard, (0, 17, 3, 19))
    if gem:
        ic.dots(gem, [(gx, gy), (gx - 3, gy - 3), (gx + 3, gy + 3)])
    return ic


def dagger(blade=STEEL, guard=BRASS, grip=LEATHER, gem=None):
    ic = Icon()
    gx, gy = 9, 11
    ic.poly(blade, [(gx - 1, gy - 1), (16.5, 2.5), (gx + 1, gy + 1)])
    ic.poly(blade, [(gx - 1.3, gy - 0.7), (17, 2), (gx + 0.7, gy + 1.3)])
    ic.bar(grip, (gx - 1, gy + 1), (5, 15), 2.2)
    ic.bar(guard, (gx - 2.5, gy - 2.5), (gx + 2.5, gy + 2.5), 1.8)
    ic.ellipse(guard, (3, 14, 6, 17))
    if gem:
        ic.dots(gem, [(gx, gy), (4, 15)])
        ic.dots(GLINT, [(gx - 1, gy - 1)])
    return ic


def rapier(blade=STEEL, guard=BRASS, grip=LEATHER):
    ic = Icon()
    gx, gy = 7, 13
    ic.line(blade, [(gx, gy), (18, 2)], 1)
    ic.line(((240, 244, 250),) * 3, [(gx + 2, gy - 3), (16, 3)], 1, shaded=False)
    ic.arc(guard, (gx - 3, gy - 4, gx + 4, gy + 3), 80, 280, 2)
    ic.bar(grip, (gx, gy), (3, 17), 2)
    ic.ellipse(guard, (1, 16, 4, 19))
    return ic


def saber(blade=STEEL, guard=BRASS, grip=LEATHER):
    ic = Icon()
    curve = [(6, 14), (9, 10), (12, 6.5), (15, 3.5), (18, 1.5)]
    for a, b in zip(curve, curve[1:]):
        ic.bar(blade, a, b, 2.6)
    ic.bar(blade, (8, 13), (17.5, 2.5), 1.6)  # the belly of the curve
    ic.line(((240, 244, 250),) * 3, [(8, 11), (11, 7), (14, 4)], shaded=False)
    ic.bar(grip, (6, 14), (2.5, 17.5), 2.2)
    ic.arc(guard, (2, 9, 10, 17), 100, 260, 1)
    ic.bar(guard, (4, 12), (8, 16), 2)
    return ic


def sickle(blade=STEEL, grip=WOOD):
    ic = Icon()
    ic.arc(blade, (4, 1, 18, 15), 190, 60, 3)
    ic.bar(grip, (6, 12), (2, 18.5), 2.4)
    ic.dots((240, 244, 250), [(9, 2), (13, 2), (16, 4)])
    return ic
