"""Inventory panels INV1..INV6: a body silhouette with its equipment boxes, name plate, skills and states."""

from PIL import Image, ImageDraw

import ghosts
import pixfont
import widgets
from layout import SKILL_BARS, equipment_hotspots, equipment_icons, panel_native
from panels import panel_backdrop
from paint import GOLD, bevel, fill_noise, hash01, inset, rect, shade, slot_recess

BRONZE = (132, 104, 78)

SIL = 255  # silhouettes are drawn into a mask, then shaded like a bronze figure
LEADER = (150, 110, 60)


def _human(d, female=False, slim=False):
    cx = 52
    sh = 14 if female or slim else 17
    d.ellipse((cx - 7, 5, cx + 7, 21), fill=SIL)
    d.rectangle((cx - 3, 20, cx + 3, 25), fill=SIL)
    torso = [(cx - sh, 26), (cx + sh, 26), (cx + 10, 60), (cx - 10, 60)]
    d.polygon(torso, fill=SIL)
    for side in (-1, 1):
        x0 = cx + side * sh
        arm = [(x0, 26), (x0 + side * 6, 30), (x0 + side * 8, 62), (x0 + side * 3, 62), (x0 - side * 1, 34)]
        d.polygon(arm, fill=SIL)
        d.ellipse((x0 + side * 5 - 3, 61, x0 + side * 5 + 3, 68), fill=SIL)
    if female:
        d.polygon([(cx - 10, 58), (cx + 10, 58), (cx + 18, 104), (cx - 18, 104)], fill=SIL)
        d.polygon([(cx - 6, 4), (cx + 6, 4), (cx + 10, 12), (cx + 11, 30), (cx - 11, 30), (cx - 10, 12)], fill=SIL)
        for x in (cx - 8, cx + 3):
            d.rectangle((x, 104, x + 5, 110), fill=SIL)
    else:
        for x in (cx - 10, cx + 2):
            d.polygon([(x, 60), (x + 8, 60), (x + 8, 106), (x, 106)], fill=SIL)
        d.rectangle((cx - 12, 106, cx - 2, 111), fill=SIL)
        d.rectangle((cx + 2, 106, cx + 12, 111), fill=SIL)
    if slim:  # a long cloak behind the body
        d.polygon([(cx - 14, 27), (cx - 22, 100), (cx - 10, 96)], fill=SIL)
        d.polygon([(cx + 14, 27), (cx + 22, 100), (cx + 10, 96)], fill=SIL)


def _reptile(d):
    _human(d)
    cx = 52
    d.polygon([(cx - 6, 10), (cx + 13, 13), (cx + 13, 18), (cx - 4, 20)], fill=SIL)
    for x in range(cx - 6, cx + 6, 3):
        d.polygon([(x, 7), (x - 3, 1), (x + 2, 6)], fill=SIL)
    d.line([(cx + 6, 60), (cx + 14, 80), (cx + 22, 98), (cx + 26, 110)], fill=SIL, width=4)


def _feline(d):
    cx = 52
    d.polygon([(cx - 7, 9), (cx - 6, 1), (cx - 2, 6)], fill=SIL)
    d.polygon([(cx + 7, 9), (cx + 6, 1), (cx + 2, 6)], fill=SIL)
    d.ellipse((cx - 7, 5, cx + 7, 21), fill=SIL)
    d.rectangle((cx - 3, 20, cx + 3, 25), fill=SIL)
    d.polygon([(cx - 15, 26), (cx + 15, 26), (cx + 10, 60), (cx - 10, 60)], fill=SIL)
    for side in (-1, 1):
        x0 = cx + side * 15
        d.polygon([(x0, 26), (x0 + side * 6, 30), (x0 + side * 8, 62), (x0 + side * 3, 62), (x0 - side, 34)], fill=SIL)
        d.ellipse((x0 + side * 5 - 3, 61, x0 + side * 5 + 3, 68), fill=SIL)
    # Digitigrade legs ending in paws: no sandals for these feet.
    for side in (-1, 1):
        x = cx + side * 6
        leg = [(x - 4, 60), (x + 4, 60), (x + side * 4, 84), (x + 2, 106), (x - 2, 106), (x - side * 2, 84)]
        d.polygon(leg, fill=SIL)
        d.ellipse((x - 4, 104, x + 4, 110), fill=SIL)
    d.line([(cx + 8, 58), (cx + 20, 70), (cx + 24, 88), (cx + 20, 100)], fill=SIL, width=3)


