// The loop's input meanings: clicks taken once, held buttons, hotspot chains,
// the dump chord, and an idle loop that waits instead of spinning.
#include "save/save_set.h"
#include "screens/common/dump_chord.h"
#include "test_app.h"
#include "ui/event_loop.h"
#include "ui/hotspot.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace tevrin {
namespace {

using testing::TempFolder;
using testing::TestApp;

// What each pass of the test screen saw.
struct Seen {
    // Each field copies one member of app.input as the pass saw it, so a test can count passes by
    // what they saw.
    Click click;
    bool leftHeld;
    bool rightHeld;
    Key key;
    std::string dropped;
};
// Held in a global because screen passes are plain function pointers and cannot capture the
// fixture. SetUp points it at passes, and TearDown clears it.
std::vector<Seen>* seen = nullptr;

// Appends one entry per call, so passes.size() is the number of passes that ran a recording
// screen.
void recordPass(App& app) {
    seen->push_back({app.input.click, app.input.leftHeld, app.input.rightHeld, app.input.keyHeld, app.input.dropped});
}

// Only the Welcome screen records by default. Tests that need another screen install their own
// pass and set app.screen.
struct LoopTest : ::testing::Test {
    TestApp t;
    std::vector<Seen> passes;
    void SetUp() override {
        seen = &passes;
        t.app.screenPasses[screenIndex(Screen::Welcome)] = &recordPass;
    }
    void TearDown() override { seen = nullptr; }
    // Returns the number of recorded passes the predicate accepts.
    int count(bool (*what)(const Seen&)) const {
        int n = 0;
        for (const Seen& s : passes) n += what(s) ? 1 : 0;
        return n;
    }
};

// The later moves cause more passes, yet only one of them sees the press, and none sees any other
// click kind.
TEST_F(LoopTest, ClickIsTakenByExactlyOnePass) {
    t.platform.click(10, 10).move(20, 20).move(30, 30);
    runEventLoop(t.app);
    EXPECT_EQ(count([](const Seen& s) { return s.click == Click::Press; }), 1);
    EXPECT_EQ(count([](const Seen& s) { return s.click != Click::None && s.click != Click::Press; }), 0);
}

// Both events come in one batch. The first pass still sees the button held, and the release shows
// only on the next pass.
TEST_F(LoopTest, PressAndReleaseArrivingTogetherAreHeldForOnePass) {
    t.platform.click(10, 10).wait(10);
    runEventLoop(t.app);
    ASSERT_GE(passes.size(), 2u);
    EXPECT_TRUE(passes[0].leftHeld);
    EXPECT_EQ(passes[0].click, Click::Press);
    EXPECT_FALSE(passes[1].leftHeld);
}

TEST_F(LoopTest, DoubleClickIsAClickThenADoubleClick) {
    t.platform.doubleClick(10, 10);
    runEventLoop(t.app);
    std::vector<Click> clicks;
    for (const Seen& s : passes)
        if (s.click != Click::None) clicks.push_back(s.click);
    EXPECT_EQ(clicks, (std::vector<Click>{Click::Press, Click::Double}));
}

// After keyUp, a final pass sees no key.
TEST_F(LoopTest, KeyIsHeldUntilReleased) {
    t.platform.keyDown(Key::Up).wait(30).keyUp(Key::Up).wait(10);
    runEventLoop(t.app);
    EXPECT_GE(count([](const Seen& s) { return s.key == Key::Up; }), 20); // one pass per ms while held
    EXPECT_EQ(passes.back().key, Key::None);
}

// Ten seconds pass on the scripted clock with fewer than ten event calls. This shows the loop
// blocks until input instead of polling.
TEST_F(LoopTest, IdleLoopWaitsForInputInsteadOfSpinning) {
    t.platform.move(5, 5).wait(10'000).move(6, 6);
    runEventLoop(t.app);
    EXPECT_LT(t.platform.eventCalls, 10);
    EXPECT_GE(t.platform.clock, 10'000u);
}

// Unlike the idle case, a held button keeps passes running for about 50 ms, one pass per
// millisecond.
TEST_F(LoopTest, HeldButtonKeepsThePassesComing) {
    t.platform.move(5, 5).press().wait(50).release();
    runEventLoop(t.app);
    EXPECT_GE(count([](const Seen& s) { return s.leftHeld; }), 40);
}

// A wake every 50 ms over 1000 ms gives about 20 passes, plus the one for the first move, hence 21
// ± 2.
TEST_F(LoopTest, AnimatingScreenIsWokenAtItsRate) {
    t.app.screenPasses[screenIndex(Screen::Map)] = [](App& app) {
        recordPass(app);
        app.wakeAfterMs = 50;
    };
    t.app.screen = Screen::Map;
    t.platform.move(5, 5).wait(1000);
    runEventLoop(t.app);
    EXPECT_NEAR(static_cast<double>(passes.size()), 21.0, 2.0);
}

// The window closes at 100 ms, so the 60-second pause returns well before 1000 ms.
TEST_F(LoopTest, PauseEndsWhenTheWindowCloses) {
    t.platform.wait(100).close();
    pause(t.app, 60'000);
    EXPECT_FALSE(t.platform.windowOpen());
    EXPECT_LT(t.platform.clock, 1000u);
}

// In every case the input comes during a 100 ms pause. The following pass, after a later move,
// must see no click and no held button.
TEST_F(LoopTest, PressesDuringAPauseAreConsumedByIt) {
    struct Case {
        const char* what;
        void (*script)(ScriptedPlatform&);
    };
    const Case cases[] = {
        {"a quick click", [](ScriptedPlatform& p) { p.wait(10).click(10, 10); }},
        {"a press still held after the pause", [](ScriptedPlatform& p) { p.wait(10).move(10, 10).press(); }},
        {"a double click", [](ScriptedPlatform& p) { p.wait(10).doubleClick(10, 10); }},
        {"a right click", [](ScriptedPlatform& p) { p.wait(10).click(10, 10, MouseButton::Right); }},
    };
    for (const Case& c : cases) {
        passes.clear();
        // A case's script may close the window, so it is reopened first.
        t.platform.open = true;
        c.script(t.platform);
        t.platform.wait(1000).move(20, 20).wait(10);
        pause(t.app, 100);
        runPass(t.app);
        ASSERT_EQ(passes.size(), 1u) << c.what;
        EXPECT_EQ(passes[0].click, Click::None) << c.what;
        EXPECT_FALSE(passes[0].leftHeld) << c.what;
        EXPECT_FALSE(passes[0].rightHeld) << c.what;
        // Drains the rest of this case's script before the next case runs.
        runEventLoop(t.app);
    }
}

// The clock stays under 1000 ms, so runPass took the drop without blocking on the 60-second wait.
TEST_F(LoopTest, ADropDuringAPauseIsTakenByTheNextPassWithoutFurtherInput) {
    // The player's next input comes a minute later, or never.
    t.platform.wait(10).drop("/games/lol").wait(60'000);
    pause(t.app, 100);
    runPass(t.app);
    ASSERT_EQ(passes.size(), 1u);
    EXPECT_EQ(passes[0].dropped, "/games/lol");
    EXPECT_LT(t.platform.clock, 1000u);
}

// The first click moves Welcome to Chooser, and the double click's second press is not shown
// there. The separate click 10 ms later reaches Chooser as a plain Press.
TEST_F(LoopTest, TheSecondPressOfADoubleClickStartedOnAnotherScreenIsDropped) {
    // The first click's pass moves on to another screen, which must not see the double click.
    t.app.screenPasses[screenIndex(Screen::Welcome)] = [](App& app) {
        recordPass(app);
        if (app.input.click != Click::None) app.screen = Screen::Chooser;
    };
    t.app.screenPasses[screenIndex(Screen::Chooser)] = &recordPass;
    t.platform.doubleClick(10, 10).wait(10).click(10, 10);
    runEventLoop(t.app);
    std::vector<Click> clicks;
    for (const Seen& s : passes)
        if (s.click != Click::None) clicks.push_back(s.click);
    EXPECT_EQ(clicks, (std::vector<Click>{Click::Press, Click::Press}))
        << "the first click, then the later click on the new screen";
}

// Each tap is seen by exactly one pass. The PageDown tap arrives inside the pause and is still
// held for the pass after it.
TEST_F(LoopTest, QuickKeyTapIsHeldForOnePassAlsoDuringAPause) {
    t.platform.key(Key::PageUp).wait(10).wait(50).key(Key::PageDown).wait(1000);
    runPass(t.app);
    runPass(t.app);
    pause(t.app, 100); // the second tap arrives during this pause
    runPass(t.app);
    runPass(t.app);
    ASSERT_EQ(passes.size(), 4u);
    EXPECT_EQ(passes[0].key, Key::PageUp);
    EXPECT_EQ(passes[1].key, Key::None);
    EXPECT_EQ(passes[2].key, Key::PageDown);
    EXPECT_EQ(passes[3].key, Key::None);
}

// Hotspot chains.
int clicksA = 0, clicksB = 0;
// The two rects overlap from 50 to 100 on both axes, so (75, 75) lies in both.
const Hotspot kOverlapping[] = {
    {.name = "FIRST", .rect = {0, 0, 100, 100}, .onClick = [](App&, int) { ++clicksA; }},
    {.name = "SECOND", .rect = {50, 50, 150, 150}, .onClick = [](App&, int) { ++clicksB; }},
};

// HoverHelp::Show makes the chain set app.help.hovered to the name of the hotspot under the
// pointer.
void runOverlapping(App& app) {
    runHotspotChain(app, kOverlapping, HoverHelp::Show);
}

TEST_F(LoopTest, OverlappingHotspotsOnlyTheFirstReactsAlsoToHover) {
    clicksA = clicksB = 0;
    t.app.screenPasses[screenIndex(Screen::Board)] = &runOverlapping;
    t.app.screen = Screen::Board;
    t.platform.click(75, 75);
    runEventLoop(t.app);
    EXPECT_EQ(clicksA, 1);
    EXPECT_EQ(clicksB, 0);
    EXPECT_EQ(t.app.help.hovered, "FIRST");
}

// The click at (300, 300) hits neither rect, and it is not handed to a hotspot later. The move to
// (10, 10) then makes FIRST the hovered name.
TEST_F(LoopTest, ClickOverNoHotspotIsConsumedThere) {
    clicksA = clicksB = 0;
    t.app.screenPasses[screenIndex(Screen::Board)] = &runOverlapping;
    t.app.screen = Screen::Board;
    t.platform.click(300, 300).move(10, 10).wait(100).move(11, 11);
    runEventLoop(t.app);
    EXPECT_EQ(clicksA + clicksB, 0);
    EXPECT_EQ(t.app.help.hovered, "FIRST");
}

// In a default edit state the hand holds item 0, so FIRST's condition fails. SECOND, with the same
// rect, takes the click.
TEST_F(LoopTest, ConditionSkipsAHotspotAndTheNextMatches) {
    clicksA = clicksB = 0;
    static const Hotspot guarded[] = {
        {.name = "FIRST",
         .rect = {0, 0, 100, 100},
         .condition = [](const App& app, int) { return app.edit.hand.item != 0; },
         .onClick = [](App&, int) { ++clicksA; }},
        {.name = "SECOND", .rect = {0, 0, 100, 100}, .onClick = [](App&, int) { ++clicksB; }},
    };
    // The lambda captures nothing, so it converts to a pass pointer. It can use guarded because
    // that array is static.
    t.app.screenPasses[screenIndex(Screen::Board)] = [](App& app) { runHotspotChain(app, guarded); };
    t.app.screen = Screen::Board;
    t.platform.click(10, 10);
    runEventLoop(t.app);
    EXPECT_EQ(clicksA, 0);
    EXPECT_EQ(clicksB, 1);
}

// The dump chord.
int chords = 0;

// The chord runs once, while Escape is held and the right button goes down. The right press is
// swallowed, and Escape no longer shows as held.
TEST_F(LoopTest, EscapeAndRightPressRunTheDumpAndTheScreensNeverSeeThatPress) {
    chords = 0;
    t.app.onDumpChord = [](App&) { ++chords; };
    t.platform.keyDown(Key::Escape).press(MouseButton::Right).wait(20).release(MouseButton::Right).keyUp(Key::Escape);
    runEventLoop(t.app);
    EXPECT_EQ(chords, 1);
    EXPECT_EQ(count([](const Seen& s) { return s.rightHeld; }), 0);
    EXPECT_EQ(count([](const Seen& s) { return s.key == Key::Escape; }), 0); // key held := 0 by the chord
}

// Another key held with the right press is no chord, so screens see the right button.
TEST_F(LoopTest, RightPressWithoutEscapeIsAnOrdinaryPress) {
    chords = 0;
    t.app.onDumpChord = [](App&) { ++chords; };
    t.platform.keyDown(Key::Up).press(MouseButton::Right).wait(5).release(MouseButton::Right);
    runEventLoop(t.app);
    EXPECT_EQ(chords, 0);
    EXPECT_GT(count([](const Seen& s) { return s.rightHeld; }), 0);
}

// A pause also checks for the chord, not only the main loop.
TEST_F(LoopTest, ChordWorksInsideAModalWait) {
    chords = 0;
    t.app.onDumpChord = [](App&) { ++chords; };
    t.platform.wait(10).keyDown(Key::Escape).press(MouseButton::Right);
    pause(t.app, 500);
    EXPECT_EQ(chords, 1);
}

// With slot 7 open and a named first character, writeDumpAndOpen writes slot 7's .TXT file in the
// game folder. It then asks the platform to open exactly that path.
TEST_F(LoopTest, ChordWritesTheOpenSlotsDumpAndOpensIt) {
    TempFolder folder;
    t.app.gameFolder = folder.path();
    t.app.edit.session.slot = 7;
    t.app.edit.session.fileName = slotFileName(7, ".DAT");
    t.app.edit.session.sav.chrStatus[0] = 1;
    t.app.edit.session.sav.chrName[0] = "Conrad";
    t.app.onDumpChord = [](App& app) { writeDumpAndOpen(app); };
    t.platform.keyDown(Key::Escape).press(MouseButton::Right);
    runEventLoop(t.app);
    const auto dump = folder.path() / slotFileName(7, ".TXT");
    ASSERT_TRUE(std::filesystem::exists(dump));
    EXPECT_EQ(t.platform.opened, (std::vector<std::string>{dump.string()}));
}

} // namespace
} // namespace tevrin
