/*
 * Names an item for the help line, from an ODL reference or a catalogue code, with the caller's
 * name for reference 0 or code 0.
 */
#include "screens/common/slot_names.h"

#include "save/odl.h"

namespace tevrin {

std::string itemSlotName(const Sav& sav, OdlRef ref, std::string_view emptyName) {
    if (ref == 0) return std::string(emptyName);
    // A reference past the ODL's entries is shown as a minus sign and ref - 1, without reading the
    // save.
    if (ref > kOdlEntryCount) return "ITEM #-" + std::to_string(ref - 1);
    return "ITEM #" + std::to_string(odlItemCode(sav, ref));
}

std::string itemCodeName(ItemCode code, std::string_view emptyName) {
    return code == 0 ? std::string(emptyName) : "ITEM #" + std::to_string(code);
}

} // namespace tevrin
