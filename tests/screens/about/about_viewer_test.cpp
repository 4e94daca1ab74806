#include "board_fixture.h"
#include "gamedata/program_info.h"
#include "save/file_io.h"
#include "screens/about/about_markup.h"
#include "screens/about/about_state.h"
#include "screens/about/about_viewer.h"
#include "screens/common/navigation.h"
#include "test_app.h"
#include "text_shown.h"

#include <cstdlib>
#include <string>
#include <utility>

#include <gtest/gtest.h>

namespace tevrin {
namespace {

const Rgb kFace{166, 89, 77}; // the page's panel face

int lineCount() {
    return static_cast<int>(splitAboutLines(aboutDocument()).size());
}

// A fresh program state (the board's fixture gives it a game folder) showing
// the About viewer.
class AboutViewer : public BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        enterAboutViewer(app);
        presentChanges(app);
    }
    // Runs the loop over the script so far and a quiet second after it (the
    // double closes the window when its script ends).
    void runScript() {
        platform.wait(1000);
        run();
        platform.open = true;
    }
    // Pixels of a rectangle of the last frame that are not the panel face.
    int drawnPixels(int x1, int y1, int x2, int y2) const {
        int drawn = 0;
        for (int y = y1; y <= y2; ++y) {
            for (int x = x1; x <= x2; ++x) drawn += platform.presentedPixel(x, y) != kFace;
        }
        return drawn;
    }
    // A page-coloured canvas to draw single lines on.
    Canvas& blankPage() {
        app.canvas.fillRect(0, 0, 639, 399, kFace);
        return app.canvas;
    }
};

TEST(AboutDocument, TitleAndCreditsNameTheProgramsVersion) {
    const std::string title = "`^Tevrin " + std::string(kProgramVersion) + "\r\n";
    const std::string_view document = aboutDocument();
    EXPECT_TRUE(document.starts_with(title));
    EXPECT_NE(document.find(title, title.size()), std::string_view::npos);
    EXPECT_EQ(document.find("@VERSION@"), std::string_view::npos);
}

TEST_F(AboutViewer, ScrollingStopsAtTheFirstAndTheLastPage) {
    const int lastTop = lineCount() - 14;
    ASSERT_GT(lastTop, 17);
    EXPECT_EQ(drawnPixels(296, 8, 343, 37), 0); // no up arrow on the first page
    EXPECT_GT(drawnPixels(296, 362, 343, 391), 0);

    // Up, Page Up and the wheel upward change nothing and draw nothing.
    const int presents = platform.presents;
    platform.key(Key::Up).key(Key::PageUp).move(300, 200).wheel(1).wait(200).click(320, 30);
    runScript();
    EXPECT_EQ(app.about->topLine, 1);
    EXPECT_EQ(platform.presents, presents);

    platform.key(Key::End);
    runScript();
    EXPECT_EQ(app.about->topLine, lastTop);
    const int atEnd = platform.presents;
    platform.key(Key::Down).key(Key::PageDown).move(300, 200).wheel(-1).wait(200).click(320, 380);
    runScript();
    EXPECT_EQ(app.about->topLine, lastTop);
    EXPECT_EQ(platform.presents, atEnd);
    // The last page has 15 lines: below them, and where the down arrow was, nothing is drawn.
    EXPECT_EQ(drawnPixels(8, 46 + 18 * 15, 632, 358), 0);
    EXPECT_EQ(drawnPixels(296, 362, 343, 391), 0);
    EXPECT_GT(drawnPixels(296, 8, 343, 37), 0);

    platform.key(Key::Home);
    runScript();
    EXPECT_EQ(app.about->topLine, 1);
}

