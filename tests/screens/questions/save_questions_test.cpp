// The questions that keep the player's work: the change list before saving,
// the question before closing with unsaved work, the file changed on disk,
// and another save from the board.
#include "board_fixture.h"
#include "save/record_changes.h"
#include "save/save_layout.h"
#include "save/save_writer.h"
#include "screens/common/question_state.h"
#include "screens/questions/change_panel.h"
#include "screens/questions/save_confirmation.h"
#include "text_shown.h"
#include "ui/edit_history.h"
#include "ui/prompts.h"

#include <gtest/gtest.h>

namespace tevrin {
namespace {

// Centre of a button by integer halving of its corners. For example, x1 100 and x2 151 give 125;
// clicks aimed here land inside the button whatever its size.
constexpr int buttonX(const Rect& button) {
    return (button.x1 + button.x2) / 2;
}
constexpr int buttonY(const Rect& button) {
    return (button.y1 + button.y2) / 2;
}

// Fixture on BoardTest. `original` holds the save file's bytes as they were before any step runs.
// Each test compares fileBytes() with it to prove whether anything was written; tests that reopen
// a template reassign it.
class SaveQuestionsTest : public BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        original = fileBytes();
    }
    // Reopens the scripted window and clears the input state, so a close or held input from the
    // previous run cannot leak in. It then queues the script and runs it. The trailing 1 ms wait
    // is what scriptDone() later reads to tell whether the program closed the window before the
    // script ran out.
    void step(auto&& script) {
        platform.open = true;
        app.input = InputState{};
        script(platform);
        platform.wait(1);
        run();
    }
    // Clicks the button's centre, then lets 1000 ms of scripted time pass within the same run.
    void clickButton(const Rect& button) {
        step([&](ScriptedPlatform& p) { p.click(buttonX(button), buttonY(button)).wait(1000); });
    }
    // One click on the board place named COMPASS. The tests use it as their single real edit, seen
    // afterwards as a nonzero sav().specialItems where the setup had it at 0.
    void addCompass() {
        step([](ScriptedPlatform& p) { p.click(place("COMPASS")); });
    }
    std::vector<std::uint8_t> original;
};

