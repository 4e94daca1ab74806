/*
 * Checks the save folder's slot files from listing through opening, starting a new game and
 * repairing an edition marker, each test on a fresh TempFolder so none sees another's files.
 * Listing turns names of the form _SAVE plus three digits plus .DAT, in either letter case, into
 * "slot|description" entries in slot order. A new game takes a slot from that list and the folder,
 * is written as a .TMP template, and becomes the .DAT when named or is removed when cancelled. A
 * failing open or repair is expected to leave the session, the edition in use and the files as
 * they were.
 */
#include "save/byte_access.h"
#include "save/save_layout.h"
#include "save/save_set.h"
#include "save_fixture.h"

#include <optional>

#include <gtest/gtest.h>

using namespace tevrin;
using namespace fixture;

namespace {

// Takes the buffer by value, so the caller's template stays unchanged; the description goes at
// offset 0 and a NUL right after ends it, leaving older bytes beyond in place.
SaveBuffer withDescription(SaveBuffer file, std::string_view description) {
    putText(file, 0, description);
    putByte(file, description.size(), 0);
    return file;
}

TEST(SaveSet, ListsSaveFilesByNameWithTheirTrimmedDescriptions) {
    TempFolder folder;
    const SaveBuffer disk = makeSave(SaveEdition::Disk);
    // Leading and trailing spaces are trimmed, so "  My game  " is listed as "005|My game".
    folder.write("_SAVE005.DAT", withDescription(disk, "  My game  "));
    folder.write("_save000.dat", withDescription(disk, "Castle"));
    folder.write("_SAVE002.DAT", withDescription(disk, std::string(45, 'x'))); // shown with 39
    folder.write("_SAVEab1.DAT", withDescription(disk, "Letters"));            // not a slot number
    std::filesystem::create_directory(folder.path() / "_SAVE006.DAT");         // nor are folders
    // These four are skipped for their names alone: a .BAK extension, two digits, four digits, no
    // leading underscore.
    folder.write("_SAVE001.BAK", disk);
    folder.write("_SAVE12.DAT", disk);
    folder.write("_SAVE0001.DAT", disk);
    folder.write("SAVE003.DAT", disk);
    folder.write("_SAVE004.DAT", {}); // unreadable content gives an empty description
    folder.write("_SAVE007.DAT", disk);
    std::filesystem::resize_file(folder.path() / "_SAVE007.DAT", 2 * kMaxSaveBytes); // cannot be read

    // The lowercase _save000.dat is listed first by its slot, and the file too long to read
    // carries false in the third field, unlike the empty _SAVE004.DAT.
    EXPECT_EQ(buildSaveList(folder.path()), (SaveList{
                                                {"000|Castle", "_save000.dat"},
                                                {"002|" + std::string(39, 'x'), "_SAVE002.DAT"},
                                                {"004|", "_SAVE004.DAT"},
                                                {"005|My game", "_SAVE005.DAT"},
                                                {"007|", "_SAVE007.DAT", false},
                                            }));
}

// Slot numbers are padded to three digits but never cut, so 1000 gives four; an entry's slot is
// read from the digits before the first bar, later bars belonging to the description;
// newSlotNumber gives one past the highest listed slot, so 0 and 5 give 6.
TEST(SaveSet, SlotNumbersAndNames) {
    EXPECT_EQ(slotFileName(7, ".DAT"), "_SAVE007.DAT");
    EXPECT_EQ(slotFileName(123, ".TXT"), "_SAVE123.TXT");
    EXPECT_EQ(slotFileName(1000, ".DAT"), "_SAVE1000.DAT");
    EXPECT_EQ(slotOfEntry("042|Castle|with bar"), 42);
    EXPECT_EQ(newSlotNumber({}), 0);
    EXPECT_EQ(newSlotNumber({{"000|a", "_SAVE000.DAT"}, {"005|b", "_SAVE005.DAT"}}), 6);
    EXPECT_EQ(siblingFileName("_SAVE002.DAT", ".BAK"), "_SAVE002.BAK");
    // The sibling keeps the name's letter case, so a lowercase name gets .bak.
    EXPECT_EQ(siblingFileName("_save002.dat", ".BAK"), "_save002.bak");
}

// Builds entries for the given slots in the given order, each with the description "x".
SaveList listOf(std::initializer_list<int> slots) {
    SaveList list;
    for (int slot : slots) list.push_back(saveListEntry(slot, "x"));
    return list;
}

TEST(NewGame, SlotIsTheOneAfterTheListsLastThenTheLowestFree) {
    struct Case {
        const char* what;
        SaveList list;
        std::vector<const char*> files; // present in the folder, maybe not listed
        std::optional<int> slot;
    };
    // Next after the last listed slot, skipping any slot whose .DAT in either case or .TMP is
    // already present: {5} with _SAVE006.TMP gives 7. Past 999 the lowest slot neither listed nor
    // present is taken, so {0,1,3,999} gives 2 and {0,998} with _SAVE999.DAT gives 1.
    const Case cases[] = {
        {"empty folder", {}, {}, 0},
        {"after the last", listOf({0, 5}), {}, 6},
        // made after the list was built: skipped, never overwritten
        {"a save appeared", listOf({0, 5}), {"_SAVE006.DAT", "_save007.dat"}, 8},
        {"a temporary file", listOf({5}), {"_SAVE006.TMP"}, 7},
        {"the list ends at 999", listOf({0, 1, 3, 999}), {}, 2},
        {"the last slot appeared", listOf({0, 998}), {"_SAVE999.DAT"}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        // Each file gets one byte; its presence is what the case tests.
        for (const char* name : c.files) folder.write(name, bytesOf("x"));
        EXPECT_EQ(newGameSlot(folder.path(), c.list), c.slot);
    }
}

TEST(NewGame, RefusesOnlyWhenAllThousandSlotsAreTaken) {
    TempFolder folder;
    SaveList list;
    // Lists every slot from 0 to kLastSlot except 500, leaving 500 as the single free slot; once
    // its file appears nothing is left and the answer is nullopt.
    for (int slot = 0; slot <= kLastSlot; ++slot) {
        if (slot != 500) list.push_back(saveListEntry(slot, ""));
    }
    EXPECT_EQ(newGameSlot(folder.path(), list), 500);
    folder.write("_SAVE500.DAT", bytesOf("x"));
    EXPECT_EQ(newGameSlot(folder.path(), list), std::nullopt);
}

TEST(SaveSet, OpeningDecodesAtTheFilesEditionAndSwitchesTheEditionInUse) {
    TempFolder folder;
    SaveBuffer disk = makeSave(SaveEdition::Disk);
    // The word at 1113 of a Disk save is decoded as money, checked below as 777.
    putWord(disk, 1113, 777);
    folder.write("_SAVE003.DAT", disk);

    SaveSession session;
    SaveEdition inUse = SaveEdition::CD; // e.g. a CD executable beside a Disk save
    // Opening switches inUse to the file's own edition and takes the session's slot from the name,
    // 3 from _SAVE003.DAT.
    ASSERT_TRUE(openSave(folder.path(), "_SAVE003.DAT", session, inUse).ok());
    EXPECT_EQ(inUse, SaveEdition::Disk);
    EXPECT_EQ(session.edition, SaveEdition::Disk);
    EXPECT_EQ(session.slot, 3);
    EXPECT_EQ(session.fileName, "_SAVE003.DAT");
    EXPECT_EQ(session.sav.money, 777);
    EXPECT_EQ(session.masks.compass, 32);
}

TEST(SaveSet, UnknownOrMissingFilesAreNotOpened) {
    TempFolder folder;
    SaveBuffer unknown = makeSave(SaveEdition::Disk);
    // Writing ".12" at offset 60 spoils the edition marker there, so the file matches no edition.
    putText(unknown, 60, ".12");
    folder.write("_SAVE001.DAT", unknown);

    SaveSession session;
    // Values set beforehand show that neither failed open touches the session or inUse.
    session.sav.money = 55;
    session.slot = 9;
    SaveEdition inUse = SaveEdition::CD;
    EXPECT_EQ(openSave(folder.path(), "_SAVE001.DAT", session, inUse).error().kind, FileErrorKind::UnknownFormat);
    EXPECT_EQ(openSave(folder.path(), "_SAVE002.DAT", session, inUse).error().kind, FileErrorKind::NotFound);
    EXPECT_EQ(session.sav.money, 55);
    EXPECT_EQ(session.slot, 9);
    EXPECT_EQ(inUse, SaveEdition::CD);
}

TEST(NewGame, NameGoesOverTheTemplatesDescription) {
    TempFolder folder;
    const SaveBuffer templ = withDescription(makeSave(SaveEdition::Disk), "New game");
    // The template lands as a .TMP; no .DAT exists until a name is given.
    ASSERT_TRUE(writeNewGameTemplate(folder.path(), 6, templ).ok());
    EXPECT_EQ(folder.names(), std::vector<std::string>{"_SAVE006.TMP"});

    // Finishing renames the .TMP to .DAT and writes only the name and its NUL over the
    // description: "New game" becomes "Ab\0 game", so bytes 0 to 2 alone differ, and the listed
    // description stops at that NUL.
    ASSERT_TRUE(finishNewGame(folder.path(), 6, "Ab").ok());
    EXPECT_EQ(folder.names(), std::vector<std::string>{"_SAVE006.DAT"});
    const auto file = folder.read("_SAVE006.DAT");
    EXPECT_EQ(std::string(file.begin(), file.begin() + 9), std::string("Ab\0 game\0", 9));
    EXPECT_EQ(differingOffsets(file, templ), (std::vector<std::size_t>{0, 1, 2}));
    EXPECT_EQ(buildSaveList(folder.path()), (SaveList{{"006|Ab", "_SAVE006.DAT"}}));
}

TEST(NewGame, LongNameIsCutSoTheEditionMarkerSurvives) {
    TempFolder folder;
    const SaveBuffer templ = makeSave(SaveEdition::CD);
    ASSERT_TRUE(writeNewGameTemplate(folder.path(), 0, templ).ok());
    // A 255-letter name is cut to 39 letters plus a NUL, 40 bytes in all, so the marker from
    // offset 60 onward is not overwritten and the file still reads as CD.
    const std::string name(255, 'N');
    ASSERT_TRUE(finishNewGame(folder.path(), 0, name).ok());

    const auto file = folder.read("_SAVE000.DAT");
    EXPECT_EQ(std::string(file.begin(), file.begin() + 40), std::string(39, 'N') + '\0');
    EXPECT_EQ(detectEdition(file), SaveEdition::CD);
}

TEST(NewGame, AnExistingSaveOfTheSlotIsNeverOverwritten) {
    TempFolder folder;
    const SaveBuffer existing = makeSave(SaveEdition::Disk, 7);
    folder.write("_SAVE004.DAT", existing);
    ASSERT_TRUE(writeNewGameTemplate(folder.path(), 4, makeSave(SaveEdition::Disk)).ok());

    // The refusal names the .DAT that blocked it, and the .TMP is still removed, so only the old
    // save remains.
    const FileResult result = finishNewGame(folder.path(), 4, "Mine");
    EXPECT_FALSE(result.ok());
    EXPECT_EQ(result.error().kind, FileErrorKind::AlreadyExists);
    EXPECT_EQ(result.error().path.filename(), "_SAVE004.DAT");
    EXPECT_EQ(folder.read("_SAVE004.DAT"), existing);
    EXPECT_FALSE(folder.exists("_SAVE004.TMP"));
}

TEST(NewGame, CancellingRemovesTheTemporaryFile) {
    TempFolder folder;
    ASSERT_TRUE(writeNewGameTemplate(folder.path(), 2, makeSave(SaveEdition::Disk)).ok());
    cancelNewGame(folder.path(), 2);
    EXPECT_TRUE(folder.names().empty());
}

TEST(Repair, WritesOnlyTheChosenMarkersAndTheFileThenOpens) {
    struct Case {
        SaveEdition edition;
        std::vector<std::size_t> markerBytes;
    };
    // Each case lists the offsets expected to differ from the broken file after repair: three for
    // Disk, fourteen for CD, all from offset 60 on.
    for (const Case& c : {Case{SaveEdition::Disk, {60, 61, 62}},
                          Case{SaveEdition::CD, {60, 61, 62, 63, 65, 66, 67, 68, 69, 70, 71, 72, 73, 74}}}) {
        TempFolder folder;
        SaveBuffer broken = makeSave(SaveEdition::Disk);
        putText(broken, 60, std::string(15, '?')); // no marker at all
        folder.write("_SAVE008.DAT", broken);

        ASSERT_TRUE(repairEdition(folder.path(), "_SAVE008.DAT", c.edition).ok());
        const auto repaired = folder.read("_SAVE008.DAT");
        EXPECT_EQ(differingOffsets(repaired, broken), c.markerBytes);
        EXPECT_EQ(detectEdition(repaired), c.edition);
        // The broken bytes are kept as the .BAK beside the repaired file.
        EXPECT_EQ(folder.read("_SAVE008.BAK"), broken);

        SaveSession session;
        SaveEdition inUse = SaveEdition::Disk;
        EXPECT_TRUE(openSave(folder.path(), "_SAVE008.DAT", session, inUse).ok());
    }
}

// Only a file of a save's length is offered a repair: a text file behind a
// save's name is no save, is never written, and a link out of the folder names
// the file it leads to.
TEST(Repair, OnlyAFileOfASavesLengthIsRepaired) {
    struct Case {
        const char* what;
        std::size_t length;
        bool linkedOut;
        bool repairable;
    };
    for (const Case& c :
         {Case{"a text file", 1221, false, false}, Case{"a text file linked from outside", 1221, true, false},
          Case{"a save one byte short", kDiskSize - 1, false, false},
          Case{"a Disk save's length", kDiskSize, false, true},
          Case{"a CD save's length linked", kCdSize, true, true}}) {
        // Cases that need a symbolic link are skipped where kSymbolicLinks is false.
        if (c.linkedOut && !kSymbolicLinks) continue;
        SCOPED_TRACE(c.what);
        TempFolder folder;
        std::filesystem::create_directory(folder.path() / "game");
        const SaveBuffer bytes(c.length, 'a');
        // In a linked case the bytes live outside game, and game/_SAVE001.DAT is a link back to
        // them.
        folder.write(c.linkedOut ? "notes.txt" : "game/_SAVE001.DAT", bytes);
        if (c.linkedOut) std::filesystem::create_symlink("../notes.txt", folder.path() / "game" / "_SAVE001.DAT");
        const std::filesystem::path game = folder.path() / "game";

        SaveSession session;
        SaveEdition inUse = SaveEdition::Disk;
        const FileResult opened = openSave(game, "_SAVE001.DAT", session, inUse);
        const WriteResult repaired = repairEdition(game, "_SAVE001.DAT", SaveEdition::Disk);
        // A file of a save's length filled with 'a' has no marker, so opening calls it
        // UnknownFormat yet repair goes ahead; the other lengths are NotASave to both calls.
        if (c.repairable) {
            EXPECT_EQ(opened.error().kind, FileErrorKind::UnknownFormat);
            EXPECT_TRUE(repaired.ok());
            continue;
        }
        EXPECT_EQ(opened.error().kind, FileErrorKind::NotASave);
        EXPECT_EQ(repaired.error().kind, FileErrorKind::NotASave);
        EXPECT_EQ(folder.read(c.linkedOut ? "notes.txt" : "game/_SAVE001.DAT"), bytes);
        EXPECT_FALSE(folder.exists("game/_SAVE001.BAK"));
        // The reason names notes.txt exactly when the save's name was a link to it.
        const std::string reason = reasonAbout(opened.error(), "_SAVE001.DAT");
        EXPECT_EQ(reason.find("notes.txt") != std::string::npos, c.linkedOut) << reason;
    }
}

TEST(Repair, MissingFileIsReported) {
    TempFolder folder;
    const WriteResult result = repairEdition(folder.path(), "_SAVE001.DAT", SaveEdition::Disk);
    EXPECT_FALSE(result.ok());
    EXPECT_EQ(result.error().kind, FileErrorKind::NotFound);
    // A missing save gets no backup or any other file made in its place.
    EXPECT_TRUE(folder.names().empty());
}

} // namespace
