#include "save/odl.h"

#include <algorithm>

namespace tevrin {

ResolvedRef resolveRef(const Sav& sav, OdlRef ref) {
    if (ref == 0) return {RefKind::Empty, 0};
    if (ref > kOdlEntryCount) return {RefKind::IllegalAddress, 0};
    const ItemCode code = odlItemCode(sav, ref);
    return {code > kLastCatalogueCode ? RefKind::IllegalObject : RefKind::Item, code};
}

ItemCode odlItemCode(const Sav& sav, OdlRef ref) {
    const OdlEntry& entry = sav.ODL[ref - 1];
    return static_cast<ItemCode>(entry[1] | entry[2] << 8);
}

bool isFreeEntry(const OdlEntry& entry) {
    return entry == kFreeEntry;
}

std::optional<OdlRef> odlAllocate(Sav& sav, ItemCode code) {
    const auto free = std::find_if(sav.ODL.begin(), sav.ODL.end(), isFreeEntry);
    if (free == sav.ODL.end()) return std::nullopt;
    *free = {0xFF, static_cast<std::uint8_t>(code & 0xFF), static_cast<std::uint8_t>(code >> 8), 0x00, 0x00};
    return static_cast<OdlRef>(free - sav.ODL.begin() + 1);
}

void odlRelease(Sav& sav, OdlRef ref) {
    sav.ODL[ref - 1] = kFreeEntry;
}

} // namespace tevrin
