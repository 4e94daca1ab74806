/*
 * Draws and runs the map screen: the map picture (or a plain page for a map number the game
 * lacks), two captions, the pulsing arrow at the party's cell and facing, a timed note, and the
 * help panel until it is dismissed. enterMapScreen resets the held button, the note and the arrow
 * clock, then calls drawMapScreen. runMapPass runs on each pass after that. It either clears an
 * expired note with a full redraw or steps the arrow, then handles a dropped file, the editor keys
 * or the hotspots. The party's place lives in app.edit.session.sav; the pulse, note and help flag
 * live in app.map.
 */
#include "screens/map/map_screen.h"

#include "save/file_io.h"
#include "screens/common/navigation.h"
#include "screens/map/map_geometry.h"
#include "screens/map/map_overview.h"
#include "screens/map/map_state.h"
#include "ui/app.h"
#include "ui/event_loop.h"
#include "ui/help_line.h"
#include "ui/hotspot.h"
#include "ui/prompts.h"

#include <array>
#include <cstdio>
#include <string>

namespace tevrin {

namespace {

// The pause after each held step, so holding a button moves the party one cell, or turns it a
// quarter, every 250 ms.
constexpr int kMovePaceMs = 250;
constexpr int kArrowFrameMs = 33; // the pulse is redrawn about 30 times a second
constexpr Rgb kCaptionColour{227, 162, 52};

// Centres the text on x = 564; the two black copies, 2 px left and 2 px down, are the shadow under
// the coloured copy. A text 80 px wide starts at x = 524.
void drawCaption(Canvas& canvas, std::string_view text, int centreY) {
    const TextSize size = canvas.measure(Font::Normal, text);
    const int x = 564 - size.width / 2;
    const int y = centreY - size.height / 2;
    canvas.drawText(Font::Normal, text, x - 2, y, kBlack);
    canvas.drawText(Font::Normal, text, x, y + 2, kBlack);
    canvas.drawText(Font::Normal, text, x, y, kCaptionColour);
}

// A save may name a map the game does not have: a plain page that says so,
// on which the party can still be placed or sent to a real map.
void drawUnknownMap(App& app, int map) {
    // Covers the whole canvas, whose last pixel is kWidth - 1 by kHeight - 1, so no part of an
    // earlier map shows through.
    app.canvas.fillRect(0, 0, Canvas::kWidth - 1, Canvas::kHeight - 1, kPanelBackground);
    drawCentredShadowText(app.canvas, Font::Normal, "Unknown map number " + std::to_string(map), 234, 190,
                          TextColour::Gold);
}

constexpr std::array<std::pair<std::string_view, int>, 6> kHelpLines = {{
    {"Welcome to the map.", 65},
    {"The blinking arrow shows your party's current location and", 115},
    {"direction. Left click on the map surface to move your party.", 140},
    {"You can also hold mouse left button and drag your position.", 165},
    {"Right click anywhere on the map to change the direction your", 215},
    {"party is facing, clockwise: N -> E -> S -> W.", 240},
}};

void drawHelpPanel(App& app) {
    Canvas& canvas = app.canvas;
    drawBevelPanel(canvas, 55, 50, 530, 300, PanelPalette::Red);
    // The small panel under the big one holds the OK caption, drawn at y = 301; its hotspot in
    // kHelpHotspots is 287..345 by 307..334.
    drawBevelPanel(canvas, 290, 300, 60, 30, PanelPalette::Red);
    for (const auto& [text, y] : kHelpLines)
        drawCentredShadowText(canvas, Font::Normal, text, 320, y, TextColour::Gold);
    drawCentredShadowText(canvas, Font::Normal, "OK", 320, 301, TextColour::White);
    markChanged(app);
}

void drawNote(App& app) {
    // With no note nothing is drawn, so callers can call this on every pass.
    if (app.map->note.empty()) return;
    Canvas& canvas = app.canvas;
    const Rect& panel = kMapNotePanel;
    drawBevelPanel(canvas, panel, PanelPalette::Red);
    const HelpLines lines = wrapHelpText(
        app.map->note, [&](std::string_view text) { return canvas.measureUtf8(Font::Normal, text).width; });
    const int centreX = (panel.x1 + panel.x2) / 2;
    // A single line sits 14 px below the panel's top; two lines start 5 px down, the second 19 px
    // lower.
    const int top = lines.second.empty() ? panel.y1 + 14 : panel.y1 + 5;
    drawCentredShadowUtf8(canvas, Font::Normal, lines.first, centreX, top, TextColour::Gold);
    drawCentredShadowUtf8(canvas, Font::Normal, lines.second, centreX, top + 19, TextColour::Gold);
    markChanged(app, panel);
}

void closeMap(App& app, int) {
    app.screen = Screen::Board;
    redrawBoard(app);
}

void moveCamp(App& app, int) {
    openMapOverview(app);
}

// Left held drags the party from cell to cell; right held turns it clockwise.
void onSurfaceHeld(App& app, int) {
    Sav& sav = app.edit.session.sav;
    const MapPosition target = positionOf(cellUnderPointer(app.input.x, app.input.y));
    // Left drags only when the pointer is on another cell, so a still pointer costs no redraw or
    // pause; right turns, and (3 + 1) % 4 = 0 takes W back to N.
    if (app.input.leftHeld && target != MapPosition{sav.locX, sav.locY}) {
        sav.locX = target.x;
        sav.locY = target.y;
    } else if (app.input.rightHeld) {
        sav.locDirection = static_cast<std::uint8_t>((sav.locDirection + 1) % 4);
    } else {
        return;
    }
    // The redraw comes before the pause, so each step shows before the next one is taken.
    drawMapScreen(app);
    pause(app, kMovePaceMs);
}

constexpr std::array<Hotspot, 3> kMapHotspots = {{
    {.name = "CLOSE MAP", .rect = {498, 369, 625, 394}, .onClick = closeMap},
    {.name = "MOVE CAMP", .rect = {498, 340, 624, 362}, .onClick = moveCamp},
    {.name = "MAP SURFACE",
     .rect = {kSurfaceLeft, kSurfaceTop, kSurfaceRight, kSurfaceBottom},
     .onHeld = onSurfaceHeld},
}};

// The pulse goes on from the colour it had, however long the map was away.
void resumeArrow(App& app) {
    // Only the clock moves; the colour stays in app.map->arrow, so the time spent away is not
    // turned into steps.
    app.map->arrowClockMs = app.platform.nowMs();
}

void dismissHelp(App& app, int) {
    // helpShown is never set back to false here, so the panel is shown only while it is still
    // false.
    app.map->helpShown = true;
    // Cleared so that the OK click does not go on as a drag on the map surface.
    app.input.leftHeld = false;
    resumeArrow(app);
    drawMapScreen(app);
}

constexpr std::array<Hotspot, 1> kHelpHotspots = {{
    {.name = "OK", .rect = {287, 307, 345, 334}, .onClick = dismissHelp},
}};

} // namespace

void enterMapScreen(App& app) {
    app.input.leftHeld = false; // the click that opened the map must not move the party
    // A note left from an earlier visit would otherwise come back over the map.
    app.map->note.clear();
    resumeArrow(app);
    drawMapScreen(app);
}

void drawMapScreen(App& app) {
    Canvas& canvas = app.canvas;
    const int map = app.edit.session.sav.locMap;
    canvas.clear();
    app.screen = Screen::Map;
    if (isKnownMap(map)) {
        char name[8];
        // "MAP" plus two digits and the terminator fits the 8 bytes; map 7 gives "MAP07".
        std::snprintf(name, sizeof name, "MAP%02d", map);
        canvas.drawImage(name, 0, 0, Canvas::kWidth, Canvas::kHeight);
    } else {
        drawUnknownMap(app, map);
    }
    drawCaption(canvas, "MOVE CAMP", 342);
    drawCaption(canvas, "CLOSE MAP", 372);
    // The arrow is drawn before the note, so the note covers it.
    stepArrow(app);
    drawNote(app);
    app.wakeAfterMs = kArrowFrameMs; // the pulse goes on without input
    // While help is up, the screen becomes MapHelp, the 33 ms wake is replaced by -1, and
    // runMapHelpPass never steps the arrow.
    if (!app.map->helpShown) {
        app.screen = Screen::MapHelp;
        app.wakeAfterMs = -1;
        drawHelpPanel(app);
    }
}

void stepArrow(App& app) {
    const Sav& sav = app.edit.session.sav;
    const ArrowColour colour = app.map->arrow;
    // With no path nothing is drawn, but the colour below still advances; the path is drawn as
    // lines between consecutive points.
    if (const auto path = arrowPath(arrowReference(cellOf({sav.locX, sav.locY})), sav.locDirection)) {
        const Rgb rgb{colour.red, colour.green, colour.blue};
        for (std::size_t i = 0; i + 1 < path->size(); ++i) {
            app.canvas.drawLine((*path)[i].x, (*path)[i].y, (*path)[i + 1].x, (*path)[i + 1].y, rgb);
        }
    }
    markChanged(app);

    // The arrow is drawn in the old colour, then advanced by the steps the elapsed time is worth,
    // with the clock moved to now.
    const std::uint64_t now = app.platform.nowMs();
    app.map->arrow = advanceArrowColour(colour, arrowStepsBetween(app.map->arrowClockMs, now));
    app.map->arrowClockMs = now;
}

void showMapNote(App& app, std::string_view utf8) {
    app.map->note = utf8;
    // The note stays for kMapNoteMs (2500 ms) from now; runMapPass clears it after that.
    app.map->noteUntilMs = app.platform.nowMs() + kMapNoteMs;
    drawNote(app);
}

void runMapPass(App& app) {
    // An expired note was painted over the map, so clearing it needs the whole screen redrawn;
    // otherwise only the arrow and the note are redrawn.
    if (!app.map->note.empty() && app.platform.nowMs() >= app.map->noteUntilMs) {
        app.map->note.clear();
        drawMapScreen(app); // the map under the note again
    } else {
        stepArrow(app);
        drawNote(app); // over the arrow
    }
    app.wakeAfterMs = kArrowFrameMs;
    // A dropped file goes before keys and hotspots and ends the pass.
    if (!app.input.dropped.empty()) {
        openDroppedFromEditor(app, pathFromUtf8(app.input.dropped));
        return;
    }
    if (runEditorKeys(app)) return;
    runHotspotChain(app, kMapHotspots);
}

void runMapHelpPass(App& app) {
    // A key answer is tried first, with the OK hotspot given as both answers; the hotspots run
    // only when no key answered.
    if (!answerQuestionByKey(app, kHelpHotspots[0], kHelpHotspots[0])) runHotspotChain(app, kHelpHotspots);
}

} // namespace tevrin
