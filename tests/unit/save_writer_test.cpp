#include "save/byte_access.h"
#include "save/hex_text.h"
#include "save/save_layout.h"
#include "save/save_set.h"
#include "save/save_writer.h"
#include "save_fixture.h"

#ifndef _WIN32
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <gtest/gtest.h>

using namespace tevrin;
using namespace fixture;

namespace {

SaveSession openedSession(const SaveBuffer& file, int slot, SaveEdition edition) {
    SaveSession session;
    session.sav = decodeSave(file, edition);
    session.slot = slot;
    session.edition = edition;
    session.fileName = slotFileName(slot, ".DAT");
    return session;
}

// The cheats as MAIN.EXE of the folder carries them, then as the boxes are set.
ExeOptions probedWith(const TempFolder& folder, int invincible, int infinimagi) {
    ExeOptions options;
    SaveEdition edition = SaveEdition::Disk;
    probeGameExecutable(folder.path(), options, edition);
    options.invincible = invincible;
    options.infinimagi = infinimagi;
    return options;
}

TEST(SaveWriter, BackupIsMadeOnceAndRemadeWhenDeleted) {
    TempFolder folder;
    const SaveBuffer first = makeSave(SaveEdition::Disk, 1);
    folder.write("_SAVE001.DAT", first);
    SaveSession session = openedSession(first, 1, SaveEdition::Disk);
    ExeOptions noExe;
    session.sav.money = 1;
    ASSERT_TRUE(saveCurrentGame(folder.path(), session, noExe).save.ok());
    EXPECT_EQ(folder.read("_SAVE001.BAK"), first);

    session.sav.money = 2;
    ASSERT_TRUE(saveCurrentGame(folder.path(), session, noExe).save.ok());
    EXPECT_EQ(folder.read("_SAVE001.BAK"), first);

    const auto beforeThird = folder.read("_SAVE001.DAT");
    std::filesystem::remove(folder.path() / "_SAVE001.BAK");
    session.sav.money = 3;
    ASSERT_TRUE(saveCurrentGame(folder.path(), session, noExe).save.ok());
    EXPECT_EQ(folder.read("_SAVE001.BAK"), beforeThird);
    EXPECT_EQ(wordAt(folder.read("_SAVE001.DAT"), 1113), 3);
}

TEST(SaveWriter, KeepsTheBytesOnDiskAtSavingTimeOutsideTheFields) {
    for (const SaveEdition edition : {SaveEdition::Disk, SaveEdition::CD}) {
        TempFolder folder;
        const SaveBuffer loaded = makeSave(edition);
        SaveSession session = openedSession(loaded, 2, edition);
        ExeOptions noExe;

        // The game changes unheld bytes (protection, experience) after loading.
        SaveBuffer onDisk = makeSave(edition, 99);
        encodeSave(onDisk, session.sav, edition);
        folder.write("_SAVE002.DAT", onDisk);

        session.sav.money = 0xBEEF;
        session.sav.chrName[0] = "Bob";
        ASSERT_TRUE(saveCurrentGame(folder.path(), session, noExe).save.ok());

        const std::size_t shift = partyShift(edition);
        const std::size_t money = 1113 + shift;
        const std::size_t name = 67 + shift;
        // Only the money word and the name's letters and NUL differ from the disk's bytes.
        std::vector<std::size_t> expected = {name, name + 1, name + 2, name + 3};
        std::erase_if(expected,
                      [&](std::size_t at) { return onDisk[at] == static_cast<std::uint8_t>("Bob"[at - name]); });
        for (std::size_t at : {money, money + 1})
            if (onDisk[at] != (at == money ? 0xEF : 0xBE)) expected.push_back(at);
        EXPECT_EQ(differingOffsets(folder.read("_SAVE002.DAT"), onDisk), expected);
    }
}

TEST(SaveWriter, UnreadableSaveIsReportedAndNothingIsWritten) {
    TempFolder folder;
    folder.write("MAIN.EXE", hexToBytes("00 5E FC 26 89 7F 39 26 83 00"));
    const SaveSession session = openedSession(makeSave(SaveEdition::Disk), 1, SaveEdition::Disk);
    ExeOptions options = probedWith(folder, 1, 0);
    const SaveResult result = saveCurrentGame(folder.path(), session, options);
    EXPECT_FALSE(result.save.ok());
    EXPECT_EQ(result.save.error().kind, FileErrorKind::NotFound);
    EXPECT_EQ(folder.names(), std::vector<std::string>{"MAIN.EXE"});
    EXPECT_EQ(folder.read("MAIN.EXE"), hexToBytes("00 5E FC 26 89 7F 39 26 83 00"));
}

// A file cut short on disk (by the game, a full disk, a copy) does not hold the
// edited field: the save is refused and says why, no backup is made, nothing changes.
TEST(SaveWriter, AFieldPastTheEndOfTheFileOnDiskIsRefused) {
    const SaveBuffer full = makeSave(SaveEdition::Disk);
    for (const std::size_t length : {std::size_t{0}, std::size_t{100}, std::size_t{1114}, full.size()}) {
        SCOPED_TRACE(length);
        TempFolder folder;
        const SaveBuffer onDisk(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(length));
        folder.write("_SAVE002.DAT", onDisk);
        SaveSession session = openedSession(full, 2, SaveEdition::Disk);
        session.written = session.sav;
        session.sav.money = 123; // the word at 1113..1114
        ExeOptions noExe;
        const SaveResult result = saveCurrentGame(folder.path(), session, noExe);
        if (length == full.size()) {
            EXPECT_TRUE(result.save.ok());
            continue;
        }
        EXPECT_FALSE(result.save.ok());
        EXPECT_EQ(saveReport(result, session),
                  "Could not save _SAVE002.DAT: the file is too short to hold the changed fields");
        EXPECT_EQ(folder.names(), std::vector<std::string>{"_SAVE002.DAT"});
        EXPECT_EQ(folder.read("_SAVE002.DAT"), onDisk);
    }
}

// Overwrite over a file that is no longer the save that was read (another
// edition, another length, random bytes, nothing at all): nothing is written,
// no backup is made, and the reason sends the player to Reload.
TEST(SaveWriter, AFileThatIsNoLongerTheSaveReadIsNotWritten) {
    const SaveBuffer disk = makeSave(SaveEdition::Disk, 1);
    SaveBuffer randomBytes = makeSave(SaveEdition::Disk, 7);
    putText(randomBytes, 60, "xyz");
    SaveBuffer longer = disk;
    longer.push_back(0);
    struct Case {
        const char* what;
        SaveBuffer onDisk;
    };
    for (const Case& c : {Case{"a CD save", makeSave(SaveEdition::CD, 2)}, Case{"random bytes", randomBytes},
                          Case{"a longer Disk save", longer}, Case{"an empty file", {}}}) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        folder.write("_SAVE001.DAT", c.onDisk);
        SaveSession session = openedSession(disk, 1, SaveEdition::Disk);
        session.written = session.sav;
        session.onDisk = FileStamp{std::nullopt, disk};
        session.sav.locMap = 5;
        ExeOptions noExe;
        const SaveResult result = saveCurrentGame(folder.path(), session, noExe);
        EXPECT_FALSE(result.save.ok());
        EXPECT_EQ(folder.read("_SAVE001.DAT"), c.onDisk);
        EXPECT_EQ(folder.names(), std::vector<std::string>{"_SAVE001.DAT"});
        if (!c.onDisk.empty()) {
            EXPECT_EQ(result.save.error().kind, FileErrorKind::NoLongerThisSave);
            EXPECT_NE(saveReport(result, session).find("reload it"), std::string::npos);
        }
    }
}

