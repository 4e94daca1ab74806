"""Faint outlines of what belongs in each equipment box, seen while the box is empty."""

GHOST = (84, 64, 50)


def _centre(box):
    x1, y1, x2, y2 = box
    return (x1 + x2) // 2, (y1 + y2) // 2, min(x2 - x1, y2 - y1) // 2 - 3


def _helmet(d, cx, cy, r):
    d.chord((cx - r, cy - r, cx + r, cy + r), 180, 360, outline=GHOST)
    d.line((cx - r, cy, cx + r, cy), fill=GHOST)
    d.line((cx, cy, cx, cy + r // 2), fill=GHOST)


def _necklace(d, cx, cy, r):
    d.arc((cx - r, cy - r, cx + r, cy + r // 2), 0, 180, fill=GHOST)
    d.ellipse((cx - 2, cy + r // 2 - 1, cx + 2, cy + r // 2 + 3), outline=GHOST)


def _armour(d, cx, cy, r):
    d.polygon([(cx - r, cy - r + 2), (cx - r // 3, cy - r), (cx + r // 3, cy - r), (cx + r, cy - r + 2),
               (cx + r // 2, cy + r), (cx - r // 2, cy + r)], outline=GHOST)


def _bracers(d, cx, cy, r):
    for dx in (-r // 2 - 1, r // 2 + 1):
        d.rectangle((cx + dx - 2, cy - r + 2, cx + dx + 2, cy + r - 2), outline=GHOST)


def _sword(d, cx, cy, r):
    d.line((cx - r + 2, cy + r - 2, cx + r, cy - r), fill=GHOST)
    d.line((cx - r + 1, cy + r - 6, cx - r + 6, cy + r - 1), fill=GHOST)


def _shield(d, cx, cy, r):
    d.polygon([(cx - r + 1, cy - r), (cx + r - 1, cy - r), (cx + r - 1, cy), (cx, cy + r), (cx - r + 1, cy)],
              outline=GHOST)


def _sandals(d, cx, cy, r):
    d.rounded_rectangle((cx - r + 2, cy - 2, cx + r - 2, cy + 3), 2, outline=GHOST)
    d.line((cx - 2, cy - 2, cx, cy - r // 2), fill=GHOST)
    d.line((cx + 2, cy - 2, cx, cy - r // 2), fill=GHOST)


def _ring(d, cx, cy, r):
    d.ellipse((cx - 3, cy - 2, cx + 3, cy + 4), outline=GHOST)
    d.point((cx, cy - 3), fill=GHOST)


SHAPES = {"HELMET": _helmet, "NECKLACE": _necklace, "ARMOR": _armour, "BRACERS": _bracers, "SWORD": _sword,
          "SWORD2": _sword, "SHIELD": _shield, "SHIELD2": _shield, "SANDALS": _sandals, "RIGHT RING": _ring,
          "LEFT RING": _ring}


def draw(d, name, box):
    cx, cy, r = _centre(box)
    SHAPES[name](d, cx, cy, max(r, 3))
