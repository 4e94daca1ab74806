#pragma once
// Compass, atlas and lantern: each a bit of specialItems (the compass bit
// differs between the editions), shown or crossed out at the board's right.

#include "ui/hotspot.h"

#include <span>

namespace tevrin {

struct App;

void drawSpecialItems(App& app);
std::span<const Hotspot> specialItemHotspots(); // compass, atlas, lantern

} // namespace tevrin