def _giant(d):
    """Baccata: a huge four-armed body with a small head; the upper fists raised, the lower hanging."""
    cx = 52
    d.ellipse((cx - 6, 3, cx + 6, 15), fill=SIL)
    d.ellipse((cx - 15, 13, cx + 15, 31), fill=SIL)
    d.polygon([(cx - 13, 20), (cx + 13, 20), (cx + 10, 70), (cx - 10, 70)], fill=SIL)
    for side in (-1, 1):
        def at(x, y):
            return (cx + side * (cx - x), y)
        d.line([at(36, 19), at(29, 25), at(30, 11)], fill=SIL, width=5, joint="curve")
        d.ellipse(_fist(at(30, 8)), fill=SIL)
        d.line([at(37, 34), at(31, 48), at(31, 63)], fill=SIL, width=5, joint="curve")
        d.ellipse(_fist(at(31, 66)), fill=SIL)
    for x in (cx - 12, cx + 2):
        d.rectangle((x, 70, x + 10, 108), fill=SIL)
        d.rectangle((x - 1, 108, x + 11, 114), fill=SIL)


def _fist(c):
    return (c[0] - 3, c[1] - 3, c[0] + 3, c[1] + 3)


SILHOUETTES = {1: lambda d: _human(d), 2: lambda d: _human(d, slim=True), 3: lambda d: _human(d, female=True),
               4: _reptile, 5: _feline, 6: _giant}

# Body point each equipment box points at, by picture type (giant or not).
ANCHORS = {"HELMET": (48, 10), "NECKLACE": (55, 24), "ARMOR": (44, 40), "BRACERS": (66, 50), "SWORD": (36, 64),
           "SHIELD": (68, 64), "SANDALS": (44, 109), "RIGHT RING": (37, 66), "LEFT RING": (67, 66)}
GIANT_ANCHORS = {"HELMET": (50, 5), "NECKLACE": (56, 17), "ARMOR": (46, 40), "BRACERS": (74, 48), "SWORD": (31, 9),
                 "SHIELD": (73, 9), "SWORD2": (32, 67), "SHIELD2": (72, 67), "SANDALS": (43, 112)}


def equipment_boxes(picture):
    """Native boxes of the equipment places: each hotspot grown to hold its drawn item, no two touching."""
    icons = equipment_icons(picture)
    boxes = {}
    for name, rect_w in equipment_hotspots(picture):
        x1, y1, x2, y2 = rect_w
        if name in icons and "RING" not in name:
            ix, iy = icons[name]
            x1, y1, x2, y2 = min(x1, ix), min(y1, iy), max(x2, ix + 39), max(y2, iy + 39)
        nx1, ny1, nx2, ny2 = panel_native((x1, y1, x2, y2))
        boxes[name] = [max(nx1, 2), max(ny1, 2), nx2, min(ny2, 94 if nx1 > 60 else 117)]
    columns = {}
    for name, b in boxes.items():
        if "RING" not in name:
            columns.setdefault(b[0] > 60, []).append(b)
    for col in columns.values():
        col.sort(key=lambda b: b[1])
        for a, b in zip(col, col[1:]):
            if b[1] <= a[3] + 1:
                mid = (a[3] + b[1]) // 2
                a[3], b[1] = mid - 1, mid + 1
    return {name: tuple(b) for name, b in boxes.items()}


def _skills(img):
    # The three labels do not fit side by side at this size: the middle one sits a row lower,
    # clear of the bar the program draws from y 67 (window pixels).
    labels = (("Fighter", 21), ("Rogue", 27), ("Mage", 21))
    for x0, (label, y) in zip(SKILL_BARS, labels):
        u = (x0 - 1 - 224) // 2
        cx = u + 4 + (1 if label == "Rogue" else 0) - (2 if label == "Fighter" else 0)
        frame = (u - 1, 32, u + 10, 93)
        rect(img, frame, (10, 6, 5))
        bevel(img, frame, (40, 26, 20), GOLD)
        pixfont.draw_centred(img, cx, y, label, GOLD, shadow=(10, 6, 4), font=pixfont.TINY)


