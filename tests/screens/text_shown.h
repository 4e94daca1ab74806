#pragma once
// The words a screen shows, checked by their pixels: the last presented frame
// against the same words drawn on a plain face.

#include "ui/colour.h"
#include "ui/fonts.h"
#include "ui/prompts.h"
#include "ui/rect.h"
#include "ui/scripted_platform.h"

#include <functional>
#include <string_view>

namespace tevrin {

class Canvas;

// Whether the frame, inside `area`, is exactly what `draw` draws there on a
// canvas filled with `face` -- and `draw` drew something inside `area`.
bool frameShows(const ScriptedPlatform& platform, Rgb face, const Rect& area, const std::function<void(Canvas&)>& draw);

// The same for text with its shadow (drawShadowText), top-left at (x, y).
bool frameShowsText(const ScriptedPlatform& platform, Rgb face, Font font, std::string_view text, int x, int y,
                    TextColour colour);

// The same for text centred on cx (drawCentredShadowText).
bool frameShowsCentred(const ScriptedPlatform& platform, Rgb face, Font font, std::string_view text, int cx, int y,
                       TextColour colour);

} // namespace tevrin
