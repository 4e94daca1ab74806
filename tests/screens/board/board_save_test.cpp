/*
 * Tests saving from the party board and from the map: the save question's answers by button and by
 * key, the question raised when the file changed on disk, the backup written once, failures
 * reported in the help line, cheat patches applied to MAIN.EXE and taken back, the note about
 * items the save leaves out, and the text-dump chord. BoardSaveTest clears specialItems so that
 * clicking COMPASS is the one edit a test saves; the decodes show it as 32 when set and 0 when
 * clicked again. Each test drives the scripted platform through step or clickAt, then reads the
 * written file back and decodes it.
 */
#include "board_fixture.h"
#include "save/save_layout.h"
#include "screens/common/navigation.h"
#include "screens/map/map_state.h"
#include "screens/questions/change_panel.h"
#include "screens/questions/save_confirmation.h"

namespace tevrin {
namespace {

// The "No" button of the save question, the counterpart of kYesX and kYesY in the fixture.
constexpr int kNoX = 395, kNoY = 245;
constexpr int kOverwriteX = 320, kOverwriteY = 240; // the changed-on-disk question's middle button

// Counts the positions where the vectors differ over their common length, plus one if the lengths
// differ; for {1,2,3} against {1,9} that is 1 for the length and 1 for index 1, giving 2. It lets
// a test prove that a one-field edit changed exactly one byte.
std::size_t differingBytes(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
    std::size_t count = a.size() == b.size() ? 0 : 1;
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i) count += a[i] != b[i];
    return count;
}

class BoardSaveTest : public BoardTest {
protected:
    // With no special items on the board, one COMPASS click sets the field and a second clears it,
    // so every save below has a known effect.
    void SetUp() override {
        BoardTest::SetUp();
        sav().specialItems = 0;
        redrawBoard(app);
    }
    // Each call flips the compass, so two calls in a row set it and then clear it. A failing
    // ASSERT here only leaves this helper, and the calling test goes on.
    void addCompassAndSave(int answerX, int answerY) {
        step([&](ScriptedPlatform& p) { p.click(place("COMPASS")).click(place("SAVE")); });
        ASSERT_EQ(app.screen, Screen::SaveConfirm);
        step([&](ScriptedPlatform& p) { p.click(100, 100).click(answerX, answerY); }); // only the buttons react
    }
};

TEST_F(BoardSaveTest, YesWritesOnlyTheEditedFieldAndKeepsTheBackupOnce) {
    // Bytes the editor does not hold are taken from the file as it is now, not as it was loaded.
    std::vector<std::uint8_t> onDisk = fileBytes();
    // Changing a byte after the editor read the file makes SAVE ask about the change first
    // (DiskChanged) rather than showing the plain save question.
    onDisk[0] = 'Z';
    ASSERT_TRUE(writeFileAtomically(savePath(), onDisk).ok());

    // The file changed since it was read: "SAVE" asks first, "Overwrite" writes the edit over the newer file.
    step([&](ScriptedPlatform& p) { p.click(place("COMPASS")).click(place("SAVE")); });
    ASSERT_EQ(app.screen, Screen::DiskChanged);
    step([&](ScriptedPlatform& p) { p.click(100, 100).click(kOverwriteX, kOverwriteY); });
    EXPECT_EQ(app.screen, Screen::Board);
    const std::vector<std::uint8_t> first = fileBytes();
    EXPECT_EQ(first[0], 'Z');
    EXPECT_EQ(decodeSave(first, SaveEdition::Disk).specialItems, 32);
    // The backup holds the file as it was just before this first write, so it includes the 'Z'.
    EXPECT_EQ(fileBytes(".BAK"), onDisk);
    // While writing, the pointer shows the busy icon; once the write is done it is back to 0.
    EXPECT_EQ(platform.pointers.back(), 0);
    EXPECT_NE(std::find(platform.pointers.begin(), platform.pointers.end(), kBusyIcon), platform.pointers.end());

    EXPECT_EQ(app.help.text, "Saved _SAVE001.DAT");

    // Once the file is in the editor's own form, a one-field edit changes one byte; the backup stays.
    addCompassAndSave(kYesX, kYesY);
    const std::vector<std::uint8_t> second = fileBytes();
    // The second save only clears the compass, so exactly one byte differs from the first write,
    // and the backup is not written again.
    EXPECT_EQ(differingBytes(second, first), 1u);
    EXPECT_EQ(decodeSave(second, SaveEdition::Disk).specialItems, 0);
    EXPECT_EQ(fileBytes(".BAK"), onDisk);

    // Without the backup the next save makes it again, from the file as it is then.
    std::filesystem::remove(savePath(".BAK"));
    addCompassAndSave(kYesX, kYesY);
    // The backup made again is `second`, the file as it stood just before this third save.
    EXPECT_EQ(fileBytes(".BAK"), second);
}

// The save is asked for from the map with Ctrl+S and answered with Enter. The result goes to the
// map's own note instead of the board's help line, and the screen stays on the map.
TEST_F(BoardSaveTest, ASaveFromTheMapIsNotedOverTheMap) {
    step([&](ScriptedPlatform& p) { p.click(place("COMPASS")); });
    app.map->helpShown = true;
    enterMapScreen(app);
    step([&](ScriptedPlatform& p) { p.key(letterKey('S'), kCtrl); });
    ASSERT_EQ(app.screen, Screen::SaveConfirm);
    step([&](ScriptedPlatform& p) { p.key(Key::Enter).wait(400); });
    EXPECT_EQ(app.screen, Screen::Map);
    EXPECT_EQ(app.map->note, "Saved _SAVE001.DAT");
    EXPECT_EQ(decodeSave(fileBytes(), SaveEdition::Disk).specialItems, 32);
}

TEST_F(BoardSaveTest, NoWritesNothing) {
    // These eight bytes are the same as the first site in the cheat test below, so probing finds a
    // site that the invincible and infinimagi options act on. Answering No must still leave
    // MAIN.EXE as it is and make neither backup.
    const std::vector<std::uint8_t> exe = {0x5E, 0xFC, 0x26, 0x89, 0x7F, 0x39, 0x26, 0x83};
    ASSERT_TRUE(writeFileAtomically(folder / "MAIN.EXE", exe).ok());
    probeGameExecutable(folder, app.options, app.editionInUse);
    app.options.invincible = true;
    app.options.infinimagi = true;
    const std::vector<std::uint8_t> before = fileBytes();
    addCompassAndSave(kNoX, kNoY);
    EXPECT_EQ(app.screen, Screen::Board);
    EXPECT_EQ(fileBytes(), before);
    EXPECT_FALSE(std::filesystem::exists(savePath(".BAK")));
    EXPECT_FALSE(std::filesystem::exists(folder / "MAIN.BAK"));
    EXPECT_EQ(readWholeFile(folder / "MAIN.EXE"), exe);
}

TEST_F(BoardSaveTest, FailedSaveSaysWhyAndWritesNothing) {
    std::filesystem::remove(savePath()); // gone since it was opened
    addCompassAndSave(kYesX, kYesY);
    EXPECT_EQ(app.screen, Screen::Board);
    EXPECT_FALSE(std::filesystem::exists(savePath()));
    EXPECT_FALSE(std::filesystem::exists(savePath(".BAK")));
    // The failure message names the slot file and gives the reason after a colon.
    EXPECT_EQ(app.help.text, "Could not save _SAVE001.DAT: file not found");
    // The message is on screen after the board was redrawn: white text in the help box.
    bool white = false;
    // Searches the help box for any white pixel, proving the text survived the board's redraw.
    for (int x = 186; x < 400 && !white; ++x)
        for (int y = 244; y < 262 && !white; ++y) white = platform.presentedPixel(x, y) == kWhite;
    EXPECT_TRUE(white);
}

TEST_F(BoardSaveTest, CheatBoxesReachOnlyTheirOwnSitesOfTheExecutable) {
    // The invincibility site, then both magic sites, apart from each other.
    std::vector<std::uint8_t> exe(64, 0);
    const std::vector<std::vector<std::uint8_t>> sites = {{0x5E, 0xFC, 0x26, 0x89, 0x7F, 0x39, 0x26, 0x83},
                                                          {0x5E, 0xFC, 0x26, 0x89, 0x7F, 0x3D, 0xEB, 0x12},
                                                          {0x5E, 0xFC, 0x26, 0x01, 0x47, 0x3D, 0x26, 0x83}};
    // Site i goes at offset 16 * i, so the three sites sit at 0, 16 and 32, with zero bytes
    // between them.
    for (std::size_t i = 0; i < sites.size(); ++i) std::copy(sites[i].begin(), sites[i].end(), exe.begin() + 16 * i);
    ASSERT_TRUE(writeFileAtomically(folder / "MAIN.EXE", exe).ok());
    probeGameExecutable(folder, app.options, app.editionInUse);
    sav().chrStatus[0] = 1;
    redrawBoard(app);

    // Tick invincibility in the health panel, save.
    step([&](ScriptedPlatform& p) { p.click(195, 330).click(230, 205).click(place("SAVE")).click(kYesX, kYesY); });
    std::vector<std::uint8_t> patched = exe;
    // Only bytes 2 to 5 of the first site change, to 0x90. The other sites and the padding stay as
    // they were, and MAIN.BAK keeps the unpatched file.
    std::fill(patched.begin() + 2, patched.begin() + 6, 0x90);
    EXPECT_EQ(readWholeFile(folder / "MAIN.EXE"), patched);
    EXPECT_EQ(readWholeFile(folder / "MAIN.BAK"), exe);

    // Untick it, save: the executable is the original again.
    step([&](ScriptedPlatform& p) { p.click(195, 330).click(230, 205).click(place("SAVE")).click(kYesX, kYesY); });
    EXPECT_EQ(readWholeFile(folder / "MAIN.EXE"), exe);
}

TEST_F(BoardSaveTest, EnterAnswersYesAndEscapeNo) {
    const std::vector<std::uint8_t> before = fileBytes();
    step([&](ScriptedPlatform& p) { p.click(place("COMPASS")).click(place("SAVE")).key(Key::Escape).wait(1000); });
    EXPECT_EQ(app.screen, Screen::Board);
    EXPECT_EQ(fileBytes(), before) << "Escape: nothing written";

    // Escape left the compass edit in place and wrote nothing, so Enter now saves that edit.
    step([&](ScriptedPlatform& p) { p.click(place("SAVE")).key(Key::Enter).wait(1000); });
    EXPECT_EQ(app.screen, Screen::Board);
    EXPECT_EQ(decodeSave(fileBytes(), SaveEdition::Disk).specialItems, 32) << "Enter: the compass saved";
}

// itemsOutsideSaveNote builds its sentence from two inputs: it is empty when nothing is left out,
// uses "item" for one spare and "items" for more, and joins the hand and the spares with "and".
TEST(SaveNote, NamesTheItemsTheSaveLeavesOut) {
    struct Case {
        bool hand;
        int spares;
        const char* note;
    };
    const Case cases[] = {
        {false, 0, ""},
        {true, 0, "The item in hand is not part of the save"},
        {false, 1, "1 spare item is not part of the save"},
        {false, 3, "3 spare items are not part of the save"},
        {true, 1, "The item in hand and 1 spare item are not part of the save"},
        {true, 2, "The item in hand and 2 spare items are not part of the save"},
    };
    for (const Case& c : cases) EXPECT_EQ(itemsOutsideSaveNote(c.hand, c.spares), c.note) << c.hand << c.spares;
}

TEST_F(BoardSaveTest, TheQuestionNotesItemsOutsideTheSaveAndYesKeepsTheHandOnThePointer) {
    const Rgb noteFace{166, 89, 77};
    // A point just inside the note area's left and bottom edges, where the note panel's face
    // colour shows only while the note is drawn.
    const int noteX = kChangePanelNote.x1 + 10, noteY = kChangePanelNote.y2 - 8;
    step([&](ScriptedPlatform& p) { p.click(place("SAVE")); });
    EXPECT_NE(platform.presentedPixel(noteX, noteY), noteFace) << "nothing left out: no note";
    step([&](ScriptedPlatform& p) { p.click(kNoX, kNoY); });

    // An item in hand and two filled spare positions, so the question's note has something to
    // name.
    app.edit.hand.item = 44;
    app.edit.hand.spares[0][0] = 18;
    app.edit.hand.spares[1][2] = 20;
    step([&](ScriptedPlatform& p) { p.click(place("SAVE")); });
    EXPECT_EQ(platform.presentedPixel(noteX, noteY), noteFace);
    // Yes saves, but the item in hand is not part of the save; it stays in app.edit.hand and the
    // pointer keeps showing its icon.
    step([&](ScriptedPlatform& p) { p.click(kYesX, kYesY); });
    EXPECT_EQ(app.screen, Screen::Board);
    EXPECT_EQ(app.edit.hand.item, 44);
    EXPECT_EQ(platform.pointers.back(), app.catalogue[44].icon);
}

// Holding Escape while clicking the right button writes the .TXT dump, with CRLF line ends, and
// asks the platform to open it exactly once.
TEST_F(BoardTest, DumpChordWritesTheTextDumpAndOpensIt) {
    sav().money = 4321;
    platform.move(300, 300).keyDown(Key::Escape).press(MouseButton::Right).release(MouseButton::Right);
    run();
    const auto text = readWholeFile(savePath(".TXT"));
    ASSERT_TRUE(text.ok());
    EXPECT_NE(std::string(text->begin(), text->end()).find("SAV.money         = 4321\r\n"), std::string::npos);
    ASSERT_EQ(platform.opened.size(), 1u);
    EXPECT_EQ(std::filesystem::path(platform.opened[0]), savePath(".TXT"));
}

} // namespace
} // namespace tevrin
