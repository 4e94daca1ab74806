// Undo and redo through the scripted platform: every kind of edit goes back to
// the exact state it came from and forward to the same state again; a save
// after undoing everything writes nothing. A gesture's step is recorded when
// the loop is idle with the buttons up, so the scripts wait between gestures
// as a player's hand does.
#include "board_fixture.h"
#include "save/save_writer.h"
#include "screens/common/navigation.h"
#include "screens/common/question_state.h"
#include "screens/map/map_screen.h"
#include "screens/map/map_state.h"
#include "screens/questions/change_panel.h"
#include "ui/edit_history.h"
#include "ui/edit_steps.h"

#include <gtest/gtest.h>

namespace tevrin {
namespace {

constexpr int scrollLineY(int line) {
    return 39 + 20 * line;
}

class UndoTest : public BoardTest {
protected:
    // A fresh board of the template: a spell scroll, a MAIN.EXE whose cheats
    // can be switched, the map's help already seen, nothing in hand.
    void freshBoard() {
        openTemplate("NEWSAVDI");
        sav().specialItems = app.edit.session.masks.scroll;
        sav().magSpells = {3, 5, kNoSpell, 7, kNoSpell, 200, 96};
        ASSERT_TRUE(writeSaveChanges(savePath(), std::nullopt, sav(), SaveEdition::Disk).ok());
        std::filesystem::remove(savePath(".BAK"));
        const std::vector<std::uint8_t> exe = {0x5E, 0xFC, 0x26, 0x89, 0x7F, 0x39, 0x26, 0x83};
        ASSERT_TRUE(writeFileAtomically(folder / "MAIN.EXE", exe).ok());
        app.options = {};
        probeGameExecutable(folder, app.options, app.editionInUse);
        app.edit.hand = {};
        app.map->helpShown = true;
        ASSERT_TRUE(openSave(folder, slotFileName(1, ".DAT"), app.edit.session, app.editionInUse).ok());
        enterBoard(app);
    }