// The game put an item of its own into the entry this session's new item took:
// Overwrite refuses rather than write over it; an entry only this session
// changed goes in beside the game's own new entry.
TEST(SaveWriter, AnEntryTheGameChangedMeanwhileIsNeverOverwritten) {
    const SaveBuffer read = makeSave(SaveEdition::Disk, 3);
    const Sav readSav = decodeSave(read, SaveEdition::Disk);
    constexpr std::size_t kFirstEntry = 1169;
    struct Case {
        std::size_t gameEntry; // the entry the game filled meanwhile
        bool refused;
    };
    for (const Case c : {Case{4, true}, Case{6, false}}) {
        SCOPED_TRACE(c.gameEntry);
        TempFolder folder;
        SaveBuffer newer = read;
        for (std::size_t i = 0; i < 5; ++i)
            newer[kFirstEntry + 16 * c.gameEntry + i] = static_cast<std::uint8_t>(0x11 * (i + 1));
        folder.write("_SAVE001.DAT", newer);
        SaveSession session = openedSession(read, 1, SaveEdition::Disk);
        session.written = readSav;
        session.onDisk = FileStamp{std::nullopt, read};
        session.sav.ODL[4] = {0xFF, 0x12, 0x00, 0x00, 0x00}; // this session's new item in entry 5
        ExeOptions noExe;
        const SaveResult result = saveCurrentGame(folder.path(), session, noExe);
        if (c.refused) {
            EXPECT_EQ(result.save.error().kind, FileErrorKind::EntryTaken);
            EXPECT_EQ(folder.read("_SAVE001.DAT"), newer);
        } else {
            ASSERT_TRUE(result.save.ok());
            const Sav now = decodeSave(folder.read("_SAVE001.DAT"), SaveEdition::Disk);
            EXPECT_EQ(now.ODL[4], session.sav.ODL[4]);
            EXPECT_EQ(now.ODL[6], decodeSave(newer, SaveEdition::Disk).ODL[6]);
        }
    }
}

