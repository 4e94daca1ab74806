"""The nine companion portraits (31 x 32) and the poison and web overlays that lie over them."""

from PIL import Image, ImageDraw

from paint import fill_noise, mix, new_rgba, shade

W, H = 31, 32
OUTLINE = (24, 14, 10)


def _backdrop(color, seed):
    img = Image.new("RGB", (W, H))
    fill_noise(img, (0, 0, W - 1, H - 1), color, seed, 0.3, (6, 3))
    px = img.load()
    for y in range(H):
        for x in range(W):
            d = ((x - 15) ** 2 + (y - 12) ** 2) ** 0.5
            px[x, y] = shade(px[x, y], max(0.45, 1.1 - d / 30))
    return img


def _eyes(d, y, lx, rx, white=(235, 230, 220), iris=(60, 40, 30), slit=False):
    for x in (lx, rx):
        d.point((x, y), fill=white)
        d.point((x + 1, y), fill=iris)
        if slit:
            d.point((x, y), fill=iris)
            d.point((x + 1, y), fill=(10, 10, 10))
    d.line((lx - 1, y - 2, lx + 1, y - 2), fill=(60, 36, 24))
    d.line((rx, y - 2, rx + 2, y - 2), fill=(60, 36, 24))


def _human(skin, hair, cloth, seed, back=(40, 36, 60), female=False, beard=None, bald=False, helmet=False,
           hair_long=False, circlet=None, grey=False):
    img = _backdrop(back, seed)
    d = ImageDraw.Draw(img)
    # Shoulders and clothing.
    d.polygon([(2, 31), (5, 24), (11, 22), (19, 22), (25, 24), (28, 31)], fill=cloth, outline=OUTLINE)
    d.line((9, 23, 15, 28), fill=shade(cloth, 0.6))
    d.line((21, 23, 15, 28), fill=shade(cloth, 0.6))
    d.line((6, 26, 8, 31), fill=shade(cloth, 1.3))
    # Neck.
    d.rectangle((12, 19, 18, 23), fill=shade(skin, 0.8))
    if hair_long:
        mane = [(6, 8), (9, 3), (15, 1), (21, 3), (24, 8), (25, 24), (20, 26), (20, 14), (10, 14), (10, 26), (5, 24)]
        d.polygon(mane, fill=hair, outline=shade(hair, 0.5))
    # Face.
    face = (9, 5, 21, 21) if not female else (10, 5, 20, 21)
    d.ellipse(face, fill=skin, outline=shade(skin, 0.55))
    d.line((face[0] + 1, 12, face[0] + 1, 16), fill=shade(skin, 0.8))
    d.line((face[2] - 1, 12, face[2] - 1, 17), fill=shade(skin, 0.7))
    _eyes(d, 12, 12, 16, iris=(40, 90, 150) if female else (70, 45, 30))
    d.line((15, 13, 15, 15), fill=shade(skin, 0.75))  # nose
    d.point((16, 16), fill=shade(skin, 0.65))
    mouth = (200, 80, 80) if female else shade(skin, 0.55)
    d.line((13, 18, 17, 18), fill=mouth)
    d.point((11, 15), fill=mix(skin, (230, 120, 110), 0.3))
    d.point((19, 15), fill=mix(skin, (230, 120, 110), 0.3))
    if not bald and not helmet:
        if female:
            d.chord((9, 3, 21, 13), 180, 360, fill=hair, outline=shade(hair, 0.5))
            d.line((11, 8, 14, 6), fill=shade(hair, 1.3))
        else:
            d.chord((8, 3, 22, 14), 180, 360, fill=hair, outline=shade(hair, 0.5))
            d.rectangle((9, 7, 10, 11), fill=hair)
            d.rectangle((20, 7, 21, 11), fill=hair)
            d.line((12, 5, 17, 4), fill=shade(hair, 1.35))
    if bald:
        d.point((12, 6), fill=mix(skin, (255, 255, 255), 0.4))
        d.rectangle((9, 9, 9, 12), fill=hair)
        d.rectangle((21, 9, 21, 12), fill=hair)
    if helmet:
        steel = (150, 152, 160)
        d.chord((8, 2, 22, 16), 180, 360, fill=steel, outline=(50, 50, 58))
        d.rectangle((8, 9, 22, 10), fill=shade(steel, 0.75))
        d.line((15, 9, 15, 15), fill=shade(steel, 0.8))
        d.line((11, 4, 13, 3), fill=(220, 220, 230))
    if beard:
        d.polygon([(10, 16), (12, 19), (15, 22), (18, 19), (20, 16), (20, 19), (15, 24), (10, 19)], fill=beard)
        d.line((12, 17, 18, 17), fill=beard)
        d.line((13, 18, 17, 18), fill=(120, 60, 50))
    if grey:
        d.line((10, 9, 11, 8), fill=(210, 210, 210))
    if circlet:
        d.line((10, 7, 20, 7), fill=circlet)
        d.point((15, 7), fill=(120, 220, 255))
    return img


