// The item picker's hotspots, in the order they are tested.
#include "screens/common/board_state.h"
#include "screens/common/navigation.h"
#include "screens/common/picker_state.h"
#include "screens/items/item_list.h"
#include "screens/items/picker_layout.h"
#include "ui/app.h"
#include "ui/event_loop.h"
#include "ui/help_line.h"
#include "ui/hotspot.h"
#include "ui/prompts.h"

#include <array>
#include <string>

namespace tevrin {

namespace {

int maxFirst(const App& app) {
    return maxFirstOf(app.picker->last);
}

// After a change of what the list holds: rebuilt, redrawn, and the help line
// cleared so that the next pass fetches the hotspot's text for the new state.
void rebuildAndRedraw(App& app, bool clearHelp) {
    buildItemList(app);
    drawItemPicker(app);
    if (clearHelp) app.help.hovered = showHelp(app, "");
}

void scrollTo(App& app, int first) {
    app.picker->first = static_cast<std::uint16_t>(first);
    drawItemPicker(app);
}

void clickFilter(App& app, int) {
    if (app.picker->filter.empty())
        app.picker->filter = askText(app, "Filter items name on: ").value_or("");
    else
        app.picker->filter.clear();
    rebuildAndRedraw(app, true);
}

// Moves the list by whole rows (negative: up) when it stays inside the list,
// then pauses; false when the move would leave the list.
bool scrollRows(App& app, int rows, int pauseMs) {
    const int first = app.picker->first + kPickerColumns * rows;
    if (rows > 0 ? first > maxFirst(app) : first < 0) return false;
    scrollTo(app, first);
    pause(app, pauseMs);
    return true;
}

// Left held: a row at a time. Right held: a page at a time, the last step to the list's end.
void holdListDown(App& app, int) {
    if (app.input.leftHeld) {
        scrollRows(app, 1, 250);
    } else if (app.input.rightHeld) {
        if (!scrollRows(app, kPickerRows, 500) && app.picker->first != maxFirst(app)) scrollTo(app, maxFirst(app));
    }
}

void holdListUp(App& app, int) {
    if (app.input.leftHeld) {
        scrollRows(app, -1, 250);
    } else if (app.input.rightHeld) {
        if (!scrollRows(app, -kPickerRows, 500) && app.picker->first != 0) scrollTo(app, 0);
    }
}

bool wheelTowardsUser(const App& app, int) {
    return app.input.wheel < 0;
}
bool wheelAwayFromUser(const App& app, int) {
    return app.input.wheel > 0;
}

// One wheel turn is three steps of a row each.
void wheelDown(App& app, int) {
    app.input.wheel = 0;
    for (int step = 0; step < 3; ++step) scrollRows(app, 1, 50);
}

void wheelUp(App& app, int) {
    app.input.wheel = 0;
    for (int step = 0; step < 3; ++step) scrollRows(app, -1, 50);
}

// The list index under the pointer, or -1 beyond the list.
int gridItem(const App& app) {
    if (app.picker->last == kEmptyList) return -1;
    const int i = gridIndexAt(app.input.x, app.input.y, app.picker->first);
    return i <= app.picker->last && i < static_cast<int>(app.picker->items.size()) ? i : -1;
}

std::string gridName(const App& app, int) {
    if (app.picker->last == kEmptyList) return "NO ITEM";
    const int i = gridItem(app);
    return i < 0 ? "" : "ITEM #" + std::to_string(app.picker->items[i]);
}

void clickGrid(App& app, int) {
    const int i = gridItem(app);
    if (i < 0) return;
    app.edit.hand.item = app.picker->items[i];
    setPointerToHand(app);
}

void clickTab(App& app, int tab) {
    if (tab == app.picker->category) return;
    app.picker->category = tab;
    rebuildAndRedraw(app, false);
}

std::string sortName(const App& app, int box) {
    return std::string(sortBoxName(kSortBoxes[box], app.picker->sort));
}

void clickSort(App& app, int box) {
    app.picker->sort = sortAfterClick(kSortBoxes[box], app.picker->sort);
    rebuildAndRedraw(app, true);
}

constexpr Hotspot tab(int n) {
    return {.name = "CATEGORY", .rect = kTabHotspots[n], .arg = n, .onClick = clickTab};
}

constexpr Hotspot sortBox(int n) {
    return {.rect = kSortBoxes[n].rect, .arg = n, .onClick = clickSort, .nameOf = sortName};
}

// The wheel hotspots carry the grid's name, so that they leave the help line alone.
constexpr std::array<Hotspot, 19> kPickerHotspots = {{
    {.name = "FILTER", .rect = kFilterBox, .onClick = clickFilter},
    {.name = "LIST DOWN", .rect = kListDown, .onHeld = holdListDown},
    {.rect = kGrid, .condition = wheelTowardsUser, .onHover = wheelDown, .nameOf = gridName},
    {.name = "LIST UP", .rect = kListUp, .onHeld = holdListUp},
    {.rect = kGrid, .condition = wheelAwayFromUser, .onHover = wheelUp, .nameOf = gridName},
    {.rect = kGrid, .onClick = clickGrid, .nameOf = gridName},
    tab(0),
    tab(1),
    tab(2),
    tab(3),
    tab(4),
    tab(5),
    tab(6),
    tab(7),
    tab(8),
    tab(9),
    sortBox(0),
    sortBox(1),
    sortBox(2),
}};

} // namespace

bool runItemPickerHotspots(App& app) {
    if (app.board->panel != PanelState::ItemPicker) return false;
    return runHotspotChain(app, kPickerHotspots, HoverHelp::Show) != nullptr;
}

} // namespace tevrin
