/*
 * Draws the welcome screen and runs its menu: the picture, the ochre menu with Create new game
 * highlighted, the edition label when MAIN.EXE was found, and a note naming the folders searched
 * when no saves were found. Hovering moves the highlight, which is tracked in
 * app.welcome->highlighted. A click blinks the entry and then starts a new game, opens the
 * chooser, opens the about viewer or requests close. Dropped paths go to openDropped, and a double
 * click outside the menu cycles the pointer icon.
 */
#include "screens/front/welcome_screen.h"

#include "save/file_io.h"
#include "screens/common/navigation.h"
#include "screens/front/open_folder.h"
#include "screens/front/welcome_state.h"
#include "ui/app.h"
#include "ui/event_loop.h"
#include "ui/hotspot.h"
#include "ui/input_pump.h"
#include "ui/prompts.h"
#include "ui/text_fit.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <string>
#include <string_view>

namespace tevrin {

namespace {

struct MenuRow {
    std::string_view text;
    int top; // the text's top; it is centred on x = 304
};

constexpr int kMenuCentreX = 304;
// Row tops are 18 apart, and the cell refilled behind an entry is never taller than that, so it
// cannot paint over the next row.
constexpr int kMenuRowStep = 18;
constexpr std::array<MenuRow, 4> kMenu = {{
    // in the order of WelcomeEntry
    {"Create new game", 304},
    {"Load existing game", 322},
    {"About this program", 340},
    {"Leave Tevrin >_<", 358},
}};
constexpr Rgb kMenuFace{174, 117, 60}; // face of the ochre menu panel
constexpr int kBlinkSteps = 4;
constexpr int kBlinkStepMs = 50;
// The double-click cycle wraps after the last icon: (140 + 1) % 141 = 0.
constexpr int kPointerCycle = 141; // icons 0..140

// An entry in its normal or highlighted colour with its black shadow. The
// entry's cell is refilled first so anti-aliased edges of the other colour do
// not build up over repeated redraws.
void drawMenuEntry(App& app, WelcomeEntry n, bool highlighted) {
    const MenuRow& entry = kMenu[static_cast<std::size_t>(n)];
    Canvas& canvas = app.canvas;
    const TextSize size = canvas.measure(Font::Normal, entry.text);
    // Centres the text on the menu: a 120-pixel entry starts at 304 - 60 = 244.
    const int x = kMenuCentreX - size.width / 2;
    const int cellHeight = std::min(size.height, kMenuRowStep);
    // The fill starts 2 pixels to the left because the black shadow is drawn 2 pixels left of the
    // text.
    canvas.fillRect(x - 2, entry.top, x + size.width - 1, entry.top + cellHeight - 1, kMenuFace);
    canvas.drawText(Font::Normal, entry.text, x - 2, entry.top, kBlack);
    canvas.drawText(Font::Normal, entry.text, x, entry.top, highlighted ? kMenuHighlight : kMenuNormal);
    markChanged(app);
    // Drawing any entry unhighlighted clears the record, whichever entry was highlighted, so the
    // callers always draw the old highlight off before drawing the new one on.
    app.welcome->highlighted = highlighted ? std::optional(n) : std::nullopt;
}

void drawMenu(App& app) {
    drawBevelPanel(app.canvas, 178, 300, 256, 86, PanelPalette::Ochre);
    for (const WelcomeEntry n : {WelcomeEntry::Leave, WelcomeEntry::About, WelcomeEntry::LoadGame})
        drawMenuEntry(app, n, false);
    // New game is drawn last so that it ends up as the recorded highlight.
    drawMenuEntry(app, WelcomeEntry::NewGame, true);
}

void drawMenuEditionLabel(App& app) {
    const std::string_view label = app.editionInUse == SaveEdition::CD ? "V CD1.02 D" : "DISK V.";
    app.canvas.drawText(Font::Small, label, 550, 384, kBlack);
    app.canvas.drawText(Font::Small, label, 552, 384, kEditionGrey);
}

// The "no saves" note: a panel above the menu, three centred lines.
constexpr Rect kNotePanel{47, 204, 593, 290};
constexpr int kNoteCentreX = 320;
constexpr int kNoteLineStep = 26;
constexpr int kNoteFolderWidth = 400; // room for the folder names in the first line

// Where the program looked for the game, and how to point it at the game.
void drawNoSavesNote(App& app) {
    Canvas& canvas = app.canvas;
    const Rect& panel = kNotePanel;
    drawBevelPanel(canvas, panel, PanelPalette::Red);
    // The 400 pixels are shared among the folders; two folders get 200 each before being joined
    // with "or". Callers draw the note only when the list is non-empty, so the divisor is never
    // zero.
    const int folderWidth = kNoteFolderWidth / static_cast<int>(app.foldersWithoutSaves.size());
    std::string folders;
    for (const std::filesystem::path& folder : app.foldersWithoutSaves)
        folders += (folders.empty() ? "" : " or ") + fittedFolder(canvas, folder, folderWidth);
#ifdef __EMSCRIPTEN__ // in a page the page's own controls bring the saves
    const std::string lines[] = {"No saves in " + folders + " \u2014", "open them with \u201cOpen saves\u201d above,",
                                 "or drop the files or the folder onto the page"};
#else
    const std::string lines[] = {"No saves in " + folders + " \u2014", "start Tevrin with the game's folder,",
                                 "or drop the folder onto this window"};
#endif
    int y = panel.y1 + 10;
    for (const std::string& line : lines) {
        // The first line, with the folder names, is white; the instructions below it are gold.
        drawCentredShadowUtf8(canvas, Font::Normal, line, kNoteCentreX, y,
                              line == lines[0] ? TextColour::White : TextColour::Gold);
        y += kNoteLineStep;
    }
}

void hoverEntry(App& app, int arg) {
    const auto n = static_cast<WelcomeEntry>(arg);
    // Hovering over the entry that is already highlighted redraws nothing.
    if (app.welcome->highlighted == n) return;
    if (app.welcome->highlighted) drawMenuEntry(app, *app.welcome->highlighted, false);
    drawMenuEntry(app, n, true);
}

void chooseEntry(App& app, int arg) {
    const auto n = static_cast<WelcomeEntry>(arg);
    // The old highlight is drawn off first, then the chosen entry blinks four times, 50 ms on and
    // 50 ms off, about 400 ms in all.
    if (app.welcome->highlighted) drawMenuEntry(app, *app.welcome->highlighted, false);
    for (int step = 0; step < kBlinkSteps; ++step) {
        drawMenuEntry(app, n, true);
        pause(app, kBlinkStepMs);
        drawMenuEntry(app, n, false);
        pause(app, kBlinkStepMs);
    }
    // The window may close during the blink pauses; in that case nothing is started.
    if (!app.platform.windowOpen()) return;
    // Any pointer item picked up by double clicks is dropped, and the plain pointer is restored
    // before the menu is left.
    app.edit.hand.item = 0;
    setPointer(app, 0);
    switch (n) {
    case WelcomeEntry::NewGame:
        startNewGame(app);
        break;
    case WelcomeEntry::LoadGame:
        enterChooser(app);
        break;
    case WelcomeEntry::About:
        enterAboutViewer(app); // screen 7
        break;
    case WelcomeEntry::Leave:
        requestClose(app); // asks first when items in hand would be lost
        break;
    }
}

constexpr int argOf(WelcomeEntry entry) {
    return static_cast<int>(entry);
}

constexpr std::array<Hotspot, 4> kMenuHotspots = {{
    {"CREATE NEW GAME", {212, 314, 378, 331}, argOf(WelcomeEntry::NewGame), nullptr, chooseEntry, nullptr, hoverEntry},
    {"LOAD EXISTING GAME",
     {212, 332, 378, 349},
     argOf(WelcomeEntry::LoadGame),
     nullptr,
     chooseEntry,
     nullptr,
     hoverEntry},
    {"ABOUT THIS PROGRAM", {212, 350, 378, 367}, argOf(WelcomeEntry::About), nullptr, chooseEntry, nullptr, hoverEntry},
    {"LEAVE TEVRIN", {212, 368, 378, 385}, argOf(WelcomeEntry::Leave), nullptr, chooseEntry, nullptr, hoverEntry},
}};

} // namespace

// Shortens the folder's UTF-8 path in the middle until its measured Normal-font width fits within
// `width`.
std::string fittedFolder(const Canvas& canvas, const std::filesystem::path& folder, int width) {
    return shortenedInMiddle(utf8Of(folder), width,
                             [&](std::string_view s) { return canvas.measureUtf8(Font::Normal, s).width; });
}

void drawWelcomePicture(Canvas& canvas) {
    canvas.drawImage("WELC", 0, 0, Canvas::kWidth, Canvas::kHeight);
}

void enterWelcomeScreen(App& app) {
    app.screen = Screen::Welcome;
    drawWelcomePicture(app.canvas);
    markChanged(app);
    // Only on entry does the picture show alone for 300 ms before the menu appears.
    // returnToWelcomeScreen draws everything at once and leaves out the edition label.
    pause(app, 300);
    drawMenu(app);
    if (app.options.mainExeFound) drawMenuEditionLabel(app);
    if (!app.foldersWithoutSaves.empty()) drawNoSavesNote(app);
    markChanged(app);
}

void returnToWelcomeScreen(App& app) {
    app.screen = Screen::Welcome;
    drawWelcomePicture(app.canvas);
    drawMenu(app);
    if (!app.foldersWithoutSaves.empty()) drawNoSavesNote(app);
    markChanged(app);
}

void runWelcomePass(App& app) {
    if (!app.input.dropped.empty()) {
        openDropped(app, pathFromUtf8(app.input.dropped));
        return;
    }
    // When a hotspot took the input the pass ends, so only input outside the menu reaches the
    // double-click check.
    if (runHotspotChain(app, kMenuHotspots) != nullptr) return;
    if (app.input.click == Click::Double) {
        app.edit.hand.item = static_cast<ItemCode>((app.edit.hand.item + 1) % kPointerCycle);
        setPointer(app, app.edit.hand.item);
    }
}

} // namespace tevrin
