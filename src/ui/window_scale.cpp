/*
 * Picks the window's whole-number scale from the display's usable area, capping any requested
 * scale at what fits.
 */
#include "ui/window_scale.h"

#include "ui/canvas.h"

#include <algorithm>

namespace tevrin {

int windowScale(int requested, DisplayArea usable) {
    // For a 1920 x 1040 area: (1920 - 32) / 640 = 2 and (1040 - 80) / 400 = 2, so scale 2 fits.
    const int across = (usable.width - kFrameRoomWidth) / Canvas::kWidth;
    const int down = (usable.height - kFrameRoomHeight) / Canvas::kHeight;
    const int fitting = std::max(1, std::min(across, down));
    return requested > 0 ? std::min(requested, fitting) : fitting;
}

} // namespace tevrin
