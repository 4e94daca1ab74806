/*
 * Reads the item code out of object-list entries, sorts slot references, and hands out and frees
 * entries. Bytes 1 and 2 of an entry hold the code, low byte first. resolveRef calls 0 empty,
 * anything above the list's size an illegal address, and a code above the catalogue an illegal
 * object. odlAllocate scans entries from the first, passing over any that a backpack or equipment
 * slot still references.
 */
#include "save/odl.h"

#include <bitset>

namespace tevrin {

ResolvedRef resolveRef(const Sav& sav, OdlRef ref) {
    if (ref == 0) return {RefKind::Empty, 0};
    if (ref > kOdlEntryCount) return {RefKind::IllegalAddress, 0};
    const ItemCode code = odlItemCode(sav, ref);
    return {code > kLastCatalogueCode ? RefKind::IllegalObject : RefKind::Item, code};
}

ItemCode odlItemCode(const Sav& sav, OdlRef ref) {
    const OdlEntry& entry = sav.ODL[ref - 1];
    // 0x1A, 0x01 give 282, the last catalogue code; 0x1B, 0x01 give 283, which resolveRef reports
    // as IllegalObject.
    return static_cast<ItemCode>(entry[1] | entry[2] << 8);
}

bool isFreeEntry(const OdlEntry& entry) {
    return entry == kFreeEntry;
}

std::optional<OdlRef> odlAllocate(Sav& sav, ItemCode code) {
    // A free entry that a slot still points at is not taken: the new item would show in that slot too.
    std::bitset<kOdlEntryCount + 1> referenced;
    auto mark = [&referenced](OdlRef ref) {
        // References past the list are dropped; 0 sets bit 0, which the scan never tests since
        // refs start at 1.
        if (ref <= kOdlEntryCount) referenced.set(ref);
    };
    for (const OdlRef ref : sav.backpackItems) mark(ref);
    for (const EquipmentMember& equipment : kEquipmentMembers)
        for (const OdlRef ref : sav.*equipment.member) mark(ref);
    for (std::size_t i = 0; i < sav.ODL.size(); ++i) {
        const auto ref = static_cast<OdlRef>(i + 1);
        if (!isFreeEntry(sav.ODL[i]) || referenced.test(ref)) continue;
        sav.ODL[i] = {0xFF, static_cast<std::uint8_t>(code & 0xFF), static_cast<std::uint8_t>(code >> 8), 0x00, 0x00};
        return ref;
    }
    return std::nullopt;
}

void odlRelease(Sav& sav, OdlRef ref) {
    sav.ODL[ref - 1] = kFreeEntry;
}

} // namespace tevrin