def michael():
    return _human((222, 170, 130), (110, 64, 30), (150, 40, 36), 1, back=(50, 40, 70))


def timothy():
    img = _human((226, 180, 140), (220, 190, 90), (50, 110, 60), 2, back=(60, 50, 36))
    d = ImageDraw.Draw(img)
    d.line((12, 17, 14, 16), fill=(200, 160, 70))  # moustache
    d.line((16, 16, 18, 17), fill=(200, 160, 70))
    d.line((11, 26, 19, 26), fill=(190, 160, 60))  # cloak clasp chain
    return img


def baccata():
    img = _backdrop((40, 56, 40), 3)
    d = ImageDraw.Draw(img)
    hide = (120, 118, 96)
    dark = shade(hide, 0.55)
    # Four arms: the upper pair raised beside the head, the lower pair at the sides.
    d.polygon([(0, 12), (3, 4), (6, 2), (8, 8), (6, 18), (2, 20)], fill=shade(hide, 0.85), outline=dark)
    d.polygon([(30, 12), (27, 4), (24, 2), (22, 8), (24, 18), (28, 20)], fill=shade(hide, 0.85), outline=dark)
    d.ellipse((3, 0, 8, 4), fill=shade(hide, 0.7), outline=dark)
    d.ellipse((22, 0, 27, 4), fill=shade(hide, 0.7), outline=dark)
    # Massive torso and the lower arms.
    d.polygon([(0, 31), (1, 22), (6, 17), (24, 17), (29, 22), (30, 31)], fill=hide, outline=dark)
    d.line((3, 24, 3, 31), fill=dark)
    d.line((27, 24, 27, 31), fill=dark)
    d.line((6, 23, 24, 23), fill=(90, 60, 36))  # harness
    d.line((8, 22, 12, 31), fill=(90, 60, 36))
    # Small head sunk between the shoulders, heavy brow, tusks.
    d.ellipse((9, 5, 21, 19), fill=shade(hide, 1.05), outline=dark)
    d.line((10, 10, 20, 10), fill=dark)
    d.point((12, 11), fill=(250, 200, 40))
    d.point((18, 11), fill=(250, 200, 40))
    d.rectangle((14, 12, 16, 14), fill=shade(hide, 0.8))
    d.line((12, 16, 18, 16), fill=(40, 20, 20))
    d.line((12, 17, 12, 14), fill=(240, 235, 210))
    d.line((18, 17, 18, 14), fill=(240, 235, 210))
    d.line((13, 6, 17, 6), fill=shade(hide, 1.3))
    return img


def lora():
    img = _human((238, 196, 170), (190, 60, 30), (50, 70, 160), 4, back=(36, 50, 70), female=True, hair_long=True)
    d = ImageDraw.Draw(img)
    d.point((9, 16), fill=(250, 210, 60))  # earrings
    d.point((21, 16), fill=(250, 210, 60))
    d.line((11, 24, 19, 24), fill=(230, 230, 240))  # neckline lace
    return img


def conrad():
    return _human((200, 150, 110), (40, 30, 24), (90, 90, 100), 5, back=(60, 36, 30), beard=(50, 36, 28), helmet=True)


def paulson():
    img = _human((215, 165, 130), (200, 200, 200), (110, 80, 50), 6, back=(40, 52, 48), beard=(215, 215, 215),
                 bald=True)
    d = ImageDraw.Draw(img)
    d.line((11, 10, 13, 10), fill=(235, 235, 235))  # bushy brows
    d.line((16, 10, 18, 10), fill=(235, 235, 235))
    d.line((14, 22, 16, 22), fill=(240, 200, 60))  # amulet
    return img


def dawn():
    img = _human((240, 210, 190), (240, 230, 190), (110, 50, 130), 7, back=(30, 30, 56), female=True,
                 hair_long=True, circlet=(250, 210, 60))
    d = ImageDraw.Draw(img)
    d.line((9, 24, 12, 31), fill=(230, 200, 90))  # robe trim
    d.line((21, 24, 18, 31), fill=(230, 200, 90))
    return img


