// Enter and Escape in the front screens' panels: the edition question of a new
// game and of a repair, the error panel, and the panel that says why a save
// could not be opened.
#include "front_fixture.h"

#include <iterator>
#include <string>

namespace tevrin::front_test {
namespace {

enum class Panel { NewGameEdition, RepairEdition, ErrorPanel, OpenFailure };

struct KeyCase {
    const char* what;
    Panel panel;
    Key key;
    Screen after;
    bool windowOpen; // until the script's end
    int filesAfter;  // in the game folder
};

void PrintTo(const KeyCase& c, std::ostream* out) {
    *out << c.what;
}

class QuestionKeys : public FrontTest, public testing::WithParamInterface<KeyCase> {};

TEST_P(QuestionKeys, EnterAnswersYesAndEscapeNo) {
    const KeyCase& c = GetParam();
    const std::filesystem::path save = folder / "_SAVE002.DAT";
    writeFile(save, c.panel == Panel::NewGameEdition ? diskSave("Kept") : markerlessSave());
    if (c.panel == Panel::OpenFailure) addSave(1, "Readable"); // the list keeps a row
    platform.wait(1000);
    switch (c.panel) {
    case Panel::NewGameEdition:
        platform.click(kMenuX, kMenuCreateY).wait(500);
        break;
    case Panel::RepairEdition:
        platform.click(kMenuX, kMenuLoadY).wait(500).click(kRowX, kRowY[0]).wait(1000);
        platform.click(kLeftButtonX, kButtonY).wait(200);
        break;
    case Panel::ErrorPanel:
        platform.click(kMenuX, kMenuLoadY).wait(500).click(kRowX, kRowY[0]).wait(1000);
        break;
    case Panel::OpenFailure:
        platform.click(kMenuX, kMenuLoadY).wait(500).click(kRowX, kRowY[1]).wait(1000);
        break;
    }
    platform.key(c.key).wait(1000);
    const bool namePrompt = c.panel == Panel::NewGameEdition && c.key == Key::Enter;
    if (namePrompt) platform.type("Ab").key(Key::Enter).wait(1000);
    const std::vector<std::uint8_t> before = readFile(save);
    run([&] {
        if (c.panel == Panel::OpenFailure) std::filesystem::remove(save); // listed, then gone
    });

    // The script ends by closing the window; a program that closed it first left the script unfinished.
    EXPECT_EQ(platform.scriptDone(), c.windowOpen);
    if (c.windowOpen) {
        EXPECT_EQ(app->screen, c.after);
    }
    const auto files =
        std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator());
    EXPECT_EQ(files, c.filesAfter);
    if (c.panel == Panel::OpenFailure) {
        EXPECT_EQ(app->saveList.size(), 1u) << "the list read again without the gone save";
        return;
    }
    if (c.after == Screen::Board) {
        EXPECT_EQ(app->edit.session.edition, SaveEdition::Disk); // Enter answered "Disk"
    }
    const bool repaired = c.panel == Panel::RepairEdition && c.after == Screen::Board;
    EXPECT_EQ(readFile(save) == before, !repaired) << "only a repair writes the save";
}

INSTANTIATE_TEST_SUITE_P(
    Front, QuestionKeys,
    testing::Values(
        // The new game's edition: Enter is "Disk" and the name follows; Escape makes nothing.
        KeyCase{"NewGameEditionEnter", Panel::NewGameEdition, Key::Enter, Screen::Board, true, 2},
        KeyCase{"NewGameEditionEscape", Panel::NewGameEdition, Key::Escape, Screen::Welcome, true, 1},
        // The repair's edition: Enter repairs as Disk; Escape goes back to the error panel.
        KeyCase{"RepairEditionEnter", Panel::RepairEdition, Key::Enter, Screen::Board, true, 2}, // and its backup
        KeyCase{"RepairEditionEscape", Panel::RepairEdition, Key::Escape, Screen::ErrorPanel, true, 1},
        // The error panel: Enter is "Repair", Escape "Quit".
        KeyCase{"ErrorPanelEnter", Panel::ErrorPanel, Key::Enter, Screen::EditionRepair, true, 1},
        KeyCase{"ErrorPanelEscape", Panel::ErrorPanel, Key::Escape, Screen::ErrorPanel, false, 1},
        // A save that could not be opened: either key goes back to the list.
        KeyCase{"OpenFailureEnter", Panel::OpenFailure, Key::Enter, Screen::Chooser, true, 1},
        KeyCase{"OpenFailureEscape", Panel::OpenFailure, Key::Escape, Screen::Chooser, true, 1}),
    [](const auto& info) { return std::string(info.param.what); });

} // namespace
} // namespace tevrin::front_test
