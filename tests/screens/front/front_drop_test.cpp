/*
 * Checks what the front screens do when a folder or a file is dropped on them, or is named at
 * start. FrontDrop adds a second folder, other, inside the test's game folder. Some tests use the
 * fixture's app through run(); others build their own App on a local ScriptedPlatform, set
 * gameFolder, saveList or foldersWithoutSaves, then call startScreens, optionally with a save name
 * and a first screen, and runEventLoop. Results are read from App fields (screen, gameFolder,
 * saveList, currentEntry, edit.session.slot) and from presented pixels. Panel face at kNoteX,
 * kNoteY marks the "no saves" note.
 */
#include "front_fixture.h"
#include "screens/front/failure_report.h"
#include "text_shown.h"
#include "ui/colour.h"

#include <filesystem>
#include <string>
#include <vector>

namespace tevrin::front_test {
namespace {

constexpr int kNoteX = 60; // inside the "no saves" note's panel, left of its text
constexpr int kNoteY = 250;

// A second folder beside the test's own game folder.
class FrontDrop : public FrontTest {
protected:
    // other lies inside folder, so the fixture's own game folder holds other as a subfolder but no
    // save of other's.
    FrontDrop() : other(folder / "other") { std::filesystem::create_directories(other); }

    void addOtherSave(int slot, std::string_view description) {
        // slotFileName gives names such as "_SAVE003.DAT" for slot 3, as the save list below
        // expects.
        writeFile(other / slotFileName(slot, ".DAT"), diskSave(description));
    }

