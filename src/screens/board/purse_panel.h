#pragma once
// The purse: the figure under the special items and the panel whose bar
// sets the party's money from 0 to 32767.

#include "ui/hotspot.h"

#include <span>

namespace tevrin {

struct App;

void drawPurseFigure(App& app);
std::span<const Hotspot> purseHotspots(); // purse toggle and bar

} // namespace tevrin
