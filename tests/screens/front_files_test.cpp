// The chooser lists and opens exactly the files that are there.
#include "front_fixture.h"

#include <sys/stat.h>

namespace tevrin::front_test {
namespace {

TEST_F(FrontTest, TheRowClickedIsTheFileOpened) {
    writeFile(folder / "_SAVE002.DAT", diskSave("Upper"));
    writeFile(folder / "_save002.dat", diskSave("Lower")); // a case twin on a case-sensitive disk
    writeFile(folder / "_SAVEabc.DAT", diskSave("Letters"));
    ASSERT_EQ(::mkfifo((folder / "_SAVE003.DAT").c_str(), 0600), 0); // would hang a blocking open
    std::filesystem::create_directory(folder / "_SAVE004.DAT");
    for (const auto& [row, name] : {std::pair{0, "_save002.dat"}, {1, "_SAVE002.DAT"}}) {
        SCOPED_TRACE(name);
        platform = ScriptedPlatform{};
        platform.wait(1000).click(kMenuX, kMenuLoadY).wait(500).click(kRowX, kRowY[row]).wait(1000);
        run();
        ASSERT_EQ(app->saveList.size(), 2u);
        EXPECT_EQ(app->screen, Screen::Board);
        EXPECT_EQ(app->edit.session.fileName, name);
    }
}

} // namespace
} // namespace tevrin::front_test
