#include "screens/front/save_chooser.h"

#include "save/file_io.h"
#include "save/save_set.h"
#include "screens/common/navigation.h"
#include "screens/front/chooser_preview.h"
#include "screens/front/chooser_scroll.h"
#include "screens/front/chooser_state.h"
#include "screens/front/open_folder.h"
#include "ui/app.h"
#include "ui/hotspot.h"
#include "ui/input_pump.h"
#include "ui/prompts.h"

#include <array>
#include <string>
#include <string_view>

namespace tevrin {

namespace {

constexpr int kCancelItem = 5;

struct ItemBox {
    int textTop;
    int boxX, boxY, boxW, boxH;
};

// Rows 1..4 and "Cancel" (index 5); index 0 is unused.
constexpr std::array<ItemBox, 6> kItems = {{
    {0, 0, 0, 0, 0},
    {142, 64, 138, 514, 30},
    {176, 64, 172, 514, 30},
    {210, 64, 206, 514, 30},
    {244, 64, 240, 514, 30},
    {300, 384, 296, 192, 30},
}};

constexpr Rect kUpArrowPicture{304, 100, 352, 130};
constexpr Rect kDownArrowPicture{304, 296, 352, 326};

int entryIndexOfRow(const App& app, int row) {
    return app.chooser->offset + row - 1;
}

bool rowHasEntry(const App& app, int row) {
    const int index = entryIndexOfRow(app, row);
    return index >= 0 && index < static_cast<int>(app.saveList.size());
}

// What a row shows: the description part of its entry (everything after the
// first "|"), or for a file that cannot be read its name and "cannot be read".
std::string rowText(const App& app, int row) {
    const SaveListEntry& entry = app.saveList[static_cast<std::size_t>(entryIndexOfRow(app, row))];
    if (!entry.readable) return entry.fileName + " cannot be read";
    const std::size_t bar = entry.text.find('|');
    return bar == std::string::npos ? std::string() : entry.text.substr(bar + 1);
}

// One item's box and text; the box is drawn again under the text so that a
// change of colour paints on a clean face.
void drawItem(App& app, int item, bool highlighted) {
    const ItemBox& box = kItems[static_cast<std::size_t>(item)];
    drawBevelPanel(app.canvas, box.boxX, box.boxY, box.boxW, box.boxH, PanelPalette::Red);
    const TextColour colour = highlighted ? TextColour::White : TextColour::Gold;
    if (item == kCancelItem) {
        drawCentredShadowText(app.canvas, Font::Normal, "Cancel", 480, box.textTop, colour);
    } else if (rowHasEntry(app, item)) {
        drawCentredShadowText(app.canvas, Font::Normal, rowText(app, item), 320, box.textTop, colour);
    }
}

// The preview of the item's entry; none for Cancel or an empty row.
void drawPreview(App& app, int item) {
    const bool entry = item != kCancelItem && item != 0 && rowHasEntry(app, item);
    drawChooserPreview(app, entry ? &app.saveList[static_cast<std::size_t>(entryIndexOfRow(app, item))] : nullptr);
}

void drawRows(App& app) {
    for (int row = 1; row <= kChooserRows; ++row) drawItem(app, row, false);
}

void clearHighlight(App& app) {
    if (app.chooser->highlighted == 0) return;
    drawItem(app, app.chooser->highlighted, false);
    app.chooser->highlighted = 0;
    drawPreview(app, 0);
    markChanged(app);
}

void highlight(App& app, int item) {
    if (app.chooser->highlighted == item) return;
    if (app.chooser->highlighted != 0) drawItem(app, app.chooser->highlighted, false);
    drawItem(app, item, true);
    app.chooser->highlighted = item;
    drawPreview(app, item);
    markChanged(app);
}

// Both arrows as the offset has them: the panel face, and the picture when shown.
void drawArrows(App& app) {
    const int listSize = static_cast<int>(app.saveList.size());
    const bool shown[] = {upArrowShown(app.chooser->offset), downArrowShown(app.chooser->offset, listSize)};
    const Rect places[] = {kUpArrowPicture, kDownArrowPicture};
    const std::string_view pictures[] = {"SAVU", "SAVD"};
    for (int i = 0; i < 2; ++i) {
        const Rect& place = places[i];
        app.canvas.fillRect(place.x1, place.y1, place.x2, place.y2, kChooserFace);
        if (shown[i]) app.canvas.drawImage(pictures[i], place.x1, place.y1, place.x2 - place.x1, place.y2 - place.y1);
    }
}

void scrolled(App& app, bool moved) {
    if (!moved) return;
    drawArrows(app);
    app.chooser->highlighted = 0;
    drawRows(app);
    drawPreview(app, 0);
    markChanged(app);
}

void hoverItem(App& app, int item) {
    highlight(app, item);
}
void hoverArrow(App& app, int) {
    clearHighlight(app);
}
bool rowCondition(const App& app, int row) {
    return rowHasEntry(app, row);
}

void clickCancel(App& app, int) {
    requestClose(app); // asks first when items in hand would be lost
}
void clickRow(App& app, int row) {
    openSaveEntry(app, entryIndexOfRow(app, row));
}
void scroll(App& app, ChooserMove move) {
    scrolled(app, scrollChooser(app.chooser->offset, static_cast<int>(app.saveList.size()), move));
}

// An arrow under the held left button: a row at the press, then, while the
// button stays down, another row each time the repeat time is up.
void holdArrow(App& app, int move) {
    if (!app.input.leftHeld) return;
    const std::uint64_t now = app.platform.nowMs();
    if (app.input.click != Click::None) {
        app.chooser->arrowRepeatAtMs = now + kHeldArrowDelayMs;
    } else if (now >= app.chooser->arrowRepeatAtMs) {
        app.chooser->arrowRepeatAtMs = now + kHeldArrowRepeatMs;
    } else {
        return;
    }
    scroll(app, static_cast<ChooserMove>(move));
}

struct KeyMove {
    Key key;
    ChooserMove move;
};
constexpr std::array<KeyMove, 6> kKeyMoves = {{
    {Key::Up, ChooserMove::RowUp},
    {Key::Down, ChooserMove::RowDown},
    {Key::PageUp, ChooserMove::PageUp},
    {Key::PageDown, ChooserMove::PageDown},
    {Key::Home, ChooserMove::First},
    {Key::End, ChooserMove::Last},
}};

// The wheel and the keys; each is taken once. True when one was.
bool runScrollInput(App& app) {
    InputState& in = app.input;
    if (in.wheel != 0) {
        scroll(app, in.wheel > 0 ? ChooserMove::WheelUp : ChooserMove::WheelDown);
        in.wheel = 0;
        return true;
    }
    for (const KeyMove& keyMove : kKeyMoves) {
        if (in.keyHeld != keyMove.key) continue;
        scroll(app, keyMove.move);
        in.keyHeld = Key::None;
        return true;
    }
    return false;
}

constexpr std::array<Hotspot, 7> kChooserHotspots = {{
    {"CANCEL", {382, 304, 572, 333}, kCancelItem, nullptr, clickCancel, nullptr, hoverItem},
    {"ROW 1", {63, 147, 573, 169}, 1, rowCondition, clickRow, nullptr, hoverItem},
    {"ROW 2", {62, 181, 574, 207}, 2, rowCondition, clickRow, nullptr, hoverItem},
    {"ROW 3", {63, 215, 572, 240}, 3, rowCondition, clickRow, nullptr, hoverItem},
    {"ROW 4", {62, 249, 574, 275}, 4, rowCondition, clickRow, nullptr, hoverItem},
    {"UP ARROW", {302, 107, 347, 134}, static_cast<int>(ChooserMove::RowUp), nullptr, nullptr, holdArrow, hoverArrow},
    {"DOWN ARROW",
     {302, 304, 347, 331},
     static_cast<int>(ChooserMove::RowDown),
     nullptr,
     nullptr,
     holdArrow,
     hoverArrow},
}};

} // namespace

void enterChooser(App& app) {
    app.screen = Screen::Chooser;
    drawWelcomePicture(app.canvas);
    drawBevelPanel(app.canvas, 47, 60, 546, 280, PanelPalette::Red);
    drawCentredShadowText(app.canvas, Font::Normal, "Choose the save file to modify", 320, 68, TextColour::White);
    app.chooser->offset = 0;
    app.chooser->highlighted = 0;
    drawArrows(app);
    drawRows(app);
    drawItem(app, kCancelItem, false);
    markChanged(app);
}

void runChooserPass(App& app) {
    if (!app.input.dropped.empty()) {
        openDropped(app, pathFromUtf8(app.input.dropped));
        return;
    }
    if (runScrollInput(app)) return;
    if (runHotspotChain(app, kChooserHotspots) == nullptr) clearHighlight(app);
}

} // namespace tevrin
