"""Pop-up panels of the board's panel area: spell chooser, purse and companion chooser."""

import math

from PIL import Image, ImageDraw

import pixfont
import portraits
from layout import COMPANION_HOTSPOTS, SPELL_HOTSPOTS, panel_native, to_native
from paint import GOLD, PANEL, bevel, drop_shadow, fill_noise, gem, inset, new, plain, rect

RECESS_LIGHT = (150, 112, 86)
RECESS_DARK = (14, 9, 7)


def panel_backdrop(w=176, h=120, seed=50):
    """Dark tooled leather inside a raised frame: the common ground of every pop-up panel."""
    img = new(w, h)
    fill_noise(img, (0, 0, w - 1, h - 1), PANEL, seed, 0.22)
    bevel(img, (0, 0, w - 1, h - 1), (207, 125, 101), (40, 20, 16))
    inset(img, (1, 1, w - 2, h - 2), (30, 20, 16), (120, 80, 60))
    return img


def _tablet(img, box, seed):
    x1, y1, x2, y2 = box
    fill_noise(img, box, (44, 32, 40), seed, 0.25, (6, 3))
    bevel(img, box, (150, 120, 130), (16, 10, 12))
    drop_shadow(img, box, 0.5)


# Spell symbols: each draws into the box it is given.
def _spark(d, b):
    cx, cy = (b[0] + b[2]) // 2, (b[1] + b[3]) // 2 - 3
    for a in range(8):
        r = 10 if a % 2 == 0 else 6
        x = cx + r * math.cos(a * math.pi / 4)
        y = cy + r * math.sin(a * math.pi / 4)
        d.line((cx, cy, x, y), fill=(255, 230, 90))
    d.ellipse((cx - 3, cy - 3, cx + 3, cy + 3), fill=(255, 250, 200))


def _heal(d, b):
    cx, cy = (b[0] + b[2]) // 2, (b[1] + b[3]) // 2 - 3
    d.rectangle((cx - 2, cy - 6, cx + 2, cy + 6), fill=(240, 60, 60))
    d.rectangle((cx - 6, cy - 2, cx + 6, cy + 2), fill=(240, 60, 60))
    d.line((cx - 2, cy - 6, cx - 2, cy - 2), fill=(255, 180, 170))


def _freeze(d, b):
    cx, cy = (b[0] + b[2]) // 2, (b[1] + b[3]) // 2 - 3
    for a in range(6):
        ang = a * math.pi / 3
        x, y = cx + 9 * math.cos(ang), cy + 9 * math.sin(ang)
        d.line((cx, cy, x, y), fill=(180, 230, 255))
        for t in (0.55,):
            mx, my = cx + 9 * t * math.cos(ang), cy + 9 * t * math.sin(ang)
            for side in (-1, 1):
                d.line((mx, my, mx + 3 * math.cos(ang + side * 0.9), my + 3 * math.sin(ang + side * 0.9)),
                       fill=(140, 200, 255))
    d.point((cx, cy), fill=(255, 255, 255))


def _fireball(d, b):
    cx, cy = (b[0] + b[2]) // 2 + 2, (b[1] + b[3]) // 2 - 3
    d.polygon([(cx - 13, cy - 6), (cx - 2, cy - 6), (cx - 2, cy + 6), (cx - 13, cy + 4), (cx - 6, cy)],
              fill=(200, 60, 20))
    d.ellipse((cx - 7, cy - 7, cx + 7, cy + 7), fill=(230, 80, 20))
    d.ellipse((cx - 5, cy - 5, cx + 5, cy + 5), fill=(255, 160, 40))
    d.ellipse((cx - 2, cy - 3, cx + 3, cy + 2), fill=(255, 240, 160))


