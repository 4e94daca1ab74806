// The purse: the figure under the special items and the panel whose bar
// sets the party's money from 0 to 32767.
#include "screens/board_values.h"
#include "screens/party_board.h"
#include "screens/screen_hooks.h"

#include <string>

namespace tevrin {

namespace {

// The bar starts at x = 228, so a right edge below that leaves the bar empty.
void fillPurseBar(App& app, int right) {
    if (right >= 228) app.canvas.fillRect(228, 208, right, 232, kAccentRed);
}

void togglePurse(App& app, int) {
    // A second click on MONEY while the purse is open closes it.
    if (app.panel == PanelState::Purse) {
        closePanel(app);
        present(app);
        return;
    }
    closePanel(app);
    app.panel = PanelState::Purse;
    app.canvas.drawImage("MONEY", 224, 0, 352, 240);
    fillPurseBar(app, purseBarRight(app.session.sav.money));
    present(app);
}

void dragPurseBar(App& app, int) {
    const int x = app.input.x;
    const int value = purseValueAt(x);
    // A drag that keeps the same value redraws nothing.
    if (value == app.session.sav.money) return;
    app.canvas.fillRect(228, 208, 576, 232, kPanelBackground);
    // The bar is erased in full, then refilled to 4 px right of the pointer; the figure's area
    // 584..634 is cleared before the new figure is drawn.
    fillPurseBar(app, x + 4);
    app.session.sav.money = static_cast<std::uint16_t>(value);
    app.canvas.fillRect(584, 194, 634, 208, kPanelBackground);
    drawPurseFigure(app);
    present(app);
}

constexpr Hotspot kPurseHotspots[] = {
    {"MONEY", {579, 198, 630, 245}, 0, nullptr, togglePurse},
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
    const std::string figure = std::to_string(app.session.sav.money);
    app.canvas.selectFont(Font::Small);
    // The figure is centred on x = 608 in the small font, and the font is set back to Normal
    // afterwards.
    app.canvas.drawText(figure, 608 - app.canvas.textWidth(figure) / 2, 192, kWhite);
    app.canvas.selectFont(Font::Normal);
}

} // namespace tevrin
