#pragma once
// The inventory panel of a party member: the equipment picture of the
// character, name, state icons, the three skill bars, rename and remove.

#include "ui/hotspot.h"

#include <span>

namespace tevrin {

struct App;

std::span<const Hotspot> inventoryHotspots(); // inventory panel without the equipment slots

} // namespace tevrin
