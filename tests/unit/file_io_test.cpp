/*
 * Checks the file layer's portable behaviour in a temporary folder: atomic replacement, refusals
 * that leave targets unchanged, size-bounded reads, UTF-8 paths, case-insensitive lookup and
 * cleanup of leftover temporary files. Each test writes files through the fixture and calls the
 * function under test. It then compares the result's error kind together with the folder's bytes
 * and names, so a failing call is shown to leave nothing behind.
 */
#include "save/byte_access.h"
#include "save/file_io.h"
#include "save_fixture.h"

#include <gtest/gtest.h>

using namespace tevrin;
using namespace fixture;

namespace {

TEST(FileIo, AtomicWriteReplacesTheWholeFile) {
    TempFolder folder;
    folder.write("A.DAT", bytesOf("old content that is longer"));
    // Writing three bytes over a longer file must leave exactly those three, and the folder must
    // hold no other name, so no temporary file remains.
    ASSERT_TRUE(writeFileAtomically(folder.path() / "A.DAT", bytesOf("new")).ok());
    EXPECT_EQ(folder.read("A.DAT"), std::vector<std::uint8_t>({'n', 'e', 'w'}));
    EXPECT_EQ(folder.names(), std::vector<std::string>{"A.DAT"});
}

TEST(FileIo, FailedWriteLeavesTheTargetAndNoTemporaryFile) {
    TempFolder folder;
    std::filesystem::create_directory(folder.path() / "B.DAT");
    folder.write("B.DAT/inside", bytesOf("kept"));
    // A folder in the target's place is refused with IsFolder, and the folder and its contents are
    // left untouched.
    const WriteResult result = writeFileAtomically(folder.path() / "B.DAT", bytesOf("new"));
    EXPECT_FALSE(result.ok());
    EXPECT_EQ(result.error().kind, FileErrorKind::IsFolder);
    EXPECT_EQ(folder.names(), std::vector<std::string>{"B.DAT"});
    EXPECT_EQ(folder.read("B.DAT/inside"), std::vector<std::uint8_t>({'k', 'e', 'p', 't'}));

    // A missing parent folder is reported as NotFound rather than being created.
    EXPECT_EQ(writeFileAtomically(folder.path() / "missing" / "C.DAT", bytesOf("x")).error().kind,
              FileErrorKind::NotFound);
}

// A write by another program after the bytes were read (here: before the call)
// is never replaced; the unchanged file is.
TEST(FileIo, AFileWrittenMeanwhileIsNotReplaced) {
    const std::vector<std::uint8_t> read = {'r', 'e', 'a', 'd'};
    for (const bool changed : {true, false}) {
        SCOPED_TRACE(changed);
        TempFolder folder;
        const std::vector<std::uint8_t> now = changed ? std::vector<std::uint8_t>{'g', 'a', 'm', 'e'} : read;
        folder.write("A.DAT", now);
        const WriteResult result =
            writeFileAtomically(folder.path() / "A.DAT", bytesOf("new"), {}, LinkWrite::Through, &read);
        EXPECT_EQ(result.ok(), !changed);
        EXPECT_EQ(folder.read("A.DAT"), changed ? now : std::vector<std::uint8_t>({'n', 'e', 'w'}));
        EXPECT_EQ(folder.names(), std::vector<std::string>{"A.DAT"});
        // Only the changed case fails, and its kind is ChangedMeanwhile.
        EXPECT_EQ(!result.ok() && result.error().kind == FileErrorKind::ChangedMeanwhile, changed);
    }
}

TEST(FileIo, ReadsReportWhyTheyFailed) {
    TempFolder folder;
    // Called without a bound, so the default limit applies.
    const auto none = readWholeFile(folder.path() / "none");
    ASSERT_FALSE(none.ok());
    EXPECT_EQ(reasonText(none.error()), "file not found");
    const auto inFolder = readWholeFile(folder.path());
    ASSERT_FALSE(inFolder.ok());
    EXPECT_EQ(reasonText(inFolder.error()), "it is a folder");
}

TEST(FileIo, FilesAreNeverReadBeyondTheirBound) {
    TempFolder folder;
    folder.write("big", std::vector<std::uint8_t>(101, 7));
    // The bound is inclusive: 101 bytes fail with a limit of 100 and pass with 101.
    const auto over = readWholeFile(folder.path() / "big", 100);
    ASSERT_FALSE(over.ok());
    EXPECT_EQ(over.error().kind, FileErrorKind::TooLarge);
    const auto within = readWholeFile(folder.path() / "big", 101);
    ASSERT_TRUE(within.ok());
    EXPECT_EQ(within->size(), 101u);
}

TEST(FileIo, PathsAreMadeFromUtf8AndListedInIt) {
    const std::string name = "L\xC3\xA4nder \xCE\xA9mega"; // "Länder Ωmega": outside every ANSI code page
    const std::filesystem::path path = pathFromUtf8(name);
    EXPECT_EQ(path.u16string(), u"L\u00E4nder \u03A9mega");
    EXPECT_EQ(utf8Of(path), name);

    TempFolder folder;
    ASSERT_TRUE(writeFileAtomically(folder.path() / path, bytesOf("x")).ok());
    EXPECT_EQ(regularFileNames(folder.path()), std::vector<std::string>{name});
    // The lookup name differs from the stored one only in the case of its ASCII letters, and it
    // still resolves to the file just written.
    EXPECT_EQ(fileInFolder(folder.path(), "L\xC3\xA4NDER \xCE\xA9MEGA"), folder.path() / path);
}

TEST(FileIo, FilesAreFoundWhateverTheirLetterCase) {
    TempFolder folder;
    folder.write("main.exe", bytesOf("x"));
    EXPECT_EQ(fileInFolder(folder.path(), "MAIN.EXE"), folder.path() / "main.exe");
    // When no file matches, the folder joined with the requested name is returned as given.
    EXPECT_EQ(fileInFolder(folder.path(), "MAIN.BAK"), folder.path() / "MAIN.BAK");
}

TEST(FileIo, TargetsThatMustNotBeReplacedAreRefusedUntouched) {
    TempFolder folder;
    folder.write("READONLY", bytesOf("kept"));
    std::filesystem::permissions(folder.path() / "READONLY", std::filesystem::perms(0444));
    folder.write("LINKED", bytesOf("kept"));
    // The second hard link makes LINKED one of two names for the same data, which the write must
    // not replace.
    std::filesystem::create_hard_link(folder.path() / "LINKED", folder.path() / "OTHER_NAME");
    struct Case {
        const char* name;
        FileErrorKind kind;
    };
    for (const Case& c : {Case{"READONLY", FileErrorKind::ReadOnlyFile}, Case{"LINKED", FileErrorKind::HardLinked}}) {
        SCOPED_TRACE(c.name);
        // checkReplaceable gives the same refusal that the write reports, without writing
        // anything.
        EXPECT_EQ(checkReplaceable(folder.path() / c.name).error().kind, c.kind);
        const WriteResult result = writeFileAtomically(folder.path() / c.name, bytesOf("new"));
        EXPECT_EQ(result.error().kind, c.kind);
        EXPECT_EQ(folder.read(c.name), std::vector<std::uint8_t>({'k', 'e', 'p', 't'}));
    }
    // The other name of the hard link still reads the old bytes.
    EXPECT_EQ(folder.read("OTHER_NAME"), std::vector<std::uint8_t>({'k', 'e', 'p', 't'}));
}

TEST(FileIo, LeftoverTemporaryFilesAreRemoved) {
    TempFolder folder;
    folder.write("_SAVE001.DAT", bytesOf("save"));
    folder.write(std::string("_SAVE001.DAT") + std::string(kTemporaryMarker) + "a1B2c3", bytesOf("half"));
    folder.write(std::string("MAIN.EXE") + std::string(kTemporaryMarker) + "short", bytesOf("not ours"));
    // The half-written file named after _SAVE001.DAT is removed, while the one with the suffix
    // short stays, so not every name carrying the marker is removed.
    removeLeftoverTemporaries(folder.path());
    EXPECT_EQ(folder.names(), (std::vector<std::string>{"MAIN.EXE.tevrin-tmp-short", "_SAVE001.DAT"}));
}

} // namespace
