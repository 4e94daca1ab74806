#pragma once
// The Object Description List: every item of the game is one entry, and the
// equipment and backpack slots hold references to entries.

#include "save/save_record.h"

#include <optional>

namespace tevrin {

inline constexpr ItemCode kLastCatalogueCode = 282;
inline constexpr OdlEntry kFreeEntry = {0x00, 0x00, 0x00, 0x00, 0x80};

enum class RefKind { Empty, IllegalAddress, Item, IllegalObject };

struct ResolvedRef {
    RefKind kind;
    ItemCode code; // the entry's code for Item and IllegalObject, else 0
};

ResolvedRef resolveRef(const Sav& sav, OdlRef ref);

// For ref in 1..398.
ItemCode odlItemCode(const Sav& sav, OdlRef ref);

bool isFreeEntry(const OdlEntry& entry);

// Takes the first free entry that no equipment or backpack slot points at for
// a new item (FF, code low, code high, 00, 00); nullopt when there is none,
// in which case nothing changes. A slot about to take the new item must be
// emptied first, or its own old entry is not reused.
std::optional<OdlRef> odlAllocate(Sav& sav, ItemCode code);

// For ref in 1..398: writes the free marker over the entry.
void odlRelease(Sav& sav, OdlRef ref);

} // namespace tevrin