TEST_F(AboutViewer, ScrollingByKeysArrowsAndWheel) {
    struct Case {
        const char* what;
        void (*script)(ScriptedPlatform&);
        int top;
    };
    const Case cases[] = {
        {"Page Down: 16 lines", [](ScriptedPlatform& p) { p.key(Key::PageDown); }, 17},
        {"Page Down then Page Up", [](ScriptedPlatform& p) { p.key(Key::PageDown).key(Key::PageUp); }, 1},
        {"Down held for a second: a line per 100 ms",
         [](ScriptedPlatform& p) { p.keyDown(Key::Down).wait(1000).keyUp(Key::Down); }, 11},
        {"left button held on the down arrow",
         [](ScriptedPlatform& p) { p.move(320, 380).press().wait(450).release(); }, 6},
        {"wheel towards the user: six lines", [](ScriptedPlatform& p) { p.move(300, 200).wheel(-1); }, 7},
        {"wheel over the buttons' row is not taken", [](ScriptedPlatform& p) { p.move(300, 380).wheel(-1).wait(100); },
         1},
        {"End then the up arrow",
         [](ScriptedPlatform& p) { p.key(Key::End).move(320, 30).press().wait(150).release(); }, lineCount() - 14 - 2},
    };
    for (const Case& c : cases) {
        app.input = InputState{};
        enterAboutViewer(app); // from line 1 again
        c.script(platform);
        runScript();
        EXPECT_EQ(app.about->topLine, c.top) << c.what;
    }
}

TEST_F(AboutViewer, WheelTurnOutsideThePageWaitsForThePointer) {
    platform.move(300, 20).wheel(-1).wait(300);
    runScript();
    EXPECT_EQ(app.about->topLine, 1);
    EXPECT_EQ(app.input.wheel, -1);
    platform.move(300, 200).wait(400);
    runScript();
    EXPECT_EQ(app.about->topLine, 7);
    EXPECT_EQ(app.input.wheel, 0);
}

// Whether the rectangle of the canvas holds a pixel of about that colour
// (glyph edges are blended with the page).
bool holds(const Canvas& canvas, int x1, int y1, int x2, int y2, Rgb colour) {
    const auto near = [](int a, int b) { return std::abs(a - b) <= 40; };
    for (int y = y1; y <= y2; ++y) {
        for (int x = x1; x <= x2; ++x) {
            const Rgb p = canvas.pixel(x, y);
            if (near(p.r, colour.r) && near(p.g, colour.g) && near(p.b, colour.b)) return true;
        }
    }
    return false;
}

TEST_F(AboutViewer, TableRowShowsFourColouredFieldsInOutlinedCells) {
    Canvas& canvas = blankPage();
    drawAboutLine(canvas, "| @606 | %Byte | Current Map | >1 to 29", 100);
    const Rgb outline{121, 52, 48};
    for (const int x : {8, 60, 190, 424, 631}) EXPECT_EQ(canvas.pixel(x, 107), outline) << x;
    for (const int y : {98, 116}) EXPECT_EQ(canvas.pixel(300, y), outline) << y;
    EXPECT_TRUE(holds(canvas, 15, 100, 58, 114, {0, 255, 0}));       // 606
    EXPECT_TRUE(holds(canvas, 73, 100, 188, 114, {0, 255, 255}));    // Byte
    EXPECT_TRUE(holds(canvas, 203, 100, 422, 114, {255, 255, 255})); // Current Map
    EXPECT_TRUE(holds(canvas, 437, 100, 630, 114, {0, 0, 0}));       // 1 to 29
    EXPECT_FALSE(holds(canvas, 73, 100, 630, 114, {0, 255, 0}));     // green only in the first cell
}

// The first and last column of the row band where that colour shows; -1 when it does not.
std::pair<int, int> columnsOf(const Canvas& canvas, Rgb colour) {
    int first = -1, last = -1;
    for (int x = 0; x < Canvas::kWidth; ++x) {
        if (!holds(canvas, x, 96, x, 120, colour)) continue;
        if (first < 0) first = x;
        last = x;
    }
    return {first, last};
}

TEST_F(AboutViewer, HeadingsAndInlineMarks) {
    struct Case {
        std::string_view line;
        Rgb colour;
        Font font;
        std::string_view before; // the text drawn before the coloured piece (centred: none)
        std::string_view piece;
        bool centred;
    };
    const Case cases[] = {
        {"`^Centred Heading", kWhite, Font::MonoLarge, "", "Centred Heading", true},
        {"^Left Heading", kWhite, Font::MonoLarge, "", "Left Heading", false},
        {"a word like @09h", {0, 255, 0}, Font::Mono, "a word like ", "09h", false},
        {"{a comment", {216, 191, 216}, Font::Mono, "", "a comment", false},
    };
    for (const Case& c : cases) {
        Canvas& canvas = blankPage();
        drawAboutLine(canvas, c.line, 100);
        const int before = canvas.textWidth(Font::Mono, c.before);
        const int width = canvas.textWidth(c.font, c.piece);
        const int left = c.centred ? 320 - width / 2 : 8 + before;
        const auto [first, last] = columnsOf(canvas, c.colour);
        EXPECT_NEAR(first, left, 3) << c.line;
        EXPECT_NEAR(last, left + width, 4) << c.line;
    }
}

