#pragma once
// The health and magic panels of a party member: two bars each (current and
// maximum) with their numbers, and the executable cheat that goes with them.

#include "ui/hotspot.h"

#include <span>

namespace tevrin {

struct App;

std::span<const Hotspot> pointsPanelHotspots(); // health and magic panels

// Opening the panels of a party slot (after closePanel).
void openHealthPanel(App& app, int slot);
void openMagicPanel(App& app, int slot);

} // namespace tevrin
