#pragma once
// A rectangle of window pixels, inclusive on all four sides.

#include <string_view>

namespace tevrin {

struct Rect {
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;
    constexpr bool contains(int x, int y) const { return x >= x1 && y >= y1 && x <= x2 && y <= y2; }
    constexpr int width() const { return x2 - x1 + 1; }
    constexpr int height() const { return y2 - y1 + 1; }
    constexpr int centreX() const { return (x1 + x2) / 2; }
    constexpr int centreY() const { return (y1 + y2) / 2; }
};

// A place of a screen under its name: the name of the hotspot on it, by which the tests, the
// end-to-end scripts and the art tools find it (tools/places.py reads these definitions, each
// written on one line as NAME{"TEXT", {x1, y1, x2, y2}}).
struct NamedRect {
    std::string_view name;
    Rect rect;
};

} // namespace tevrin
