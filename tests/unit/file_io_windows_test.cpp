// The file layer's behaviour with what only Windows has: devices and named
// pipes by name, names that are one file whatever their letter case, and files
// another program holds open.
#include "save/byte_access.h"
#include "save/file_error.h"
#include "save/file_io.h"
#include "save_fixture.h"

#include <windows.h>

#include <gtest/gtest.h>

using namespace tevrin;
using namespace fixture;

namespace {

TEST(FileIo, PipesAndDevicesAreNotRead) {
    const HANDLE pipe = CreateNamedPipeW(L"\\\\.\\pipe\\tevrin-file-io-test", PIPE_ACCESS_OUTBOUND, PIPE_TYPE_BYTE, 1,
                                         0, 0, 0, nullptr);
    ASSERT_NE(pipe, INVALID_HANDLE_VALUE);
    for (const wchar_t* name : {L"\\\\.\\pipe\\tevrin-file-io-test", L"\\\\.\\NUL"}) {
        SCOPED_TRACE(std::filesystem::path(name).string());
        const auto read = readWholeFile(name, 100);
        ASSERT_FALSE(read.ok());
        EXPECT_EQ(read.error().kind, FileErrorKind::NotRegularFile);
    }
    CloseHandle(pipe);
}

TEST(FileIo, ANameDifferingOnlyInCaseIsTheSameFileAndKeepsItsName) {
    TempFolder folder;
    folder.write("_save001.dat", bytesOf("old"));
    ASSERT_TRUE(writeFileAtomically(fileInFolder(folder.path(), "_SAVE001.DAT"), bytesOf("new")).ok());
    EXPECT_EQ(folder.names(), std::vector<std::string>{"_save001.dat"});
    EXPECT_EQ(folder.read("_SAVE001.DAT"), std::vector<std::uint8_t>({'n', 'e', 'w'}));
}

TEST(FileIo, ANewNameNeverTakesTheFileOfANameDifferingOnlyInCase) {
    TempFolder folder;
    folder.write("_save003.dat", bytesOf("old"));
    folder.write("claim", bytesOf("new"));
    EXPECT_EQ(renameNoReplace(folder.path() / "claim", folder.path() / "_SAVE003.DAT").error().kind,
              FileErrorKind::AlreadyExists);
    EXPECT_EQ(folder.names(), (std::vector<std::string>{"_save003.dat", "claim"}));
    EXPECT_EQ(folder.read("_save003.dat"), std::vector<std::uint8_t>({'o', 'l', 'd'}));
}

// DOSBox opens a save shared for reading and writing, not for replacing;
// a program may also share it with no one. Either way the save is kept whole
// and the reason says what to do.
TEST(FileIo, ASaveAnotherProgramHoldsOpenIsRefusedWithWhatToDo) {
    const struct {
        DWORD share;
        bool readable;
    } kCases[] = {{FILE_SHARE_READ | FILE_SHARE_WRITE, true}, {0, false}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.share);
        TempFolder folder;
        folder.write("_SAVE001.DAT", bytesOf("old"));
        const std::filesystem::path save = folder.path() / "_SAVE001.DAT";
        const HANDLE held = CreateFileW(save.c_str(), GENERIC_READ | GENERIC_WRITE, c.share, nullptr, OPEN_EXISTING,
                                        FILE_ATTRIBUTE_NORMAL, nullptr);
        ASSERT_NE(held, INVALID_HANDLE_VALUE);
        const WriteResult written = writeFileAtomically(save, bytesOf("new"));
        const auto readBack = readWholeFile(save, 100);
        const bool read = readBack.ok();
        CloseHandle(held);
        EXPECT_FALSE(written.ok());
        EXPECT_EQ(written.error().kind, FileErrorKind::InUse);
        EXPECT_EQ(reasonText(written.error()), "another program has the file open; close the game or try again");
        EXPECT_EQ(read, c.readable);
        if (!c.readable) {
            EXPECT_EQ(readBack.error().kind, FileErrorKind::InUse);
        }
        EXPECT_EQ(folder.read("_SAVE001.DAT"), std::vector<std::uint8_t>({'o', 'l', 'd'}));
    }
}

} // namespace
