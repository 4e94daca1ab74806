#pragma once
// The map screen (the party's place and facing on the current map) and its
// help panel. Entered from the board's "MAP" (enterMapScreen) or from the
// board's map list; left for the board by "CLOSE MAP" or "MOVE CAMP".

#include "ui/rect.h"

#include <string_view>

namespace tevrin {

struct App;

// The map has no help line: its messages ("Undone: Conrad: health 120 → 34")
// show in a panel over the foot of the map surface for a moment.
inline constexpr Rect kMapNotePanel{14, 344, 453, 393};
inline constexpr int kMapNoteMs = 2500;

// Draws the arrow in its current colour, presents, and moves the colour on by
// the time passed since the last step.
void stepArrow(App& app);

void runMapPass(App& app);
void runMapHelpPass(App& app);
} // namespace tevrin