    // A step that starts from no input, its last gesture's pass run before the script ends.
    void step(void (*script)(ScriptedPlatform&)) {
        app.input = InputState{};
        BoardTest::step([script](ScriptedPlatform& p) {
            script(p);
            p.wait(1);
        });
    }
};

void undoKey(ScriptedPlatform& p) {
    p.key(letterKey('Z'), kCtrl);
}

TEST_F(UndoTest, EveryKindOfEditUndoesToTheExactStateAndRedoesToTheSame) {
    struct Case {
        const char* what;
        void (*edit)(ScriptedPlatform&);
        std::size_t steps; // one per gesture: a drag is one
        KeyModifiers redo; // Ctrl+Y, or Ctrl+Shift+Z
        Key redoKey;
    };
    const Case cases[] = {
        {"health bar drag",
         [](ScriptedPlatform& p) {
             p.click(healthX(0), kSlotY)
                 .move(507, 140)
                 .press()
                 .move(507, 120)
                 .move(507, 90)
                 .move(507, 60)
                 .wait(1)
                 .release();
         },
         1, kCtrl, letterKey('Y')},
        {"name typed",
         [](ScriptedPlatform& p) { p.click(inventoryX(0), kSlotY).click(500, 25).type("Ab").key(Key::Enter); }, 1,
         kCtrlShift, letterKey('Z')},
        {"state toggled", [](ScriptedPlatform& p) { p.click(inventoryX(0), kSlotY).click(390, 215); }, 1, kCtrl,
         letterKey('Y')},
        {"backpack move", [](ScriptedPlatform& p) { p.click(stripX(0), kStripY).wait(1).click(stripX(4), kStripY); }, 2,
         kCtrl, letterKey('Y')},
        {"equipment from the picker",
         [](ScriptedPlatform& p) {
             p.click(stripX(4), kStripY).click(350, 20).click(240, 70).wait(1); // a helm from the picker into the hand
             p.click(inventoryX(0), kSlotY).click(250, 30);                     // onto Conrad's head
         },
         2, kCtrlShift, letterKey('Z')},
        {"into the well", [](ScriptedPlatform& p) { p.click(stripX(0), kStripY).wait(1).click(150, 330); }, 2, kCtrl,
         letterKey('Y')},
        {"into a spare slot", [](ScriptedPlatform& p) { p.click(stripX(1), kStripY).wait(1).click(26, 236); }, 2, kCtrl,
         letterKey('Y')},
        {"spell removed", [](ScriptedPlatform& p) { p.click(kMinusX, scrollLineY(5)); }, 1, kCtrl, letterKey('Y')},
        {"spell selected", [](ScriptedPlatform& p) { p.click(100, scrollLineY(6)); }, 1, kCtrl, letterKey('Y')},
        {"purse drag",
         [](ScriptedPlatform& p) {
             p.click(600, 220).move(400, 226).press().move(450, 226).move(571, 226).wait(1).release();
         },
         1, kCtrlShift, letterKey('Z')},
        {"special item", [](ScriptedPlatform& p) { p.click(600, 20); }, 1, kCtrl, letterKey('Y')},
        {"cheat", [](ScriptedPlatform& p) { p.click(healthX(0), kSlotY).click(230, 205); }, 1, kCtrl, letterKey('Y')},
        {"map position", [](ScriptedPlatform& p) { p.click(109, 380).wait(10).click(144, 128).wait(300); }, 1, kCtrl,
         letterKey('Y')},
        {"map position dragged",
         [](ScriptedPlatform& p) {
             p.click(109, 380).wait(10).move(100, 100).press().wait(300).move(200, 200).wait(300).move(300, 250);
             p.wait(300).release().wait(300);
         },
         1, kCtrl, letterKey('Y')},
        {"turning",
         [](ScriptedPlatform& p) {
             p.click(109, 380).wait(10).move(200, 200).press(MouseButton::Right).wait(700).release(MouseButton::Right);
         },
         1, kCtrlShift, letterKey('Z')},
        {"map change", [](ScriptedPlatform& p) { p.click(109, 380).wait(10).click(560, 350).click(573, 20); }, 1, kCtrl,
         letterKey('Y')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        freshBoard();
        const EditSnapshot before = snapshotOf(app);
        const std::vector<std::uint8_t> file = fileBytes();

        step(c.edit);
        const EditSnapshot after = snapshotOf(app);
        ASSERT_NE(after, before);
        EXPECT_EQ(app.history.steps.size(), c.steps);

        for (std::size_t i = 0; i < c.steps; ++i) step(undoKey);
        EXPECT_EQ(snapshotOf(app), before);
        EXPECT_TRUE(unsavedChanges(app).empty());

        platform.open = true;
        for (std::size_t i = 0; i < c.steps; ++i) platform.key(c.redoKey, c.redo);
        platform.wait(1);
        run();
        EXPECT_EQ(snapshotOf(app), after);

        // Undone again and saved: nothing to save, nothing written.
        for (std::size_t i = 0; i < c.steps; ++i) step(undoKey);
        const Screen editor = app.screen; // the board or the map
        step([](ScriptedPlatform& p) { p.key(letterKey('S'), kCtrl); });
        EXPECT_EQ(app.screen, Screen::SaveConfirm);
        EXPECT_TRUE(app.question->lines.empty());
        step([](ScriptedPlatform& p) { p.key(Key::Enter).wait(1000); });
        EXPECT_EQ(app.screen, editor);
        EXPECT_EQ(fileBytes(), file);
        EXPECT_FALSE(std::filesystem::exists(savePath(".BAK")));
    }
}

TEST_F(UndoTest, TheHelpLineNamesTheStepUndoneAndRedone) {
    freshBoard();
    sav().money = 40;
    restartHistory(app.history, snapshotOf(app));
    step([](ScriptedPlatform& p) { p.click(600, 220).move(400, 226).press().move(571, 226).wait(1).release(); });
    ASSERT_EQ(sav().money, 32767);
    step(undoKey);
    EXPECT_EQ(app.help.text, "Undone: Purse: 32767 \u2192 40");
    step([](ScriptedPlatform& p) { p.key(letterKey('Y'), kCtrl); });
    EXPECT_EQ(app.help.text, "Redone: Purse: 40 \u2192 32767");
    step([](ScriptedPlatform& p) { p.key(letterKey('Y'), kCtrl); });
    EXPECT_EQ(app.help.text, "Nothing to redo");
}

TEST_F(UndoTest, OnTheMapANoteNamesTheStepForAMoment) {
    freshBoard();
    step([](ScriptedPlatform& p) { p.click(109, 380).wait(10).click(144, 128).wait(300); }); // the party placed
    ASSERT_EQ(app.screen, Screen::Map);
    const Rgb panelFace{166, 89, 77};
    const int faceX = kMapNotePanel.x1 + 6, faceY = kMapNotePanel.y1 + 6; // inside the panel, clear of its text
    ASSERT_NE(platform.presentedPixel(faceX, faceY), panelFace);

    struct Case {
        const char* what;
        KeyModifiers modifiers;
        Key key;
        const char* prefix; // and a step's name after it, or the whole note
        bool named;
    };
    const Case cases[] = {
        {"undo", kCtrl, letterKey('Z'), "Undone: ", true},
        {"redo", kCtrl, letterKey('Y'), "Redone: ", true},
        {"nothing to redo", kCtrl, letterKey('Y'), "Nothing to redo", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        platform.open = true;
        app.input = InputState{};
        platform.key(c.key, c.modifiers).wait(kMapNoteMs - 100);
        run();
        EXPECT_EQ(app.screen, Screen::Map);
        EXPECT_EQ(app.map->note.rfind(c.prefix, 0), 0u) << app.map->note;
        EXPECT_EQ(app.map->note.size() > std::string_view(c.prefix).size(), c.named) << app.map->note;
        EXPECT_EQ(platform.presentedPixel(faceX, faceY), panelFace) << "the note is shown";

        platform.open = true;
        // The moment is over at the next pass (the loop, started again, first waits for input).
        platform.wait(200).move(300, 200).wait(50);
        run();
        EXPECT_TRUE(app.map->note.empty());
        EXPECT_NE(platform.presentedPixel(faceX, faceY), panelFace) << "the map under the note again";
    }
}

TEST_F(UndoTest, UndoReachesBackOnlyToTheLastSave) {
    freshBoard();
    step([](ScriptedPlatform& p) { p.click(600, 20).key(letterKey('S'), kCtrl).key(Key::Enter).wait(1000); });
    ASSERT_EQ(app.screen, Screen::Board);
    const EditSnapshot saved = snapshotOf(app);
    step([](ScriptedPlatform& p) { p.click(600, 20); });
    step(undoKey);
    step(undoKey);
    EXPECT_EQ(snapshotOf(app), saved);
    EXPECT_EQ(app.help.text, "Nothing to undo");
}

} // namespace
} // namespace tevrin
