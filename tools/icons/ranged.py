"""Bows, crossbows, throwing stars and loose missiles."""

import math

from canvas import Icon
from palette import GLINT, IRON, LINEN, ORANGE, RED, STEEL, WOOD, YELLOW

STRING = ((236, 232, 214),) * 3


def bow(wood=WOOD, great=False):
    ic = Icon()
    if great:
        ic.arc(wood, (-13, 0, 16, 19), 280, 80, 2)
        ic.line(STRING, [(12, 1), (12, 18)], shaded=False)
        ic.rect(((200, 180, 140), (170, 140, 100), (110, 80, 50)), (14, 8, 15, 11))
    else:
        ic.arc(wood, (-2, 2, 14, 17), 285, 75, 2)
        ic.line(STRING, [(8, 3), (8, 16)], shaded=False)
        ic.rect(((200, 180, 140), (170, 140, 100), (110, 80, 50)), (12, 8, 13, 10))
        # an arrow nocked across the string
        ic.line(STEEL, [(2, 9), (18, 9)], shaded=False)
        ic.poly(STEEL, [(17, 7), (19, 9), (17, 11)])
        ic.dots(RED[1], [(2, 8), (3, 8), (2, 10), (3, 10)])
    return ic


def crossbow(stock=WOOD, arms=STEEL, winch=False):
    ic = Icon()
    ic.bar(stock, (9.5, 4), (9.5, 18.5), 3)
    ic.arc(arms, (1, 3, 18, 12), 185, 355, 2)
    ic.line(STRING, [(2, 8), (9.5, 11.5), (17, 8)], shaded=False)
    ic.rect(IRON, (9, 1, 10, 4))
    if winch:
        ic.ellipse(IRON, (6, 13, 13, 19))
        ic.ellipse(stock, (8, 15, 11, 17))
        ic.line(IRON, [(9.5, 16), (15, 16)], 1)
        ic.rect(WOOD, (15, 15, 17, 17))
    else:
        ic.rect(IRON, (8, 13, 9, 15))  # the trigger
    return ic


def star(metal=STEEL, points=4):
    ic = Icon()
    cx, cy = 9.5, 9.5
    pts = []
    for k in range(points * 2):
        a = k * math.pi / points - math.pi / 2 + (math.pi / 4 if points == 4 else 0)
        r = 9.2 if k % 2 == 0 else 3.2
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    ic.poly(metal, pts)
    ic.ellipse(((30, 20, 16),) * 3, (8, 8, 11, 11), shaded=False)
    ic.dots(GLINT, [(7, 6), (6, 7)])
    return ic


def missile(kind):
    """Loose arrows, quarrels and darts, pointing to the top right."""
    ic = Icon()
    if kind == "dart":
        ic.bar(WOOD, (5, 14), (13, 6), 1.5)
        ic.poly(((120, 220, 100), (60, 170, 60), (30, 100, 30)), [(12, 5), (17, 2), (14, 7)])
        ic.poly(RED, [(3, 13), (6, 13), (6, 16), (4, 17)])
        return ic
    short = kind == "quarrel"
    start = (6, 13) if short else (2, 17)
    ic.line(WOOD, [start, (15, 4)], 1)
    head = [(13, 3), (18, 1), (16, 6)] if not short else [(13, 3), (17, 2), (16, 6)]
    ic.poly(IRON if short else STEEL, head)
    fl = LINEN if kind != "quarrel" else RED
    ic.poly(fl, [(start[0] - 1, start[1] - 3), (start[0] + 2, start[1] - 2), (start[0] + 1, start[1] + 1)])
    ic.poly(fl, [(start[0] + 3, start[1] + 1), (start[0] + 2, start[1] - 2), (start[0] - 1, start[1] - 1)])
    if kind == "flaming":
        ic.poly(ORANGE, [(11, 4), (14, 0), (19, 2), (19, 7), (15, 9)])
        ic.poly(YELLOW, [(13, 5), (15, 2), (18, 3), (17, 6)], shaded=False)
        ic.dots((255, 250, 220), [(15, 4), (16, 4)])
    return ic