def _hand(d, b):
    cx, cy = (b[0] + b[2]) // 2, (b[1] + b[3]) // 2 - 4
    skin, edge = (240, 200, 110), (120, 80, 30)
    d.rounded_rectangle((cx - 6, cy - 1, cx + 5, cy + 9), 2, fill=skin, outline=edge)
    for i, h in enumerate((7, 9, 8, 6)):
        x = cx - 6 + i * 3
        d.rectangle((x, cy - h, x + 2, cy), fill=skin, outline=edge)
    d.polygon([(cx + 5, cy + 4), (cx + 10, cy - 1), (cx + 11, cy + 1), (cx + 6, cy + 8)], fill=skin, outline=edge)
    d.ellipse((cx - 2, cy + 2, cx + 2, cy + 6), fill=(180, 40, 160))


def _mist(d, b):
    cx, cy = (b[0] + b[2]) // 2, (b[1] + b[3]) // 2 - 5
    for dx, dy, r in ((-9, 2, 5), (-3, -2, 6), (4, 0, 6), (10, 3, 5), (0, 4, 6)):
        d.ellipse((cx + dx - r, cy + dy - r, cx + dx + r, cy + dy + r), fill=(110, 60, 140))
    d.ellipse((cx - 4, cy - 4, cx + 4, cy + 3), fill=(230, 225, 215))
    d.rectangle((cx - 2, cy + 3, cx + 2, cy + 5), fill=(230, 225, 215))
    d.point((cx - 2, cy - 1), fill=(0, 0, 0))
    d.point((cx + 2, cy - 1), fill=(0, 0, 0))
    d.rectangle((cx - 2, cy - 1, cx - 1, cy), fill=(0, 0, 0))
    d.rectangle((cx + 1, cy - 1, cx + 2, cy), fill=(0, 0, 0))


def _lightning(d, b):
    cx, cy = (b[0] + b[2]) // 2, (b[1] + b[3]) // 2 - 4
    bolt = [(cx + 2, cy - 11), (cx - 5, cy + 1), (cx, cy + 1), (cx - 3, cy + 11), (cx + 6, cy - 3), (cx + 1, cy - 3),
            (cx + 5, cy - 11)]
    d.polygon([(x + 1, y + 1) for x, y in bolt], fill=(30, 30, 80))
    d.polygon(bolt, fill=(220, 235, 255))
    d.line((cx + 2, cy - 10, cx - 4, cy + 1), fill=(255, 255, 255))


def _vortex(d, b):
    cx, cy = (b[0] + b[2]) // 2, (b[1] + b[3]) // 2
    pts = []
    for i in range(40):
        a = i * 0.45
        r = 0.2 * i
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a) * 0.9))
    d.line(pts, fill=(120, 220, 210))


def _fog(d, b):
    cx, cy = (b[0] + b[2]) // 2, (b[1] + b[3]) // 2 - 5
    for dx, dy, r in ((-12, 3, 5), (-6, -2, 7), (3, -1, 7), (11, 2, 6), (-2, 4, 6)):
        d.ellipse((cx + dx - r, cy + dy - r, cx + dx + r, cy + dy + r), fill=(90, 150, 50))
    for dx, dy, r in ((-7, -3, 3), (4, -2, 3)):
        d.ellipse((cx + dx - r, cy + dy - r, cx + dx + r, cy + dy + r), fill=(160, 220, 90))
    for x in (-9, -1, 8):
        d.line((cx + x, cy + 7, cx + x, cy + 10), fill=(120, 200, 60))


def _guardian(d, b):
    """A stone golem standing guard behind a great shield."""
    cx, cy = (b[0] + b[2]) // 2, (b[1] + b[3]) // 2
    stone, dark, light = (150, 150, 160), (50, 50, 60), (205, 205, 215)
    d.ellipse((cx - 4, cy - 14, cx + 4, cy - 6), fill=stone, outline=dark)
    d.point((cx - 2, cy - 10), fill=(120, 220, 255))
    d.point((cx + 2, cy - 10), fill=(120, 220, 255))
    d.polygon([(cx - 13, cy - 6), (cx + 13, cy - 6), (cx + 10, cy + 6), (cx - 10, cy + 6)], fill=stone, outline=dark)
    d.rectangle((cx - 15, cy - 6, cx - 11, cy + 8), fill=stone, outline=dark)
    d.rectangle((cx + 11, cy - 6, cx + 15, cy + 8), fill=stone, outline=dark)
    d.rectangle((cx - 8, cy + 6, cx - 2, cy + 14), fill=stone, outline=dark)
    d.rectangle((cx + 2, cy + 6, cx + 8, cy + 14), fill=stone, outline=dark)
    shield = [(cx - 7, cy - 3), (cx + 7, cy - 3), (cx + 7, cy + 5), (cx, cy + 11), (cx - 7, cy + 5)]
    d.polygon(shield, fill=(70, 90, 150), outline=light)
    d.line((cx, cy - 2, cx, cy + 9), fill=(250, 210, 80))
    d.line((cx - 6, cy + 1, cx + 6, cy + 1), fill=(250, 210, 80))


