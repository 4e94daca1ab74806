"""A 20 x 20 icon canvas: shapes filled with a three-shade ramp lit from the top left, and a dark outline."""

from PIL import Image, ImageDraw

SIZE = 20
OUTLINE = (22, 14, 10, 255)


class Icon:
    def __init__(self):
        self.px = [[None] * SIZE for _ in range(SIZE)]
        self.outline = OUTLINE

    def shape(self, ramp, paint, shaded=True):
        """Paints a mask with paint(draw) and fills it: light where it faces up or left, dark down or right."""
        mask = Image.new("L", (SIZE, SIZE), 0)
        paint(ImageDraw.Draw(mask))
        m = mask.load()
        cells = {(x, y) for y in range(SIZE) for x in range(SIZE) if m[x, y] > 127}
        light, mid, dark = ramp
        for x, y in cells:
            if not shaded:
                self.px[y][x] = mid
                continue
            lit = ((x - 1, y) not in cells) + ((x, y - 1) not in cells)
            shadow = ((x + 1, y) not in cells) + ((x, y + 1) not in cells)
            self.px[y][x] = light if lit > shadow else dark if shadow > lit else mid
        return self

    def poly(self, ramp, points, shaded=True):
        return self.shape(ramp, lambda d: d.polygon(points, fill=255), shaded)

    def line(self, ramp, points, width=1, shaded=True):
        return self.shape(ramp, lambda d: d.line(points, fill=255, width=width), shaded)

    def ellipse(self, ramp, box, shaded=True):
        return self.shape(ramp, lambda d: d.ellipse(box, fill=255), shaded)

    def ring(self, ramp, box, width=1, shaded=True):
        return self.shape(ramp, lambda d: d.ellipse(box, outline=255, width=width), shaded)

    def arc(self, ramp, box, start, end, width=1, shaded=True):
        return self.shape(ramp, lambda d: d.arc(box, start, end, fill=255, width=width), shaded)

    def rect(self, ramp, box, shaded=True):
        return self.shape(ramp, lambda d: d.rectangle(box, fill=255), shaded)

    def dots(self, colour, points):
        for x, y in points:
            if 0 <= x < SIZE and 0 <= y < SIZE:
                self.px[y][x] = colour
        return self

    def pattern(self, x0, y0, rows, colours):
        """Raw pixels: each character of rows other than '.' is looked up in colours."""
        for dy, row in enumerate(rows):
            for dx, ch in enumerate(row):
                if ch != ".":
                    self.dots(colours[ch], [(x0 + dx, y0 + dy)])
        return self

    def bar(self, ramp, start, end, width, shaded=True):
        """A straight bar of the given width between two points (centre line)."""
        return self.poly(ramp, bar_points(start, end, width), shaded)

    def clear(self, points):
        for x, y in points:
            self.px[y][x] = None
        return self

    def image(self):
        """The finished icon: every empty pixel next to a painted one becomes the outline."""
        outline = self.outline
        img = Image.new("RGBA", (SIZE, SIZE), (0, 0, 0, 0))
        out = img.load()
        for y in range(SIZE):
            for x in range(SIZE):
                c = self.px[y][x]
                if c is not None:
                    out[x, y] = tuple(c[:3]) + (255,)
                elif outline and any(0 <= x + dx < SIZE and 0 <= y + dy < SIZE and self.px[y + dy][x + dx] is not None
                                     for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1))):
                    out[x, y] = outline
        return img


def bar_points(start, end, width):
    (x0, y0), (x1, y1) = start, end
    length = max(1e-6, ((x1 - x0) ** 2 + (y1 - y0) ** 2) ** 0.5)
    nx, ny = -(y1 - y0) / length * width / 2, (x1 - x0) / length * width / 2
    return [(x0 + nx, y0 + ny), (x1 + nx, y1 + ny), (x1 - nx, y1 - ny), (x0 - nx, y0 - ny)]
