#include "screens/map/map_overview.h"

#include "screens/common/board_state.h"
#include "screens/common/navigation.h"
#include "screens/common/panel_area.h"
#include "screens/map/map_geometry.h"
#include "ui/app.h"
#include "ui/hotspot.h"

#include <array>
#include <string>

namespace tevrin {

namespace {

int pointedThumbnail(const App& app) {
    return thumbnailUnderPointer(app.input.x, app.input.y);
}

// "MAP #k"; the places without a map have no help text, so the line is cleared.
std::string thumbnailName(const App& app, int) {
    return "MAP #" + std::to_string(pointedThumbnail(app));
}

bool listIsOpen(const App& app, int) {
    return app.board->panel == PanelState::MapOverview;
}

void travel(App& app, int) {
    const int k = pointedThumbnail(app);
    if (k >= kMapCount) return;
    app.edit.session.sav.locMap = static_cast<std::uint8_t>(k + 1);
    enterMapScreen(app);
}

constexpr std::array<Hotspot, 1> kMapListHotspots = {{
    {.rect = {219, 7, 573, 245}, .condition = listIsOpen, .onClick = travel, .nameOf = thumbnailName},
}};

} // namespace

void openMapOverview(App& app) {
    app.screen = Screen::Board;
    redrawBoard(app); // closes any open panel
    app.board->panel = PanelState::MapOverview;
    drawPanelPicture(app.canvas, "MAPALL");
    const int map = app.edit.session.sav.locMap;
    if (isKnownMap(map)) { // an unknown map has no thumbnail to frame
        const MapPoint frame = thumbnailFrame(map);
        app.canvas.drawRectOutline(frame.x, frame.y, frame.x + 57, frame.y + 46, kAccentRed);
    }
    markChanged(app);
}

bool runMapOverviewHotspots(App& app) {
    return runHotspotChain(app, kMapListHotspots, HoverHelp::Show) != nullptr;
}

} // namespace tevrin
