/*
 * Names an item slot's hotspot from its ODL reference for the help catalogue.
 */
#include "screens/board_values.h"

#include "save/odl.h"

namespace tevrin {

std::string slotItemName(const Sav& sav, OdlRef ref) {
    if (ref == 0) return "ADD ITEM";
    // A reference past the table becomes a negative number, e.g. ref 5 gives "ITEM #-4", which
    // itemText turns back into address 5.
    if (ref > kOdlEntryCount) return "ITEM #-" + std::to_string(ref - 1);
    return "ITEM #" + std::to_string(odlItemCode(sav, ref));
}

} // namespace tevrin
