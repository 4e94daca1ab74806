#pragma once
// What differs between two save records, field by field, in the player's
// words: "Conrad: health 34 → 120", "Compass: added", "Backpack 3: Salve →
// (empty)", "Purse: 40 → 32767". The texts are UTF-8 (names are converted from
// the save's code page).

#include "gamedata/item_catalogue.h"
#include "save/exe_patcher.h"
#include "save/save_record.h"

#include <string>
#include <vector>

namespace tevrin {

enum class ChangeGroup { Member, Party, Location, Spells, Backpack, SpecialItems, Purse, ObjectList, Cheats };

struct RecordChange {
    ChangeGroup group;
    std::string field;  // the record member and position: "chrHPcur[0]", "backpackItems[2]", "ODL[17]", "money"
    std::string before; // the old value in words: "34", "Salve", "(empty)"
    std::string after;
    std::string text; // the whole line: "Conrad: health 34 → 120"
};

// In the order of the record: party members, then the party's fields, the
// backpack, special items, purse, and last the object-list entries. A party
// member's lines are headed by its name in `before` (so a rename reads
// "Conrad: name Conrad → Zoë"). A slot whose item changed is named also when
// the new item took the old one's entry. An object-list entry is named by its
// number (1..398); slots and scroll positions are counted from 1 in the texts.
std::vector<RecordChange> recordChanges(const Sav& before, const Sav& after, SaveEdition edition,
                                        const ItemCatalogue& catalogue);

// The two cheats of MAIN.EXE: "Invincible party: off → on".
std::vector<RecordChange> cheatChanges(const ExeOptions& before, const ExeOptions& after);

} // namespace tevrin
