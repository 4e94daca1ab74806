#pragma once
// Where a character's equipment can be dropped on the inventory panel. The
// slots and their places depend on the character's inventory picture: picture
// 6 has two swords and two shields and no rings, its other slots moved by k;
// picture 5 has no sandals.

#include "save/save_record.h"
#include "ui/hotspot.h"

#include <array>
#include <optional>
#include <string_view>

namespace tevrin {

enum class Presence { All, PictureSixOnly, NotPictureFive, NotPictureSix };

struct EquipmentTarget {
    std::string_view name; // hotspot name, shown when the slot is empty
    PerSlot<OdlRef> Sav::*member;
    Presence presence;
    int x1, x2;
    int y1, y2; // for k = 0
    int yShift; // added k times to y1 and y2
    int iconX6; // where the panel draws the item's icon on picture 6...
    int iconY6;
    int iconX; // ...and on the others
    int iconY;
};

// In the order the targets are tested. The panel draws the equipment from the
// same table.
inline constexpr std::array<EquipmentTarget, 11> kEquipmentTargets = {{
    {"HELMET", &Sav::chrHelmet, Presence::All, 231, 272, 16, 55, -6, 236, 4, 236, 10},
    {"NECKLACE", &Sav::chrNecklace, Presence::All, 382, 423, 14, 58, -6, 386, 4, 386, 10},
    {"ARMOR", &Sav::chrArmor, Presence::All, 231, 272, 65, 107, 42, 236, 100, 236, 58},
    {"BRACERS", &Sav::chrBracer, Presence::All, 382, 423, 64, 104, 42, 386, 100, 386, 58},
    {"SWORD", &Sav::chrSword, Presence::All, 231, 272, 111, 153, -54, 236, 52, 236, 106},
    {"SHIELD", &Sav::chrShield, Presence::All, 383, 423, 111, 153, -54, 386, 52, 386, 106},
    {"SWORD2", &Sav::chrSword2, Presence::PictureSixOnly, 231, 272, 155, 193, 0, 236, 148, 0, 0},
    {"SHIELD2", &Sav::chrShield2, Presence::PictureSixOnly, 383, 423, 155, 193, 0, 386, 148, 0, 0},
    {"SANDALS", &Sav::chrSandals, Presence::NotPictureFive, 231, 272, 195, 234, 8, 236, 196, 236, 188},
    {"RIGHT RING", &Sav::chrRightRing, Presence::NotPictureSix, 251, 275, 164, 184, 0, 0, 0, 246, 146},
    {"LEFT RING", &Sav::chrLeftRing, Presence::NotPictureSix, 381, 405, 163, 184, 0, 0, 0, 376, 146},
}};

// Every member of the record is a target.
constexpr bool everyMemberIsATarget() {
    for (const EquipmentMember& equipment : kEquipmentMembers) {
        bool found = false;
        for (const EquipmentTarget& target : kEquipmentTargets) found = found || target.member == equipment.member;
        if (!found) return false;
    }
    return true;
}
static_assert(everyMemberIsATarget());

// The target's rectangle for a character with this inventory picture; none
// when such a character does not have the slot.
std::optional<Rect> equipmentRect(const EquipmentTarget& target, int inventoryPicture);

} // namespace tevrin