TEST_F(AboutViewer, AddressLineShowsTheLogoInsteadOfTheAddress) {
    Canvas& canvas = blankPage();
    drawAboutLine(canvas, std::string("Write to ") + std::string(kAuthorEmail) + " now", 100);
    const int logoX = 8 + canvas.textWidth(Font::Mono, "Write to ");
    int logo = 0;
    for (int y = 98; y < 113; ++y) {
        for (int x = logoX; x < logoX + 100; ++x) logo += canvas.pixel(x, y) != kFace;
    }
    EXPECT_GT(logo, 300);
    EXPECT_FALSE(holds(canvas, logoX + 102, 96, 639, 120, kGold)); // nothing after the address
}

TEST_F(AboutViewer, DumpWritesThePlainTextAndOpensIt) {
    platform.click(100, 380);
    runScript();
    const std::filesystem::path file = folder / "Tevrin.txt";
    ASSERT_EQ(platform.opened, std::vector<std::string>{file.string()});
    const auto bytes = readWholeFile(file);
    ASSERT_TRUE(bytes.ok());
    std::string text(bytes->begin(), bytes->end());
    EXPECT_TRUE(text.ends_with("\r\n\r\n")); // an empty line at the end
    ASSERT_NE(text.find(kAuthorEmail), std::string::npos);
    for (auto at = text.find(kAuthorEmail); at != std::string::npos; at = text.find(kAuthorEmail)) {
        text.erase(at, kAuthorEmail.size());
    }
    EXPECT_EQ(text.find_first_of("{`^>_*@%"), std::string::npos);
}

TEST_F(AboutViewer, DumpThatCannotWriteOpensNothing) {
    app.gameFolder = folder / "missing";
    platform.click(100, 380);
    runScript();
    EXPECT_TRUE(platform.opened.empty());
    EXPECT_FALSE(std::filesystem::exists(app.gameFolder / "Tevrin.txt"));
    // The page says so.
    EXPECT_TRUE(frameShowsCentred(platform, kFace, Font::Mono, "Could not write Tevrin.txt: file not found", 319, 328,
                                  TextColour::Gold));
}

// Written, but no viewer could be started (or no browser, for the link): a note over the page's foot says why.
TEST_F(AboutViewer, WhatCouldNotBeOpenedIsNamedOnThePage) {
    struct Case {
        int x, y;
        const char* words;
    };
    const Case cases[] = {
        {100, 380, "Wrote Tevrin.txt; could not open it: xdg-open is not installed"},
        {400, 18, "Could not open the web page: xdg-open is not installed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.words);
        enterAboutViewer(app);
        platform.openFailure = "xdg-open is not installed";
        platform.click(c.x, c.y);
        runScript();
        EXPECT_TRUE(frameShowsCentred(platform, kFace, Font::Mono, c.words, 319, 328, TextColour::Gold));
    }
    EXPECT_TRUE(std::filesystem::is_regular_file(folder / "Tevrin.txt"));
}

TEST_F(AboutViewer, LinkOpensTheWebPageAndExitLeaves) {
    platform.click(400, 18);
    runScript();
    EXPECT_EQ(platform.opened, std::vector<std::string>{std::string(kAuthorWebPage)});
    EXPECT_EQ(app.screen, Screen::About);
    platform.click(530, 380);
    runScript();
    EXPECT_EQ(app.screen, Screen::Welcome);
    // None of the viewer's faces stays behind: the menu looks as when drawn afresh.
    testing::TestApp fresh;
    returnToWelcomeScreen(fresh.app);
    EXPECT_EQ(app.canvas.pixels(), fresh.app.canvas.pixels());
}

} // namespace
} // namespace tevrin
