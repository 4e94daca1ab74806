"""Title screen WELC, the logo TEVRIN, the credit logo KESTRAL and the window icon AICO."""

import math

from PIL import Image, ImageDraw, ImageFont

import pixfont
from paint import BEVEL_FACE, GOLD, bevel, fill_stone, gem, hash01, mix, new, shade

DEJAVU = "/usr/share/fonts/truetype/dejavu/"


def _font(name, size):
    return ImageFont.truetype(DEJAVU + name, size)


def _title(img, xy, text, size, anchor="mm"):
    """Gold capitals with a dark outline and a drop shadow, lit from the top."""
    font = _font("DejaVuSerif-Bold.ttf", size)
    x, y = xy
    layer = Image.new("L", img.size, 0)
    ImageDraw.Draw(layer).text((x, y), text, font=font, fill=255, anchor=anchor)
    d = ImageDraw.Draw(img)
    d.text((x + 2, y + 2), text, font=font, fill=(10, 5, 4), anchor=anchor, stroke_width=1, stroke_fill=(10, 5, 4))
    d.text((x, y), text, font=font, fill=(60, 24, 10), anchor=anchor, stroke_width=1, stroke_fill=(60, 24, 10))
    top, bottom = layer.getbbox()[1], layer.getbbox()[3]
    px, lp = img.load(), layer.load()
    for yy in range(top, bottom):
        t = (yy - top) / max(1, bottom - top - 1)
        color = mix((255, 244, 190), (200, 120, 40), t) if t < 0.55 else mix((240, 170, 70), (150, 80, 30), t)
        for xx in range(img.size[0]):
            a = lp[xx, yy]
            if a:
                px[xx, yy] = mix(px[xx, yy], color, a / 255)


def _sword(d, x1, y1, x2, y2):
    d.line((x1, y1, x2, y2), fill=(40, 40, 48), width=4)
    d.line((x1, y1, x2, y2), fill=(200, 205, 215), width=2)
    mx, my = x1 + (x2 - x1) * 0.8, y1 + (y2 - y1) * 0.8
    nx, ny = -(y2 - y1), (x2 - x1)
    n = math.hypot(nx, ny)
    nx, ny = nx / n * 7, ny / n * 7
    d.line((mx - nx, my - ny, mx + nx, my + ny), fill=GOLD, width=3)
    d.line((mx, my, x2 + (x2 - x1) * 0.08, y2 + (y2 - y1) * 0.08), fill=(110, 60, 30), width=3)


def tevrin_logo():
    """TEVRIN: the program's logo in the board's panel area (176 x 120, JPEG)."""
    img = new(176, 120)
    fill_stone(img, (0, 0, 175, 119), seed=77, base=(70, 58, 52), block_w=22, block_h=12)
    px = img.load()
    for y in range(120):
        for x in range(176):
            d = math.hypot((x - 88) / 88, (y - 56) / 60)
            px[x, y] = shade(px[x, y], max(0.35, 1.15 - d * 0.8))
    d = ImageDraw.Draw(img)
    # Crossed swords behind the shield, hilts up.
    _sword(d, 104, 56, 36, 14)
    _sword(d, 72, 56, 140, 14)
    # Shield behind the title.
    d.polygon([(70, 20), (106, 20), (106, 48), (88, 62), (70, 48)], fill=(120, 24, 24), outline=(40, 10, 8))
    d.polygon([(72, 22), (104, 22), (104, 47), (88, 59), (72, 47)], outline=GOLD)
    gem(img, 88, 34, 4, (60, 140, 230))
    _title(img, (88, 76), "TEVRIN", 30)
    pixfont.draw_centred(img, 88, 94, "Lands of Lore trainer", GOLD, shadow=(10, 6, 4))
    # The program writes its version under this line.
    bevel(img, (0, 0, 175, 119), (160, 130, 110), (20, 14, 12))
    return img


def _sky(img):
    px = img.load()
    w, h = img.size
    for y in range(h):
        for x in range(w):
            t = y / 150
            px[x, y] = mix((10, 8, 30), (90, 40, 60), min(1, t))
    for i in range(140):
        x = int(hash01(i, 1, 90) * w)
        y = int(hash01(i, 2, 90) * 110)
        b = 120 + int(hash01(i, 3, 90) * 135)
        px[x, y] = (b, b, min(255, b + 20))


def _mountains(img, base_y, amp, color, seed, step):
    d = ImageDraw.Draw(img)
    pts = [(0, 200)]
    for x in range(0, 321, step):
        y = base_y - amp * (0.5 + 0.5 * math.sin(x * 0.03 + seed)) - 10 * hash01(x, 0, int(seed * 10))
        pts.append((x, y))
    pts.append((320, 200))
    d.polygon(pts, fill=color)


