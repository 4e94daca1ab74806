#include "save/hex_text.h"
#include "save/save_layout.h"
#include "save/save_writer.h"
#include "save_fixture.h"

#include <gtest/gtest.h>

using namespace tevrin;
using namespace fixture;

namespace {

SaveSession openedSession(const SaveBuffer& file, int slot, SaveEdition edition) {
    SaveSession session;
    session.sav = decodeSave(file, edition);
    session.slot = slot;
    session.edition = edition;
    return session;
}

TEST(SaveWriter, BackupIsMadeOnceAndRemadeWhenDeleted) {
    TempFolder folder;
    const SaveBuffer first = makeSave(SaveEdition::Disk, 1);
    folder.write("_SAVE001.DAT", first);
    SaveSession session = openedSession(first, 1, SaveEdition::Disk);
    session.sav.money = 1;
    ASSERT_TRUE(saveCurrentGame(folder.path(), session, {}).ok);
    EXPECT_EQ(folder.read("_SAVE001.BAK"), first);

    session.sav.money = 2;
    ASSERT_TRUE(saveCurrentGame(folder.path(), session, {}).ok);
    EXPECT_EQ(folder.read("_SAVE001.BAK"), first);

    const auto beforeThird = folder.read("_SAVE001.DAT");
    std::filesystem::remove(folder.path() / "_SAVE001.BAK");
    session.sav.money = 3;
    ASSERT_TRUE(saveCurrentGame(folder.path(), session, {}).ok);
    EXPECT_EQ(folder.read("_SAVE001.BAK"), beforeThird);
    EXPECT_EQ(wordAt(folder.read("_SAVE001.DAT"), 1113), 3);
}

TEST(SaveWriter, KeepsTheBytesOnDiskAtSavingTimeOutsideTheFields) {
    for (const SaveEdition edition : {SaveEdition::Disk, SaveEdition::CD}) {
        TempFolder folder;
        const SaveBuffer loaded = makeSave(edition);
        SaveSession session = openedSession(loaded, 2, edition);

        // The game changes unheld bytes (protection, experience) after loading.
        SaveBuffer onDisk = makeSave(edition, 99);
        encodeSave(onDisk, session.sav, edition);
        folder.write("_SAVE002.DAT", onDisk);

        session.sav.money = 0xBEEF;
        session.sav.chrName[0] = "Bob";
        ASSERT_TRUE(saveCurrentGame(folder.path(), session, {}).ok);

        const std::size_t shift = partyShift(edition);
        const std::size_t money = 1113 + shift;
        const std::size_t name = 67 + shift;
        // Only the money word and the name's letters and NUL differ from the disk's bytes.
        std::vector<std::size_t> expected = {name, name + 1, name + 2, name + 3};
        std::erase_if(expected, [&](std::size_t at) { return onDisk[at] == "Bob"[at - name]; });
        for (std::size_t at : {money, money + 1})
            if (onDisk[at] != (at == money ? 0xEF : 0xBE)) expected.push_back(at);
        EXPECT_EQ(differingOffsets(folder.read("_SAVE002.DAT"), onDisk), expected);
    }
}

TEST(SaveWriter, UnreadableSaveIsReportedAndNothingIsWritten) {
    TempFolder folder;
    folder.write("MAIN.EXE", hexToBytes("00 5E FC 26 89 7F 39 26 83 00"));
    const SaveSession session = openedSession(makeSave(SaveEdition::Disk), 1, SaveEdition::Disk);
    const FileResult result = saveCurrentGame(folder.path(), session, {true, 1, 0});
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.error, "file not found");
    EXPECT_EQ(folder.names(), std::vector<std::string>{"MAIN.EXE"});
    EXPECT_EQ(folder.read("MAIN.EXE"), hexToBytes("00 5E FC 26 89 7F 39 26 83 00"));
}

TEST(SaveWriter, PatchesTheExecutableAfterTheSave) {
    TempFolder folder;
    const SaveBuffer file = makeSave(SaveEdition::Disk);
    folder.write("_SAVE000.DAT", file);
    folder.write("MAIN.EXE", hexToBytes("00 5E FC 26 89 7F 39 26 83 00"));
    ASSERT_TRUE(saveCurrentGame(folder.path(), openedSession(file, 0, SaveEdition::Disk), {true, 1, 0}).ok);
    EXPECT_EQ(folder.read("MAIN.EXE"), hexToBytes("00 5E FC 90 90 90 90 26 83 00"));
    EXPECT_TRUE(folder.exists("MAIN.BAK"));
}

} // namespace
