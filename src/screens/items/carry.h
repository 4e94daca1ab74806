#pragma once
// Picking up, putting down and exchanging the item in hand on a slot that
// holds an ODL reference (a backpack position or an equipment member).

#include "save/save_record.h"
#include "screens/common/navigation.h"

namespace tevrin {

// Changes the slot, the hand and the ODL of `sav` by the carrying rules.
// An empty slot with nothing in hand is left alone (Unchanged); the caller
// decides what such a click means. OdlFull: nothing was changed.
CarryResult carryItem(Sav& sav, OdlRef& slot, ItemCode& inHand);

} // namespace tevrin
