"""Everything around the map surface: stone background, frames, name plate, compass, legend, buttons."""

import math

import pixelfont
from tiles import shade

PANEL = (65, 44, 36)
GOLD = (247, 207, 121)
BEVEL_DARK, BEVEL_MID, BEVEL_LIGHT = (121, 52, 48), (166, 89, 77), (207, 125, 101)
INK = (20, 12, 10)


def stone_background(img, rng):
    """Dark reddish-brown stone blocks over the whole picture."""
    px = img.load()
    for y in range(img.height):
        for x in range(img.width):
            row = y // 10
            joint = y % 10 == 9 or (x + (row % 2) * 11) % 22 == 21
            f = 0.55 if joint else 0.82 + 0.22 * rng.random()
            if not joint and (y % 10 == 0 or (x + (row % 2) * 11) % 22 == 0):
                f = 1.12
            px[x, y] = shade(PANEL, f)


def bevel(img, x0, y0, x1, y1, light=BEVEL_LIGHT, dark=BEVEL_DARK, width=1):
    """A raised edge around the inclusive rectangle: light top-left, dark bottom-right."""
    px = img.load()
    for k in range(width):
        for x in range(x0 + k, x1 - k + 1):
            px[x, y0 + k] = light
            px[x, y1 - k] = dark
        for y in range(y0 + k, y1 - k + 1):
            px[x0 + k, y] = light
            px[x1 - k, y] = dark


def outline(img, x0, y0, x1, y1, colour=INK):
    bevel(img, x0, y0, x1, y1, colour, colour)


def fill(img, x0, y0, x1, y1, colour, rng=None, jitter=0.0):
    px = img.load()
    for y in range(y0, y1 + 1):
        for x in range(x0, x1 + 1):
            f = 1.0 + ((rng.random() - 0.5) * jitter if rng else 0.0)
            px[x, y] = shade(colour, f)


def surface_frame(img):
    """A carved frame around the surface (5,7)-(228,198); the bottom edge is the picture's last rows."""
    outline(img, 2, 4, 231, 199)
    bevel(img, 3, 5, 230, 199, BEVEL_LIGHT, BEVEL_DARK)
    bevel(img, 4, 6, 229, 199, BEVEL_DARK, BEVEL_LIGHT)


def name_plate(img, rng, name):
    x0, y0, x1, y1 = 237, 8, 314, 35
    fill(img, x0, y0, x1, y1, (52, 32, 26), rng, 0.12)
    outline(img, x0 - 1, y0 - 1, x1 + 1, y1 + 1)
    bevel(img, x0, y0, x1, y1, BEVEL_LIGHT, BEVEL_DARK)
    bevel(img, x0 + 2, y0 + 2, x1 - 2, y1 - 2, BEVEL_DARK, BEVEL_MID)
    lines = pixelfont.wrap(name, x1 - x0 - 8)
    top = (y0 + y1) // 2 - (len(lines) * pixelfont.LINE_HEIGHT - 3) // 2
    for i, line in enumerate(lines):
        w = pixelfont.text_width(line)
        pixelfont.draw_text(img, (x0 + x1 + 1) // 2 - w // 2, top + i * pixelfont.LINE_HEIGHT, line, GOLD, INK)


def compass(img, cx, cy, radius):
    px = img.load()
    ring_out, ring_in = (150, 108, 60), (96, 64, 36)
    for y in range(cy - radius - 1, cy + radius + 2):
        for x in range(cx - radius - 1, cx + radius + 2):
            d = math.hypot(x - cx, y - cy)
            if d <= radius + 0.5:
                px[x, y] = (70, 48, 36) if d < radius - 2.5 else (ring_out if d > radius - 1.2 else ring_in)
            elif d <= radius + 1.5:
                px[x, y] = INK
    # the four points of the rose, the north one red
    for (dx, dy), colour in (((0, -1), (223, 48, 44)), ((1, 0), GOLD), ((0, 1), GOLD), ((-1, 0), GOLD)):
        length = radius - 5
        for t in range(length):
            half = max(0, (length - t) // 4)
            for s in range(-half, half + 1):
                x = cx + dx * t + (-dy) * s
                y = cy + dy * t + dx * s
                side_lit = (s < 0) if dy else (s > 0)
                px[x, y] = colour if side_lit or s == 0 else shade(colour, 0.6)
    px[cx, cy] = INK
    for letter, (dx, dy) in (("N", (0, -1)), ("E", (1, 0)), ("S", (0, 1)), ("W", (-1, 0))):
        w = pixelfont.text_width(letter)
        lx = cx + dx * (radius + 7) - w // 2
        ly = cy + dy * (radius + 7) - 3
        pixelfont.draw_text(img, lx, ly, letter, GOLD, INK)


def legend(img, entries, draw_swatch, y0):
    """Rows of a cell swatch and its label; entries are (kind, label)."""
    for i, (kind, label) in enumerate(entries):
        y = y0 + i * 11
        draw_swatch(kind, 243, y)
        outline(img, 242, y - 1, 250, y + 6)
        pixelfont.draw_text(img, 255, y - 1, label, (226, 196, 150), INK)


def button_plate(img, rng, x0, y0, x1, y1):
    """An empty plate lit from below its top edge; the program writes the caption across that edge, so the
    edge stays soft and carries no bright line for the letters to cross."""
    face = (92, 40, 34)
    fill(img, x0, y0, x1, y1, face, rng, 0.10)
    px = img.load()
    for x in range(x0, x1 + 1):
        px[x, y0] = shade(face, 0.75)
        px[x, y1] = INK
        px[x, y1 - 1] = BEVEL_DARK
    for y in range(y0, y1 + 1):
        px[x0, y] = INK
        px[x1, y] = INK
        px[x0 + 1, y] = BEVEL_MID
        px[x1 - 1, y] = BEVEL_DARK
    for x in range(x0 + 2, x1 - 1):  # a gleam along the lower half where no caption lies
        px[x, y1 - 2] = shade(BEVEL_MID, 0.9)
