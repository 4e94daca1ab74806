#pragma once
// The board's panel area beside the party and above the help line, where every
// panel picture (352 x 240) is drawn.

#include "screens/common/board_state.h"
#include "ui/app.h"
#include "ui/canvas.h"
#include "ui/rect.h"

#include <string_view>

namespace tevrin {

inline constexpr Rect kPanelArea{224, 0, 575, 239};

// The panel picture stretched over the panel area.
inline void drawPanelPicture(Canvas& canvas, std::string_view name) {
    canvas.drawImage(name, kPanelArea);
}

// Hotspot condition: the panel area shows the given panel.
template <PanelState State>
bool whilePanel(const App& app, int) {
    return app.board->panel == State;
}

} // namespace tevrin
