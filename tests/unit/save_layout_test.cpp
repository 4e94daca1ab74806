/*
 * Tests the save layout directly: decodeSave reads a buffer into a Sav, encodeSave writes a whole
 * Sav over a buffer, and encodeChanges writes only the fields where an edited Sav differs from the
 * one opened. Field cases run for both editions, adding the edition's party or object-list shift
 * to each Disk offset, and check that exactly the edited field's bytes change and read back.
 * Further tests cover edition detection by markers, character ids in negative form, NULs in names,
 * and files shorter than the layout.
 */
#include "save/odl.h"
#include "save/save_layout.h"
#include "save_fixture.h"

#include <functional>
#include <optional>

#include <gtest/gtest.h>

using namespace tevrin;
using namespace fixture;

namespace {

// Parameterised by edition; the instantiation runs every TEST_P once for Disk and once for CD.
class BothEditions : public ::testing::TestWithParam<SaveEdition> {};
INSTANTIATE_TEST_SUITE_P(Save, BothEditions, ::testing::Values(SaveEdition::Disk, SaveEdition::CD));

TEST_P(BothEditions, DecodeThenEncodeWithoutEditsKeepsEveryByte) {
    const SaveBuffer original = makeSave(GetParam());
    SaveBuffer file = original;
    // Decoding and re-encoding the unedited filler save must leave every byte alone.
    encodeSave(file, decodeSave(file, GetParam()), GetParam());
    EXPECT_EQ(file, original);
}

enum class Group { Party, Odl };

// Each case names the field for the trace, edits the decoded record, and gives the field's Disk
// offset, its bytes after the edit, and the group that picks its CD shift.
struct FieldCase {
    const char* field;
    std::function<void(Sav&)> edit;
    std::size_t diskOffset;
    std::vector<std::uint8_t> expected; // the field's bytes after the edit
    Group group = Group::Party;
};

// Low byte first: le(0x1141) is {0x41, 0x11}.
std::vector<std::uint8_t> le(std::uint16_t value) {
    return {static_cast<std::uint8_t>(value & 0xFF), static_cast<std::uint8_t>(value >> 8)};
}

// One edit per field: exactly that field's bytes change, at the edition's offset.
const std::vector<FieldCase>& fieldCases() {
    // Built once and shared by both field tests. Slots lie 130 bytes apart: chrStatus slot 2 sits
    // at 65 + 2 × 130 = 325, chrName slot 1 at 67 + 130 = 197, and the last backpack word at 607 +
    // 47 × 2 = 701.
    static const std::vector<FieldCase> cases = {
        {"chrStatus slot 0", [](Sav& s) { s.chrStatus[0] = 0x1141; }, 65, le(0x1141)},
        {"chrStatus slot 2", [](Sav& s) { s.chrStatus[2] = 0x0101; }, 325, le(0x0101)},
        {"chrName slot 1",
         [](Sav& s) { s.chrName[1] = "Abcdefghij"; },
         197,
         {'A', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i', 'j', 0}},
        {"chrBodyType", [](Sav& s) { s.chrBodyType[0] = 0xB3; }, 78, {0xB3}},
        {"chrCharacter slot 2", [](Sav& s) { s.chrCharacter[2] = 9; }, 339, {9, 0}},
        {"chrVoice", [](Sav& s) { s.chrVoice[0] = 0xC3; }, 83, {0xC3}},
        {"chrHPcur", [](Sav& s) { s.chrHPcur[0] = 0xA1B2; }, 122, le(0xA1B2)},
        {"chrHPmax", [](Sav& s) { s.chrHPmax[0] = 0xA2B3; }, 124, le(0xA2B3)},
        {"chrMPcur", [](Sav& s) { s.chrMPcur[0] = 0xA3B4; }, 126, le(0xA3B4)},
        {"chrMPmax", [](Sav& s) { s.chrMPmax[1] = 0xA4B5; }, 258, le(0xA4B5)},
        {"chrSword", [](Sav& s) { s.chrSword[0] = 0xC1C2; }, 145, le(0xC1C2)},
        {"chrShield", [](Sav& s) { s.chrShield[0] = 0xC1C3; }, 147, le(0xC1C3)},
        {"chrSword2", [](Sav& s) { s.chrSword2[0] = 0xC1C4; }, 149, le(0xC1C4)},
        {"chrShield2", [](Sav& s) { s.chrShield2[0] = 0xC1C5; }, 151, le(0xC1C5)},
        {"chrHelmet", [](Sav& s) { s.chrHelmet[0] = 0xC1C6; }, 153, le(0xC1C6)},
        {"chrArmor", [](Sav& s) { s.chrArmor[0] = 0xC1C7; }, 155, le(0xC1C7)},
        {"chrNecklace", [](Sav& s) { s.chrNecklace[0] = 0xC1C8; }, 157, le(0xC1C8)},
        {"chrBracer", [](Sav& s) { s.chrBracer[0] = 0xC1C9; }, 159, le(0xC1C9)},
        {"chrSandals", [](Sav& s) { s.chrSandals[0] = 0xC1CA; }, 161, le(0xC1CA)},
        {"chrRightRing", [](Sav& s) { s.chrRightRing[0] = 0xC1CB; }, 163, le(0xC1CB)},
        {"chrLeftRing slot 2", [](Sav& s) { s.chrLeftRing[2] = 0xC1CC; }, 425, le(0xC1CC)},
        {"chrFighter", [](Sav& s) { s.chrFighter[0] = 0xD1; }, 167, {0xD1}},
        {"chrRogue", [](Sav& s) { s.chrRogue[0] = 0xD2; }, 168, {0xD2}},
        {"chrMage", [](Sav& s) { s.chrMage[0] = 0xD3; }, 169, {0xD3}},
        // A moved party: the map cell, then the fine position in the middle of the cell.
        {"locX", [](Sav& s) { s.locX = 0xE1, s.locY = 2; }, 585, {0xE1, 0x02, 0x80, 0x01, 0x80, 0x17}},
        {"locY", [](Sav& s) { s.locY = 3, s.locX = 0x22; }, 585, {0x22, 0x03, 0x80, 0x02, 0x80, 0x19}},
        {"magCurSpell", [](Sav& s) { s.magCurSpell = 0xE3; }, 594, {0xE3}},
        {"locDirection", [](Sav& s) { s.locDirection = 0xE4; }, 600, {0xE4}},
        {"chrSelected", [](Sav& s) { s.chrSelected = 0xE5; }, 604, {0xE5}},
        {"locMap", [](Sav& s) { s.locMap = 0xE6; }, 606, {0xE6}},
        {"backpackItems first", [](Sav& s) { s.backpackItems[0] = 0xF1F2; }, 607, le(0xF1F2)},
        {"backpackItems last", [](Sav& s) { s.backpackItems[47] = 0xF1F3; }, 701, le(0xF1F3)},
        {"backpackFirst", [](Sav& s) { s.backpackFirst = 0xE7; }, 703, {0xE7}},
        {"specialItems", [](Sav& s) { s.specialItems = 0xE8; }, 740, {0xE8}},
        {"money", [](Sav& s) { s.money = 0x9A9B; }, 1113, le(0x9A9B)},
        {"magSpells first", [](Sav& s) { s.magSpells[0] = 0xE9; }, 1131, {0xE9}},
        {"magSpells last", [](Sav& s) { s.magSpells[6] = 0xEA; }, 1137, {0xEA}},
        {"ODL entry 1",
         [](Sav& s) {
             // Object entries are five bytes, starting at 1169 with a stride of 16.
             s.ODL[0] = {0xFF, 0x06, 0x01, 0xAB, 0xCD};
         },
         1169,
         {0xFF, 0x06, 0x01, 0xAB, 0xCD},
         Group::Odl},
        {"ODL entry 398",
         [](Sav& s) {
             // Entry 398, index 397, lies at 1169 + 397 × 16 = 7521.
             s.ODL[397] = {0xFE, 0x07, 0x02, 0xAC, 0xCE};
         },
         7521,
         {0xFE, 0x07, 0x02, 0xAC, 0xCE},
         Group::Odl},
    };
    return cases;
}

TEST_P(BothEditions, EditingOneFieldChangesExactlyItsBytes) {
    const SaveEdition edition = GetParam();
    const SaveBuffer original = makeSave(edition);
    for (const FieldCase& c : fieldCases()) {
        SCOPED_TRACE(c.field);
        // The CD edition moves party fields by 11 and object entries by 17; Disk moves neither.
        const std::size_t at = c.diskOffset + (c.group == Group::Odl ? odlShift(edition) : partyShift(edition));
        Sav sav = decodeSave(original, edition);
        c.edit(sav);
        SaveBuffer file = original;
        encodeSave(file, sav, edition);

        ASSERT_EQ(file.size(), original.size());
        // The field holds its expected bytes, and every differing offset falls inside them.
        EXPECT_EQ(std::vector(file.begin() + at, file.begin() + at + c.expected.size()), c.expected);
        for (std::size_t offset : differingOffsets(file, original)) {
            EXPECT_GE(offset, at);
            EXPECT_LT(offset, at + c.expected.size());
        }
        // Decoding the written file gives back the edited record.
        EXPECT_TRUE(decodeSave(file, edition) == sav) << "the edited value reads back";
    }
}

TEST_P(BothEditions, WritingOnlyTheChangesKeepsTheGamesFormsAndTouchesOnlyTheEditedField) {
    const SaveEdition edition = GetParam();
    const SaveBuffer original = gameFormSave(edition);
    const Sav opened = decodeSave(original, edition);

    SaveBuffer rewritten = original;
    encodeSave(rewritten, opened, edition);
    // gameFormSave's negative ids and unpadded names make a full encodeSave change bytes;
    // asserting that makes the next check meaningful.
    ASSERT_NE(rewritten, original) << "the fixture holds forms that a full rewrite changes";
    SaveBuffer unedited = original;
    // With the opened record as both old and new, encodeChanges sees no changed field and leaves
    // every byte.
    encodeChanges(unedited, opened, opened, edition);
    EXPECT_EQ(unedited, original);

    for (const FieldCase& c : fieldCases()) {
        SCOPED_TRACE(c.field);
        const std::size_t at = c.diskOffset + (c.group == Group::Odl ? odlShift(edition) : partyShift(edition));
        Sav edited = opened;
        c.edit(edited);
        SaveBuffer file = original;
        // Only the edited field differs between opened and edited, so only its bytes are written
        // and the game's forms elsewhere stay.
        encodeChanges(file, opened, edited, edition);

        EXPECT_EQ(std::vector(file.begin() + at, file.begin() + at + c.expected.size()), c.expected);
        for (std::size_t offset : differingOffsets(file, original)) {
            EXPECT_GE(offset, at);
            EXPECT_LT(offset, at + c.expected.size());
        }
        EXPECT_TRUE(decodeSave(file, edition) == edited);
    }
}

TEST(SaveLayout, ChangesAreWrittenOverANewerFileFieldByField) {
    // The game rewrote the save after it was opened: other hit points, money,
    // another item in entry 3 and new filler everywhere else.
    const SaveBuffer atOpening = gameFormSave(SaveEdition::Disk);
    const Sav opened = decodeSave(atOpening, SaveEdition::Disk);
    // A seed-99 save with other filler, written over in place of the file as it was opened.
    SaveBuffer newer = makeSave(SaveEdition::Disk, 99);
    putWord(newer, 122, 77);
    putWord(newer, 1113, 500);
    // Entry 3, index 2, lies at 1169 + 2 × 16. The length 5 keeps the embedded NULs, at which the
    // literal alone would stop.
    putText(newer, 1169 + 32, std::string("\x01\x10\x00\x03\x00", 5));

    Sav edited = opened;
    edited.chrHPmax[0] = 0x0102;
    edited.ODL[5] = kFreeEntry;
    SaveBuffer file = newer;
    // encodeChanges compares opened with edited and writes only those two fields into the newer
    // buffer.
    encodeChanges(file, opened, edited, SaveEdition::Disk);

    // The newer file with the two edited fields written: its hit points, money
    // and entry 3 stay.
    SaveBuffer expected = newer;
    // chrHPmax of slot 0 lies at 124.
    putWord(expected, 124, 0x0102);
    // ODL[5] is entry 6, at 1169 + 5 × 16 = 1249; the test expects kFreeEntry to encode as these
    // five bytes.
    putText(expected, 1249, std::string("\x00\x00\x00\x00\x80", 5));
    EXPECT_EQ(file, expected);
}

TEST(SaveLayout, CdFieldsLieAtTheirShiftedOffsets) {
    SaveBuffer file = makeSave(SaveEdition::CD);
    putWord(file, 1124, 4321);                                   // money
    putText(file, 1186, std::string("\xFF\x12\x00\x01\x00", 5)); // first ODL entry
    putText(file, 76, "\x01\x10");                               // slot 0 status
    // Each CD offset is the Disk one plus its shift: 1113 + 11 = 1124, 1169 + 17 = 1186 and 65 +
    // 11 = 76.
    const Sav sav = decodeSave(file, SaveEdition::CD);
    EXPECT_EQ(sav.money, 4321);
    EXPECT_EQ(sav.ODL[0], (OdlEntry{0xFF, 0x12, 0x00, 0x01, 0x00}));
    // The bytes 01 10, read low byte first, give 0x1001.
    EXPECT_EQ(sav.chrStatus[0], 0x1001);
}

// A detection case: its name, the texts to lay at given offsets, the file length, and the edition
// expected, or none.
struct EditionCase {
    const char* what;
    std::vector<std::pair<std::size_t, std::string>> texts;
    std::size_t length;
    std::optional<SaveEdition> expected;
};

TEST(SaveLayout, EditionIsDecidedByTheMarkers) {
    const std::vector<EditionCase> cases = {
        {"disk marker", {{60, ".13"}}, 200, SaveEdition::Disk},
        {"cd markers", {{60, "CD04"}, {65, "V CD1.02 D"}}, 200, SaveEdition::CD},
        {"older disk version", {{60, ".12"}}, 200, std::nullopt},
        {"cd with another version text", {{60, "CD04"}, {65, "V CD1.03 D"}}, 200, std::nullopt},
        {"cd version text without CD04", {{60, "CD03"}, {65, "V CD1.02 D"}}, 200, std::nullopt},
        {"no marker", {}, 200, std::nullopt},
        {"file ends inside the disk marker", {{60, ".1"}}, 62, std::nullopt},
        {"file ends right after the disk marker", {{60, ".13"}}, 63, SaveEdition::Disk},
        {"file ends inside the cd version", {{60, "CD04"}, {65, "V CD1.02"}}, 73, std::nullopt},
        {"empty file", {}, 0, std::nullopt},
    };
    for (const EditionCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Filling with spaces keeps every marker absent unless a case writes it. At length 63 the
        // three-byte Disk marker at 60 just fits, and at length 73 the CD version text holds only
        // eight of its ten characters.
        SaveBuffer file(c.length, 0x20);
        for (const auto& [offset, text] : c.texts) putText(file, offset, text);
        // detectEdition gives no edition unless one edition's markers are present in full.
        EXPECT_EQ(detectEdition(file), c.expected);
    }
}

TEST(SaveLayout, CharacterIdsInNegativeFormAreReadAndWrittenPositive) {
    struct Case {
        std::uint16_t stored; // the word at 79
        std::uint8_t id;
    };
    // Words with a low byte of 0x80 or more read as negative ids: 0x00F9 gives 256 − 249 = 7,
    // 0xFFFF gives 1, and 0x0080 gives 128 either way. Smaller values stay as they are.
    for (const Case c :
         {Case{0xFFFF, 1}, Case{0x00F9, 7}, Case{0x0001, 1}, Case{0x0009, 9}, Case{0x00F7, 9}, Case{0x0080, 128}}) {
        SCOPED_TRACE(c.stored);
        SaveBuffer file = makeSave(SaveEdition::Disk);
        putWord(file, 79, c.stored);
        const Sav sav = decodeSave(file, SaveEdition::Disk);
        EXPECT_EQ(sav.chrCharacter[0], c.id);
        encodeSave(file, sav, SaveEdition::Disk);
        // Whatever form was stored, the id is written back as a plain positive word.
        EXPECT_EQ(wordAt(file, 79), c.id);
    }
}

TEST(SaveLayout, NamesAreCutAtTheirNulAndWrittenWithOne) {
    SaveBuffer file = makeSave(SaveEdition::Disk);
    // The 11 bytes from 67 hold "Conrad", a NUL and leftover "xyzw".
    putText(file, 67, std::string("Conrad\0xyzw", 11));
    Sav sav = decodeSave(file, SaveEdition::Disk);
    EXPECT_EQ(sav.chrName[0], "Conrad");

    // A short name overwrites its letters and one NUL; the old tail stays behind it.
    sav.chrName[0] = "Bob";
    encodeSave(file, sav, SaveEdition::Disk);
    EXPECT_EQ(std::string(file.begin() + 67, file.begin() + 78), std::string("Bob\0ad\0xyzw", 11));

    // Eleven bytes without a NUL read as ten characters; an over-long name is cut
    // to ten so its NUL stays inside the field and the body type is untouched.
    putText(file, 67, "ABCDEFGHIJK");
    EXPECT_EQ(decodeSave(file, SaveEdition::Disk).chrName[0], "ABCDEFGHIJ");
    // Byte 78, just past the name field, holds the body type, which the long name must not touch.
    const std::uint8_t bodyType = file[78];
    sav.chrName[0] = "Twelve chars";
    encodeSave(file, sav, SaveEdition::Disk);
    // "Twelve chars" is cut to ten characters and a NUL, filling the field exactly.
    EXPECT_EQ(std::string(file.begin() + 67, file.begin() + 78), std::string("Twelve cha\0", 11));
    EXPECT_EQ(file[78], bodyType);
}

TEST(SaveLayout, ShortFileReadsZerosAndIsNeverGrown) {
    SaveBuffer file = makeSave(SaveEdition::Disk);
    file.resize(1114);         // ends inside the money word, before the spells
    putByte(file, 1113, 0x44); // the money's low byte, the last of the file
    Sav sav = decodeSave(file, SaveEdition::Disk);
    // The missing high byte reads as zero, so money is 0x44.
    EXPECT_EQ(sav.money, 0x44);
    // The spells at 1131 and the object entries from 1169 lie past the end and read as zeros.
    EXPECT_EQ(sav.magSpells, (std::array<std::uint8_t, 7>{}));
    EXPECT_EQ(sav.ODL[0], (OdlEntry{}));

    sav.money = 0x5566;
    sav.magSpells.fill(3);
    sav.ODL.fill({1, 2, 3, 4, 5});
    encodeSave(file, sav, SaveEdition::Disk);
    // encodeSave writes only what fits: the file stays 1114 bytes and receives just money's low
    // byte, 0x66.
    EXPECT_EQ(file.size(), 1114u);
    EXPECT_EQ(file[1113], 0x66);

    SaveBuffer empty;
    // An empty buffer stays empty even when encoded as CD.
    encodeSave(empty, sav, SaveEdition::CD);
    EXPECT_TRUE(empty.empty());
}

TEST(SaveLayout, AFreshRecordStartsEmpty) {
    const Sav sav;
    EXPECT_EQ(sav.money, 0);
}

} // namespace
