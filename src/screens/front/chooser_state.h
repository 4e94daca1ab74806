#pragma once
// The save chooser's own state.

#include <cstdint>

namespace tevrin {

struct ChooserState {
    int highlighted = 0;               // row 0..5
    int offset = 0;                    // the save list entry shown on the first row
    std::uint64_t arrowRepeatAtMs = 0; // when an arrow held down moves on by another row
};

} // namespace tevrin
