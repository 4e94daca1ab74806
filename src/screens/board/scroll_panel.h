#pragma once
// The magic scroll: its seven spell positions, the selected spell and the
// spell chooser that fills an empty position.

#include "ui/hotspot.h"

#include <span>

namespace tevrin {

struct App;

void drawScrollPanel(App& app);
std::span<const Hotspot> scrollHotspots(); // scroll, spells, spell chooser

} // namespace tevrin