def kieran():
    img = _backdrop((56, 40, 30), 8)
    d = ImageDraw.Draw(img)
    fur = (214, 140, 60)
    dark = (96, 52, 20)
    d.polygon([(3, 31), (6, 24), (12, 21), (18, 21), (24, 24), (27, 31)], fill=(70, 90, 60), outline=OUTLINE)
    d.line((7, 26, 23, 26), fill=(150, 120, 70))
    # Ears.
    d.polygon([(7, 9), (8, 1), (13, 6)], fill=fur, outline=dark)
    d.polygon([(23, 9), (22, 1), (17, 6)], fill=fur, outline=dark)
    d.point((9, 5), fill=(230, 160, 150))
    d.point((21, 5), fill=(230, 160, 150))
    # Head with a pale muzzle.
    d.ellipse((7, 4, 23, 21), fill=fur, outline=dark)
    d.ellipse((11, 13, 19, 21), fill=(245, 225, 190))
    d.line((10, 7, 12, 9), fill=dark)  # stripes
    d.line((20, 7, 18, 9), fill=dark)
    d.line((15, 5, 15, 8), fill=dark)
    # Cat eyes, nose, whiskers.
    for x in (11, 17):
        d.rectangle((x, 11, x + 2, 12), fill=(200, 230, 60))
        d.point((x + 1, 11), fill=(10, 10, 10))
        d.point((x + 1, 12), fill=(10, 10, 10))
    d.polygon([(14, 15), (16, 15), (15, 16)], fill=(200, 90, 100))
    d.line((15, 17, 15, 18), fill=dark)
    d.line((14, 19, 16, 19), fill=dark)
    d.line((4, 15, 11, 16), fill=(250, 250, 240))
    d.line((4, 18, 11, 17), fill=(250, 250, 240))
    d.line((19, 16, 26, 15), fill=(250, 250, 240))
    d.line((19, 17, 26, 18), fill=(250, 250, 240))
    return img


def akshel():
    img = _backdrop((50, 30, 50), 9)
    d = ImageDraw.Draw(img)
    scale = (84, 140, 70)
    dark = (30, 60, 30)
    d.polygon([(2, 31), (5, 24), (11, 22), (19, 22), (25, 24), (28, 31)], fill=(120, 30, 40), outline=OUTLINE)
    d.line((8, 24, 10, 31), fill=(220, 180, 60))
    # Crest of spines.
    for i, x in enumerate(range(10, 21, 2)):
        d.line((x, 4, x - 1, 1 + (i % 2)), fill=(200, 70, 40))
    # Long head with a snout reaching forward.
    d.ellipse((9, 3, 21, 20), fill=scale, outline=dark)
    d.polygon([(11, 13), (19, 13), (20, 20), (15, 23), (10, 20)], fill=shade(scale, 1.1), outline=dark)
    d.line((12, 20, 18, 20), fill=(40, 20, 20))
    d.point((13, 16), fill=dark)
    d.point((17, 16), fill=dark)
    for x in (11, 17):
        d.rectangle((x, 9, x + 2, 10), fill=(250, 210, 30))
        d.line((x + 1, 9, x + 1, 10), fill=(0, 0, 0))
    d.line((10, 8, 13, 8), fill=dark)
    d.line((17, 8, 20, 8), fill=dark)
    px = img.load()
    for y in range(4, 20):
        for x in range(10, 21):
            if px[x, y] == scale and (x + 2 * y) % 5 == 0:
                px[x, y] = shade(scale, 0.8)
    return img


PORTRAITS = [michael, timothy, baccata, lora, conrad, paulson, dawn, kieran, akshel]
NAMES = ["Michael", "Timothy", "Baccata", "Lora", "Conrad", "Paulson", "Dawn", "Kieran", "Ak'shel"]


def portrait(n):
    """Portrait of character id n (1..9)."""
    return PORTRAITS[n - 1]()


def poison_overlay():
    """A sickly green veil with drips: the face stays visible through it."""
    img = new_rgba(W, H)
    px = img.load()
    for y in range(H):
        for x in range(W):
            a = 70 + int(40 * ((x * 7 + y * 3) % 11) / 11)
            px[x, y] = (60, 200, 40, a)
    d = ImageDraw.Draw(img)
    for x, top, length in ((3, 0, 6), (8, 0, 3), (14, 0, 5), (22, 0, 4), (27, 0, 7)):
        d.line((x, top, x, top + length), fill=(110, 240, 60, 200))
        d.point((x, top + length + 1), fill=(150, 255, 90, 220))
    for x, y in ((5, 27), (24, 25), (12, 29), (27, 29)):
        d.ellipse((x - 1, y - 1, x + 1, y + 1), outline=(150, 255, 100, 210))
    return img


def web_overlay():
    """A spider's web across the portrait: threads only, the face shows between them."""
    img = new_rgba(W, H)
    d = ImageDraw.Draw(img)
    thread = (235, 235, 240, 210)
    cx, cy = 4, 3
    spokes = [(30, 4), (30, 14), (28, 26), (18, 31), (6, 31), (0, 20)]
    for sx, sy in spokes:
        d.line((cx, cy, sx, sy), fill=thread)
    for r in (5, 10, 16, 23):
        pts = []
        for sx, sy in spokes:
            dx, dy = sx - cx, sy - cy
            length = (dx * dx + dy * dy) ** 0.5
            pts.append((cx + dx * r / length, cy + dy * r / length))
        for a, b in zip(pts, pts[1:]):
            mid = ((a[0] + b[0]) / 2 - 1, (a[1] + b[1]) / 2 - 1)
            d.line([a, mid, b], fill=(220, 220, 230, 170))
    d.line((0, 0, 8, 6), fill=thread)
    d.line((30, 31, 24, 24), fill=(220, 220, 230, 150))
    d.line((24, 24, 30, 20), fill=(220, 220, 230, 150))
    return img
