"""Inventory panels INV1..INV6: a body silhouette with its equipment boxes, name plate, skills and states."""

from PIL import ImageDraw

import pixfont
import widgets
from layout import SKILL_BARS, equipment_hotspots, equipment_icons, panel_native
from panels import panel_backdrop
from paint import GOLD, bevel, fill_noise, inset, rect, slot_recess

SIL = (22, 15, 12)
SIL_RIM = (120, 86, 60)
LEADER = (150, 110, 60)


def _human(d, female=False, slim=False):
    cx = 52
    sh = 14 if female or slim else 17
    d.ellipse((cx - 7, 5, cx + 7, 21), fill=SIL, outline=SIL_RIM)
    d.rectangle((cx - 3, 20, cx + 3, 25), fill=SIL)
    torso = [(cx - sh, 26), (cx + sh, 26), (cx + 10, 60), (cx - 10, 60)]
    d.polygon(torso, fill=SIL, outline=SIL_RIM)
    for side in (-1, 1):
        x0 = cx + side * sh
        d.polygon([(x0, 26), (x0 + side * 6, 30), (x0 + side * 8, 62), (x0 + side * 3, 62), (x0 - side * 1, 34)],
                  fill=SIL, outline=SIL_RIM)
        d.ellipse((x0 + side * 5 - 3, 61, x0 + side * 5 + 3, 68), fill=SIL, outline=SIL_RIM)
    if female:
        d.polygon([(cx - 10, 58), (cx + 10, 58), (cx + 18, 104), (cx - 18, 104)], fill=SIL, outline=SIL_RIM)
        d.polygon([(cx - 8, 3), (cx + 8, 3), (cx + 11, 26), (cx - 11, 26)], outline=SIL_RIM)
        d.ellipse((cx - 7, 5, cx + 7, 21), fill=SIL, outline=SIL_RIM)
        for x in (cx - 8, cx + 3):
            d.rectangle((x, 104, x + 5, 110), fill=SIL, outline=SIL_RIM)
    else:
        for x in (cx - 10, cx + 2):
            d.polygon([(x, 60), (x + 8, 60), (x + 8, 106), (x, 106)], fill=SIL, outline=SIL_RIM)
        d.rectangle((cx - 12, 106, cx - 2, 111), fill=SIL, outline=SIL_RIM)
        d.rectangle((cx + 2, 106, cx + 12, 111), fill=SIL, outline=SIL_RIM)
    if slim:
        d.polygon([(cx - 15, 27), (cx - 22, 96), (cx - 12, 92)], outline=SIL_RIM)
        d.polygon([(cx + 15, 27), (cx + 22, 96), (cx + 12, 92)], outline=SIL_RIM)


def _reptile(d):
    _human(d)
    cx = 52
    d.polygon([(cx - 6, 10), (cx + 13, 13), (cx + 13, 18), (cx - 4, 20)], fill=SIL, outline=SIL_RIM)
    for x in range(cx - 6, cx + 6, 3):
        d.line((x, 7, x - 2, 2), fill=SIL_RIM)
    d.line([(cx + 6, 60), (cx + 14, 80), (cx + 22, 98), (cx + 26, 110)], fill=SIL_RIM, width=3)


