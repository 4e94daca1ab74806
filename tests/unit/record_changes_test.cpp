/*
 * Checks recordChanges, which compares a Sav before and after an edit and lists each change as
 * player-facing text with the field it touched, and cheatChanges, which does the same for cheat
 * switches. Each case starts from smallParty, applies one edit, and compares the texts and fields
 * in order. It then runs the comparison backwards to check that the before and after values swap.
 */
#include "save/odl.h"
#include "save/record_changes.h"

#include <functional>

#include <gtest/gtest.h>

using namespace tevrin;

namespace {

constexpr ItemCode kSalve = 216;
constexpr ItemCode kAloe = 217;

// Conrad in slot 0 with 34 health; a Salve in backpack slot 3 (entry 2) and
// in Conrad's helmet slot (entry 1); the rest of the list free.
Sav smallParty() {
    Sav sav;
    sav.chrStatus[0] = 1;
    sav.chrName[0] = "Conrad";
    sav.chrCharacter[0] = 5;
    sav.chrHPcur[0] = 34;
    sav.chrName[1] = "Dawn";
    sav.ODL.fill(kFreeEntry);
    // Both entries hold the Salve code, low byte first in bytes 1 and 2. Their first and fourth
    // bytes differ, and the change texts print all five bytes in hex.
    sav.ODL[0] = {0xFF, kSalve & 0xFF, kSalve >> 8, 0, 0};
    sav.ODL[1] = {0x03, kSalve & 0xFF, kSalve >> 8, 2, 0};
    // Slots hold item-list references, not codes: the helmet points at entry 1 and backpack index
    // 2 points at entry 2.
    sav.chrHelmet[0] = 1;
    sav.backpackItems[2] = 2;
    sav.magSpells.fill(kNoSpell);
    sav.money = 40;
    sav.locMap = 1;
    sav.specialItems = 2;
    return sav;
}

struct Case {
    const char* what;
    std::function<void(Sav&)> edit;
    SaveEdition edition;
    std::vector<std::string> texts;
    std::vector<std::string> fields;
};

TEST(RecordChanges, EachEditIsNamedInThePlayersWords) {
    // Texts count slots from 1 (Backpack 3, Party member #3, Scroll 7). Field names keep the array
    // index, except ODL, which uses the reference, so entry 2 at sav.ODL[1] is "ODL[2]".
    const std::vector<Case> cases = {
        {"nothing", [](Sav&) {}, SaveEdition::Disk, {}, {}},
        {"health",
         [](Sav& s) { s.chrHPcur[0] = 120; },
         SaveEdition::Disk,
         {"Conrad: health 34 → 120"},
         {"chrHPcur[0]"}},
        {"purse", [](Sav& s) { s.money = 32767; }, SaveEdition::Disk, {"Purse: 40 → 32767"}, {"money"}},
        {"compass on a disk save",
         [](Sav& s) { s.specialItems |= 32; },
         SaveEdition::Disk,
         {"Compass: added"},
         {"specialItems"}},
        {"the same bit on a CD save is the scroll",
         [](Sav& s) { s.specialItems |= 32; },
         SaveEdition::CD,
         {"Magic scroll: added"},
         {"specialItems"}},
        {"item taken out of the backpack",
         [](Sav& s) {
             odlRelease(s, 2);
             s.backpackItems[2] = 0;
         },
         SaveEdition::Disk,
         {"Backpack 3: Salve → (empty)", "Item-list entry 2: Salve (03 D8 00 02 00) → (free)"},
         {"backpackItems[2]", "ODL[2]"}},
        {"new item in an equipment slot of the second member",
         [](Sav& s) { s.chrLeftRing[1] = *odlAllocate(s, kAloe); },
         SaveEdition::Disk,
         {"Dawn: left ring (empty) → Aloe", "Item-list entry 3: (free) → Aloe (FF D9 00 00 00)"},
         {"chrLeftRing[1]", "ODL[3]"}},
        {"renamed and poisoned; the old name leads",
         [](Sav& s) {
             s.chrName[0] = "Bob";
             // Status 1 with bit 128 added reads as "poisoned". The status change is listed before
             // the name change, and both carry the old name Conrad.
             s.chrStatus[0] |= 128;
         },
         SaveEdition::Disk,
         {"Conrad: state in party → in party, poisoned", "Conrad: name Conrad → Bob"},
         {"chrStatus[0]", "chrName[0]"}},
        {"a name for the nameless third slot",
         [](Sav& s) { s.chrName[2] = "Zo\xEB"; },
         SaveEdition::Disk,
         {"Party member #3: name (empty) → Zoë"},
         {"chrName[2]"}},
        {"another item in the entry the helmet's item freed",
         [](Sav& s) {
             odlRelease(s, 1);
             s.chrHelmet[0] = 0;
             // Entry 1 is released and then taken again as the first free entry. The outcome reads
             // as one Salve-to-Aloe replacement in both the slot and the entry, not as a removal
             // and an addition.
             s.chrHelmet[0] = *odlAllocate(s, kAloe);
         },
         SaveEdition::Disk,
         {"Conrad: helmet Salve → Aloe", "Item-list entry 1: Salve (FF D8 00 00 00) → Aloe (FF D9 00 00 00)"},
         {"chrHelmet[0]", "ODL[1]"}},
        {"another item in the entry the backpack's item freed",
         [](Sav& s) {
             odlRelease(s, 2);
             s.backpackItems[2] = 0;
             s.backpackItems[2] = *odlAllocate(s, kAloe);
         },
         SaveEdition::Disk,
         {"Backpack 3: Salve → Aloe", "Item-list entry 2: Salve (03 D8 00 02 00) → Aloe (FF D9 00 00 00)"},
         {"backpackItems[2]", "ODL[2]"}},
        {"another character in the empty third slot",
         [](Sav& s) { s.chrCharacter[2] = 9; },
         SaveEdition::Disk,
         {"Party member #3: character #0 → Ak'shel"},
         {"chrCharacter[2]"}},
        {"map, facing and a spell",
         [](Sav& s) {
             s.locMap = 22;
             s.locDirection = 3;
             s.magSpells[6] = 1;
         },
         SaveEdition::Disk,
         {"Facing: North → West", "Map: Gladstone Keep (1) → City of Yvel (22)", "Scroll 7: (empty) → Heal"},
         {"locDirection", "locMap", "magSpells[6]"}},
        {"position",
         [](Sav& s) {
             s.locX = 33;
             s.locY = 2;
         },
         SaveEdition::Disk,
         {"Position: column 0, row 0 → column 1, row 17"},
         {"locX, locY"}},
    };
    const ItemCatalogue catalogue = loadCatalogue();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Sav before = smallParty();
        Sav after = before;
        c.edit(after);
        const auto forward = recordChanges(before, after, c.edition, catalogue);
        std::vector<std::string> texts;
        std::vector<std::string> fields;
        for (const RecordChange& change : forward) {
            texts.push_back(change.text);
            fields.push_back(change.field);
        }
        EXPECT_EQ(texts, c.texts);
        EXPECT_EQ(fields, c.fields);
        // Undone, the same fields are named with the values exchanged.
        const auto back = recordChanges(after, before, c.edition, catalogue);
        // Checking the size first keeps the loop from reading past the shorter list.
        ASSERT_EQ(back.size(), forward.size());
        for (std::size_t i = 0; i < back.size(); ++i) {
            EXPECT_EQ(back[i].before, forward[i].after);
            EXPECT_EQ(back[i].after, forward[i].before);
        }
    }
}

TEST(RecordChanges, CheatsAreNamedWhenTheyChange) {
    std::vector<std::string> texts;
    for (const RecordChange& change : cheatChanges({true, false, true}, {true, true, true}))
        texts.push_back(change.text);
    // Only the second switch differs, so one line names it. Identical switches give no changes at
    // all.
    EXPECT_EQ(texts, std::vector<std::string>{"Invincible party: off → on"});
    EXPECT_TRUE(cheatChanges({true, 1, 1}, {true, 1, 1}).empty());
}

} // namespace
