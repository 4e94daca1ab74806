#pragma once
// The party board's pass: its whole hotspot chain in test order, the first
// match acting; over no hotspot the help line is cleared.

#include "ui/hotspot.h"

#include <span>

namespace tevrin {

struct App;

// One pass of the board (screen 3).
void runBoardPass(App& app);
std::span<const Hotspot> saveAndMapHotspots(); // "SAVE", "MAP", "OTHER SAVE"

} // namespace tevrin