def _feline(d):
    cx = 52
    d.polygon([(cx - 7, 9), (cx - 6, 1), (cx - 2, 6)], fill=SIL, outline=SIL_RIM)
    d.polygon([(cx + 7, 9), (cx + 6, 1), (cx + 2, 6)], fill=SIL, outline=SIL_RIM)
    d.ellipse((cx - 7, 5, cx + 7, 21), fill=SIL, outline=SIL_RIM)
    d.rectangle((cx - 3, 20, cx + 3, 25), fill=SIL)
    d.polygon([(cx - 15, 26), (cx + 15, 26), (cx + 10, 60), (cx - 10, 60)], fill=SIL, outline=SIL_RIM)
    for side in (-1, 1):
        x0 = cx + side * 15
        d.polygon([(x0, 26), (x0 + side * 6, 30), (x0 + side * 8, 62), (x0 + side * 3, 62), (x0 - side, 34)],
                  fill=SIL, outline=SIL_RIM)
        d.ellipse((x0 + side * 5 - 3, 61, x0 + side * 5 + 3, 68), fill=SIL, outline=SIL_RIM)
    # Digitigrade legs ending in paws: no sandals for these feet.
    for side in (-1, 1):
        x = cx + side * 6
        d.polygon([(x - 4, 60), (x + 4, 60), (x + side * 4, 84), (x + 2, 106), (x - 2, 106), (x - side * 2, 84)],
                  fill=SIL, outline=SIL_RIM)
        d.ellipse((x - 4, 104, x + 4, 110), fill=SIL, outline=SIL_RIM)
    d.line([(cx + 8, 58), (cx + 20, 70), (cx + 24, 88), (cx + 20, 100)], fill=SIL_RIM, width=3)


def _giant(d):
    """Baccata: a huge four-armed body with a small head."""
    cx = 52
    d.ellipse((cx - 6, 4, cx + 6, 16), fill=SIL, outline=SIL_RIM)
    d.polygon([(cx - 20, 16), (cx + 20, 16), (cx + 16, 66), (cx - 16, 66)], fill=SIL, outline=SIL_RIM)
    for side in (-1, 1):
        x0 = cx + side * 20
        d.polygon([(x0, 16), (x0 + side * 6, 18), (x0 + side * 8, 40), (x0 + side * 3, 42)], fill=SIL,
                  outline=SIL_RIM)
        d.ellipse((x0 + side * 6 - 3, 38, x0 + side * 6 + 3, 45), fill=SIL, outline=SIL_RIM)
        d.polygon([(x0 - side * 2, 40), (x0 + side * 4, 46), (x0 + side * 7, 84), (x0 + side * 2, 86)], fill=SIL,
                  outline=SIL_RIM)
        d.ellipse((x0 + side * 5 - 3, 82, x0 + side * 5 + 3, 90), fill=SIL, outline=SIL_RIM)
    for x in (cx - 14, cx + 3):
        d.rectangle((x, 66, x + 11, 108), fill=SIL, outline=SIL_RIM)
        d.rectangle((x - 1, 108, x + 12, 114), fill=SIL, outline=SIL_RIM)


SILHOUETTES = {1: lambda d: _human(d), 2: lambda d: _human(d, slim=True), 3: lambda d: _human(d, female=True),
               4: _reptile, 5: _feline, 6: _giant}

# Body point each equipment box points at, by picture type (giant or not).
ANCHORS = {"HELMET": (48, 10), "NECKLACE": (55, 24), "ARMOR": (44, 40), "BRACERS": (66, 50), "SWORD": (36, 64),
           "SHIELD": (68, 64), "SANDALS": (44, 109), "RIGHT RING": (37, 66), "LEFT RING": (67, 66)}
GIANT_ANCHORS = {"HELMET": (48, 8), "NECKLACE": (55, 17), "ARMOR": (44, 36), "BRACERS": (72, 44), "SWORD": (32, 42),
                 "SHIELD": (78, 42), "SWORD2": (32, 86), "SHIELD2": (78, 86), "SANDALS": (42, 112)}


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
    # The three labels do not fit side by side at this size: the middle one sits a little lower.
    labels = (("Fighter", 26), ("Rogue", 31), ("Mage", 26))
    for x0, (label, y) in zip(SKILL_BARS, labels):
        u = (x0 - 1 - 224) // 2
        cx = u + 4 + (1 if label == "Rogue" else 0) - (2 if label == "Fighter" else 0)
        frame = (u - 1, 32, u + 10, 93)
        rect(img, frame, (10, 6, 5))
        bevel(img, frame, (40, 26, 20), GOLD)
        pixfont.draw_centred(img, cx, y, label, GOLD, shadow=(10, 6, 4), font=pixfont.TINY)


def inventory(picture):
    img = panel_backdrop(seed=60 + picture)
    d = ImageDraw.Draw(img)
    SILHOUETTES[picture](d)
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