SPELLS = [  # symbol and name, in the order of the spell chooser's entries 0..9
    (_spark, "Spark"), (_heal, "Heal"), (_freeze, "Freeze"), (_fireball, "Fireball"), (_hand, "Hand of Fate"),
    (_mist, "Mist of Doom"), (_lightning, "Lightning"), (_vortex, "Vortex"), (_fog, "Caustic Fog"),
    (_guardian, "Guardian"),
]


def _label_lines(name, width):
    """The name on one line in the body face if it fits, else in the small capitals, else on two lines."""
    if pixfont.text_width(name) <= width:
        return [(name, pixfont.BODY)]
    if pixfont.text_width(name, pixfont.TINY) <= width:
        return [(name, pixfont.TINY)]
    words = name.split(" ")
    if len(words) == 1:
        return []  # no room inside: the name goes beside the tablet
    return [(" ".join(words[:-1]), pixfont.BODY), (words[-1], pixfont.BODY)]


def _label_height(lines):
    return sum(8 if font is pixfont.BODY else 6 for _, font in lines)


def _label(img, cx, top, lines):
    for text, font in lines:
        pixfont.draw_centred(img, cx, top + (1 if font is pixfont.TINY else 0), text, GOLD, shadow=(10, 6, 8),
                             font=font)
        top += 8 if font is pixfont.BODY else 6