// Only the cheats were to change and they could not be: nothing is called saved.
TEST(SaveWriter, OnlyTheCheatsThatFailedAreNotCalledSaved) {
    TempFolder folder;
    const SaveBuffer file = makeSave(SaveEdition::Disk);
    folder.write("_SAVE001.DAT", file);
    folder.write("MAIN.EXE", hexToBytes("00 5E FC 26 89 7F 39 26 83 00"));
    ExeOptions options = probedWith(folder, 1, 0);
    std::filesystem::permissions(folder.path() / "MAIN.EXE", std::filesystem::perms::owner_read);
    SaveSession session = openedSession(file, 1, SaveEdition::Disk);
    session.written = session.sav;
    const SaveResult result = saveCurrentGame(folder.path(), session, options);
    ASSERT_FALSE(result.cheats.ok());
    EXPECT_EQ(saveReport(result, session).rfind("The cheats were not changed: ", 0), 0u) << saveReport(result, session);
    session.sav.money = 5; // with a change of the save, the save is named as written
    const SaveResult both = saveCurrentGame(folder.path(), session, options);
    EXPECT_EQ(saveReport(both, session).rfind("Saved _SAVE001.DAT; the cheats were not changed: ", 0), 0u);
    std::filesystem::permissions(folder.path() / "MAIN.EXE", std::filesystem::perms::owner_all);
}

// A file replaced whose folder could not be flushed is saved, and says it may not be on disk for good.
TEST(SaveWriter, AReplacedFileNotFlushedIsReportedAsSavedButNotForGood) {
    SaveSession session;
    session.fileName = "_SAVE001.DAT";
    SaveResult result;
    result.save = Written{FileError{FileErrorKind::SystemError, "/games/lol/_SAVE001.DAT", "Input/output error"}};
    EXPECT_EQ(saveReport(result, session),
              "Saved _SAVE001.DAT, but it may not be on disk for good: Input/output error");
}

TEST(SaveWriter, PatchesTheExecutableAfterTheSave) {
    TempFolder folder;
    const SaveBuffer file = makeSave(SaveEdition::Disk);
    folder.write("_SAVE000.DAT", file);
    folder.write("MAIN.EXE", hexToBytes("00 5E FC 26 89 7F 39 26 83 00"));
    ExeOptions options = probedWith(folder, 1, 0);
    const SaveResult result = saveCurrentGame(folder.path(), openedSession(file, 0, SaveEdition::Disk), options);
    ASSERT_TRUE(result.save.ok());
    ASSERT_TRUE(result.cheats.ok());
    EXPECT_EQ(folder.read("MAIN.EXE"), hexToBytes("00 5E FC 90 90 90 90 26 83 00"));
    EXPECT_TRUE(folder.exists("MAIN.BAK"));
}