    std::filesystem::path other;
};

TEST_F(FrontDrop, TheWelcomeScreenSaysWhereItLookedOnlyWhenNoGameWasFound) {
    for (const bool found : {true, false}) {
        SCOPED_TRACE(found);
        ScriptedPlatform script;
        App app(script, sharedImages(), sharedFonts());
        // A non-empty foldersWithoutSaves is what makes the welcome screen show the note.
        if (!found) app.foldersWithoutSaves = {"/usr/bin"};
        script.wait(1000);
        startScreens(app);
        runEventLoop(app);
        EXPECT_EQ(script.presentedPixel(kNoteX, kNoteY) == kPanelFace, !found);
        // The menu stays usable below the note.
        EXPECT_TRUE(anyPixel(script, 212, 304, 378, 321, kMenuHighlight));
    }
}

TEST_F(FrontDrop, ADroppedFolderWithSavesBecomesTheGameFolderInTheChooser) {
    addSave(1, "Here");
    addOtherSave(3, "Dropped one");
    addOtherSave(5, "Dropped two");
    platform.wait(1000).drop(other.string()).wait(100);
    run();
    EXPECT_EQ(app->screen, Screen::Chooser);
    EXPECT_EQ(app->gameFolder, other);
    // Entries are "slot|description" paired with the file name, in slot order; the save in folder
    // itself is not listed.
    EXPECT_EQ(app->saveList, (SaveList{{"003|Dropped one", "_SAVE003.DAT"}, {"005|Dropped two", "_SAVE005.DAT"}}));
    EXPECT_TRUE(app->foldersWithoutSaves.empty());
}

TEST_F(FrontDrop, ADroppedSaveOpensOnTheBoardFromTheWelcomeScreenOrTheChooser) {
    addOtherSave(3, "Dropped one");
    addOtherSave(5, "Dropped two");
    for (const bool fromChooser : {false, true}) {
        SCOPED_TRACE(fromChooser);
        ScriptedPlatform script;
        App app(script, sharedImages(), sharedFonts());
        app.gameFolder = folder;
        script.wait(1000);
        // In the chooser case the drop happens after Load has opened the chooser.
        if (fromChooser) script.click(kMenuX, kMenuLoadY).wait(1000);
        script.drop((other / "_SAVE005.DAT").string()).wait(2000);
        startScreens(app);
        runEventLoop(app);
        EXPECT_EQ(app.screen, Screen::Board);
        EXPECT_EQ(app.gameFolder, other);
        // Entry 1 is _SAVE005.DAT, because _SAVE003.DAT comes first in other's list.
        EXPECT_EQ(app.currentEntry, 1);
        EXPECT_EQ(app.edit.session.slot, 5);
    }
}

TEST_F(FrontDrop, AFolderWithoutTheGameBringsBackTheWelcomeScreenNamingIt) {
    addSave(1, "Here");
    platform.wait(1000).drop(other.string()).wait(100);
    run();
    EXPECT_EQ(app->screen, Screen::Welcome);
    EXPECT_EQ(app->gameFolder, other);
    // A folder without saves still becomes the game folder, and it is the only folder the note
    // names.
    EXPECT_EQ(app->foldersWithoutSaves, std::vector<std::filesystem::path>{other});
    EXPECT_TRUE(app->saveList.empty());
    EXPECT_EQ(pixel(kNoteX, kNoteY), kPanelFace);
}

// A file that is no save changes nothing: a panel says so, and a click brings
// back the screen it was dropped on.
TEST_F(FrontDrop, AFileThatIsNoSaveIsRefusedAndTheScreenComesBack) {
    addSave(1, "Here");
    // A one-byte text file that is neither a save nor a folder.
    writeFile(other / "NOTES.TXT", {'n'});
    for (const bool fromChooser : {false, true}) {
        SCOPED_TRACE(fromChooser);
        for (const bool clicked : {false, true}) {
            platform = ScriptedPlatform{};
            platform.wait(1000);
            if (fromChooser) platform.click(kMenuX, kMenuLoadY).wait(1000);
            platform.drop((other / "NOTES.TXT").string()).wait(100);
            // A click anywhere dismisses the refusal panel; without it the script ends with the
            // panel still showing.
            if (clicked) platform.click(600, 390).wait(100);
            run();
            // A refused drop leaves the game folder and its one-entry list unchanged.
            EXPECT_EQ(app->gameFolder, folder);
            EXPECT_EQ(app->saveList.size(), 1u);
            if (!clicked) {
                EXPECT_TRUE(frameShowsCentred(platform, kPanelFace, Font::Normal, "Nothing was opened:", 320,
                                              kFailureCaptionY, TextColour::Gold));
                EXPECT_TRUE(frameShowsCentred(platform, kPanelFace, Font::Normal,
                                              "NOTES.TXT is not a save nor a game folder", 320, kFailureReasonY[0],
                                              TextColour::White));
            } else {
                EXPECT_EQ(app->screen, fromChooser ? Screen::Chooser : Screen::Welcome);
            }
        }
    }
}

TEST_F(FrontDrop, ASaveNamedAtStartOpensOnTheBoardAndAnUnknownNameShowsTheWelcome) {
    addSave(2, "First");
    addSave(4, "Second");
    struct Case {
        const char* name;
        Screen screen;
    };
    // The name is matched without regard to case; a slot that does not exist, or a file that is
    // not a save, falls back to the welcome screen.
    for (const Case& c : {Case{"_SAVE004.DAT", Screen::Board}, Case{"_save004.dat", Screen::Board},
                          Case{"_SAVE009.DAT", Screen::Welcome}, Case{"MAIN.EXE", Screen::Welcome}}) {
        SCOPED_TRACE(c.name);
        ScriptedPlatform script;
        App app(script, sharedImages(), sharedFonts());
        app.gameFolder = folder;
        app.saveList = buildSaveList(folder);
        script.wait(2000);
        startScreens(app, c.name);
        runEventLoop(app);
        EXPECT_EQ(app.screen, c.screen);
        if (c.screen == Screen::Board) {
            EXPECT_EQ(app.edit.session.slot, 4);
        }
    }
}

TEST_F(FrontDrop, AFolderNamedAtStartOpensItsChooserWhenItHasSaves) {
    addOtherSave(2, "First");
    addOtherSave(4, "Second");
    struct Case {
        const char* what;
        std::filesystem::path folder;
        const char* saveFile;
        StartScreen first;
        Screen screen;
    };
    // With StartScreen::Chooser: saves open the chooser, an empty folder gives the welcome screen,
    // a matching save opens the board, and a name that matches nothing stays in the chooser.
    // StartScreen::Welcome shows the welcome screen even when saves exist.
    for (const Case& c : {Case{"folder with saves", other, "", StartScreen::Chooser, Screen::Chooser},
                          Case{"folder without saves", folder, "", StartScreen::Chooser, Screen::Welcome},
                          Case{"save named", other, "_SAVE004.DAT", StartScreen::Chooser, Screen::Board},
                          Case{"no such save", other, "MAIN.EXE", StartScreen::Chooser, Screen::Chooser},
                          Case{"nothing named", other, "", StartScreen::Welcome, Screen::Welcome}}) {
        SCOPED_TRACE(c.what);
        ScriptedPlatform script;
        App app(script, sharedImages(), sharedFonts());
        app.gameFolder = c.folder;
        app.saveList = buildSaveList(c.folder);
        script.wait(2000);
        startScreens(app, c.saveFile, c.first);
        runEventLoop(app);
        EXPECT_EQ(app.screen, c.screen);
        // Panel face at (55, 300) marks the chooser's panel, so it must be present only when the
        // chooser is the screen.
        EXPECT_EQ(script.presentedPixel(55, 300) == kPanelFace, c.screen == Screen::Chooser);
    }
    // The chooser opened at start works as from the menu: a row opens its save.
    ScriptedPlatform script;
    App app(script, sharedImages(), sharedFonts());
    app.gameFolder = other;
    app.saveList = buildSaveList(other);
    // other holds slots 2 and 4, so the second row, kRowY[1], is slot 4.
    script.wait(500).click(kRowX, kRowY[1]).wait(1000);
    startScreens(app, "", StartScreen::Chooser);
    runEventLoop(app);
    EXPECT_EQ(app.screen, Screen::Board);
    EXPECT_EQ(app.edit.session.slot, 4);
}

} // namespace
} // namespace tevrin::front_test
