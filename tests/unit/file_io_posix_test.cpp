// The file layer's behaviour with what only POSIX systems have: pipes,
// devices through links, permission bits, symbolic links.
#include "save/byte_access.h"
#include "save/file_io.h"
#include "save_fixture.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

using namespace tevrin;
using namespace fixture;

namespace {

// Keeps only the permission bits of the status, so file-type bits do not enter the comparisons.
std::filesystem::perms modeOf(const std::filesystem::path& path) {
    return std::filesystem::status(path).permissions() & std::filesystem::perms::mask;
}

TEST(FileIo, PipesAndDevicesAreNotRead) {
    TempFolder folder;
    ASSERT_EQ(::mkfifo((folder.path() / "pipe").c_str(), 0600), 0); // a blocking open would hang
    // The link to a device shows that the regular-file test applies to what the path resolves to.
    // The bound of 100 never matters, because the read is refused first.
    std::filesystem::create_symlink("/dev/zero", folder.path() / "zero");
    for (const char* name : {"pipe", "zero"}) {
        SCOPED_TRACE(name);
        const auto read = readWholeFile(folder.path() / name, 100);
        ASSERT_FALSE(read.ok());
        EXPECT_EQ(read.error().kind, FileErrorKind::NotRegularFile);
    }
}

TEST(FileIo, ReplacedFilesKeepTheirModeAndNewOnesTakeTheirSources) {
    TempFolder folder;
    folder.write("SAVE", bytesOf("old"));
    folder.write("PRIVATE", bytesOf("source"));
    std::filesystem::permissions(folder.path() / "SAVE", std::filesystem::perms(0640));
    std::filesystem::permissions(folder.path() / "PRIVATE", std::filesystem::perms(0600));
    ASSERT_TRUE(writeFileAtomically(folder.path() / "SAVE", bytesOf("new")).ok());
    // The third argument names a source whose mode a new file takes. SAVE, which already exists,
    // keeps its own 0640 mode.
    ASSERT_TRUE(writeFileAtomically(folder.path() / "COPY", bytesOf("source"), folder.path() / "PRIVATE").ok());
    EXPECT_EQ(modeOf(folder.path() / "SAVE"), std::filesystem::perms(0640));
    EXPECT_EQ(modeOf(folder.path() / "COPY"), std::filesystem::perms(0600));
}

TEST(FileIo, ALinkIsWrittenThroughToItsTarget) {
    TempFolder folder;
    std::filesystem::create_directory(folder.path() / "real");
    folder.write("real/_SAVE001.DAT", bytesOf("old"));
    std::filesystem::create_symlink("real/_SAVE001.DAT", folder.path() / "_SAVE001.DAT");
    ASSERT_TRUE(writeFileAtomically(folder.path() / "_SAVE001.DAT", bytesOf("new")).ok());
    // The link stays a link, and the new bytes land in the file it points to.
    EXPECT_TRUE(std::filesystem::is_symlink(folder.path() / "_SAVE001.DAT"));
    EXPECT_EQ(folder.read("real/_SAVE001.DAT"), std::vector<std::uint8_t>({'n', 'e', 'w'}));
}

} // namespace
