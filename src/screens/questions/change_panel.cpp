/*
 * Wraps, draws and scrolls the change panel, and works out what it lists. changeListRows breaks
 * app.question->lines into rows by measuring each candidate row in the Normal font. drawList shows
 * kChangeListRows rows from question->top. The rows are rebuilt on every draw and on every lastTop
 * call, so they follow the current lines. drawChangePanel clamps top before drawing, and
 * scrollChangeList clamps each step. The other functions compute what the questions show: the
 * unsaved edits, by comparing a snapshot with the written record and the on-disk cheats; the
 * phrase for items held outside the save; and whether the file has changed on disk since it was
 * opened.
 */
#include "screens/questions/change_panel.h"

#include "save/save_set.h"
#include "screens/common/question_state.h"
#include "ui/app.h"
#include "ui/edit_history.h"
#include "ui/edit_steps.h"
#include "ui/help_line.h"
#include "ui/prompts.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace tevrin {

namespace {

constexpr int kLineHeight = 17;
// The text keeps 6 px from each side of the box, leaving 416 px (92..508).
constexpr int kTextLeft = kChangeListBox.x1 + 6;
constexpr int kTextRight = kChangeListBox.x2 - 6;
constexpr Rgb kPanelFace{166, 89, 77};

// A line's rows after its first start this far in.
constexpr std::string_view kContinuation = "      ";

bool fits(const Canvas& canvas, std::string_view row) {
    return canvas.measureUtf8(Font::Normal, row).width <= kTextRight - kTextLeft;
}

// The length of the longest start of `text` that fits, at a character boundary.
std::size_t fittingLength(const Canvas& canvas, std::string_view lead, std::string_view text) {
    // Advances one UTF-8 character at a time, skipping bytes of the form 10xxxxxx, and stops at
    // the first prefix that does not fit. It returns 0 when not even one character fits after the
    // lead.
    std::size_t length = 0;
    for (std::size_t next = 0; next < text.size();) {
        ++next;
        while (next < text.size() && (static_cast<unsigned char>(text[next]) & 0xC0) == 0x80) ++next;
        if (!fits(canvas, std::string(lead) + std::string(text.substr(0, next)))) break;
        length = next;
    }
    return length;
}

// Rewraps every line on each call; nothing is cached.
int rowCount(const App& app) {
    return static_cast<int>(changeListRows(app.canvas, app.question->lines).size());
}

// With 12 rows the list can start at row 4 at most; with 8 rows or fewer, top is 0.
int lastTop(const App& app) {
    return std::max(0, rowCount(app) - kChangeListRows);
}

// A raised button with a triangle pointing up or down.
void drawArrowButton(Canvas& canvas, const Rect& place, bool up) {
    drawBevelPanel(canvas, place, PanelPalette::Red);
    // The triangle has 9 rows, half-widths 0..8 (or 8..0 for down), so it is 17 px at its base,
    // set 2 px left of and 6 px above the button's centre.
    const int cx = (place.x1 + place.x2) / 2 - 2;
    const int top = (place.y1 + place.y2) / 2 - 6;
    for (int row = 0; row < 9; ++row) {
        const int half = up ? row : 8 - row;
        canvas.fillRect(cx - half, top + row, cx + half, top + row, kGold);
    }
}

void drawList(App& app) {
    Canvas& canvas = app.canvas;
    const Rect& box = kChangeListBox;
    canvas.fillRect(box.x1, box.y1, box.x2, box.y2, kPanelBackground);
    const std::vector<std::string> rows = changeListRows(canvas, app.question->lines);
    // top is taken as already clamped by drawChangePanel or scrollChangeList.
    const auto top = static_cast<std::size_t>(app.question->top);
    for (int row = 0; row < kChangeListRows && top + static_cast<std::size_t>(row) < rows.size(); ++row)
        canvas.drawUtf8Text(Font::Normal, rows[top + static_cast<std::size_t>(row)], kTextLeft,
                            box.y1 + 2 + row * kLineHeight, kWhite);
    // The arrow column is always painted over, and arrows are drawn only when the list can scroll.
    canvas.fillRect(kChangeListUpArrow.x1, kChangeListUpArrow.y1, kChangeListDownArrow.x2, kChangeListDownArrow.y2,
                    kPanelFace);
    if (lastTop(app) > 0) {
        drawArrowButton(canvas, kChangeListUpArrow, true);
        drawArrowButton(canvas, kChangeListDownArrow, false);
    }
    markChanged(app, {box.x1, box.y1, kChangeListDownArrow.x2, box.y2});
}

// How far the pass's input moves the list; 0 when it is not for the list.
int scrollStep(App& app) {
    InputState& in = app.input;
    // The wheel is used up and negated, so a wheel value of 2 scrolls the list up by 2 rows.
    if (in.wheel != 0) return -std::exchange(in.wheel, 0);
    if (in.click != Click::None && kChangeListUpArrow.contains(in.x, in.y)) return -1;
    if (in.click != Click::None && kChangeListDownArrow.contains(in.x, in.y)) return 1;
    int step = 0;
    switch (in.keyHeld) {
    case Key::Up:
        step = -1;
        break;
    case Key::Down:
        step = 1;
        break;
    case Key::PageUp:
        step = -kChangeListRows;
        break;
    case Key::PageDown:
        step = kChangeListRows;
        break;
    // Home and End move by the whole row count, which the clamp in scrollChangeList turns into 0
    // or lastTop.
    case Key::Home:
        step = -rowCount(app);
        break;
    case Key::End:
        step = rowCount(app);
        break;
    default:
        return 0;
    }
    // The key is cleared after use, so it is acted on once.
    in.keyHeld = Key::None;
    return step;
}

} // namespace

