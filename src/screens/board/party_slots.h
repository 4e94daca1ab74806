#pragma once
// The three party slots of the board: an empty slot offers a companion, an
// occupied one opens its health, magic or inventory panel (a second click on
// the same panel closes it).

#include "ui/hotspot.h"

#include <span>

namespace tevrin {

struct App;

std::span<const Hotspot> partySlotHotspots(); // add, health, magic, inventory of slots 0..2

} // namespace tevrin