def _place_symbol(img, symbol, area):
    """Draws a symbol on its own canvas and sets it, shrunk if need be, in the middle of the area."""
    canvas = Image.new("RGBA", (48, 40), (0, 0, 0, 0))
    symbol(ImageDraw.Draw(canvas), (0, 0, 48, 46))
    canvas = canvas.crop(canvas.getbbox())
    x1, y1, x2, y2 = area
    w, h = x2 - x1 + 1, y2 - y1 + 1
    scale = min(1.0, w / canvas.width, h / canvas.height)
    if scale < 1.0:
        canvas = canvas.resize((max(1, round(canvas.width * scale)), max(1, round(canvas.height * scale))),
                               Image.LANCZOS)
    img.paste(canvas, (x1 + (w - canvas.width) // 2, y1 + (h - canvas.height) // 2), canvas)


def spells():
    img = panel_backdrop(seed=52)
    pixfont.draw_shadowed(img, 42, 4, "Choose a spell", GOLD)
    for (symbol, name), (_, rect_w) in zip(SPELLS, SPELL_HOTSPOTS):
        x1, y1, x2, y2 = panel_native(rect_w)
        box = (max(x1, 1), max(y1, 1), min(x2, 174), min(y2, 118))
        _tablet(img, box, seed=x1 + y1)
        w, h = box[2] - box[0] + 1, box[3] - box[1] + 1
        if w > 3 * h:  # a long, low tablet: the symbol on the left, the name beside it
            split = box[0] + 2 + int(h * 1.8)
            _place_symbol(img, symbol, (box[0] + 2, box[1] + 2, split, box[3] - 2))
            lines = _label_lines(name, box[2] - split - 4)
            _label(img, (split + box[2]) // 2, (box[1] + box[3] - _label_height(lines)) // 2 + 1, lines)
            continue
        lines = _label_lines(name, w - 2)
        if not lines:
            _place_symbol(img, symbol, (box[0] + 2, box[1] + 2, box[2] - 2, box[3] - 2))
            width = pixfont.text_width(name)
            _label(img, box[0] - 3 - width // 2, (box[1] + box[3]) // 2 - 3, [(name, pixfont.BODY)])
            continue
        label_top = box[3] - _label_height(lines)
        _place_symbol(img, symbol, (box[0] + 2, box[1] + 2, box[2] - 2, label_top - 1))
        _label(img, (box[0] + box[2] + 1) // 2, label_top, lines)
    return img


def money():
    img = panel_backdrop(seed=54)
    pixfont.draw_shadowed(img, 8, 5, "The party's purse", GOLD)
    d = ImageDraw.Draw(img)
    # A chest overflowing with coins.
    chest = (56, 34, 120, 80)
    d.rectangle((chest[0] + 2, chest[1] + 2, chest[2] + 2, chest[3] + 2), fill=(16, 10, 8))
    d.rectangle(chest, fill=(120, 70, 36), outline=(40, 22, 12))
    d.rectangle((chest[0], 50, chest[2], 54), fill=(190, 150, 70), outline=(70, 50, 20))
    for x in (60, 86, 112):
        d.rectangle((x, chest[1], x + 4, chest[3]), fill=(170, 130, 60))
    d.rectangle((84, 52, 92, 62), fill=(230, 200, 100), outline=(70, 50, 20))
    d.point((88, 57), fill=(20, 10, 10))
    d.chord((52, 18, 124, 44), 180, 360, fill=(110, 64, 32), outline=(40, 22, 12))
    for i in range(26):
        x = 60 + (i * 37) % 58
        y = 22 + (i * 13) % 14
        d.ellipse((x, y, x + 5, y + 3), fill=(250, 210, 80), outline=(150, 100, 30))
    for x, y in ((40, 74), (46, 78), (128, 76), (134, 72), (124, 80)):
        d.ellipse((x, y, x + 5, y + 3), fill=(250, 210, 80), outline=(150, 100, 30))
    gem(img, 70, 26, 2, (200, 40, 60))
    gem(img, 104, 28, 2, (60, 160, 220))
    # The bar track: the program paints it, so its inside stays the plain panel colour.
    inset(img, (1, 103, 175, 117), RECESS_LIGHT, RECESS_DARK)
    plain(img, (2, 104, 174, 116))
    for i in range(11):
        x = 2 + round(i * 174 / 10)
        d.line((x, 99, x, 101), fill=GOLD if i % 5 == 0 else (150, 110, 80))
    pixfont.draw_text(img, 3, 90, "0", GOLD)
    pixfont.draw_text(img, 173 - pixfont.text_width("32767"), 90, "32767", GOLD)
    pixfont.draw_centred(img, 88, 90, "drag to set", (200, 160, 120))
    return img


def characters():
    """CHARACTERS, 192 x 120, shown stretched to 352 x 240: nine portraits with their names."""
    img = panel_backdrop(192, 120, seed=56)
    target = (224, 0, 352, 240)
    for k, (_, rect_w) in enumerate(COMPANION_HOTSPOTS, start=1):
        x1, y1, x2, y2 = to_native(rect_w, target, (192, 120))
        cx = round((x1 + x2) / 2)
        top = round(y1)
        # A window pixel of this picture is narrower than it is tall: the face is resized to stay square.
        face = portraits.portrait(k).resize((26, 24), Image.LANCZOS)
        box = (cx - 14, top, cx + 13, top + 25)
        d = ImageDraw.Draw(img)
        d.rectangle((box[0] + 1, box[1] + 1, box[2] + 1, box[3] + 1), fill=(12, 8, 6))
        rect(img, box, (20, 12, 10))
        bevel(img, box, GOLD, (90, 50, 20))
        img.paste(face, (cx - 13, top + 1))
        name = portraits.NAMES[k - 1]
        pixfont.draw_centred(img, cx, top + 27, name, GOLD, shadow=(10, 6, 4), font=pixfont.TINY)
    return img