// Four fields are edited straight in sav(). The expected list comes from recordChanges on the
// written and current records, and Ctrl+S must show exactly those texts, in the same order.
TEST_F(SaveQuestionsTest, TheConfirmationListsEachChangeAndScrolls) {
    sav().money = 40;
    sav().specialItems = 0;
    // recordChanges is given only the two records, so these ten increments reach it as one net
    // difference of +10 in the HP field, not as ten steps.
    for (int i = 0; i < 10; ++i) sav().chrHPcur[0] = static_cast<std::uint16_t>(sav().chrHPcur[0] + 1);
    sav().backpackItems[2] = 0;
    const std::vector<RecordChange> expected =
        recordChanges(*app.edit.session.written, sav(), app.edit.session.edition, app.catalogue);
    step([](ScriptedPlatform& p) { p.key(letterKey('S'), kCtrl); });
    ASSERT_EQ(app.screen, Screen::SaveConfirm);
    ASSERT_EQ(app.question->lines.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(app.question->lines[i], expected[i].text);

    // More lines than the box holds: the wheel and the keys scroll, within the ends.
    for (int i = 0; i < 20; ++i) app.question->lines.push_back("Line " + std::to_string(i));
    // The greatest allowed top: the first line shown when the final kChangeListRows lines fill the
    // box.
    const int last = static_cast<int>(app.question->lines.size()) - kChangeListRows;
    struct Scroll {
        void (*input)(ScriptedPlatform&);
        int top;
    };
    // The rows run in order, each starting from the previous top. A wheel step of -1 scrolls down
    // and +1 scrolls up. A wheel step down at `last`, and one up at 0, must leave top clamped.
    // PageUp moves back by a whole box.
    const Scroll scrolls[] = {
        {[](ScriptedPlatform& p) { p.wheel(-1); }, 1},
        {[](ScriptedPlatform& p) { p.key(Key::Down); }, 2},
        {[](ScriptedPlatform& p) { p.key(Key::End); }, last},
        {[](ScriptedPlatform& p) { p.wheel(-1); }, last},
        {[](ScriptedPlatform& p) { p.key(Key::PageUp); }, last - kChangeListRows},
        {[](ScriptedPlatform& p) { p.key(Key::Home); }, 0},
        {[](ScriptedPlatform& p) { p.wheel(1); }, 0},
    };
    for (const Scroll& scroll : scrolls) {
        step(scroll.input);
        EXPECT_EQ(app.question->top, scroll.top);
        EXPECT_EQ(app.screen, Screen::SaveConfirm);
    }
    // Escape leaves the confirmation and writes nothing: the file still equals `original`.
    step([](ScriptedPlatform& p) { p.key(Key::Escape); });
    EXPECT_EQ(app.screen, Screen::Board);
    EXPECT_EQ(fileBytes(), original);
}

TEST_F(SaveQuestionsTest, ALineWiderThanTheBoxGoesOnOverTheNextRows) {
    // "Conrad: state in party, poisoned → in party, stunned, knocked out, asleep"
    app.edit.session.written->chrStatus[0] = 1 | 128;
    sav().chrStatus[0] = 1 | 64 | 256 | 4096;
    step([](ScriptedPlatform& p) { p.key(letterKey('S'), kCtrl); });
    ASSERT_EQ(app.screen, Screen::SaveConfirm);
    const std::string& status = app.question->lines.front();
    // Checking the line's last eight characters shows that the full text, down to its final state,
    // was built before any wrapping.
    ASSERT_EQ(status.substr(status.size() - 8), ", asleep");

    // changeListRows splits the lines into box rows using the canvas's measurements. Getting more
    // rows than lines proves that the state line was broken across rows.
    const std::vector<std::string> rows = changeListRows(app.canvas, app.question->lines);
    ASSERT_GT(rows.size(), app.question->lines.size()) << "the state line is wider than the box";
    std::string joined;
    for (const std::string& row : rows) {
        // Every row fits the box width less 12 pixels and has no ellipsis, so long text is wrapped
        // onto further rows rather than cut.
        EXPECT_LE(app.canvas.measureUtf8(Font::Normal, row).width, kChangeListBox.x2 - kChangeListBox.x1 - 12) << row;
        EXPECT_EQ(row.find("\u2026"), std::string::npos) << "nothing is cut";
        const std::size_t start = row.find_first_not_of(' ');
        // Each row's leading indent is stripped and the rows are joined with single spaces, which
        // must rebuild the state line. Only the prefix is compared, because any later lines follow
        // in `joined`.
        joined += (joined.empty() ? "" : " ") + row.substr(start);
    }
    EXPECT_EQ(joined.substr(0, status.size()), status) << "every word of the line is shown, in order";
    // The state line is the first line, so rows[1] is its second row; its two leading spaces mark
    // a continuation.
    EXPECT_EQ(rows[1].substr(0, 2), "  ") << "the rows after a line's first are indented";

    // A word wider than the box is cut where it must be, and the list scrolls by rows.
    app.question->lines.emplace_back(200, 'W');
    const std::size_t rowsWithWord = changeListRows(app.canvas, app.question->lines).size();
    EXPECT_GE(rowsWithWord, rows.size() + 3);
    // End sets top to the row count minus kChangeListRows, which shows that top counts wrapped
    // rows, not lines.
    step([](ScriptedPlatform& p) { p.key(Key::End); });
    EXPECT_EQ(app.question->top, static_cast<int>(rowsWithWord) - kChangeListRows);
    step([](ScriptedPlatform& p) { p.key(Key::Escape); });
    EXPECT_EQ(fileBytes(), original);
}

TEST_F(SaveQuestionsTest, ClicksOnTheListsArrowsScrollItWithinItsEnds) {
    // More changes than the box shows: the panel is drawn with its arrows.
    sav().money = 1234;
    sav().chrHPcur[0] = static_cast<std::uint16_t>(sav().chrHPcur[0] + 10);
    sav().chrHPmax[0] = static_cast<std::uint16_t>(sav().chrHPmax[0] + 10);
    sav().chrMPcur[0] = static_cast<std::uint16_t>(sav().chrMPcur[0] + 1);
    sav().chrMPmax[0] = static_cast<std::uint16_t>(sav().chrMPmax[0] + 1);
    sav().specialItems = static_cast<std::uint8_t>(~sav().specialItems);
    for (auto& item : sav().backpackItems) item = 0;
    step([](ScriptedPlatform& p) { p.key(letterKey('S'), kCtrl); });
    ASSERT_EQ(app.screen, Screen::SaveConfirm);
    const int last = static_cast<int>(app.question->lines.size()) - kChangeListRows;
    ASSERT_GE(last, 2);
    // The light bevel edge colour. Finding it in the presented frame one pixel inside each arrow's
    // corner shows that both arrows were drawn.
    const Rgb lightEdge{207, 125, 101};
    for (const Rect& arrow : {kChangeListUpArrow, kChangeListDownArrow})
        EXPECT_EQ(platform.presentedPixel(arrow.x1 + 1, arrow.y1 + 1), lightEdge) << "the arrow is drawn";

    struct Click {
        const char* what;
        const Rect& arrow;
        int times;
        int top;
    };
    // Clicks run in order, each starting from the top the previous row left. The last row clicks
    // down last + 2 times, two more than needed, and top must stop at `last`.
    const Click clicks[] = {
        {"down", kChangeListDownArrow, 1, 1},
        {"down again", kChangeListDownArrow, 1, 2},
        {"up", kChangeListUpArrow, 1, 1},
        {"up to the first line", kChangeListUpArrow, 1, 0},
        {"up at the first line", kChangeListUpArrow, 1, 0},
        {"down past the end", kChangeListDownArrow, last + 2, last},
    };
    // The presented first row of the box: drawn anew from the first line shown.
    const auto firstRow = [&] {
        // The first 20 presented pixel rows across the box, read after each step so the frames
        // before and after a click can be compared.
        std::vector<Rgb> pixels;
        for (int y = kChangeListBox.y1; y < kChangeListBox.y1 + 20; ++y)
            for (int x = kChangeListBox.x1; x <= kChangeListBox.x2; ++x)
                pixels.push_back(platform.presentedPixel(x, y));
        return pixels;
    };
    for (const Click& c : clicks) {
        SCOPED_TRACE(c.what);
        const int topBefore = app.question->top;
        const std::vector<Rgb> rowBefore = firstRow();
        step([&](ScriptedPlatform& p) {
            for (int i = 0; i < c.times; ++i) p.click(buttonX(c.arrow), buttonY(c.arrow)).wait(400);
        });
        EXPECT_EQ(app.question->top, c.top);
        // The first row must change exactly when top changes. A clamped click, at 0 or at `last`,
        // must leave the presented text as it was.
        EXPECT_EQ(firstRow() != rowBefore, c.top != topBefore);
        EXPECT_EQ(app.screen, Screen::SaveConfirm) << "a click on an arrow answers nothing";
    }
    step([](ScriptedPlatform& p) { p.key(Key::Escape); });
    EXPECT_EQ(app.screen, Screen::Board);
    EXPECT_EQ(fileBytes(), original);
}

// With no edits, the confirmation opens with an empty list. Enter then leaves the file unchanged
// and creates no .BAK backup.
TEST_F(SaveQuestionsTest, NothingToSaveWritesNothing) {
    step([](ScriptedPlatform& p) { p.click(place("SAVE")); });
    ASSERT_EQ(app.screen, Screen::SaveConfirm);
    EXPECT_TRUE(app.question->lines.empty());
    EXPECT_EQ(platform.presentedPixel(272, 227), (Rgb{207, 125, 101})) << "the OK button's light edge";
    step([](ScriptedPlatform& p) { p.key(Key::Enter).wait(1000); });
    EXPECT_EQ(app.screen, Screen::Board);
    EXPECT_EQ(fileBytes(), original);
    EXPECT_FALSE(std::filesystem::exists(savePath(".BAK")));
}

TEST_F(SaveQuestionsTest, ClosingWithUnsavedWorkAsks) {
    // edit adds the compass; hand puts an item code in the hand without any edit. answer is the
    // reply to the question, with nullptr when no question is expected. closed and written are the
    // expected outcomes.
    struct Case {
        const char* what;
        bool edit;
        ItemCode hand;
        void (*answer)(ScriptedPlatform&);
        bool closed;
        bool written;
    };
    // Going by the case labels, kThreeButtons 0, 1 and 2 save, discard and go back. With only an
    // item in the hand, kQuestionButtons 0 closes anyway and 1 goes back.
    const Case cases[] = {
        {"no edit: closes at once", false, 0, nullptr, true, false},
        {"discard", true, 0, [](ScriptedPlatform& p) { p.click(buttonX(kThreeButtons[1]), buttonY(kThreeButtons[1])); },
         true, false},
        {"go back", true, 0, [](ScriptedPlatform& p) { p.click(buttonX(kThreeButtons[2]), buttonY(kThreeButtons[2])); },
         false, false},
        {"save", true, 0,
         [](ScriptedPlatform& p) { p.click(buttonX(kThreeButtons[0]), buttonY(kThreeButtons[0])).wait(1000); }, true,
         true},
        {"Enter saves", true, 0, [](ScriptedPlatform& p) { p.key(Key::Enter).wait(1000); }, true, true},
        {"Escape goes back", true, 0, [](ScriptedPlatform& p) { p.key(Key::Escape); }, false, false},
        {"an item in hand, closed anyway", false, 44,
         [](ScriptedPlatform& p) { p.click(buttonX(kQuestionButtons[0]), buttonY(kQuestionButtons[0])); }, true, false},
        {"an item in hand, go back", false, 44,
         [](ScriptedPlatform& p) { p.click(buttonX(kQuestionButtons[1]), buttonY(kQuestionButtons[1])); }, false,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case reopens the template, takes a fresh `original` and removes any backup, so its
        // checks start from an unedited file.
        openTemplate("NEWSAVDI");
        original = fileBytes();
        std::filesystem::remove(savePath(".BAK"));
        app.edit.hand.item = c.hand;
        if (c.edit) addCompass();
        step([](ScriptedPlatform& p) { p.close(); });
        if (c.answer != nullptr) {
            // A finished script after the close step means the program kept the window open and
            // asked its question instead.
            ASSERT_TRUE(platform.scriptDone()) << "the program did not close the window itself";
            ASSERT_EQ(app.screen, Screen::UnsavedQuestion);
            step(c.answer);
        }
        // The scripted window closes at the end of each script: a close by the
        // program leaves the rest of the script (the step's last wait) unread.
        EXPECT_EQ(!platform.scriptDone(), c.closed);
        EXPECT_EQ(fileBytes() != original, c.written);
        if (c.written) {
            // A save must carry the compass edit: the file's specialItems equal the current
            // record's.
            EXPECT_EQ(decodeSave(fileBytes(), SaveEdition::Disk).specialItems, sav().specialItems);
        }
    }
}

// A path dropped on the board: a save opens, after the unsaved-edits question
// when there are edits; a file that is no save is refused on the help line.
TEST_F(SaveQuestionsTest, ASaveDroppedOnTheBoardOpensAfterTheQuestion) {
    // A sibling folder gets a copy of the current save as _SAVE003.DAT, and a one-byte NOTES.TXT
    // that is no save.
    const std::filesystem::path other = folder / "other";
    std::filesystem::create_directories(other);
    ASSERT_TRUE(writeFileAtomically(other / "_SAVE003.DAT", fileBytes()).ok());
    ASSERT_TRUE(writeFileAtomically(other / "NOTES.TXT", std::vector<std::uint8_t>{'n'}).ok());
    struct Case {
        const char* what;
        bool edit;
        void (*answer)(ScriptedPlatform&); // nullptr: no question
        bool opened;
        bool written;
    };
    const Case cases[] = {
        {"nothing edited", false, nullptr, true, false},
        {"edits saved first", true, [](ScriptedPlatform& p) { p.key(Key::Enter).wait(3000); }, true, true},
        {"edits discarded", true, [](ScriptedPlatform& p) { p.click(kThreeButtons[1]).wait(3000); }, true, false},
        {"go back", true, [](ScriptedPlatform& p) { p.key(Key::Escape).wait(3000); }, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A previous case may have switched the app to `other`, so each case puts the game folder
        // and save list back on `folder` before reopening.
        app.gameFolder = folder;
        app.saveList = buildSaveList(folder);
        openTemplate("NEWSAVDI");
        original = fileBytes();
        if (c.edit) addCompass();
        // The 3000 ms wait gives the drop, or the question it raises, time within the same run.
        step([&](ScriptedPlatform& p) { p.drop(utf8Of(other / "_SAVE003.DAT")).wait(3000); });
        if (c.answer != nullptr) {
            ASSERT_EQ(app.screen, Screen::UnsavedQuestion);
            step(c.answer);
        }
        EXPECT_EQ(app.screen, Screen::Board);
        // An opened drop moves the app to `other` and slot 3, matching _SAVE003. Otherwise it
        // stays on `folder` and slot 1, the slot whose file the refusal below names _SAVE001.DAT.
        EXPECT_EQ(app.gameFolder, c.opened ? other : folder);
        EXPECT_EQ(app.edit.session.slot, c.opened ? 3 : 1);
        EXPECT_EQ(fileBytes() != original, c.written);
    }

    app.gameFolder = folder;
    openTemplate("NEWSAVDI");
    // A dropped file that is neither a save nor a game folder leaves the board and folder
    // unchanged and only puts the refusal on the help line.
    step([&](ScriptedPlatform& p) { p.drop(utf8Of(other / "NOTES.TXT")); });
    EXPECT_EQ(app.screen, Screen::Board);
    EXPECT_EQ(app.gameFolder, folder);
    EXPECT_EQ(app.help.text, "NOTES.TXT is not a save nor a game folder");
}

// A close request while a name is typed cancels the name: a half-typed name
// is no edit, so nothing is asked and nothing changed.
TEST_F(SaveQuestionsTest, ACloseWhileANameIsTypedCancelsTheName) {
    struct Case {
        const char* what;
        // Each opening script ends with the name prompt open, as its label names.
        void (*opening)(ScriptedPlatform&); // up to the name prompt
    };
    const Case cases[] = {
        {"rename", [](ScriptedPlatform& p) { p.click(inventoryX(0), kSlotY).click(500, 25); }},
        {"companion joining", [](ScriptedPlatform& p) { p.click(inventoryX(1), kSlotY).click(505, 45); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        openTemplate("NEWSAVDI");
        // Character 1's status is cleared in both the current and written records, so the setup
        // itself adds no difference between them.
        sav().chrStatus[1] = 0;
        app.edit.session.written->chrStatus[1] = 0;
        const Sav before = sav();
        step([&](ScriptedPlatform& p) {
            c.opening(p);
            // "Half" is typed and the window closed within the same script, so the close request
            // arrives while the prompt is still open.
            p.type("Half").close();
        });
        // An unfinished script means the program closed the window itself, leaving the trailing
        // wait unread, and so never asked its question.
        EXPECT_FALSE(platform.scriptDone()) << "closed without a question";
        EXPECT_NE(app.screen, Screen::UnsavedQuestion);
        EXPECT_EQ(sav().chrName, before.chrName);
        EXPECT_EQ(sav().chrStatus, before.chrStatus);
        EXPECT_EQ(fileBytes(), original);
    }
}

// Opening a character's panel selects the character: that alone is nothing
// to save or to ask about, and it is written with the next real save.
TEST_F(SaveQuestionsTest, AnotherSelectedCharacterAloneIsNoUnsavedWork) {
    // Status is set equal in both records, so after the click only the selection differs.
    app.edit.session.written->chrStatus[1] = 1;
    sav().chrStatus[1] = 1;
    // Opening character 1's panel changes chrSelected in the current record only; the written
    // record keeps 0.
    step([](ScriptedPlatform& p) { p.click(healthX(1), kSlotY); });
    ASSERT_EQ(sav().chrSelected, 1);
    ASSERT_EQ(app.edit.session.written->chrSelected, 0);

    step([](ScriptedPlatform& p) { p.close(); });
    EXPECT_FALSE(platform.scriptDone()) << "closed without a question";
    EXPECT_NE(app.screen, Screen::UnsavedQuestion);

    step([](ScriptedPlatform& p) { p.key(letterKey('S'), kCtrl); });
    ASSERT_EQ(app.screen, Screen::SaveConfirm);
    // The selection alone gives an empty list, and the Enter that follows leaves the file byte for
    // byte as it was.
    EXPECT_TRUE(app.question->lines.empty()) << "Nothing to save";
    step([](ScriptedPlatform& p) { p.key(Key::Enter).wait(1000); });
    EXPECT_EQ(fileBytes(), original);

    // Once a real edit exists, the pending selection is listed with it and written with it, so the
    // saved file carries chrSelected 1.
    addCompass();
    step([](ScriptedPlatform& p) { p.key(letterKey('S'), kCtrl); });
    ASSERT_EQ(app.screen, Screen::SaveConfirm);
    EXPECT_EQ(app.question->lines.size(), 2u) << "the selection is listed beside the real edit";
    step([](ScriptedPlatform& p) { p.key(Key::Enter).wait(1000); });
    EXPECT_EQ(decodeSave(fileBytes(), SaveEdition::Disk).chrSelected, 1);
}

TEST_F(SaveQuestionsTest, AFileChangedOnDiskIsReloadedOrOverwrittenOnlyOnRequest) {
    // The game saved meanwhile: another purse and another name in the file.
    Sav newer = decodeSave(original, SaveEdition::Disk);
    newer.money = 777;
    newer.specialItems = 0;
    std::vector<std::uint8_t> newerFile = original;
    encodeChanges(newerFile, decodeSave(original, SaveEdition::Disk), newer, SaveEdition::Disk);

    struct Case {
        const char* what;
        void (*answer)(ScriptedPlatform&);
        std::uint16_t money; // in the record afterwards
        bool compass;        // the session's edit in the record afterwards
        bool fileHasTheCompass;
    };
    // Go back keeps the session's record (money 0, compass) and leaves the file alone. Reload
    // takes the file's record, dropping the compass. Overwrite puts the compass into the newer
    // file; in every case the file keeps its money of 777.
    const Case cases[] = {
        {"go back", [](ScriptedPlatform& p) { p.key(Key::Escape); }, 0, true, false},
        {"reload", [](ScriptedPlatform& p) { p.click(buttonX(kThreeButtons[0]), buttonY(kThreeButtons[0])); }, 777,
         false, false},
        {"overwrite", [](ScriptedPlatform& p) { p.key(Key::Enter).wait(1000); }, 777, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        openTemplate("NEWSAVDI");
        // Zeroing money and specialItems and copying the result to `written` makes the session
        // believe the file held those values. The newer file then differs in both fields, and the
        // compass turns specialItems nonzero in the session.
        sav().money = 0;
        sav().specialItems = 0;
        app.edit.session.written = sav();
        std::vector<std::uint8_t> onDisk = newerFile;
        // The newer bytes are written after the session read the file, so SAVE finds the disk
        // changed and asks DiskChanged rather than SaveConfirm.
        ASSERT_TRUE(writeFileAtomically(savePath(), onDisk).ok());
        addCompass();
        step([](ScriptedPlatform& p) { p.click(place("SAVE")); });
        ASSERT_EQ(app.screen, Screen::DiskChanged);
        step(c.answer);
        EXPECT_EQ(app.screen, Screen::Board);
        EXPECT_EQ(sav().money, c.money);
        EXPECT_EQ(sav().specialItems != 0, c.compass);
        const std::vector<std::uint8_t> file = fileBytes();
        EXPECT_EQ(decodeSave(file, SaveEdition::Disk).specialItems != 0, c.fileHasTheCompass);
        EXPECT_EQ(decodeSave(file, SaveEdition::Disk).money, 777) << "the newer file's own fields stay";
    }
}

// A changed field past the end of the file is not in it: nothing is written,
// no backup either, and the window says why. A short save opened as it is is
// refused on "Yes"; for a file cut short or emptied since it was read, the
// changed-on-disk question says it first and Overwrite then refuses.
TEST_F(SaveQuestionsTest, AFieldPastTheEndOfTheFileIsRefusedWithAMessage) {
    struct Case {
        const char* what;
        std::size_t openedLength;
        // The lengths are equal when the file is short from the start. They differ when the file
        // was cut after opening, which sends SAVE to DiskChanged.
        std::size_t diskLength; // when saving
    };
    const Case cases[] = {
        {"a short save", 1000, 1000},
        {"cut short since it was read", original.size(), 1000},
        {"emptied since it was read", original.size(), 0},
    };
    const std::string refusal = "the file is too short to hold the changed fields";
    const Rgb noteFace{166, 89, 77};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(savePath(".BAK"));
        // A prefix of the original bytes of the given length; length 0 gives an empty file.
        const auto cut = [&](std::size_t length) {
            return std::vector<std::uint8_t>(original.begin(), original.begin() + static_cast<std::ptrdiff_t>(length));
        };
        ASSERT_TRUE(writeFileAtomically(savePath(), cut(c.openedLength)).ok());
        // The cut file is reopened as slot 1 and the board entered, so the session reads its
        // record from the short file.
        ASSERT_TRUE(openSave(folder, slotFileName(1, ".DAT"), app.edit.session, app.editionInUse).ok());
        enterBoard(app);
        if (c.diskLength != c.openedLength) {
            ASSERT_TRUE(writeFileAtomically(savePath(), cut(c.diskLength)).ok());
        }
        // A file of 1000 or 0 bytes has no byte 1113, so this change lies beyond the end on disk
        // in every case.
        sav().money = 1234; // at byte 1113

        step([](ScriptedPlatform& p) { p.click(place("SAVE")); });
        const bool changed = c.diskLength != c.openedLength;
        ASSERT_EQ(app.screen, changed ? Screen::DiskChanged : Screen::SaveConfirm);
        if (changed) {
            EXPECT_TRUE(frameShowsCentred(platform, noteFace, Font::Normal, "Overwrite cannot write: " + refusal, 320,
                                          kChangePanelNote.y1 + 8, TextColour::Gold));
        }
        // Whichever question is up, Enter gets the same refusal on the help line. The file keeps
        // exactly its disk length and no backup is made.
        step([](ScriptedPlatform& p) { p.key(Key::Enter).wait(1000); }); // "Yes", or "Overwrite"
        EXPECT_EQ(app.screen, Screen::Board);
        EXPECT_EQ(app.help.text, "Could not save _SAVE001.DAT: " + refusal);
        EXPECT_EQ(fileBytes(), cut(c.diskLength));
        EXPECT_FALSE(std::filesystem::exists(savePath(".BAK")));
    }
}

// The game wrote the file between Tevrin's reading it and the rename: the
// writer replaces nothing then (ChangedMeanwhile, made from a real write in the
// file layer's own test). The window asks the changed-on-disk question again
// with the reason and reads nothing back; Overwrite then writes the edit into
// the game's newer file.
TEST_F(SaveQuestionsTest, AFileWrittenWhileSavingBringsTheQuestionBack) {
    // One real edit, then SAVE opens the confirmation before the game's write below lands.
    addCompass();
    step([](ScriptedPlatform& p) { p.click(place("SAVE")); });
    ASSERT_EQ(app.screen, Screen::SaveConfirm);
    // The game's newer file, with money 777, is written while the confirmation is open.
    Sav game = decodeSave(original, SaveEdition::Disk);
    game.money = 777;
    std::vector<std::uint8_t> newer = original;
    encodeChanges(newer, decodeSave(original, SaveEdition::Disk), game, SaveEdition::Disk);
    ASSERT_TRUE(writeFileAtomically(savePath(), newer).ok());
    const std::optional<Sav> written = app.edit.session.written;

    // The save result is handed to answerSaveResult directly, carrying a ChangedMeanwhile failure.
    // The empty step that follows gives the app one run to present the changed-on-disk frame.
    answerSaveResult(app, AfterSave::GoBack,
                     {failure({FileErrorKind::ChangedMeanwhile, savePath(), {}}), Patched{}, true});
    step([](ScriptedPlatform&) {});
    ASSERT_EQ(app.screen, Screen::DiskChanged);
    // The reason, on two lines of the note under the question.
    const Rect note{kChangePanelNote.x1 + 6, kChangePanelNote.y1 + 4, kChangePanelNote.x2 - 6, kChangePanelNote.y2 - 4};
    EXPECT_TRUE(frameShows(platform, Rgb{166, 89, 77}, note, [](Canvas& canvas) {
        drawCentredShadowText(canvas, Font::Normal, "Not saved: the file was written by another program while saving;",
                              320, kChangePanelNote.y1 + 1, TextColour::Gold);
        drawCentredShadowText(canvas, Font::Normal, "nothing was replaced", 320, kChangePanelNote.y1 + 17,
                              TextColour::Gold);
    }));
    // Nothing was read back: the written record is unchanged, and the file still holds the game's
    // bytes.
    EXPECT_EQ(app.edit.session.written, written);
    EXPECT_EQ(fileBytes(), newer);

    // Overwrite keeps the game's money of 777 and adds the session's compass, so the saved
    // specialItems differ from the game's.
    step([](ScriptedPlatform& p) { p.key(Key::Enter).wait(1000); }); // "Overwrite"
    EXPECT_EQ(app.screen, Screen::Board);
    const Sav saved = decodeSave(fileBytes(), SaveEdition::Disk);
    EXPECT_EQ(saved.money, 777);
    EXPECT_EQ(saved.specialItems, sav().specialItems);
    EXPECT_NE(saved.specialItems, game.specialItems);
}

TEST_F(SaveQuestionsTest, AnotherSaveAsksAboutEditsAndKeepsTheHand) {
    // An item and a spare are put in the hand beside a real edit; both must survive the chooser
    // and the reopening of the same save.
    app.edit.hand.item = 44;
    app.edit.hand.spares[0][1] = 18;
    addCompass();
    step([](ScriptedPlatform& p) { p.key(letterKey('O'), kCtrl); });
    ASSERT_EQ(app.screen, Screen::UnsavedQuestion);
    clickButton(kThreeButtons[1]); // discard
    EXPECT_EQ(app.screen, Screen::Chooser);
    // Discarding puts the current record back to the written one and writes nothing.
    EXPECT_EQ(sav(), *app.edit.session.written);
    EXPECT_EQ(fileBytes(), original);

    step([](ScriptedPlatform& p) { p.click(320, 158).wait(1000); }); // the first row: the same save again
    ASSERT_EQ(app.screen, Screen::Board);
    EXPECT_EQ(app.edit.hand.item, 44);
    EXPECT_EQ(app.edit.hand.spares[0][1], 18);
    // The last pointer the platform was given is the catalogue icon of the item still in the hand.
    EXPECT_EQ(platform.pointers.back(), app.catalogue[44].icon);

    // Without edits the chooser comes at once.
    step([](ScriptedPlatform& p) { p.key(letterKey('O'), kCtrl); });
    EXPECT_EQ(app.screen, Screen::Chooser);
}

} // namespace
} // namespace tevrin
