// The chooser lists and opens exactly the files that are there.
#include "front_fixture.h"
#include "screens/front/failure_report.h"

#include <functional>
#include <sys/stat.h>
#include <unistd.h>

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

// A listed save that can no longer be read when its row is clicked.
struct UnreadableCase {
    const char* name;
    std::function<void(const std::filesystem::path&)> spoil; // turns the listed file into what cannot be read
    const char* reason;
    bool needsNonRoot = false; // root reads files whatever their permission bits
};

void PrintTo(const UnreadableCase& c, std::ostream* out) {
    *out << c.name;
}

class UnreadableSave : public FrontTest, public ::testing::WithParamInterface<UnreadableCase> {
protected:
    // _SAVE001.DAT stays readable; _SAVE004.DAT (row 2) is listed, then spoiled.
    void runWithSpoiledSave(const std::function<void(ScriptedPlatform&)>& afterClick) {
        const std::filesystem::path bad = folder / "_SAVE004.DAT";
        std::filesystem::remove_all(bad);
        addSave(1, "Readable");
        addSave(4, "Spoiled");
        platform = ScriptedPlatform{};
        platform.wait(1000).click(kMenuX, kMenuLoadY).wait(500).click(kRowX, kRowY[1]).wait(1000);
        afterClick(platform);
        run([&] { GetParam().spoil(bad); });
    }

    // Whether the panel's field shows exactly `text` from its left edge on.
    bool fieldShows(std::string_view text) const {
        Canvas expected(sharedImages(), sharedFonts());
        expected.drawTextOpaque(Font::Normal, text, kLineFieldX, kLineFieldY, kWhite, kBlack);
        const int width = expected.textWidth(Font::Normal, text);
        const int height = expected.textHeight(Font::Normal, text);
        for (int y = kLineFieldY; y < kLineFieldY + height; ++y)
            for (int x = kLineFieldX; x < kLineFieldX + width; ++x)
                if (platform.presentedPixel(x, y) != expected.pixel(x, y)) return false;
        return width > 0;
    }
};

TEST_P(UnreadableSave, TheRowSaysWhyAndOffersNoRepair) {
    const UnreadableCase& c = GetParam();
    if (c.needsNonRoot && ::geteuid() == 0) GTEST_SKIP() << "root reads the file anyway";

    runWithSpoiledSave([](ScriptedPlatform&) {}); // the script ends on the message
    EXPECT_NE(app->screen, Screen::ErrorPanel);
    EXPECT_TRUE(fieldShows(c.reason)) << "the field does not show '" << c.reason << "'";
    EXPECT_FALSE(fieldShows("the save file format is unknown (not Disk nor CD)"));
    EXPECT_EQ(platform.pointers.back(), 0);
    EXPECT_FALSE(std::filesystem::exists(folder / "_SAVE004.BAK")); // nothing repaired or backed up

    // A click goes back to the chooser, which lists again what can be opened.
    runWithSpoiledSave([](ScriptedPlatform& p) { p.click(kRowX, kRowY[1]).wait(500); });
    EXPECT_EQ(app->screen, Screen::Chooser);
    ASSERT_EQ(app->saveList.size(), c.needsNonRoot ? 2u : 1u);
    EXPECT_EQ(app->saveList[0].fileName, "_SAVE001.DAT");
    EXPECT_EQ(pixel(55, 300), (Rgb{166, 89, 77})); // the chooser's panel
    EXPECT_FALSE(std::filesystem::exists(folder / "_SAVE004.BAK"));
}

INSTANTIATE_TEST_SUITE_P(
    Front, UnreadableSave,
    ::testing::Values(UnreadableCase{"Gone", [](const std::filesystem::path& p) { std::filesystem::remove(p); },
                                     "file not found"},
                      UnreadableCase{"Folder",
                                     [](const std::filesystem::path& p) {
                                         std::filesystem::remove(p);
                                         std::filesystem::create_directory(p);
                                     },
                                     "it is a folder"},
                      UnreadableCase{"Pipe",
                                     [](const std::filesystem::path& p) {
                                         std::filesystem::remove(p);
                                         ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0);
                                     },
                                     "it is not a regular file"},
                      UnreadableCase{"LinkLoop",
                                     [](const std::filesystem::path& p) {
                                         std::filesystem::remove(p);
                                         std::filesystem::create_symlink(p.filename(), p);
                                     },
                                     "a loop of links"},
                      UnreadableCase{"NoPermission",
                                     [](const std::filesystem::path& p) {
                                         std::filesystem::permissions(p, std::filesystem::perms::none);
                                     },
                                     "permission denied", true}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tevrin::front_test
