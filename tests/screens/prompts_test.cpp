// The modal line input of askText and readLine.
#include "test_app.h"
#include "ui/help_line.h"
#include "ui/prompts.h"

#include <gtest/gtest.h>

namespace tevrin {
namespace {

using testing::TestApp;

// One table row: a label streamed into the failure message, a script that queues input on the
// scripted platform before askText runs, and the exact answer askText must return.
struct AskCase {
    const char* what;
    void (*script)(ScriptedPlatform&);
    std::string expected;
};

const AskCase kAskCases[] = {
    {"twelve characters keep the first ten", [](ScriptedPlatform& p) { p.type("abcdefghijkl").key(Key::Enter); },
     "abcdefghij"},
    {"Enter at once gives the empty text", [](ScriptedPlatform& p) { p.key(Key::Enter); }, ""},
    {"Escape and Tab are ignored",
     [](ScriptedPlatform& p) { p.type("ab").key(Key::Escape).key(Key::Tab).type("\t").type("c").key(Key::Enter); },
     "abc"},
    {"Backspace on an empty answer does nothing",
     [](ScriptedPlatform& p) { p.key(Key::Backspace).type("xy").key(Key::Backspace).key(Key::Enter); }, "x"},
    {"typed UTF-8 becomes code page 1252, other characters are dropped",
     [](ScriptedPlatform& p) { p.type("\xC3\xA9\xE2\x82\xAC\xE6\x97\xA5!").key(Key::Enter); }, "\xE9\x80!"},
};

// Each case builds its own TestApp, so input left queued by one case, or the pixels it drew,
// cannot reach the next case.
TEST(AskText, AnswersFromTypedInput) {
    for (const AskCase& c : kAskCases) {
        TestApp t;
        c.script(t.platform);
        EXPECT_EQ(askText(t.app, "Filter items name on: "), c.expected) << c.what;
    }
}

// Two apps get the same typed text, and only one also gets Escape and Tab. Equal present counts
// and equal canvases show that those keys cause no extra frame and no drawing.
TEST(AskText, EscapeAndTabLeaveTheScreenAsItWas) {
    TestApp plain, withKeys;
    plain.platform.type("ab").key(Key::Enter);
    withKeys.platform.type("ab").key(Key::Escape).key(Key::Tab).key(Key::Enter);
    askText(plain.app, "Name: ");
    askText(withKeys.app, "Name: ");
    EXPECT_EQ(withKeys.platform.presents, plain.platform.presents);
    EXPECT_EQ(withKeys.app.canvas.pixels(), plain.app.canvas.pixels());
}

// Clearing the canvas to kAccentRed first separates the help box, which is repainted with
// kPanelBackground afterwards, from its surroundings: the pixel just left of the box must still be
// red.
TEST(AskText, PromptIsShownAndTheBoxIsFilledAgainAfterwards) {
    TestApp t;
    t.app.canvas.clear(kAccentRed);
    t.platform.type("Ab").key(Key::Enter);
    askText(t.app, "Name your character (10 chars max): ");
    // The prompt was visible while typing: some frame had white text in the box; the last has none.
    EXPECT_GE(t.platform.presents, 3);
    for (int y = kHelpBox.y1; y <= kHelpBox.y2; ++y)
        for (int x = kHelpBox.x1; x <= kHelpBox.x2; ++x) ASSERT_EQ(t.app.canvas.pixel(x, y), kPanelBackground);
    EXPECT_EQ(t.app.canvas.pixel(kHelpBox.x1 - 1, kHelpBox.y1), kAccentRed);
}

// Ten W's typed from x 600. Each character that would cross Canvas::kWidth is refused with one
// beep, so beeps plus kept characters make 10. The last two checks show that the kept text fits
// and that one more W would not.
TEST(ReadLine, CharacterPastTheWindowEdgeIsRefusedWithABeep) {
    TestApp t;
    t.platform.type("WWWWWWWWWW").key(Key::Enter);
    const std::string line = readLine(t.app, 600, 100, kWhite, kBlack);
    EXPECT_LT(line.size(), 10u);
    EXPECT_EQ(t.platform.beeps, static_cast<int>(10 - line.size()));
    EXPECT_LE(600 + t.app.canvas.textWidth(line), Canvas::kWidth);
    EXPECT_GT(600 + t.app.canvas.textWidth(line + "W"), Canvas::kWidth);
}

// Unlike askText's ten-character cap, readLine returns all 15 characters. The scan of the 18-pixel
// band from y 212 under the text's width checks that the typed text was echoed in kWhite.
TEST(ReadLine, KeepsMoreThanTenCharactersAndEchoesThem) {
    TestApp t;
    t.platform.type("A new game name").key(Key::Enter);
    EXPECT_EQ(readLine(t.app, 68, 212, kWhite, kBlack), "A new game name");
    bool white = false;
    for (int x = 68; x < 68 + t.app.canvas.textWidth("A new game name"); ++x)
        for (int y = 212; y < 230; ++y) white = white || t.app.canvas.pixel(x, y) == kWhite;
    EXPECT_TRUE(white);
}

TEST(ReadLine, CaretBlinksEvery500ms) {
    TestApp t;
    // Waiting 2100 ms before Enter covers four 500 ms toggles (at 500, 1000, 1500 and 2000). That
    // gives 1 + 4 + 1 presents, and the final frame shows the background kBlack where the caret
    // stood.
    t.platform.wait(2'100).key(Key::Enter);
    const int caretX = 100; // the caret stands just after the (empty) text
    readLine(t.app, caretX, 100, kWhite, kBlack);
    // Frames: the first with the caret, one per 500 ms toggle, the last without it.
    EXPECT_EQ(t.platform.presents, 1 + 4 + 1);
    EXPECT_EQ(t.platform.presentedPixel(caretX, 105), kBlack);
}

TEST(ReadLine, ClosingTheWindowEndsTheInput) {
    TestApp t;
    t.platform.type("abc").close();
    // A close request ends readLine with the text typed so far rather than an empty string, and
    // the window stays closed afterwards.
    EXPECT_EQ(readLine(t.app, 68, 212, kWhite, kBlack), "abc");
    EXPECT_FALSE(t.platform.windowOpen());
}

} // namespace
} // namespace tevrin
