// The save list with what only POSIX systems have: names differing only in
// letter case are two files, pipes, symbolic links.
#include "save/byte_access.h"
#include "save/save_set.h"
#include "save_fixture.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

using namespace tevrin;
using namespace fixture;

namespace {

TEST(SaveSet, CaseTwinsAndLinksToSavesAreListedButPipesAreNot) {
    TempFolder folder;
    SaveBuffer file = makeSave(SaveEdition::Disk);
    putText(file, 0, std::string("Mine\0", 5));
    folder.write("_SAVE002.DAT", file);
    putText(file, 0, std::string("Twin\0", 5));
    folder.write("_SAVE002.dat", file);                                              // a case twin is its own save
    ASSERT_EQ(mkfifo((folder.path() / "_SAVE007.DAT").c_str(), 0600), 0);            // pipes are not listed
    std::filesystem::create_symlink("_SAVE002.DAT", folder.path() / "_SAVE008.DAT"); // a link to a save is one

    EXPECT_EQ(buildSaveList(folder.path()), (SaveList{
                                                {"002|Mine", "_SAVE002.DAT"},
                                                {"002|Twin", "_SAVE002.dat"},
                                                {"008|Mine", "_SAVE008.DAT"},
                                            }));
}

} // namespace
