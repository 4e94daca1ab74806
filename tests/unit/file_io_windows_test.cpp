// The file layer's behaviour with what only Windows has: devices and named
// pipes by name, and names that are one file whatever their letter case.
#include "save/byte_access.h"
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
        FileError error;
        EXPECT_FALSE(readWholeFile(name, &error, 100));
        EXPECT_EQ(error.kind, FileErrorKind::NotRegularFile);
    }
    CloseHandle(pipe);
}

TEST(FileIo, ANameDifferingOnlyInCaseIsTheSameFileAndKeepsItsName) {
    TempFolder folder;
    folder.write("_save001.dat", bytesOf("old"));
    ASSERT_TRUE(writeFileAtomically(fileInFolder(folder.path(), "_SAVE001.DAT"), bytesOf("new")).ok);
    EXPECT_EQ(folder.names(), std::vector<std::string>{"_save001.dat"});
    EXPECT_EQ(folder.read("_SAVE001.DAT"), std::vector<std::uint8_t>({'n', 'e', 'w'}));
}

TEST(FileIo, ANewNameNeverTakesTheFileOfANameDifferingOnlyInCase) {
    TempFolder folder;
    folder.write("_save003.dat", bytesOf("old"));
    folder.write("claim", bytesOf("new"));
    EXPECT_EQ(renameNoReplace(folder.path() / "claim", folder.path() / "_SAVE003.DAT").error.kind,
              FileErrorKind::AlreadyExists);
    EXPECT_EQ(folder.names(), (std::vector<std::string>{"_save003.dat", "claim"}));
    EXPECT_EQ(folder.read("_save003.dat"), std::vector<std::uint8_t>({'o', 'l', 'd'}));
}

} // namespace
