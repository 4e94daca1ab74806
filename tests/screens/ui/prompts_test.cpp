// The modal line input of askText and readLine.
#include "test_app.h"
#include "ui/help_line.h"
#include "ui/prompts.h"

#include <gtest/gtest.h>

namespace tevrin {
namespace {

using testing::TestApp;

// White on black from (x, y) to the window's right edge, 255 characters at most.
LineField wideField(int x, int y) {
    return {x, y, Canvas::kWidth - 1, 255, kWhite, kBlack};
}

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
    {"typed UTF-8 becomes code page 1252, other characters are refused",
     [](ScriptedPlatform& p) { p.type("\xC3\xA9\xE2\x82\xAC\xE6\x97\xA5!").key(Key::Enter); }, "\xE9\x80!"},
};

TEST(AskText, AnswersFromTypedInput) {
    for (const AskCase& c : kAskCases) {
        TestApp t;
        c.script(t.platform);
        EXPECT_EQ(askText(t.app, "Filter items name on: "), c.expected) << c.what;
    }
}

TEST(AskText, EscapeAndTabLeaveTheScreenAsItWas) {
    TestApp plain, withKeys;
    plain.platform.type("ab").key(Key::Enter);
    withKeys.platform.type("ab").key(Key::Escape).key(Key::Tab).key(Key::Enter);
    askText(plain.app, "Name: ");
    askText(withKeys.app, "Name: ");
    EXPECT_EQ(withKeys.platform.presents, plain.platform.presents);
    EXPECT_EQ(withKeys.app.canvas.pixels(), plain.app.canvas.pixels());
}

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

TEST(ReadLine, CharacterPastTheWindowEdgeIsRefusedWithABeep) {
    TestApp t;
    t.platform.type("WWWWWWWWWW").key(Key::Enter);
    const std::string line = readLine(t.app, wideField(600, 100));
    EXPECT_LT(line.size(), 10u);
    EXPECT_EQ(t.platform.beeps, static_cast<int>(10 - line.size()));
    EXPECT_LE(600 + t.app.canvas.textWidth(Font::Normal, line), Canvas::kWidth);
    EXPECT_GT(600 + t.app.canvas.textWidth(Font::Normal, line + "W"), Canvas::kWidth);
}

TEST(ReadLine, TypingStopsAtTheFieldsLimitAndRightEdge) {
    struct Case {
        const char* what;
        LineField field;
        std::string typed;
    };
    const Case cases[] = {
        {"the limit", {100, 100, 630, 5, kWhite, kBlack}, "abcdefg"},
        {"the right edge", {100, 100, 150, 255, kWhite, kBlack}, "WWWWWWWWWW"},
        {"the limit of a name", {100, 100, 630, kNameChars, kWhite, kBlack}, "Abcdefghijkl"},
    };
    for (const Case& c : cases) {
        TestApp typedAll, typedKept;
        typedAll.app.canvas.clear(kAccentRed);
        typedAll.platform.type(c.typed).key(Key::Enter);
        const std::string kept = readLine(typedAll.app, c.field);
        EXPECT_LT(kept.size(), c.typed.size()) << c.what;
        EXPECT_EQ(c.typed.substr(0, kept.size()), kept) << c.what;
        EXPECT_EQ(typedAll.platform.beeps, static_cast<int>(c.typed.size() - kept.size())) << c.what;
        // The field shows exactly what was kept, and nothing is drawn right of it.
        typedKept.app.canvas.clear(kAccentRed);
        typedKept.platform.type(kept).key(Key::Enter);
        EXPECT_EQ(readLine(typedKept.app, c.field), kept) << c.what;
        EXPECT_EQ(typedAll.app.canvas.pixels(), typedKept.app.canvas.pixels()) << c.what;
        for (int y = 90; y < 130; ++y)
            for (int x = c.field.right + 1; x < Canvas::kWidth; ++x)
                ASSERT_EQ(typedAll.app.canvas.pixel(x, y), kAccentRed) << c.what << " at " << x << "," << y;
    }
}

// A character the game cannot store is refused with a beep and a note under
// the field, which the next character taken clears.
TEST(ReadLine, ACharacterTheGameCannotStoreIsRefusedWithItsReason) {
    struct Case {
        std::vector<std::string> events; // the text input events, in order
        std::string kept;
        int beeps;
        bool note;
    };
    const Case cases[] = {
        {{"Ann"}, "Ann", 0, false},
        {{"Ann", "\xCE\xA9"}, "Ann", 1, true},                  // Ω
        {{"Ann", "\xD0\xAF\xF0\x9F\x98\x80"}, "Ann", 2, true},  // Я and an emoji in one event
        {{"Ann", "\xCE\xA9", "\xC3\xA9"}, "Ann\xE9", 1, false}, // Ω, then é taken
        {{"\xCE\xA9", "Ann", "\xC3\x9F"}, "Ann\xDF", 1, false}, // Ω first, ß kept
    };
    constexpr int kNoteY = 130;
    for (const Case& c : cases) {
        TestApp t;
        LineField field = wideField(100, 100);
        field.noteX = 20;
        field.noteY = kNoteY;
        for (const std::string& event : c.events) t.platform.type(event);
        t.platform.key(Key::Enter);
        EXPECT_EQ(readLine(t.app, field), c.kept) << c.kept;
        EXPECT_EQ(t.platform.beeps, c.beeps) << c.kept;
        int white = 0;
        for (int y = kNoteY; y < kNoteY + 12; ++y)
            for (int x = 20; x < Canvas::kWidth; ++x) white += t.app.canvas.pixel(x, y) == kWhite ? 1 : 0;
        EXPECT_EQ(white > 0, c.note) << c.kept << " after " << c.events.size() << " events";
    }
}

TEST(ReadLine, KeepsMoreThanTenCharactersAndEchoesThem) {
    TestApp t;
    t.platform.type("A new game name").key(Key::Enter);
    EXPECT_EQ(readLine(t.app, wideField(68, 212)), "A new game name");
    bool white = false;
    for (int x = 68; x < 68 + t.app.canvas.textWidth(Font::Normal, "A new game name"); ++x)
        for (int y = 212; y < 230; ++y) white = white || t.app.canvas.pixel(x, y) == kWhite;
    EXPECT_TRUE(white);
}

TEST(ReadLine, CaretBlinksEvery500ms) {
    TestApp t;
    t.platform.wait(2'100).key(Key::Enter);
    const int caretX = 100; // the caret stands just after the (empty) text
    readLine(t.app, wideField(caretX, 100));
    // Frames: the first with the caret, one per 500 ms toggle, the last without it.
    EXPECT_EQ(t.platform.presents, 1 + 4 + 1);
    EXPECT_EQ(t.platform.presentedPixel(caretX, 105), kBlack);
}

TEST(ReadLine, ClosingTheWindowEndsTheInput) {
    TestApp t;
    t.platform.type("abc").close();
    EXPECT_EQ(readLine(t.app, wideField(68, 212)), "abc");
    EXPECT_FALSE(t.platform.windowOpen());
}

} // namespace
} // namespace tevrin
