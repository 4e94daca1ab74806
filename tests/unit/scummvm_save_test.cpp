/*
 * Tests the reading and writing of ScummVM saves at the library level, without running the
 * program. unpackSave turns a packed or raw file into an UnpackedSave with a ScummVM header and
 * layout; decodeSave and encodeSave or encodeChanges then map the game data to a Sav and back.
 * openSave, writeSaveChanges and saveCurrentGame add sessions, backups and cheats on top. The
 * expected offsets come from the kPlaces table and fixed per-character numbers, so an edit is
 * checked against the bytes it must touch in every layout.
 */
#include "save/file_io.h"
#include "save/odl.h"
#include "save/save_layout.h"
#include "save/save_set.h"
#include "save/save_writer.h"
#include "save/unpacked_save.h"
#include "save_fixture.h"
#include "scummvm_saves.h"

#include <functional>

#include <gtest/gtest.h>

using namespace tevrin;
using namespace fixture;

namespace {

// The game data's parts by version, from the layout of the files (not from the program's tables).
struct VersionPlaces {
    // Offsets from the start of the game data: the party block, special items, money, spells, the
    // item table, and the size of one item record.
    std::uint32_t version;
    std::size_t party, specialItems, money, spells, items, itemBytes;
};
// Versions 14 to 16 have a longer game data with 20-byte items, and 17 onward share one layout
// with 16-byte items; the versions in between are not listed.
constexpr VersionPlaces kPlaces[] = {
    {14, 584, 735, 792, 810, 821, 20}, {15, 584, 735, 836, 854, 865, 20}, {16, 584, 740, 860, 878, 889, 20},
    {17, 504, 660, 780, 798, 809, 16}, {20, 504, 660, 780, 798, 809, 16}, {21, 504, 660, 780, 798, 809, 16},
    {25, 504, 660, 780, 798, 809, 16},
};

// Unpacks under a ScummVM file name. On refusal it records the reason as a test failure, and the
// std::get that follows throws std::bad_variant_access.
UnpackedSave unpacked(std::span<const std::uint8_t> file) {
    auto result = unpackSave(file, "lol-cd.003");
    if (const auto* error = std::get_if<FileError>(&result)) ADD_FAILURE() << reasonAbout(*error, "");
    return std::get<UnpackedSave>(std::move(result));
}

// One way of making a save: version, packing, whether it has a thumbnail, and how many characters
// are active.
struct Variant {
    std::uint32_t version;
    Packing packing;
    bool thumbnail;
    int active;
};

// Two variants per version with opposite thumbnail flags, plus one Zlib save of version 21: 25 in
// all. For v = 14, Gzip gets a thumbnail and 1 + 2 = 3 active characters, while Raw gets none and
// 3 − 2 = 1.
std::vector<Variant> everyVersion() {
    std::vector<Variant> variants;
    for (std::uint32_t v = 14; v <= 25; ++v) {
        variants.push_back({v, Packing::Gzip, v % 2 == 0, 1 + static_cast<int>(v % 3)});
        variants.push_back({v, Packing::Raw, v % 2 == 1, 3 - static_cast<int>(v % 3)});
    }
    variants.push_back({21, Packing::Zlib, true, 2});
    return variants;
}

TEST(ScummvmSave, EveryVersionReadsItsHeaderAndFieldsAndWritesBackUnchanged) {
    for (const Variant& v : everyVersion()) {
        SCOPED_TRACE("version " + std::to_string(v.version) + " packing " + std::to_string(int(v.packing)));
        ScummvmRecipe recipe{
            .version = v.version, .thumbnail = v.thumbnail, .packing = v.packing, .activeCharacters = v.active};
        // The single byte 0xE9 must come back from the header as the two UTF-8 bytes C3 A9.
        if (v.version < 20) recipe.description = "Burg \xE9";
        const SaveBuffer file = makeScummvmSave(recipe);
        const UnpackedSave save = unpacked(file);
        ASSERT_TRUE(save.scummvm);
        const ScummvmHeader& header = *save.scummvm;
        EXPECT_EQ(save.packing, v.packing);
        EXPECT_EQ(save.bytes, makeScummvmPlain(recipe));
        EXPECT_EQ(header.layout, (ScummvmLayout{v.version, scummvmBodyOffset(recipe)}));
        EXPECT_EQ(header.description, v.version < 20 ? "Burg \xC3\xA9" : "Gladstone gate");
        EXPECT_EQ(scummvmEditionName(header.editionFlags), "CD");
        EXPECT_EQ(header.thumbnail.has_value(), v.thumbnail);
        EXPECT_EQ(header.levelBlocks, 2u);
        if (v.version >= 21) {
            EXPECT_EQ(header.date, (SaveDate{2026, 12, 13, 19, 40}));
            EXPECT_EQ(header.playSeconds, kMakerPlaySeconds);
        } else {
            EXPECT_FALSE(header.date);
            EXPECT_FALSE(header.playSeconds);
        }

        const Sav sav = decodeSave(save.bytes, save.layout);
        EXPECT_EQ(sav.money, kMakerMoney);
        EXPECT_EQ(sav.specialItems, kMakerSpecialItems);
        // The cell word splits into locX (low byte) and locY (high byte).
        EXPECT_EQ(sav.locX, kMakerCell & 0xFF);
        EXPECT_EQ(sav.locY, kMakerCell >> 8);
        EXPECT_EQ(sav.locDirection, 2);
        EXPECT_EQ(sav.locMap, kMakerLevel);
        EXPECT_EQ(sav.magCurSpell, 2);
        // chrSelected is zero-based, one less than the number of active characters in the recipe.
        EXPECT_EQ(sav.chrSelected, v.active - 1);
        EXPECT_EQ(sav.magSpells, (std::array<std::uint8_t, 7>{0, 1, 5, 255, 255, 255, 255}));
        EXPECT_EQ(sav.chrName[0], "HeroA");
        // The stored word is 0xFFFF (see the commands test); the decoded id is its negation, 1.
        EXPECT_EQ(sav.chrCharacter[0], 1) << "the hero's negative id";
        EXPECT_EQ(sav.chrCharacter[1], 2);
        EXPECT_EQ(sav.chrHPmax[1], 51);
        EXPECT_EQ(sav.chrMage[2], 5);
        EXPECT_EQ(sav.chrStatus[0], 1);
        EXPECT_EQ(sav.chrSword[0], kMakerWeapon);
        EXPECT_EQ(sav.chrHelmet[0], kMakerHelmet);
        EXPECT_EQ(sav.backpackItems[0], kMakerBackpackItem);
        EXPECT_EQ(resolveRef(sav, kMakerWeapon).code, kMakerWeaponType);
        EXPECT_EQ(sav.ODL[kMakerWeapon - 1][0], 0xFF) << "carried";
        EXPECT_TRUE(isFreeEntry(sav.ODL[0]));

        // A full rewrite of the unedited record, and a packing of the result, change nothing.
        SaveBuffer rewritten = save.bytes;
        encodeSave(rewritten, sav, save.layout);
        // Encoding an unedited Sav over its own bytes must reproduce them byte for byte.
        EXPECT_EQ(rewritten, save.bytes);
        const SaveBuffer repacked = packSave(save).value();
        // Repacking keeps the packing the file was found in.
        EXPECT_EQ(packingOf(repacked), v.packing == Packing::Zlib ? Packing::Zlib : v.packing);
        EXPECT_EQ(unpacked(repacked).bytes, save.bytes);
    }
}

// High byte first: be(0xBEEF) gives {0xBE, 0xEF}.
std::vector<std::uint8_t> be(std::uint16_t value) {
    return {static_cast<std::uint8_t>(value >> 8), static_cast<std::uint8_t>(value & 0xFF)};
}

// An edit to a decoded Sav, where its bytes lie from the game data for a version's places, and the
// bytes expected there.
struct EditCase {
    const char* what;
    std::function<void(Sav&)> edit;
    // Where the edited bytes lie, from the body: (places of the version) -> offset.
    std::function<std::size_t(const VersionPlaces&)> at;
    std::vector<std::uint8_t> expected;
};

// One edit of each kind changes only its field's bytes, in every layout.
TEST(ScummvmSave, EachEditChangesOnlyItsFieldInEveryLayout) {
    // Character records lie 126 bytes apart in every version; for example, the third character's
    // current hit points are at 2 × 126 + 53 = 305. Backpack slot 47 is at party + 19 + 47 × 2. A
    // hero id of 9 is stored negated as 0xFFF7, while a companion's 4 is stored as is.
    const std::vector<EditCase> cases = {
        {"money", [](Sav& s) { s.money = 0xBEEF; }, [](auto& p) { return p.money; }, be(0xBEEF)},
        {"special items", [](Sav& s) { s.specialItems = 0x1E; }, [](auto& p) { return p.specialItems; }, {0x1E}},
        {"name",
         [](Sav& s) { s.chrName[1] = "Kieran"; },
         [](auto&) { return 126 + 2; },
         {'K', 'i', 'e', 'r', 'a', 'n', 0}},
        {"hit points", [](Sav& s) { s.chrHPcur[2] = 0x0102; }, [](auto&) { return 252 + 53; }, be(0x0102)},
        {"magic max", [](Sav& s) { s.chrMPmax[0] = 0x0304; }, [](auto&) { return 59; }, be(0x0304)},
        {"body", [](Sav& s) { s.chrBodyType[1] = 4; }, [](auto&) { return 126 + 13; }, {4}},
        {"voice", [](Sav& s) { s.chrVoice[0] = 23; }, [](auto&) { return 18; }, {23}},
        {"hero", [](Sav& s) { s.chrCharacter[1] = 9; }, [](auto&) { return 126 + 14; }, be(0xFFF7)},
        {"companion", [](Sav& s) { s.chrCharacter[0] = 4; }, [](auto&) { return 14; }, be(4)},
        {"left ring", [](Sav& s) { s.chrLeftRing[2] = 0x0155; }, [](auto&) { return 252 + 96; }, be(0x0155)},
        {"rogue", [](Sav& s) { s.chrRogue[0] = 9; }, [](auto&) { return 99; }, {9}},
        {"selected", [](Sav& s) { s.chrSelected = 0; }, [](auto& p) { return p.party + 17; }, {0}},
        {"facing", [](Sav& s) { s.locDirection = 3; }, [](auto& p) { return p.party + 13; }, be(3)},
        {"map", [](Sav& s) { s.locMap = 29; }, [](auto& p) { return p.party + 18; }, {29}},
        {"scroll position", [](Sav& s) { s.magCurSpell = 6; }, [](auto& p) { return p.party + 9; }, {6}},
        {"backpack", [](Sav& s) { s.backpackItems[47] = 0x0203; }, [](auto& p) { return p.party + 19 + 94; },
         be(0x0203)},
        {"first shown", [](Sav& s) { s.backpackFirst = 40; }, [](auto& p) { return p.party + 115; }, be(40)},
        {"spell", [](Sav& s) { s.magSpells[4] = 7; }, [](auto& p) { return p.spells + 4; }, {7}},
        // Item 2's level, type and flags: the last five bytes of its record.
        {"item",
         [](Sav& s) {
             // The two 16-bit values, 0x0134 and 0x0002, are held low byte first here and must
             // reach the file high byte first: FF 01 34 00 02.
             s.ODL[1] = {0xFF, 0x34, 0x01, 0x02, 0x00};
         },
         [](auto& p) { return p.items + 2 * p.itemBytes + 11; },
         {0xFF, 0x01, 0x34, 0x00, 0x02}},
    };
    for (const auto& places : kPlaces) {
        for (const EditCase& c : cases) {
            SCOPED_TRACE(std::string(c.what) + " in version " + std::to_string(places.version));
            ScummvmRecipe recipe{.version = places.version, .activeCharacters = 3};
            const SaveBuffer plain = makeScummvmPlain(recipe);
            const ScummvmLayout layout{places.version, scummvmBodyOffset(recipe)};
            const Sav before = decodeSave(plain, layout);
            Sav after = before;
            c.edit(after);
            SaveBuffer file = plain;
            // Only the changes between before and after are written, so other bytes must keep what
            // the maker put there.
            encodeChanges(file, before, after, layout);
            const std::size_t at = scummvmBodyOffset(recipe) + c.at(places);
            std::vector<std::size_t> expectedOffsets;
            for (std::size_t i = 0; i < c.expected.size(); ++i)
                if (plain[at + i] != c.expected[i]) expectedOffsets.push_back(at + i);
            // Without a real difference the offset check would pass vacuously, so the edit must
            // alter at least one byte.
            ASSERT_FALSE(expectedOffsets.empty()) << "the edit must change something";
            EXPECT_EQ(differingOffsets(plain, file), expectedOffsets);
            EXPECT_EQ(std::vector<std::uint8_t>(file.begin() + at, file.begin() + at + c.expected.size()), c.expected);
            // Decoding the written file must give back exactly the edited Sav.
            EXPECT_TRUE(decodeSave(file, layout) == after);
        }
    }
}

// The map cell and the fine position go together: the middle of the new cell.
TEST(ScummvmSave, AMovedPartyStandsInTheMiddleOfItsNewCell) {
    struct Case {
        FieldLayout layout;
        // The cell word is followed by the fine position of x and then of y, six bytes in all.
        std::size_t cell;                          // offset of the cell's first byte
        std::vector<std::uint8_t> cellBytes, fine; // cell (row 31, column 30) and fine position
    };
    const ScummvmRecipe recipe{.version = 17};
    const std::size_t party = scummvmBodyOffset(recipe) + 504;
    // The ScummVM layout writes the cell 1022 = 0x03FE high byte first, while the DOS Disk and CD
    // saves write it low byte first at their fixed offsets. Each fine coordinate pairs the column
    // or row (0x1E = 30, 0x1F = 31) with 0x80.
    const std::vector<Case> cases = {
        {ScummvmLayout{17, scummvmBodyOffset(recipe)}, party, {0x03, 0xFE}, {0x1E, 0x80, 0x1F, 0x80}},
        {SaveEdition::Disk, 585, {0xFE, 0x03}, {0x80, 0x1E, 0x80, 0x1F}},
        {SaveEdition::CD, 596, {0xFE, 0x03}, {0x80, 0x1E, 0x80, 0x1F}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell);
        const SaveBuffer original = std::holds_alternative<SaveEdition>(c.layout)
                                        ? makeSave(std::get<SaveEdition>(c.layout))
                                        : makeScummvmPlain(recipe);
        const Sav before = decodeSave(original, c.layout);
        Sav after = before;
        // 1022 = 31 × 32 + 30.
        after.locX = 0xFE; // cell 1022 = row 31, column 30
        after.locY = 3;
        // Both the change-only writer and the full writer must place the cell and recompute the
        // fine position, touching nothing outside those six bytes.
        for (bool changesOnly : {true, false}) {
            SaveBuffer file = original;
            if (changesOnly)
                encodeChanges(file, before, after, c.layout);
            else
                encodeSave(file, after, c.layout);
            std::vector<std::uint8_t> expected = c.cellBytes;
            expected.insert(expected.end(), c.fine.begin(), c.fine.end());
            EXPECT_EQ(std::vector<std::uint8_t>(file.begin() + c.cell, file.begin() + c.cell + 6), expected);
            std::vector<std::size_t> changed = differingOffsets(original, file);
            EXPECT_TRUE(std::all_of(changed.begin(), changed.end(),
                                    [&](std::size_t at) { return at >= c.cell && at < c.cell + 6; }));
        }
        // Another edit leaves the fine position as the file holds it.
        Sav turned = before;
        // Only the direction changes here, so the cell and fine position must keep the file's
        // bytes rather than be recomputed.
        turned.locDirection = (before.locDirection + 1) % 4;
        SaveBuffer file = original;
        encodeChanges(file, before, turned, c.layout);
        EXPECT_TRUE(std::equal(file.begin() + c.cell, file.begin() + c.cell + 6, original.begin() + c.cell));
    }
}

struct BadCase {
    const char* what;
    std::function<SaveBuffer()> make;
    FileErrorKind kind;
    // The expected text after "name: ", which is matched whole.
    const char* reason; // in the message after the file's name
};

// Truncates a copy of the bytes to the given size.
SaveBuffer cut(SaveBuffer plain, std::size_t size) {
    plain.resize(size);
    return plain;
}

TEST(ScummvmSave, BadFilesAreRefusedWithTheirReason) {
    const ScummvmRecipe recipe{.version = 21};
    const std::size_t body = scummvmBodyOffset(recipe);
    // Each cut lands inside a different part of the file: 12 bytes is inside the description, body
    // − 3 inside the version 21 date, and body + 900 inside the game data. A gzip file made from a
    // plain file one byte short ends inside its level data, while one extra byte is reported as 1
    // trailing byte.
    const std::vector<BadCase> cases = {
        {"newer", [] { return makeScummvmSave({.version = 26}); }, FileErrorKind::NewerSaveVersion,
         "it is a save of a newer ScummVM (version 26; Tevrin reads versions 14 to 25)"},
        {"another game", [] { return makeScummvmSave({.gameId = 3}); }, FileErrorKind::OtherGameSave,
         "it is a ScummVM save of another game, not of Lands of Lore"},
        {"older than the game", [] { return makeScummvmSave({.version = 13}); }, FileErrorKind::CorruptSave,
         "the ScummVM save is damaged: its version 13 is older than any Lands of Lore save"},
        {"cut in the description", [] { return cut(makeScummvmPlain({}), 12); }, FileErrorKind::TruncatedSave,
         "the ScummVM save is cut short: it ends inside its description"},
        {"cut in the thumbnail", [] { return cut(makeScummvmPlain({}), 9 + 15 + 4 + 20); },
         FileErrorKind::TruncatedSave, "the ScummVM save is cut short: it ends inside its thumbnail"},
        {"cut in the date", [&] { return cut(makeScummvmPlain(recipe), body - 3); }, FileErrorKind::TruncatedSave,
         "the ScummVM save is cut short: it ends inside its date"},
        {"cut in the game data", [&] { return cut(makeScummvmPlain(recipe), body + 900); },
         FileErrorKind::TruncatedSave, "the ScummVM save is cut short: it ends inside its game data"},
        {"cut in a level block",
         [&] {
             SaveBuffer plain = makeScummvmPlain(recipe);
             return tevrin::pack(cut(plain, plain.size() - 1), Packing::Gzip).value();
         },
         FileErrorKind::TruncatedSave, "the ScummVM save is cut short: it ends inside its level data"},
        {"bytes after the last block",
         [] {
             SaveBuffer plain = makeScummvmPlain({});
             plain.push_back(0);
             return plain;
         },
         FileErrorKind::CorruptSave, "the ScummVM save is damaged: it has 1 bytes after its last level block"},
        {"flags table of another size",
         [&] {
             SaveBuffer plain = makeScummvmPlain(recipe);
             plain[body + 625 + 3] = 99;
             return plain;
         },
         FileErrorKind::CorruptSave, "the ScummVM save is damaged: its game flags table is not 100 bytes long"},
        {"damaged gzip",
         [] {
             SaveBuffer file = makeScummvmSave({});
             file[file.size() - 6] ^= 0x55; // the checksum
             return file;
         },
         FileErrorKind::CorruptSave, "the ScummVM save is damaged: its compressed data cannot be unpacked"},
        {"gzip cut short", [] { return cut(makeScummvmSave({}), 200); }, FileErrorKind::CorruptSave,
         "the ScummVM save is damaged: its compressed data cannot be unpacked"},
        {"neither kind", [] { return SaveBuffer(600, 'x'); }, FileErrorKind::UnknownFormat,
         "the save file format is unknown (not Disk nor CD)"},
    };
    for (const BadCase& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        const SaveBuffer file = c.make();
        folder.write("lol-cd.004", file);
        // Given a full path, yet the reason names only the file name.
        auto result = unpackSave(file, folder.path() / "lol-cd.004");
        ASSERT_TRUE(std::holds_alternative<FileError>(result));
        EXPECT_EQ(std::get<FileError>(result).kind, c.kind);
        EXPECT_EQ(reasonAbout(std::get<FileError>(result), ""), std::string("lol-cd.004: ") + c.reason);

        // Opening refuses it with the same reason and leaves the session as it was.
        SaveSession session;
        session.fileName = "_SAVE001.DAT";
        SaveEdition inUse = SaveEdition::Disk;
        const FileResult opened = openSave(folder.path(), "lol-cd.004", session, inUse);
        EXPECT_FALSE(opened.ok());
        EXPECT_EQ(opened.error().kind, c.kind);
        EXPECT_EQ(session.fileName, "_SAVE001.DAT");
        // Writing refuses it: nothing written, no backup.
        Sav edited;
        edited.money = 5;
        // With a default layout the write must be refused before anything is written, and no
        // backup may appear.
        EXPECT_FALSE(writeSaveChanges(folder.path() / "lol-cd.004", Sav{}, edited, ScummvmLayout{}).ok());
        EXPECT_EQ(folder.read("lol-cd.004"), file);
        EXPECT_EQ(folder.names(), std::vector<std::string>{"lol-cd.004"});
    }
}

// Saving an opened ScummVM save: its one-time backup beside it under a name
// ScummVM does not list, the file packed as it was found, only the edit changed,
// and no cheats applied.
TEST(ScummvmSave, SavingKeepsTheBackupAndThePacking) {
    for (Packing packing : {Packing::Gzip, Packing::Raw}) {
        SCOPED_TRACE(int(packing));
        TempFolder folder;
        const ScummvmRecipe recipe{.version = 17, .packing = packing};
        const SaveBuffer original = makeScummvmSave(recipe);
        folder.write("lol.012", original);
        SaveSession session;
        SaveEdition inUse = SaveEdition::Disk;
        // The game folder's edition starts as Disk and must stay Disk after opening a ScummVM
        // save.
        ASSERT_TRUE(openSave(folder.path(), "lol.012", session, inUse).ok());
        EXPECT_EQ(inUse, SaveEdition::Disk) << "a ScummVM save does not change the edition of the game folder";
        // Slot 12 comes from the file name's three-digit extension.
        EXPECT_EQ(session.slot, 12);
        EXPECT_EQ(session.edition, SaveEdition::CD) << "the CD's special item bits";
        ASSERT_TRUE(session.scummvm);

        session.sav.money = 999;
        ExeOptions options;
        options.invincible = true; // asked for, yet never applied to a ScummVM save
        const SaveResult result = saveCurrentGame(folder.path(), session, options);
        ASSERT_TRUE(result.save.ok()) << reasonAbout(result.save.error(), "");
        ASSERT_TRUE(result.cheats.ok());
        // The cheats step succeeds without applying anything and leaves no note.
        EXPECT_FALSE(result.cheats->note);
        EXPECT_EQ(folder.names(), (std::vector<std::string>{"lol.012", "lol.012.bak"}));
        EXPECT_EQ(folder.read("lol.012.bak"), original);

        const SaveBuffer written = folder.read("lol.012");
        EXPECT_EQ(packingOf(written), packing);
        const SaveBuffer plain = makeScummvmPlain(recipe);
        const SaveBuffer after = unpacked(written).bytes;
        const std::size_t money = scummvmBodyOffset(recipe) + 780;
        // 999 = 0x03E7 changes both money bytes and nothing else.
        EXPECT_EQ(differingOffsets(plain, after), (std::vector<std::size_t>{money, money + 1}));
        // wordAt reads low byte first, so the stored 03 E7 reads as 0xE703.
        EXPECT_EQ(wordAt(after, money), 0xE703) << "999 big-endian";
    }
}

// The fixture's thumbnail is 4 × 3 pixels of 16-bit 5-6-5 colour. Each channel is shifted up to 8
// bits, so 0xF800 gives red 31 << 3 = 0xF8, and 0x0841 gives 1 << 3, 2 << 2 and 1 << 3, that is
// 0x08 each.
TEST(ScummvmSave, TheThumbnailIsDrawnFromTheFilesPixels) {
    const SaveBuffer plain = makeScummvmPlain({});
    const UnpackedSave save = unpacked(plain);
    const auto picture = thumbnailPicture(save.bytes, *save.scummvm);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width, 4);
    EXPECT_EQ(picture->height, 3);
    ASSERT_EQ(picture->pixels.size(), 12u);
    EXPECT_EQ(picture->pixels[0], 0xF80000u) << "pure red";
    EXPECT_EQ(picture->pixels[1], 0x080808u) << "0x0841: one step of each channel";
    // A save without a thumbnail yields no picture.
    EXPECT_FALSE(thumbnailPicture(makeScummvmPlain({.thumbnail = false}),
                                  *unpacked(makeScummvmPlain({.thumbnail = false})).scummvm));
}

TEST(ScummvmSave, NamesOfScummvmSavesAndTheirBackups) {
    struct Case {
        const char* name;
        int slot;
        const char* backup;
    };
    // A slot needs a name before the dot and exactly three digits after it. DOS names keep their
    // case in the backup, replacing the extension with BAK, while ScummVM names get .bak appended.
    for (const Case& c : std::initializer_list<Case>{{"lol-cd.003", 3, "lol-cd.003.bak"},
                                                     {"lol.999", 999, "lol.999.bak"},
                                                     {"_SAVE002.DAT", 2, "_SAVE002.BAK"},
                                                     {"_save002.dat", 2, "_save002.bak"},
                                                     {"lol.12", -1, nullptr},
                                                     {".003", -1, nullptr},
                                                     {"lol.0a3", -1, nullptr}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(slotOfFileName(c.name), c.slot);
        if (c.backup) {
            EXPECT_EQ(backupFileName(c.name), c.backup);
        }
        // A save listed by its whole path is shown by its name.
        EXPECT_EQ(shownFileName((std::filesystem::path("saves") / c.name).string()), c.name);
    }
}

} // namespace