TEST(SaveWriter, ABackupNameTakenByALinkOrAFolderIsNoBackup) {
    for (const bool link : {true, false}) {
        if (link && !kSymbolicLinks) continue;
        SCOPED_TRACE(link ? "link" : "folder");
        TempFolder folder;
        const SaveBuffer file = makeSave(SaveEdition::Disk);
        folder.write("_SAVE001.DAT", file);
        folder.write("elsewhere", bytesOf("x"));
        if (link) {
            std::filesystem::create_symlink("elsewhere", folder.path() / "_SAVE001.BAK");
        } else {
            std::filesystem::create_directory(folder.path() / "_SAVE001.BAK");
        }
        SaveSession session = openedSession(file, 1, SaveEdition::Disk);
        session.sav.money = 9;
        ExeOptions noExe;
        const SaveResult result = saveCurrentGame(folder.path(), session, noExe);
        EXPECT_EQ(result.save.error().kind, FileErrorKind::NotRegularFile);
        EXPECT_EQ(folder.read("_SAVE001.DAT"), file);
        EXPECT_EQ(folder.read("elsewhere"), std::vector<std::uint8_t>{'x'});
    }
}

#ifndef _WIN32 // owners and permission bits as POSIX systems keep them
TEST(SaveWriter, RunAsRootTheFilesAndTheirBackupsKeepThePlayersOwnerAndMode) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root may give a file to another user";
    constexpr uid_t kPlayer = 65534; // nobody:nogroup, not the user running the test
    constexpr gid_t kPlayerGroup = 65534;
    TempFolder folder;
    const SaveBuffer file = makeSave(SaveEdition::Disk);
    folder.write("_SAVE001.DAT", file);
    folder.write("MAIN.EXE", hexToBytes("00 5E FC 26 89 7F 39 26 83 00"));
    for (const char* name : {"_SAVE001.DAT", "MAIN.EXE"}) {
        const std::string path = (folder.path() / name).string();
        ASSERT_EQ(::chown(path.c_str(), kPlayer, kPlayerGroup), 0);
        ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    }

    // Twice: the first save makes the backups, the second replaces the files again.
    SaveSession session = openedSession(file, 1, SaveEdition::Disk);
    for (const int invincible : {1, 0}) {
        SCOPED_TRACE(invincible);
        session.sav.money = static_cast<std::uint16_t>(100 + invincible);
        ExeOptions options = probedWith(folder, invincible, 0);
        const SaveResult result = saveCurrentGame(folder.path(), session, options);
        ASSERT_TRUE(result.save.ok());
        ASSERT_TRUE(result.cheats.ok());
        session.written = session.sav;
        EXPECT_EQ(wordAt(folder.read("_SAVE001.DAT"), 1113), 100 + invincible);
        EXPECT_EQ(folder.read("MAIN.EXE")[3], invincible == 1 ? 0x90 : 0x26);
        for (const char* name : {"_SAVE001.DAT", "_SAVE001.BAK", "MAIN.EXE", "MAIN.BAK"}) {
            SCOPED_TRACE(name);
            struct stat info {};
            ASSERT_EQ(::stat((folder.path() / name).c_str(), &info), 0);
            EXPECT_EQ(info.st_uid, kPlayer);
            EXPECT_EQ(info.st_gid, kPlayerGroup);
            EXPECT_EQ(info.st_mode & 07777, 0640u);
        }
    }
}
#endif

#ifndef _WIN32
// A writable save in a folder where no file may be made (no backup, no
// temporary file): the report says so of the folder, not "permission denied".
TEST(SaveWriter, AReadOnlyFolderIsNamedAsSuch) {
    TempFolder folder;
    const SaveBuffer file = makeSave(SaveEdition::Disk);
    folder.write("_SAVE001.DAT", file);
    ASSERT_EQ(::chmod((folder.path() / "_SAVE001.DAT").c_str(), 0666), 0);
    ASSERT_EQ(::chmod(folder.path().c_str(), 0555), 0);

    // Root may make files anywhere: the save is tried by an ordinary user in a child process.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(2);
        SaveSession session = openedSession(file, 1, SaveEdition::Disk);
        session.sav.money = 9;
        ExeOptions noExe;
        const std::string report = saveReport(saveCurrentGame(folder.path(), session, noExe), session);
        ::_exit(report == "Could not save _SAVE001.DAT: the folder is read-only" ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ::chmod(folder.path().c_str(), 0700);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(folder.read("_SAVE001.DAT"), file);
    EXPECT_FALSE(folder.exists("_SAVE001.BAK"));
}
#endif

} // namespace