std::vector<std::string> changeListRows(const Canvas& canvas, const std::vector<std::string>& lines) {
    std::vector<std::string> rows;
    for (const std::string& line : lines) {
        std::string_view rest = line;
        std::string_view lead;
        // Rows are cut off until the rest fits after its lead.
        while (!fits(canvas, std::string(lead) + std::string(rest))) {
            const std::size_t room = fittingLength(canvas, lead, rest);
            // At the last blank that fits; a word wider than the box is cut where it must be.
            const std::size_t blank = rest.substr(0, room + 1).rfind(' ');
            const std::size_t cut =
                blank != std::string_view::npos && blank > 0 ? blank : std::max<std::size_t>(room, 1);
            rows.push_back(std::string(lead) + std::string(rest.substr(0, cut)));
            rest.remove_prefix(cut);
            while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
            lead = kContinuation;
        }
        rows.push_back(std::string(lead) + std::string(rest));
    }
    return rows;
}

void drawChangePanel(App& app, const ChangePanelText& text) {
    Canvas& canvas = app.canvas;
    const Rect& panel = kChangePanel;
    drawBevelPanel(canvas, panel, PanelPalette::Red);
    drawCentredShadowUtf8(canvas, Font::Normal, text.title, 320, panel.y1 + 6, TextColour::Gold);
    // The lines may have changed since the last draw, so top is brought back within 0..lastTop.
    app.question->top = std::clamp(app.question->top, 0, lastTop(app));
    drawList(app);
    drawCentredShadowUtf8(canvas, Font::Normal, text.question, 320, kChangeListBox.y2 + 8, TextColour::Gold);
    // Only as many buttons as there are both captions and rectangles are drawn.
    for (std::size_t i = 0; i < text.captions.size() && i < text.buttons.size(); ++i) {
        const Rect& button = text.buttons[i];
        drawBevelPanel(canvas, button, PanelPalette::Red);
        drawCentredShadowUtf8(canvas, Font::Normal, text.captions[i], (button.x1 + button.x2) / 2 - 2, button.y1 + 1,
                              TextColour::White);
    }
    markChanged(app);
}

