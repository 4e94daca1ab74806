/*
 * Handles the purse: a hotspot toggles the money panel, and a bar sets the save's money while that
 * panel is open. Opening converts money to a bar edge with purseBarRight, while dragging converts
 * the pointer's x to money with purseValueAt. After a drag the bar and the figure under the
 * special items are cleared and redrawn, and only their two rectangles are marked changed.
 */
#include "screens/board/purse_panel.h"

#include "screens/board/board_places.h"
#include "screens/board/board_values.h"
#include "screens/common/board_state.h"
#include "screens/common/navigation.h"
#include "screens/common/panel_area.h"
#include "ui/app.h"

#include <string>

namespace tevrin {

namespace {

constexpr Rect kPurseBarArea{228, 208, 576, 232};
constexpr Rect kPurseFigureArea{584, 194, 634, 208};

// An edge left of x 228, the bar's start, fills nothing, so the bar is then left empty.
void fillPurseBar(App& app, int right) {
    if (right >= 228) app.canvas.fillRect(228, 208, right, 232, kAccentRed);
}

// A second click on the purse closes the money panel; otherwise the open panel is replaced by it.
void togglePurse(App& app, int) {
    if (app.board->panel == PanelState::Purse) {
        closePanel(app);
        markChanged(app);
        return;
    }
    closePanel(app);
    app.board->panel = PanelState::Purse;
    drawPanelPicture(app.canvas, "MONEY");
    fillPurseBar(app, purseBarRight(app.edit.session.sav.money));
    markChanged(app);
}

// Only a changed value redraws. The fill follows the pointer (x + 4) rather than the value, and
// both areas are cleared to the panel background first so a shorter bar or figure leaves no old
// pixels.
void dragPurseBar(App& app, int) {
    const int x = app.input.x;
    const int value = purseValueAt(x);
    if (value == app.edit.session.sav.money) return;
    const Rect& bar = kPurseBarArea;
    app.canvas.fillRect(bar.x1, bar.y1, bar.x2, bar.y2, kPanelBackground);
    fillPurseBar(app, x + 4);
    app.edit.session.sav.money = static_cast<std::uint16_t>(value);
    const Rect& figure = kPurseFigureArea;
    app.canvas.fillRect(figure.x1, figure.y1, figure.x2, figure.y2, kPanelBackground);
    drawPurseFigure(app);
    markChanged(app, kPurseBarArea);
    markChanged(app, kPurseFigureArea);
}

// The purse toggle has no condition, so it works whatever panel is open.
constexpr Hotspot kPurseHotspots[] = {
    {kPursePlace.name, kPursePlace.rect, 0, nullptr, togglePurse},
    {.name = "MONEY BAR",
     .rect = {223, 215, 571, 238},
     .condition = whilePanel<PanelState::Purse>,
     .onDrag = dragPurseBar},
};

} // namespace

std::span<const Hotspot> purseHotspots() {
    return kPurseHotspots;
}

void drawPurseFigure(App& app) {
    const std::string figure = std::to_string(app.edit.session.sav.money);
    app.canvas.drawText(Font::Small, figure, 608 - app.canvas.textWidth(Font::Small, figure) / 2, 192, kWhite);
}

} // namespace tevrin