def _castle(img):
    d = ImageDraw.Draw(img)
    stone = (30, 22, 30)
    d.rectangle((236, 96, 300, 150), fill=stone)
    for x, top, w in ((230, 70, 14), (262, 56, 16), (294, 76, 14)):
        d.rectangle((x, top, x + w, 150), fill=stone)
        for bx in range(x, x + w, 4):
            d.rectangle((bx, top - 3, bx + 1, top), fill=stone)
        d.polygon([(x - 1, top - 3), (x + w // 2, top - 16), (x + w + 1, top - 3)], fill=(50, 20, 30))
    for x, y in ((236, 80), (268, 64), (268, 80), (298, 86), (250, 110), (284, 112)):
        d.rectangle((x, y, x + 1, y + 2), fill=(255, 200, 90))


def welcome():
    img = new(320, 200)
    _sky(img)
    _moon(img, 52, 52, 12)
    _mountains(img, 120, 40, (40, 26, 44), 1.0, 8)
    _castle(img)
    _mountains(img, 150, 20, (26, 18, 24), 2.5, 6)
    # Ground where the menu panel stands: plain dark stone.
    fill_stone(img, (0, 150, 319, 199), seed=19, base=(56, 44, 40), block_w=18, block_h=10)
    px = img.load()
    for y in range(150, 200):
        for x in range(320):
            px[x, y] = shade(px[x, y], 0.55 + 0.25 * (199 - y) / 50)
    for x in (70, 250):
        _torch(img, x, 160)
    # A dark plate under the edition label that the program writes at the bottom right.
    d = ImageDraw.Draw(img)
    d.rectangle((272, 190, 319, 199), fill=(16, 11, 9))
    d.line((272, 190, 319, 190), fill=(8, 5, 4))
    d.line((272, 190, 272, 199), fill=(8, 5, 4))
    # Title above the chooser panel's place.
    _title(img, (160, 15), "TEVRIN", 24)
    pixfont.draw_centred(img, 160, 30, "The Ultimate Lands of Lore 1 Trainer", GOLD, shadow=(10, 6, 4))
    for x in (60, 260):
        gem(img, x, 15, 3, (200, 40, 40))
    return img


def _moon(img, cx, cy, r):
    """A crescent: the lit disc minus a shifted one, so the sky shows through the dark part."""
    px = img.load()
    for y in range(cy - r, cy + r + 1):
        for x in range(cx - r, cx + r + 1):
            if (x - cx) ** 2 + (y - cy) ** 2 <= r * r and (x - cx - 6) ** 2 + (y - cy + 2) ** 2 > r * r:
                px[x, y] = mix((250, 240, 210), (200, 190, 160), (x - cx + r) / (2 * r))


def _torch(img, x, y):
    """A torch in an iron bracket with a glow on the wall around it."""
    px = img.load()
    for yy in range(y - 22, y + 14):
        for xx in range(x - 18, x + 19):
            dist = math.hypot(xx - x, (yy - y + 8) * 1.2)
            if dist < 18 and 0 <= yy < 200:
                px[xx, yy] = mix(px[xx, yy], (255, 150, 60), 0.35 * (1 - dist / 18))
    d = ImageDraw.Draw(img)
    d.rectangle((x - 1, y - 6, x + 1, y + 8), fill=(80, 50, 30))
    d.line((x - 3, y - 4, x + 3, y - 4), fill=(60, 60, 66))
    d.line((x - 3, y + 2, x + 3, y + 2), fill=(60, 60, 66))
    d.polygon([(x - 3, y - 7), (x, y - 17), (x + 3, y - 7)], fill=(240, 120, 30))
    d.polygon([(x - 1, y - 7), (x, y - 13), (x + 1, y - 7)], fill=(255, 230, 120))


def kestral():
    """KESTRAL: our own 100 x 15 credit logo, drawn on the About page's panel face (GIF)."""
    img = new(100, 15, BEVEL_FACE)
    d = ImageDraw.Draw(img)
    # A kestrel hovering: wings spread, tail fanned.
    d.polygon([(1, 5), (6, 7), (8, 6), (10, 7), (15, 5), (11, 9), (9, 9), (8, 13), (7, 9), (5, 9)],
              fill=(90, 40, 20), outline=(40, 16, 10))
    d.point((8, 6), fill=GOLD)
    pixfont.draw_shadowed(img, 19, 4, "KESTRAL", GOLD, shadow=(121, 52, 48))
    pixfont.draw_text(img, 62, 6, "WORKS", (255, 240, 200), pixfont.TINY)
    d.line((19, 12, 84, 12), fill=(121, 52, 48))
    return img


def app_icon(size=96):
    """AICO: a red shield with a gold T, 96 x 96 with transparent corners; the
    same drawing at another size for the desktop's icon themes."""
    k = size / 96

    def at(points):
        return [(x * k, y * k) for x, y in points]

    img = Image.new("RGBA", (size, size), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    shield = [(10, 8), (86, 8), (86, 50), (48, 90), (10, 50)]
    d.polygon(at([(x + 3, y + 3) for x, y in shield]), fill=(0, 0, 0, 120))
    d.polygon(at(shield), fill=(60, 14, 12, 255))
    inner = [(14, 12), (82, 12), (82, 49), (48, 85), (14, 49)]
    d.polygon(at(inner), fill=(170, 36, 32, 255))
    d.polygon(at([(14, 12), (48, 12), (48, 85), (14, 49)]), fill=(190, 48, 40, 255))
    d.line(at(inner + [inner[0]]), fill=GOLD + (255,), width=round(3 * k))
    font = _font("DejaVuSerif-Bold.ttf", round(56 * k))
    d.text((50 * k, 48 * k), "T", font=font, fill=(40, 10, 8, 255), anchor="mm")
    d.text((48 * k, 46 * k), "T", font=font, fill=GOLD + (255,), anchor="mm", stroke_width=max(1, round(k)),
           stroke_fill=(120, 60, 20, 255))
    return img
