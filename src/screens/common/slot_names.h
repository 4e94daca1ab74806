#pragma once
// Help-line names of item slots.

#include "save/save_record.h"

#include <string>
#include <string_view>

namespace tevrin {

// "ITEM #code" for an entry (an illegal object gives its code above 282),
// "ITEM #-(r-1)" for an illegal address r, `emptyName` for reference 0.
std::string itemSlotName(const Sav& sav, OdlRef ref, std::string_view emptyName);

// "ITEM #code" for a code, `emptyName` for 0.
std::string itemCodeName(ItemCode code, std::string_view emptyName);

} // namespace tevrin
