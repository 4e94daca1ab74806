// The chooser lists and opens exactly the files that are there.
#include "front_fixture.h"
#include "screens/front/failure_report.h"
#include "text_shown.h"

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

    // Whether the panel shows the reason as plain white text, with no black field.
    bool panelSays(std::string_view reason) const {
        return frameShowsCentred(platform, kPanelFace, Font::Normal, reason, 320, kFailureReasonY[0],
                                 TextColour::White) &&
               !anyPixel(platform, kLineFieldX, kLineFieldY, kLineFieldRight, 239, kBlack);
    }
};

TEST_P(UnreadableSave, TheRowSaysWhyAndOffersNoRepair) {
    const UnreadableCase& c = GetParam();
    if (c.needsNonRoot && ::geteuid() == 0) GTEST_SKIP() << "root reads the file anyway";

    runWithSpoiledSave([](ScriptedPlatform&) {}); // the script ends on the message
    EXPECT_NE(app->screen, Screen::ErrorPanel);
    EXPECT_TRUE(panelSays(c.reason)) << "the panel does not say '" << c.reason << "'";
    EXPECT_TRUE(frameShowsCentred(platform, kPanelFace, Font::Normal, "Could not open _SAVE004.DAT:", 320,
                                  kFailureCaptionY, TextColour::Gold));
    EXPECT_EQ(platform.pointers.back(), 0);
    EXPECT_FALSE(std::filesystem::exists(folder / "_SAVE004.BAK")); // nothing repaired or backed up

    // A click goes back to the chooser, which lists again what can be opened.
    runWithSpoiledSave([](ScriptedPlatform& p) { p.click(kRowX, kRowY[1]).wait(500); });
    EXPECT_EQ(app->screen, Screen::Chooser);
    ASSERT_EQ(app->saveList.size(), c.needsNonRoot ? 2u : 1u);
    EXPECT_EQ(app->saveList[0].fileName, "_SAVE001.DAT");
    EXPECT_EQ(pixel(55, 300), kPanelFace); // the chooser's panel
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

// A save that cannot be read is listed by its file name, saying so; its row
// opens the panel that says why.
TEST_F(FrontTest, AnUnreadableSaveIsListedByItsNameAndSaysSo) {
    struct Case {
        const char* what;
        void (*spoil)(const std::filesystem::path&);
        bool needsNonRoot; // root reads files whatever their permission bits
    };
    const Case cases[] = {
        {"larger than a save can be",
         [](const std::filesystem::path& p) { std::filesystem::resize_file(p, 2 * kMaxSaveBytes); }, false},
        {"no permission",
         [](const std::filesystem::path& p) { std::filesystem::permissions(p, std::filesystem::perms::none); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.needsNonRoot && ::geteuid() == 0) continue;
        std::filesystem::remove_all(folder / "_SAVE004.DAT");
        addSave(1, "Readable");
        addSave(4, "Spoiled");
        c.spoil(folder / "_SAVE004.DAT");
        platform = ScriptedPlatform{};
        platform.wait(1000).click(kMenuX, kMenuLoadY).wait(500).move(600, 380).wait(100);
        run();
        ASSERT_EQ(app->saveList.size(), 2u);
        EXPECT_TRUE(frameShowsCentred(platform, kPanelFace, Font::Normal, "Readable", kRowX, 142, TextColour::Gold));
        EXPECT_TRUE(frameShowsCentred(platform, kPanelFace, Font::Normal, "_SAVE004.DAT cannot be read", kRowX, 176,
                                      TextColour::Gold));

        platform = ScriptedPlatform{};
        platform.wait(1000).click(kMenuX, kMenuLoadY).wait(500).click(kRowX, kRowY[1]).wait(1000);
        run();
        EXPECT_NE(app->screen, Screen::Board);
        EXPECT_TRUE(frameShowsCentred(platform, kPanelFace, Font::Normal, "Could not open _SAVE004.DAT:", 320,
                                      kFailureCaptionY, TextColour::Gold));
    }
}

} // namespace
} // namespace tevrin::front_test
