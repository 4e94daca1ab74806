#pragma once
// The nine-slot window on the 48-slot backpack, its paging buttons and the
// clicks on its slots.

#include "ui/hotspot.h"

#include <span>

namespace tevrin {

struct App;

void drawBackpackStrip(App& app);
std::span<const Hotspot> backpackHotspots(); // paging and the strip

} // namespace tevrin
