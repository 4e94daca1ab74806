/*
 * Checks what a screen showed by drawing the expected result again. frameShows paints `draw` on a
 * fresh canvas filled with `face`, then compares it pixel by pixel with the last presented frame
 * inside `area`, clipped to the canvas. The text helpers measure the text to build that area and
 * draw it with the shadow-text functions.
 */
#include "text_shown.h"

#include "support/shared_pictures.h"
#include "ui/canvas.h"

#include <algorithm>

namespace tevrin {

bool frameShows(const ScriptedPlatform& platform, Rgb face, const Rect& area,
                const std::function<void(Canvas&)>& draw) {
    Canvas expected(sharedImages(), sharedFonts());
    expected.clear(face);
    draw(expected);
    bool drawn = false;
    // The area is clipped to the canvas, so a box reaching past an edge compares only the pixels
    // that exist.
    const int x2 = std::min(area.x2, Canvas::kWidth - 1);
    const int y2 = std::min(area.y2, Canvas::kHeight - 1);
    for (int y = std::max(area.y1, 0); y <= y2; ++y) {
        for (int x = std::max(area.x1, 0); x <= x2; ++x) {
            if (platform.presentedPixel(x, y) != expected.pixel(x, y)) return false;
            // `drawn` guards against an area that holds only the face colour, such as empty text
            // or an area off the canvas; otherwise any plain face would pass.
            drawn = drawn || expected.pixel(x, y) != face;
        }
    }
    return drawn;
}

namespace {

// The text's box with room for its shadow (2 pixels left and below).
Rect shadowTextBox(Font font, std::string_view text, int x, int y) {
    const Canvas measuring(sharedImages(), sharedFonts());
    const TextSize size = measuring.measure(font, text);
    // The box is widened 2 pixels left and 2 below for the shadow.
    return {x - 2, y, x + size.width, y + size.height + 2};
}

} // namespace

bool frameShowsText(const ScriptedPlatform& platform, Rgb face, Font font, std::string_view text, int x, int y,
                    TextColour colour) {
    return frameShows(platform, face, shadowTextBox(font, text, x, y),
                      [&](Canvas& canvas) { drawShadowText(canvas, font, text, x, y, colour); });
}

bool frameShowsCentred(const ScriptedPlatform& platform, Rgb face, Font font, std::string_view text, int cx, int y,
                       TextColour colour) {
    const Canvas measuring(sharedImages(), sharedFonts());
    // Works out the left x from the measured width. For example, a width of 100 centred on 320
    // gives x 270, so the compared box sits where drawCentredShadowText draws.
    const int x = cx - measuring.textWidth(font, text) / 2;
    return frameShows(platform, face, shadowTextBox(font, text, x, y),
                      [&](Canvas& canvas) { drawCentredShadowText(canvas, font, text, cx, y, colour); });
}

} // namespace tevrin
