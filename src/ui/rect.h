#pragma once
// A rectangle of window pixels, inclusive on all four sides.

namespace tevrin {

struct Rect {
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;
    constexpr bool contains(int x, int y) const { return x >= x1 && y >= y1 && x <= x2 && y <= y2; }
    constexpr int width() const { return x2 - x1 + 1; }
    constexpr int height() const { return y2 - y1 + 1; }
};

} // namespace tevrin
