// The item picker: building its list and drawing it.

#include "screens/common/board_state.h"
#include "screens/common/navigation.h"
#include "screens/common/panel_area.h"
#include "screens/common/picker_state.h"
#include "screens/items/item_hand.h"
#include "screens/items/item_list.h"
#include "screens/items/picker_layout.h"
#include "ui/app.h"

#include <algorithm>
#include <string>

namespace tevrin {

namespace {

constexpr Rgb kThumbColour{195, 134, 32};

// kSortBoxes holds six distinct orders and None matches none of them, so at most one mark is
// drawn.
void drawSortMark(App& app) {
    const PickerSort sort = app.picker->sort;
    for (const SortBox& box : kSortBoxes) {
        if (sort == box.increasing) app.canvas.drawImage("ITEMUP", box.markX, 220, 20, 16);
        if (sort == box.decreasing) app.canvas.drawImage("ITEMDOWN", box.markX, 220, 20, 16);
    }
}

void drawGrid(App& app) {
    if (app.picker->last == kEmptyList) return;
    // Example: with first 16 and last 40, indices 16..40 are drawn.
    const int last = std::min<int>(app.picker->first + kPickerColumns * kPickerRows - 1, app.picker->last);
    for (int i = app.picker->first; i <= last && i < static_cast<int>(app.picker->items.size()); ++i) {
        const int column = i % kPickerColumns;
        // first moves only by whole rows or jumps to maxFirstOf's row multiple, so rows line up.
        // Example: i=21 with first 16 gives column 5, row 0, drawn at (434, 48).
        const int row = (i - column - app.picker->first) / kPickerColumns;
        drawItemPicture(app, app.picker->items[i], 224 + 42 * column, 48 + 42 * row);
    }
}

} // namespace

// first is reset because the old position may exceed the new, shorter list.
void buildItemList(App& app) {
    app.picker->items = matchingItemCodes(app.catalogue, app.picker->category, app.picker->filter);
    sortItemCodes(app.catalogue, app.picker->sort, app.picker->items);
    app.picker->last = listLastOf(app.picker->items);
    app.picker->first = 0;
}

// The panel area is closed first; setting the panel state afterwards makes runItemPickerHotspots
// accept clicks.
void drawItemPicker(App& app) {
    closePanel(app);
    app.board->panel = PanelState::ItemPicker;
    Canvas& canvas = app.canvas;
    drawPanelPicture(canvas, "ITEMBOARD");
    const TabPicture& tab = kTabPictures[app.picker->category];
    canvas.drawImage("ITEMCAT" + std::to_string(app.picker->category), tab.x, tab.y, tab.width, tab.height);
    drawGrid(app);
    drawSortMark(app);
    if (!app.picker->filter.empty()) canvas.drawImage("ITEMFILTER", 526, 218, 50, 20);
    // Example: first 8 of maxFirst 16 gives 8*56/16+37=65, so the thumb fills window rows
    // 130..136.
    const int t = thumbTop(app.picker->first, maxFirstOf(app.picker->last));
    canvas.fillRect(566, 2 * t, 572, 2 * t + 6, kThumbColour);
    markChanged(app);
}

// false redraws the existing list at its current scroll position.
void openItemPicker(App& app, bool rebuildList) {
    if (rebuildList) buildItemList(app);
    drawItemPicker(app);
}

} // namespace tevrin
