#include "front_fixture.h"
#include "gamedata/cp1252.h"
#include "screens/common/question_state.h"
#include "screens/front/failure_report.h"
#include "screens/front/welcome_screen.h"
#include "text_shown.h"
#include "ui/help_line.h"

#include <optional>
#include <string>

namespace tevrin::front_test {
namespace {

// The template with the stored name and its NUL written over the start.
std::vector<std::uint8_t> expectedFile(std::string_view templateName, std::string_view stored) {
    std::vector<std::uint8_t> bytes = templateBytes(templateName);
    std::copy(stored.begin(), stored.end(), bytes.begin());
    bytes[stored.size()] = 0;
    return bytes;
}

const std::string kLongName = "Forty-five characters make this name too long";

struct NewGameCase {
    const char* what;
    const char* mainExe; // nullptr: none
    int answerX;         // 0: no edition question expected
    const char* typed;
    const char* templateName;
    SaveEdition edition;
    std::string stored;
};

class NewGame : public FrontTest, public ::testing::WithParamInterface<NewGameCase> {};

TEST_P(NewGame, CreatesTheSaveFromTheRightTemplateAndOpensIt) {
    const NewGameCase& c = GetParam();
    if (c.mainExe != nullptr) addMainExe(c.mainExe);
    addSave(4, "Older game");
    platform.wait(1000).click(kMenuX, kMenuCreateY).wait(500);
    if (c.answerX != 0) platform.click(c.answerX, kButtonY).wait(200);
    platform.type(c.typed).key(Key::Enter).wait(1000);
    run();

    EXPECT_EQ(app->screen, Screen::Board);
    EXPECT_EQ(readFile(folder / "_SAVE005.DAT"), expectedFile(c.templateName, c.stored));
    EXPECT_FALSE(std::filesystem::exists(folder / "_SAVE005.TMP"));
    ASSERT_EQ(app->saveList.size(), 2u);
    EXPECT_EQ(app->saveList.back().text, "005|" + c.stored); // listed last, as stored
    EXPECT_EQ(app->edit.session.slot, 5);                    // the new file opened, at the template's edition
    EXPECT_EQ(app->edit.session.edition, c.edition);
}

INSTANTIATE_TEST_SUITE_P(Front, NewGame,
                         ::testing::Values(
                             // No MAIN.EXE: the edition question decides the template.
                             NewGameCase{"ask_cd", nullptr, kRightButtonX, "Ab", "NEWSAVCD", SaveEdition::CD, "Ab"},
                             NewGameCase{"ask_disk", nullptr, kLeftButtonX, "Ab", "NEWSAVDI", SaveEdition::Disk, "Ab"},
                             // A Disk executable: the Disk template without asking.
                             NewGameCase{"disk_exe", "MZ plain game", 0, "Ab", "NEWSAVDI", SaveEdition::Disk, "Ab"},
                             // A CD executable: the CD template without asking.
                             NewGameCase{"cd_exe", "MZ game V CD1.02 D", 0, "Ab", "NEWSAVCD", SaveEdition::CD, "Ab"},
                             // A long name keeps 39 characters so its NUL stays before the edition marker.
                             NewGameCase{"long_name", "MZ plain game", 0, kLongName.c_str(), "NEWSAVDI",
                                         SaveEdition::Disk, kLongName.substr(0, 39)}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(NewGame, NameAbKeepsTheTemplateLeftoversAfterItsNul) {
    addMainExe();
    platform.wait(1000).click(kMenuX, kMenuCreateY).wait(500).type("Ab").key(Key::Enter).wait(1000);
    run();
    const std::vector<std::uint8_t> file = readFile(folder / "_SAVE000.DAT");
    const std::string start(file.begin(), file.begin() + 9);
    EXPECT_EQ(start, std::string("Ab\0 game\0", 9));
}

TEST_F(NewGame, EmptyNameRemovesTheTemporaryFileAndEnds) {
    addMainExe();
    platform.wait(1000).click(kMenuX, kMenuCreateY).wait(500).key(Key::Enter).wait(5000);
    run();
    EXPECT_FALSE(platform.open);
    EXPECT_FALSE(platform.scriptDone()); // the program closed the window itself
    EXPECT_FALSE(std::filesystem::exists(folder / "_SAVE000.TMP"));
    EXPECT_FALSE(std::filesystem::exists(folder / "_SAVE000.DAT"));
}

TEST_F(NewGame, TypingStopsAtTheThirtyNinthCharacterInsideTheBox) {
    addMainExe();
    platform.wait(1000).click(kMenuX, kMenuCreateY).wait(500).type(kLongName);
    run(); // the window closes with the name still in the box
    EXPECT_EQ(platform.beeps, static_cast<int>(kLongName.size() - 39));
    const int right = 68 + app->canvas.textWidth(Font::Normal, kLongName.substr(0, 39));
    int lastInk = 0; // the rightmost column of the box with anything but black
    for (int x = 68; x <= 574; ++x)
        for (int y = 212; y <= 239; ++y)
            if (pixel(x, y) != kBlack) lastInk = x;
    EXPECT_GT(lastInk, right - 8) << "the 39th character is shown";
    EXPECT_LT(lastInk, right + 2) << "nothing after it";
}

TEST_F(NewGame, ClosingTheWindowDuringTheNameRemovesTheTemporaryFile) {
    addMainExe();
    platform.wait(1000).click(kMenuX, kMenuCreateY).wait(500).type("Half");
    run(); // the window closes in the middle of the name
    EXPECT_FALSE(std::filesystem::exists(folder / "_SAVE000.TMP"));
    EXPECT_FALSE(std::filesystem::exists(folder / "_SAVE000.DAT"));
}

// A close request, or an empty name, while the name is typed: the new game is
// cancelled before anything else, and the program ends -- asking first, over
// the menu, when the spare slots hold items.
struct NameCancelCase {
    const char* what;
    bool closeRequest; // else an empty name
    bool spareItem;
};

class NameCancel : public FrontTest, public testing::WithParamInterface<NameCancelCase> {};

TEST_P(NameCancel, CreatesNothingAndClosesOrAsks) {
    const NameCancelCase& c = GetParam();
    addMainExe();
    platform.wait(1000).click(kMenuX, kMenuCreateY).wait(500);
    if (c.closeRequest)
        platform.type("Half").close().wait(1000);
    else
        platform.key(Key::Enter).wait(1000);
    run([&] {
        if (c.spareItem) app->edit.hand.spares[0][0] = 18;
    });
    EXPECT_FALSE(std::filesystem::exists(folder / "_SAVE000.TMP"));
    EXPECT_FALSE(std::filesystem::exists(folder / "_SAVE000.DAT"));
    EXPECT_TRUE(app->saveList.empty());
    // Closed by the program (the script left unfinished), or the question waits to the script's end.
    EXPECT_EQ(platform.scriptDone(), c.spareItem);
    if (!c.spareItem) return;
    EXPECT_EQ(app->screen, Screen::UnsavedQuestion);
    EXPECT_EQ(app->question->origin, QuestionOrigin::Welcome);
    EXPECT_EQ(app->edit.hand.spares[0][0], 18);
}

INSTANTIATE_TEST_SUITE_P(Front, NameCancel,
                         testing::Values(NameCancelCase{"CloseRequest", true, false},
                                         NameCancelCase{"CloseRequestWithSpareItems", true, true},
                                         NameCancelCase{"EmptyNameWithSpareItems", false, true}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(NewGame, OnlyAllThousandSlotsTakenRefuseAndGoBackToTheMenu) {
    addMainExe();
    for (int slot = 0; slot <= 999; ++slot) writeFile(folder / slotFileName(slot, ".DAT"), {1, 2, 3});
    platform.wait(1000).click(kMenuX, kMenuCreateY).wait(500).click(320, 250).wait(500);
    run();
    EXPECT_EQ(app->screen, Screen::Welcome);
    EXPECT_EQ(app->saveList.size(), 1000u);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()), 1001)
        << "nothing new in the folder";
}

// Without a game folder the welcome screen named where it looked: the new game
// goes into the last folder named (the shell's own, not the program's), and the
// prompt says so; a failure names the folder.
TEST_F(FrontTest, WithoutAGameFolderTheNewGameGoesWhereThePromptSays) {
    const std::filesystem::path program = folder / "program"; // does not exist: nothing can go there
    const std::filesystem::path here = folder / "here";
    std::filesystem::create_directories(here);
    for (const bool typed : {false, true}) {
        SCOPED_TRACE(typed);
        ScriptedPlatform script;
        App app(script, sharedImages(), sharedFonts());
        app.gameFolder = program;
        app.foldersWithoutSaves = {program, here};
        script.wait(1000).click(kMenuX, kMenuCreateY).wait(500).click(kLeftButtonX, kButtonY).wait(500);
        if (typed) script.type("Ab").key(Key::Enter).wait(2000);
        startScreens(app);
        runEventLoop(app);
        if (!typed) { // the script ended at the prompt
            EXPECT_TRUE(frameShowsCentred(script, kPanelFace, Font::Normal,
                                          "It goes into " + fittedFolder(app.canvas, here, 400), 320, 174,
                                          TextColour::White));
            continue;
        }
        EXPECT_EQ(app.screen, Screen::Board);
        EXPECT_EQ(app.gameFolder, here);
        EXPECT_TRUE(std::filesystem::is_regular_file(here / "_SAVE000.DAT"));
        EXPECT_FALSE(std::filesystem::exists(program));
    }

    ScriptedPlatform script;
    App app(script, sharedImages(), sharedFonts());
    app.gameFolder = program;
    app.foldersWithoutSaves = {program};
    script.wait(1000).click(kMenuX, kMenuCreateY).wait(500).click(kLeftButtonX, kButtonY).wait(500);
    startScreens(app);
    runEventLoop(app);
    EXPECT_TRUE(frameShowsCentred(script, kPanelFace, Font::Normal, "No new game was created:", 320, kFailureCaptionY,
                                  TextColour::Gold));
    const std::string reason = utf8ToCp1252(fittedFolder(app.canvas, program, 200) + ": file not found");
    const HelpLines lines =
        wrapHelpText(reason, [&](std::string_view t) { return app.canvas.textWidth(Font::Normal, t); });
    EXPECT_TRUE(
        frameShowsCentred(script, kPanelFace, Font::Normal, lines.first, 320, kFailureReasonY[0], TextColour::White));
}

} // namespace
} // namespace tevrin::front_test
