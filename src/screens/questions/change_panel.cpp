#include "screens/questions/change_panel.h"

#include "ui/app.h"
#include "ui/edit_history.h"
#include "ui/prompts.h"

#include <algorithm>
#include <utility>

namespace tevrin {

namespace {

constexpr int kLineHeight = 17;
constexpr int kTextLeft = kChangeListBox.x1 + 6;
constexpr int kTextRight = kChangeListBox.x2 - 6;
constexpr Rgb kPanelFace{166, 89, 77};

int lineCount(const App& app) {
    return static_cast<int>(app.question.lines.size());
}

int lastTop(const App& app) {
    return std::max(0, lineCount(app) - kChangeListRows);
}

// The line cut at a character boundary, with "…", so that it fits the box.
std::string fitted(const Canvas& canvas, std::string line) {
    if (canvas.measureUtf8(Font::Normal, line).width <= kTextRight - kTextLeft) return line;
    while (!line.empty() && canvas.measureUtf8(Font::Normal, line + "\u2026").width > kTextRight - kTextLeft) {
        line.pop_back();
        while (!line.empty() && (static_cast<unsigned char>(line.back()) & 0xC0) == 0x80) line.pop_back();
        if (!line.empty() && (static_cast<unsigned char>(line.back()) & 0x80) != 0) line.pop_back();
    }
    return line + "\u2026";
}

// A raised button with a triangle pointing up or down.
void drawArrowButton(Canvas& canvas, const Rect& place, bool up) {
    drawBevelPanel(canvas, place, PanelPalette::Red);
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
    const int top = app.question.top;
    for (int row = 0; row < kChangeListRows && top + row < lineCount(app); ++row)
        canvas.drawUtf8Text(Font::Normal, fitted(canvas, app.question.lines[static_cast<std::size_t>(top + row)]),
                            kTextLeft, box.y1 + 2 + row * kLineHeight, kWhite);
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
    case Key::Home:
        step = -lineCount(app);
        break;
    case Key::End:
        step = lineCount(app);
        break;
    default:
        return 0;
    }
    in.keyHeld = Key::None;
    return step;
}

} // namespace

void drawChangePanel(App& app, const ChangePanelText& text) {
    Canvas& canvas = app.canvas;
    const Rect& panel = kChangePanel;
    drawBevelPanel(canvas, panel, PanelPalette::Red);
    drawCentredShadowUtf8(canvas, Font::Normal, text.title, 320, panel.y1 + 6, TextColour::Gold);
    app.question.top = std::clamp(app.question.top, 0, lastTop(app));
    drawList(app);
    drawCentredShadowUtf8(canvas, Font::Normal, text.question, 320, kChangeListBox.y2 + 8, TextColour::Gold);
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
    drawCentredShadowUtf8(app.canvas, Font::Normal, note, 320, panel.y1 + 8, TextColour::Gold);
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
        return app.question.origin;
    case Screen::Chooser:
        return QuestionOrigin::Chooser;
    default:
        return QuestionOrigin::Welcome;
    }
}

bool scrollChangeList(App& app) {
    const int step = scrollStep(app);
    if (step == 0) return false;
    const int top = std::clamp(app.question.top + step, 0, lastTop(app));
    if (top != app.question.top) {
        app.question.top = top;
        drawList(app);
    }
    return true;
}

std::vector<std::string> unsavedChanges(const App& app) {
    const SaveSession& session = app.edit.session;
    const EditSnapshot now = snapshotOf(app);
    EditSnapshot saved = now;
    if (session.written) saved.sav = *session.written;
    saved.cheats = app.options.onDisk;
    return changeTexts(saved, now, session.edition, app.catalogue);
}

bool hasUnsavedChanges(const App& app) {
    const SaveSession& session = app.edit.session;
    const bool cheats = snapshotOf(app).cheats != app.options.onDisk;
    return cheats || (session.written && *session.written != session.sav);
}

std::string handItemsSubject(bool itemInHand, int spareItems) {
    const std::string spares = std::to_string(spareItems) + (spareItems == 1 ? " spare item" : " spare items");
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

} // namespace tevrin
