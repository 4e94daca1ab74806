// What saving, the cheats and the dump do to the player's files, and what the
// help line says about it.
#include "board_fixture.h"
#include "save/exe_patcher.h"
#include "save/hex_text.h"
#include "save/save_layout.h"
#include "screens/common/navigation.h"
#include "screens/map/map_state.h"
#include "text_shown.h"

namespace tevrin {
namespace {

constexpr int kInvincibleBoxX = 230, kInvincibleBoxY = 205;

// Invincibility, then both magic sites, apart from each other.
std::vector<std::uint8_t> executable(std::string_view invincible, std::string_view magicFirst,
                                     std::string_view magicSecond) {
    std::vector<std::uint8_t> exe(64, 0);
    std::size_t at = 0;
    for (std::string_view site : {invincible, magicFirst, magicSecond}) {
        const auto bytes = hexToBytes(site);
        std::copy(bytes.begin(), bytes.end(), exe.begin() + static_cast<std::ptrdiff_t>(at));
        at += 16;
    }
    return exe;
}

const auto kCleanExe = executable("5E FC 26 89 7F 39 26 83", "5E FC 26 89 7F 3D EB 12", "5E FC 26 01 47 3D 26 83");
// Both cheats on without MAIN.BAK: the look-alike bytes cannot be told apart.
const auto kAmbiguousExe = executable("5E FC 90 90 90 90 26 83", "5E FC 90 90 90 90 EB 12", "5E FC 90 90 90 90 26 83");

class BoardFilesTest : public BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        sav().specialItems = 0;
        sav().chrStatus[0] = 1;
    }
    // MAIN.EXE as start-up finds it.
    void startWith(const std::vector<std::uint8_t>& exe) {
        ASSERT_TRUE(writeFileAtomically(folder / "MAIN.EXE", exe).ok());
        probeGameExecutable(folder, app.options, app.editionInUse);
        redrawBoard(app);
    }
    void tickInvincibility() {
        step([](ScriptedPlatform& p) { p.click(healthX(0), kSlotY).click(kInvincibleBoxX, kInvincibleBoxY); });
    }
    void addCompassAndSave() {
        step([](ScriptedPlatform& p) { p.click(place("COMPASS")).click(place("SAVE")).click(kYesX, kYesY); });
    }
    bool saved() const { return decodeSave(fileBytes(), SaveEdition::Disk).specialItems != 0; }
};