def _figure(img, picture):
    """The body as a bronze figure lit from the top left, with a dark outline."""
    mask = Image.new("L", img.size, 0)
    SILHOUETTES[picture](ImageDraw.Draw(mask))
    m, px = mask.load(), img.load()
    w, h = img.size

    def inside(x, y):
        return 0 <= x < w and 0 <= y < h and m[x, y]

    for y in range(h):
        for x in range(w):
            if inside(x, y):
                f = 1.0 - 0.35 * y / h
                if not inside(x - 1, y) or not inside(x, y - 1):
                    f += 0.7
                elif not inside(x + 1, y) or not inside(x, y + 1):
                    f -= 0.4
                elif not inside(x - 2, y) or not inside(x, y - 2):
                    f += 0.3
                px[x, y] = shade(BRONZE, f + 0.08 * (hash01(x, y, 9) - 0.5))
            elif inside(x - 1, y) or inside(x + 1, y) or inside(x, y - 1) or inside(x, y + 1):
                px[x, y] = (12, 7, 5)


def _alcove(img):
    """A dark arched niche in which the figure stands."""
    mask = Image.new("L", img.size, 0)
    md = ImageDraw.Draw(mask)
    md.rectangle((28, 14, 76, 117), fill=255)
    md.ellipse((28, 1, 76, 30), fill=255)
    m, px = mask.load(), img.load()
    for y in range(img.size[1]):
        for x in range(img.size[0]):
            if m[x, y]:
                edge_tl = not m[x - 1, y] or not m[x, y - 1]
                edge_br = not m[x + 1, y] or not m[x, y + 1]
                f = 0.45 + 0.25 * hash01(x // 3, y // 2, 4)
                px[x, y] = (14, 9, 7) if edge_tl else (150, 112, 86) if edge_br else shade((52, 38, 30), f + 0.3)


def inventory(picture):
    img = panel_backdrop(seed=60 + picture)
    d = ImageDraw.Draw(img)
    _alcove(img)
    _figure(img, picture)
    anchors = GIANT_ANCHORS if picture == 6 else ANCHORS
    boxes = equipment_boxes(picture)
    for name, box in boxes.items():
        ax, ay = anchors[name]
        bx = box[2] if box[0] < 52 else box[0]
        d.line((bx, (box[1] + box[3]) // 2, ax, ay), fill=LEADER)
        d.point((ax, ay), fill=GOLD)
    for name, box in boxes.items():
        slot_recess(img, box, seed=box[0] + box[1])
        bevel(img, (box[0] - 1, box[1] - 1, box[2] + 1, box[3] + 1), (90, 64, 46), (90, 64, 46))
        ghosts.draw(d, name, box)
    # Name plate; the program writes the name into its upper half.
    plate = (104, 2, 172, 20)
    fill_noise(img, plate, (90, 40, 34), 70, 0.15, (4, 2))
    bevel(img, plate, (207, 125, 101), (40, 18, 14))
    inset(img, (106, 3, 170, 13), (140, 70, 60), (30, 14, 10))
    rect(img, (107, 4, 169, 12), (34, 16, 12))
    pixfont.draw_centred(img, 138, 14, "rename", (230, 190, 140), shadow=(40, 18, 14), font=pixfont.TINY)
    _skills(img)
    # Status places, unlit; the program draws the lit icon when a state is set.
    for name, u in (("INVPOIS", 79), ("INVSTON", 95), ("INVSLEEP", 110), ("INVKO", 123)):
        img.paste(widgets.status_icon(name, lit=False), (u, 96))
    # The remove plate.
    plate = (147, 99, 173, 118)
    fill_noise(img, plate, (120, 30, 28), 72, 0.15, (4, 2))
    bevel(img, plate, (230, 110, 90), (40, 10, 8))
    d.line((156, 102, 164, 110), fill=(255, 220, 200), width=2)
    d.line((164, 102, 156, 110), fill=(255, 220, 200), width=2)
    pixfont.draw_centred(img, 160, 112, "REMOVE", (255, 230, 200), shadow=(40, 10, 8), font=pixfont.TINY)
    return img
