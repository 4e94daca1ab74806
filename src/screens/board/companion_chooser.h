#pragma once
// The companion chooser: one of the nine game characters joins an empty
// party slot. Only status, name, body type, character and voice are set; a
// slot that held a removed character keeps its health, skills and equipment.

#include "ui/hotspot.h"

#include <span>

namespace tevrin {

struct App;

std::span<const Hotspot> companionHotspots(); // the companion chooser

} // namespace tevrin