TEST_F(BoardFilesTest, AReadOnlySaveIsRefusedAndLeftAsItIs) {
    const auto before = fileBytes();
    std::filesystem::permissions(savePath(), std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
    addCompassAndSave();
    EXPECT_EQ(app.help.text, "Could not save _SAVE001.DAT: the file is read-only");
    EXPECT_EQ(fileBytes(), before);
    EXPECT_FALSE(std::filesystem::exists(savePath(".BAK")));
}

TEST_F(BoardFilesTest, AWrittenSaveIsNeverReportedAsFailed) {
    struct Case {
        const char* what;
        bool tick;          // switch invincibility on before saving
        std::string report; // the help line after saving
    };
    const Case cases[] = {
        // MAIN.EXE became a folder after start-up.
        {"cheat changed", true, "Saved _SAVE001.DAT; the cheats were not changed: MAIN.EXE: it is a folder"},
        {"no cheat changed", false, "Saved _SAVE001.DAT"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        openTemplate("NEWSAVDI");
        sav().specialItems = 0;
        sav().chrStatus[0] = 1;
        std::filesystem::remove_all(folder / "MAIN.EXE");
        std::filesystem::remove(savePath(".BAK"));
        startWith(kCleanExe);
        std::filesystem::remove(folder / "MAIN.EXE");
        std::filesystem::create_directory(folder / "MAIN.EXE");
        app.help.text.clear();
        if (c.tick) tickInvincibility();
        addCompassAndSave();
        EXPECT_TRUE(saved());
        EXPECT_EQ(app.help.text, c.report);
        EXPECT_TRUE(std::filesystem::is_directory(folder / "MAIN.EXE"));
        EXPECT_FALSE(std::filesystem::exists(folder / "MAIN.BAK"));
    }
}

// MAIN.EXE without a place for invincibility: the box is greyed out with the
// reason and a click leaves it off; nothing is saved for it.
TEST_F(BoardFilesTest, ACheatWithoutItsPlaceIsGreyedOutWithTheReason) {
    startWith(executable("00 00 00 00 00 00 00 00", "5E FC 26 89 7F 3D EB 12", "5E FC 26 01 47 3D 26 83"));
    ASSERT_TRUE(cheatsSwitchable(app.options));
    tickInvincibility();
    EXPECT_FALSE(app.options.invincible);
    bool grey = false;
    for (int y = 192; y < 212 && !grey; ++y)
        for (int x = 226; x < 246 && !grey; ++x) grey = platform.presentedPixel(x, y) == kEditionGrey;
    EXPECT_TRUE(grey);
    addCompassAndSave();
    EXPECT_EQ(app.help.text, "Saved _SAVE001.DAT");
    EXPECT_FALSE(std::filesystem::exists(folder / "MAIN.BAK"));
}

TEST_F(BoardFilesTest, APatchThatBelongsToNoKnownCheatIsSaidNotShownAsABox) {
    startWith(kAmbiguousExe);
    ASSERT_FALSE(cheatsSwitchable(app.options));
    const ExeOptions before = app.options;
    tickInvincibility();
    EXPECT_EQ(app.options.invincible, before.invincible); // the box cannot be ticked
    // The panel's option line is drawn in red instead of a box.
    bool red = false;
    for (int y = 200; y < 222 && !red; ++y)
        for (int x = 226; x < 420 && !red; ++x) red = platform.presentedPixel(x, y) == kAccentRed;
    EXPECT_TRUE(red);
    // Its second line says the cheat's state is unknown, not off.
    EXPECT_TRUE(frameShows(platform, kPanelBackground, Rect{226, 214, 496, 236}, [](Canvas& canvas) {
        canvas.drawText(Font::Normal, "Invincibility: on or off, unknown.", 226, 212, kAccentRed);
    }));

    addCompassAndSave();
    EXPECT_TRUE(saved());
    EXPECT_EQ(app.help.text, "Saved _SAVE001.DAT; MAIN.EXE was patched elsewhere: restore it from the game's "
                             "install to switch the cheats off");
    EXPECT_EQ(readWholeFile(folder / "MAIN.EXE", kMaxExecutableBytes), kAmbiguousExe);
}

// Invincibility on and MAIN.BAK unrelated: ticking infinite magic would patch
// both look-alike places, which the next start could not tell apart. The box
// stays off with the reason; with invincibility off it may be ticked.
TEST_F(BoardFilesTest, ACheatTheNextStartCouldNotTellApartStaysOffWithTheReason) {
    ASSERT_TRUE(writeFileAtomically(folder / "MAIN.BAK", std::vector<std::uint8_t>(50, 0x11)).ok());
    startWith(executable("5E FC 90 90 90 90 26 83", "5E FC 26 89 7F 3D EB 12", "5E FC 26 01 47 3D 26 83"));
    ASSERT_TRUE(app.options.invincible);
    const auto tickMagic = [](ScriptedPlatform& p) { p.click(magicX(0), kSlotY).click(230, 212); };
    step(tickMagic);
    EXPECT_FALSE(app.options.infinimagi);
    EXPECT_EQ(app.help.text, "Infinite magic stays off: Tevrin could not tell afterwards which cheat MAIN.EXE "
                             "carries: there is no clean MAIN.BAK to compare with");
    tickInvincibility();
    EXPECT_FALSE(app.options.invincible);
    step(tickMagic);
    EXPECT_TRUE(app.options.infinimagi);
    addCompassAndSave();
    EXPECT_TRUE(saved());
    EXPECT_EQ(readWholeFile(folder / "MAIN.EXE", kMaxExecutableBytes),
              executable("5E FC 26 89 7F 39 26 83", "5E FC 90 90 90 90 EB 12", "5E FC 90 90 90 90 26 83"));
}

TEST_F(BoardFilesTest, ADumpThatCannotBeWrittenOpensNothingAndSaysWhy) {
    std::filesystem::create_directory(savePath(".TXT"));
    platform.move(300, 300).keyDown(Key::Escape).press(MouseButton::Right).release(MouseButton::Right);
    run();
    EXPECT_TRUE(platform.opened.empty());
    EXPECT_EQ(app.help.text, "Could not write _SAVE001.TXT: it is a folder");
}

// No viewer could be started: the dump is there all the same, and the board's
// help line (the map's note) says so and why it was not opened.
TEST_F(BoardFilesTest, ADumpNoViewerCouldOpenSaysItWasWrittenAndWhy) {
    const std::string report = "Wrote _SAVE001.TXT; could not open it: xdg-open is not installed";
    for (const bool onMap : {false, true}) {
        SCOPED_TRACE(onMap ? "map" : "board");
        std::filesystem::remove(savePath(".TXT"));
        app.map->helpShown = true; // the map itself, not its help panel
        if (onMap) enterMapScreen(app);
        platform.open = true;
        platform.openFailure = "xdg-open is not installed";
        platform.move(300, 300)
            .keyDown(Key::Escape)
            .press(MouseButton::Right)
            .release(MouseButton::Right)
            .keyUp(Key::Escape);
        run();
        EXPECT_TRUE(std::filesystem::is_regular_file(savePath(".TXT")));
        EXPECT_EQ(onMap ? app.map->note : app.help.text, report);
    }
}

} // namespace
} // namespace tevrin
