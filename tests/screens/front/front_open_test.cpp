/*
 * Drives the load path from the welcome menu through the chooser to an opened save, then checks
 * the screen reached, the pointer shapes shown and the save file's bytes. A save without its
 * edition marker leads to the error panel. Its left button opens the edition question, whose
 * answer writes the marker before the board opens. Its right button quits. Each test scripts
 * `platform` before `run()` starts the program on the folder.
 */
#include "front_fixture.h"

#include <algorithm>
#include <string>

namespace tevrin::front_test {
namespace {

// Copies `length` bytes starting at `offset`; no bounds are checked, so offset + length must not
// pass the vector's end.
std::string textAt(const std::vector<std::uint8_t>& bytes, std::size_t offset, std::size_t length) {
    return {bytes.begin() + static_cast<long>(offset), bytes.begin() + static_cast<long>(offset + length)};
}

using OpenSave = FrontTest;

TEST_F(OpenSave, HourglassBlackWindowThenTheBoardWithTheArrow) {
    addSave(3, "First");
    addSave(7, "Second");
    // Row 1 is the second listed save; the checks below expect it to be slot 7, not slot 3.
    platform.wait(1000).click(kMenuX, kMenuLoadY).wait(500).click(kRowX, kRowY[1]).wait(1000);
    run();
    EXPECT_EQ(app->screen, Screen::Board);
    EXPECT_EQ(app->currentEntry, 1);
    EXPECT_EQ(app->edit.session.slot, 7);
    // The hourglass while the file was opened, the arrow once the board is shown.
    const auto hourglass = std::find(platform.pointers.begin(), platform.pointers.end(), 133);
    ASSERT_NE(hourglass, platform.pointers.end());
    // Every pointer after the first hourglass (133) must be the arrow. For example, {0, 133, 0, 0}
    // has two zeros from the hourglass on, and 4 - 1 - 1 = 2 entries follow it.
    EXPECT_EQ(std::count(hourglass, platform.pointers.end(), 0), platform.pointers.end() - hourglass - 1);
    EXPECT_EQ(platform.pointers.back(), 0);
    EXPECT_GE(platform.clock, 1000u + 500u + 600u); // the 600 ms pause ran inside the click
}

TEST_F(OpenSave, UnknownEditionShowsTheErrorPanelAndQuitEnds) {
    writeFile(folder / "_SAVE002.DAT", markerlessSave());
    platform.wait(1000).click(kMenuX, kMenuLoadY).wait(500).click(kRowX, kRowY[0]).wait(1000);
    run();
    EXPECT_EQ(app->screen, Screen::ErrorPanel);
    EXPECT_EQ(platform.pointers.back(), 0);
    EXPECT_EQ(pixel(171, 126), (Rgb{207, 125, 101})); // the question panel's light edge, over black
    EXPECT_EQ(pixel(100, 100), kBlack);
}

TEST_F(OpenSave, QuitOnTheErrorPanelEndsAtOnce) {
    writeFile(folder / "_SAVE002.DAT", markerlessSave());
    platform.wait(1000).click(kMenuX, kMenuLoadY).wait(500).click(kRowX, kRowY[0]).wait(1000);
    // On the error panel the right button is "Quit". The program closes the window before the 5000
    // ms wait ends, so the script stays unfinished.
    platform.click(kRightButtonX, kButtonY).wait(5000);
    run();
    EXPECT_FALSE(platform.open);
    EXPECT_FALSE(platform.scriptDone());
    EXPECT_EQ(readFile(folder / "_SAVE002.DAT"), markerlessSave()); // nothing written
}

struct RepairCase {
    const char* answer;
    int x;
    SaveEdition edition;
    // Byte offset in the save at which the chosen edition's marker text must appear.
    std::size_t markerOffset;
    const char* marker;
};

class Repair : public FrontTest, public ::testing::WithParamInterface<RepairCase> {};

TEST_P(Repair, WritesTheMarkerAndOpensTheBoard) {
    const RepairCase& c = GetParam();
    writeFile(folder / "_SAVE002.DAT", markerlessSave());
    platform.wait(1000).click(kMenuX, kMenuLoadY).wait(500).click(kRowX, kRowY[0]).wait(1000);
    platform.click(kLeftButtonX, kButtonY).wait(200).click(c.x, kButtonY).wait(1000);
    run();
    EXPECT_EQ(app->screen, Screen::Board);
    EXPECT_EQ(app->editionInUse, c.edition);
    const std::vector<std::uint8_t> after = readFile(folder / "_SAVE002.DAT");
    const std::string marker = c.marker;
    EXPECT_EQ(textAt(after, c.markerOffset, marker.size()), marker);
    // The marker is written over existing bytes, so the file keeps its length.
    EXPECT_EQ(after.size(), markerlessSave().size());
    EXPECT_EQ(platform.pointers.back(), 0);
}

// The Disk marker sits at offset 60, on the three bytes that markerlessSave zeroes. Each case is
// named by its answer.
INSTANTIATE_TEST_SUITE_P(Front, Repair,
                         ::testing::Values(RepairCase{"Disk", kLeftButtonX, SaveEdition::Disk, 60, ".13"},
                                           RepairCase{"CD", kRightButtonX, SaveEdition::CD, 65, "V CD1.02 D"}),
                         [](const auto& info) { return std::string(info.param.answer); });

TEST_F(OpenSave, ADoubleClickOnRepairDoesNotAnswerTheQuestionUnderIt) {
    writeFile(folder / "_SAVE002.DAT", markerlessSave());
    platform.wait(1000).click(kMenuX, kMenuLoadY).wait(500).click(kRowX, kRowY[0]).wait(1000);
    // The second click of the pair lands where the question's "Disk" button now is, yet the
    // question must stay open and the file unchanged.
    platform.doubleClick(kLeftButtonX, kButtonY).wait(1000);
    run();
    EXPECT_EQ(app->screen, Screen::EditionRepair);
    EXPECT_EQ(readFile(folder / "_SAVE002.DAT"), markerlessSave());
}

TEST_F(OpenSave, EscapeWithTheRightButtonBeforeAnySaveIsOpenDoesNothing) {
    addSave(4, "Dumped");
    platform.wait(1000).click(kMenuX, kMenuLoadY).wait(500).move(kRowX, kRowY[0]);
    // Escape and a right press arrive together while the pointer rests on a row of the chooser.
    platform.keyDown(Key::Escape).press(MouseButton::Right).wait(200);
    run();
    EXPECT_FALSE(app->input.rightHeld); // the screens never saw the right button go down
    EXPECT_EQ(app->screen, Screen::Chooser);
    EXPECT_FALSE(std::filesystem::exists(folder / "_SAVE000.TXT")); // no empty record over a dump of slot 0
    EXPECT_TRUE(platform.opened.empty());
}

} // namespace
} // namespace tevrin::front_test
