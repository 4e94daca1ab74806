/*
 * Decides which equipment slots an inventory picture has and where their drop rectangles lie.
 */
#include "screens/common/equipment_table.h"

namespace tevrin {

namespace {

bool hasSlot(Presence presence, int picture) {
    switch (presence) {
    case Presence::All:
        return true;
    case Presence::PictureSixOnly:
        return picture == 6;
    case Presence::NotPictureFive:
        return picture != 5;
    case Presence::NotPictureSix:
        return picture != 6;
    }
    // Reached only for a Presence value outside the four cases.
    return false;
}

} // namespace

// Picture 6 shifts each present slot by its yShift; e.g. ARMOR, 65..107 elsewhere, becomes
// 107..149 there.
std::optional<Rect> equipmentRect(const EquipmentTarget& target, int inventoryPicture) {
    if (!hasSlot(target.presence, inventoryPicture)) return std::nullopt;
    const int shift = inventoryPicture == 6 ? target.yShift : 0;
    return Rect{target.x1, target.y1 + shift, target.x2, target.y2 + shift};
}

} // namespace tevrin
