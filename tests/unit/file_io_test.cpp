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
    ASSERT_TRUE(writeFileAtomically(folder.path() / "A.DAT", bytesOf("new")).ok);
    EXPECT_EQ(folder.read("A.DAT"), std::vector<std::uint8_t>({'n', 'e', 'w'}));
    EXPECT_EQ(folder.names(), std::vector<std::string>{"A.DAT"});
}

TEST(FileIo, FailedWriteLeavesTheTargetAndNoTemporaryFile) {
    TempFolder folder;
    std::filesystem::create_directory(folder.path() / "B.DAT");
    folder.write("B.DAT/inside", bytesOf("kept"));
    const FileResult result = writeFileAtomically(folder.path() / "B.DAT", bytesOf("new"));
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.error.kind, FileErrorKind::IsFolder);
    EXPECT_EQ(folder.names(), std::vector<std::string>{"B.DAT"});
    EXPECT_EQ(folder.read("B.DAT/inside"), std::vector<std::uint8_t>({'k', 'e', 'p', 't'}));

    EXPECT_EQ(writeFileAtomically(folder.path() / "missing" / "C.DAT", bytesOf("x")).error.kind,
              FileErrorKind::NotFound);
}

TEST(FileIo, ReadsReportWhyTheyFailed) {
    TempFolder folder;
    FileError error;
    EXPECT_FALSE(readWholeFile(folder.path() / "none", &error));
    EXPECT_EQ(reasonText(error), "file not found");
    EXPECT_FALSE(readWholeFile(folder.path(), &error));
    EXPECT_EQ(reasonText(error), "it is a folder");
}

TEST(FileIo, FilesAreFoundWhateverTheirLetterCase) {
    TempFolder folder;
    folder.write("main.exe", bytesOf("x"));
    EXPECT_EQ(fileInFolder(folder.path(), "MAIN.EXE"), folder.path() / "main.exe");
    EXPECT_EQ(fileInFolder(folder.path(), "MAIN.BAK"), folder.path() / "MAIN.BAK");
}

} // namespace