void drawChangePanelNote(App& app, std::string_view note) {
    if (note.empty()) return;
    const Rect& panel = kChangePanelNote;
    drawBevelPanel(app.canvas, panel, PanelPalette::Red);
    // A note wider than the panel goes on two lines, broken like the help line's.
    const HelpLines lines =
        wrapHelpText(note, [&](std::string_view text) { return app.canvas.measureUtf8(Font::Normal, text).width; });
    // One line is set 8 px below the panel's top; two lines go at +1 and +17.
    if (lines.second.empty()) {
        drawCentredShadowUtf8(app.canvas, Font::Normal, note, 320, panel.y1 + 8, TextColour::Gold);
    } else {
        drawCentredShadowUtf8(app.canvas, Font::Normal, lines.first, 320, panel.y1 + 1, TextColour::Gold);
        drawCentredShadowUtf8(app.canvas, Font::Normal, lines.second, 320, panel.y1 + 17, TextColour::Gold);
    }
    markChanged(app, panel);
}

QuestionOrigin questionOrigin(const App& app) {
    switch (app.screen) {
    case Screen::Board:
        return QuestionOrigin::Board;
    case Screen::Map:
    case Screen::MapHelp:
        return QuestionOrigin::Map;
    case Screen::SaveConfirm:
    case Screen::UnsavedQuestion:
    case Screen::DiskChanged:
        // These screens are themselves questions, so they keep the origin stored when they were
        // opened.
        return app.question->origin;
    case Screen::Chooser:
        return QuestionOrigin::Chooser;
    default:
        return QuestionOrigin::Welcome;
    }
}

bool scrollChangeList(App& app) {
    const int step = scrollStep(app);
    if (step == 0) return false;
    // The list is redrawn only when it moved, but the input counts as the list's even at either
    // end.
    const int top = std::clamp(app.question->top + step, 0, lastTop(app));
    if (top != app.question->top) {
        app.question->top = top;
        drawList(app);
    }
    return true;
}

std::vector<std::string> unsavedChanges(const App& app) {
    if (!hasUnsavedChanges(app)) return {};
    const SaveSession& session = app.edit.session;
    const EditSnapshot now = snapshotOf(app);
    // The saved side is the current snapshot with the written record and the on-disk cheats put
    // in. With no written record the sav parts are equal, and only the cheats can differ.
    EditSnapshot saved = now;
    if (session.written) saved.sav = *session.written;
    saved.cheats = app.options.onDisk;
    return changeTexts(saved, now, session.edition, app.catalogue);
}

bool hasUnsavedChanges(const App& app) {
    const SaveSession& session = app.edit.session;
    // Cheats that differ from the disk count even when no record was written.
    if (snapshotOf(app).cheats != app.options.onDisk) return true;
    if (!session.written) return false;
    // Opening a character's panel selects the character: a player who only
    // looked has nothing to save. The selection is written with the next save.
    Sav edited = session.sav;
    // The written selection is copied in, so a change of the selected character alone compares
    // equal.
    edited.chrSelected = session.written->chrSelected;
    return edited != *session.written;
}

std::string handItemsSubject(bool itemInHand, int spareItems) {
    // With an item in hand and 2 spares this gives "The item in hand and 2 spare items"; with no
    // hand item and 1 spare, "1 spare item".
    std::string spares = std::to_string(spareItems) + (spareItems == 1 ? " spare item" : " spare items");
    if (itemInHand && spareItems > 0) return "The item in hand and " + spares;
    if (itemInHand) return "The item in hand";
    if (spareItems > 0) return spares;
    return "";
}

int spareItemCount(const App& app) {
    int count = 0;
    for (const auto& row : app.edit.hand.spares)
        for (ItemCode code : row) count += code != 0 ? 1 : 0;
    return count;
}

bool changedOnDisk(const App& app) {
    const SaveSession& session = app.edit.session;
    // With no stamp taken at opening or no file name, the file counts as unchanged; a stamp that
    // cannot be read now also gives false.
    if (!session.onDisk || session.fileName.empty()) return false;
    const std::optional<FileStamp> now = stampOfFile(app.gameFolder / session.fileName);
    return now && *now != *session.onDisk;
}

} // namespace tevrin
