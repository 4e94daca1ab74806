#include "screens/items/carry.h"

#include "save/odl.h"
#include "screens/common/navigation.h"

namespace tevrin {

namespace {

// What a slot puts in hand: its entry's code, or nothing for an empty slot,
// an illegal address or an illegal object (the click only removes those).
ItemCode handFromEntry(const Sav& sav, OdlRef ref) {
    const ResolvedRef resolved = resolveRef(sav, ref);
    return resolved.kind == RefKind::Item ? resolved.code : 0;
}

} // namespace

CarryResult carryItem(Sav& sav, OdlRef& slot, ItemCode& inHand) {
    const OdlRef old = slot;
    if (old == 0 && inHand == 0) return CarryResult::Unchanged;

    if (inHand == 0) { // pick up
        inHand = handFromEntry(sav, old);
        slot = 0;
        if (old <= kOdlEntryCount) odlRelease(sav, old); // an illegal address touches no entry
        return CarryResult::Changed;
    }

    // Put down, or exchange: the item in hand always gets a fresh entry, and
    // the old entry is released first, so the list holds exactly the items the
    // party has and an exchange never needs one entry more: only a put-down on
    // an empty slot or an illegal address can find the list full, and then
    // nothing has changed. The old item is read first: a slot that points at a
    // free entry would otherwise hand back the very item just put down there.
    // The slot is emptied before the new entry is chosen: its old entry is then free and no slot's.
    const ItemCode previous = handFromEntry(sav, old);
    const Sav unchanged = sav;
    if (old != 0 && old <= kOdlEntryCount) odlRelease(sav, old);
    slot = 0;
    const auto fresh = odlAllocate(sav, inHand);
    if (!fresh) {
        sav = unchanged; // puts back the released entry and the slot, which lies in the record
        slot = old;
        return CarryResult::OdlFull;
    }
    slot = *fresh;
    inHand = previous;
    return CarryResult::Changed;
}

} // namespace tevrin
