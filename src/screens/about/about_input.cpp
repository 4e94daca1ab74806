#include "screens/about/about_input.h"

#include "gamedata/program_info.h"
#include "save/file_io.h"
#include "screens/about/about_markup.h"
#include "screens/about/about_viewer.h"
#include "screens/common/navigation.h"
#include "ui/app.h"
#include "ui/event_loop.h"
#include "ui/hotspot.h"
#include "ui/prompts.h"

#include <array>
#include <span>

namespace tevrin {

namespace {

constexpr Rect kWheelArea{0, 45, 640, 368};

// One way of scrolling: a key, the left button held on an arrow, or the wheel
// over the page; `steps` times aboutView(command) with a pause after each.
struct ScrollRule {
    Key key = Key::None;
    bool keyStaysHeld = false; // the arrow keys repeat while held; the others act once
    Rect arrow{0, 0, -1, -1};  // left button held there; empty: no arrow
    int wheel = 0;             // +1 away from the user
    AboutCommand command = AboutCommand::FirstPage;
    int steps = 1;
    int pauseMs = 0;
};

constexpr std::array<ScrollRule, 8> kScrollRules = {{
    {.key = Key::Up,
     .keyStaysHeld = true,
     .arrow = {294, 16, 340, 44},
     .command = AboutCommand::LineUp,
     .pauseMs = 100},
    {.wheel = 1, .command = AboutCommand::LineUp, .steps = 6, .pauseMs = 50},
    {.key = Key::PageUp, .command = AboutCommand::LineUp, .steps = 16, .pauseMs = 20},
    {.key = Key::Home, .command = AboutCommand::FirstPage},
    {.key = Key::Down,
     .keyStaysHeld = true,
     .arrow = {294, 369, 340, 400},
     .command = AboutCommand::LineDown,
     .pauseMs = 100},
    {.wheel = -1, .command = AboutCommand::LineDown, .steps = 6, .pauseMs = 50},
    {.key = Key::PageDown, .command = AboutCommand::LineDown, .steps = 16, .pauseMs = 20},
    {.key = Key::End, .command = AboutCommand::LastPage},
}};

// Whether the rule applies in this pass; consumes the key or wheel it acts on.
bool takeTrigger(App& app, const ScrollRule& rule) {
    InputState& in = app.input;
    if (rule.key != Key::None && in.keyHeld == rule.key) {
        if (!rule.keyStaysHeld) in.keyHeld = Key::None;
        return true;
    }
    if (in.leftHeld && rule.arrow.contains(in.x, in.y)) return true;
    // A wheel turn outside the page waits until the pointer comes over it.
    if (rule.wheel != 0 && in.wheel == rule.wheel && kWheelArea.contains(in.x, in.y)) {
        in.wheel = 0;
        return true;
    }
    return false;
}

bool runScrollRules(App& app) {
    for (const ScrollRule& rule : kScrollRules) {
        if (!takeTrigger(app, rule)) continue;
        for (int step = 0; step < rule.steps && app.platform.windowOpen(); ++step) {
            aboutView(app, rule.command);
            if (rule.pauseMs > 0) pause(app, rule.pauseMs);
        }
        return true;
    }
    return false;
}

// A word of the program's own, in a panel over the page's foot until the page
// is drawn again.
constexpr Rect kPageNote{16, 320, 623, 354};
constexpr int kPageNoteTextY = 328;

void sayOnPage(App& app, const std::string& text) {
    drawBevelPanel(app.canvas, kPageNote, PanelPalette::Red);
    drawCentredShadowText(app.canvas, Font::Mono, text, kPageNote.centreX(), kPageNoteTextY, TextColour::Gold);
    markChanged(app);
}

void openWebPage(App& app, int) {
    const std::string notOpened = app.platform.openWithDesktop(std::string(kAuthorWebPage));
    if (!notOpened.empty()) sayOnPage(app, "Could not open the web page: " + notOpened);
}

// The document as plain text in Tevrin.txt, opened in the desktop's viewer.
// A file that could not be written is not opened: its old copy would pass for
// the export. The page says so instead, or why the viewer could not be started.
void exportDocument(App& app, int) {
    const std::string text = aboutPlainText(aboutDocument(), kAuthorEmail);
    const std::filesystem::path path = app.gameFolder / "Tevrin.txt";
    const WriteResult written = writeFileAtomically(
        path, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()}, {}, LinkWrite::ReplaceLink);
    std::string report;
    if (!written.ok()) {
        report = "Could not write Tevrin.txt: " + reasonText(written.error());
    } else if (const std::string notOpened = app.platform.openWithDesktop(utf8Of(path)); !notOpened.empty()) {
        report = "Wrote Tevrin.txt; could not open it: " + notOpened;
    }
    if (!report.empty()) sayOnPage(app, report);
}

void leaveViewer(App& app, int) {
    returnToWelcomeScreen(app);
}

constexpr std::array<Hotspot, 3> kAboutHotspots = {{
    {.name = "WEB PAGE", .rect = {382, 12, 614, 25}, .onClick = openWebPage},
    {.name = "DUMP", .rect = {47, 370, 144, 395}, .onClick = exportDocument},
    {.name = "EXIT", .rect = {487, 370, 584, 396}, .onClick = leaveViewer},
}};

} // namespace

void runAboutPass(App& app) {
    if (runScrollRules(app)) return;
    runHotspotChain(app, kAboutHotspots);
}

} // namespace tevrin
