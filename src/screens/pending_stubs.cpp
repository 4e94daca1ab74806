// Temporary: stand-ins for screen operations that are still being built, so
// that every part links meanwhile. Whoever implements one deletes its stub.
#include "screens/screen_hooks.h"

namespace tevrin {

CarryResult carryAndDrop(App&, OdlRef&) { return CarryResult::Unchanged; }
void setPointerToHand(App&) {}
void drawItemPicture(App&, ItemCode, int, int) {}
bool runSpareSlotAndWellHotspots(App&) { return false; }
bool runEquipmentHotspots(App&) { return false; }
bool runItemPickerHotspots(App&) { return false; }
void drawSpareSlots(App&) {}
void buildItemList(App&) {}
void openItemPicker(App&, bool) {}

} // namespace tevrin
