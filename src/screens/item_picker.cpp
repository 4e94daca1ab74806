// The item picker: building its list and drawing it.
#include "screens/item_picker.h"

#include "screens/item_list.h"
#include "screens/picker_layout.h"
#include "screens/screen_hooks.h"
#include "ui/app.h"

#include <algorithm>
#include <string>

namespace tevrin {

namespace {

constexpr Rgb kThumbColour{195, 134, 32};

// A box draws ITEMUP when the current order is its increasing one and ITEMDOWN when it is its
// decreasing one.
void drawSortMark(App& app) {
    const auto sort = static_cast<PickerSort>(app.pickerSort);
    for (const SortBox& box : kSortBoxes) {
        if (sort == box.increasing) app.canvas.drawImage("ITEMUP", box.markX, 220, 20, 16);
        if (sort == box.decreasing) app.canvas.drawImage("ITEMDOWN", box.markX, 220, 20, 16);
    }
}

void drawGrid(App& app) {
    if (app.listLast == kEmptyList) return;
    // The last index drawn is the end of the visible page, capped at the list's last entry.
    const int last = std::min<int>(app.listFirst + kPickerColumns * kPickerRows - 1, app.listLast);
    for (int i = app.listFirst; i <= last && i < static_cast<int>(app.itemList.size()); ++i) {
        const int column = i % kPickerColumns;
        // The column comes from the absolute index, while the row counts from listFirst.
        const int row = (i - column - app.listFirst) / kPickerColumns;
        drawItemPicture(app, app.itemList[i], 224 + 42 * column, 48 + 42 * row);
    }
}

} // namespace

// listFirst goes back to 0 because the old scroll position may lie beyond a shorter new list.
void buildItemList(App& app) {
    app.itemList = matchingItemCodes(app.catalogue, app.pickerCategory, app.pickerFilter);
    sortItemCodes(app.catalogue, static_cast<PickerSort>(app.pickerSort), app.itemList);
    app.listLast = listLastOf(app.itemList);
    app.listFirst = 0;
}

void drawItemPicker(App& app) {
    closePanel(app);
    app.panel = PanelState::ItemPicker;
    Canvas& canvas = app.canvas;
    canvas.drawImage("ITEMBOARD", 224, 0, 352, 240);
    const TabPicture& tab = kTabPictures[app.pickerCategory];
    canvas.drawImage("ITEMCAT" + std::to_string(app.pickerCategory), tab.x, tab.y, tab.width, tab.height);
    drawGrid(app);
    drawSortMark(app);
    if (!app.pickerFilter.empty()) canvas.drawImage("ITEMFILTER", 526, 218, 50, 20);
    // thumbTop works in game pixels; doubling gives the window rows, and the thumb is six window
    // pixels high.
    const int t = thumbTop(app.listFirst, maxFirstOf(app.listLast));
    canvas.fillRect(566, 2 * t, 572, 2 * t + 6, kThumbColour);
    markChanged(app);
}

// Without a rebuild the current list and scroll position are kept and only redrawn.
void openItemPicker(App& app, bool rebuildList) {
    if (rebuildList) buildItemList(app);
    drawItemPicker(app);
}

} // namespace tevrin
