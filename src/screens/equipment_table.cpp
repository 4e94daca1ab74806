/*
 * Finds the equipment target under a point on an inventory picture, skipping targets that picture
 * lacks.
 */
#include "screens/equipment_table.h"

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
    return false;
}

} // namespace

std::optional<EquipmentTarget> equipmentTargetAt(int inventoryPicture, int x, int y) {
    // Only picture 6 moves targets, each by its own yShift; e.g. y1 100 with yShift 12 tests from
    // 112.
    const int k = inventoryPicture == 6 ? 1 : 0;
    for (const EquipmentTarget& target : kEquipmentTargets) {
        if (!hasSlot(target.presence, inventoryPicture)) continue;
        const int y1 = target.y1 + k * target.yShift;
        const int y2 = target.y2 + k * target.yShift;
        // Bounds are inclusive, and the first matching target in table order wins.
        if (x >= target.x1 && x <= target.x2 && y >= y1 && y <= y2) return target;
    }
    return std::nullopt;
}

} // namespace tevrin
