
/*
 * Draws the party board: the background, the logo that fills an empty panel area, the edition
 * label, the other-save button, the three party slots with their selection frame, and the special
 * items, purse and backpack. redrawBoard repaints all of it, while closePanel resets the panel
 * state and paints the logo back over the panel area. enterBoard sets the screen, restarts undo
 * history from the current state, and then redraws. The selected slot lives in the save record as
 * chrSelected, so the frame follows the save.
 */
#include "gamedata/program_info.h"
#include "save/odl.h"
#include "screens/board/backpack_strip.h"
#include "screens/board/board_places.h"
#include "screens/board/compass_atlas_lantern.h"
#include "screens/board/purse_panel.h"
#include "screens/board/scroll_panel.h"
#include "screens/common/board_state.h"
#include "screens/common/navigation.h"
#include "screens/common/panel_area.h"
#include "ui/app.h"
#include "ui/colour.h"
#include "ui/edit_history.h"
#include "ui/edit_steps.h"
#include "ui/prompts.h"

#include <string>

namespace tevrin {

namespace {

// The selection frame reaches one pixel past the slot's picture on the right and below.
void outlineSlot(App& app, int slot, Rgb colour) {
    const Rect place = partySlotRect(slot);
    app.canvas.drawRectOutline(place.x1, place.y1, place.x2 + 1, place.y2 + 1, colour);
}

void drawOtherSaveButton(App& app) {
    const Rect& button = kOtherSaveButton.rect;
    drawBevelPanel(app.canvas, button, PanelPalette::Red);
    // Centres the label two pixels left of the button's middle; the black copy, one pixel right
    // and down, is its shadow.
    const int x = (button.x1 + button.x2) / 2 - 2 - app.canvas.textWidth(Font::Small, "OTHER SAVE") / 2;
    app.canvas.drawText(Font::Small, "OTHER SAVE", x + 1, button.y1 + 4, kBlack);
    app.canvas.drawText(Font::Small, "OTHER SAVE", x, button.y1 + 3, kGold);
}

void drawEditionLabel(App& app) {
    // The label depends only on whether the CD edition is in use; the black copy two pixels left
    // is its shadow.
    const char* label = app.editionInUse == SaveEdition::CD ? "V CD1.02 D" : "DISK V.";
    app.canvas.drawText(Font::Small, label, 6, 192, kBlack);
    app.canvas.drawText(Font::Small, label, 8, 192, kEditionGrey);
}

// The logo over the panel area, with the program's version under its title.
void drawLogo(App& app) {
    constexpr int kVersionCentreX = 400;
    constexpr int kVersionTop = 204;
    constexpr Rgb kVersionColour{210, 180, 150};
    constexpr Rgb kVersionShadow{10, 6, 4};
    Canvas& canvas = app.canvas;
    drawPanelPicture(canvas, "TEVRIN");
    // Centres the version on x 400, with a dark copy one pixel right and down as shadow.
    const int x = kVersionCentreX - canvas.textWidth(Font::Small, kProgramVersion) / 2;
    canvas.drawText(Font::Small, kProgramVersion, x + 1, kVersionTop + 1, kVersionShadow);
    canvas.drawText(Font::Small, kProgramVersion, x, kVersionTop, kVersionColour);
}

} // namespace

// Status 0 means an empty slot and nothing is drawn, so a cleared slot keeps what is on screen;
// removeCharacter draws NOCHRn itself. Otherwise the frame, then portrait CHRn, then the overlays
// for bits 128 and 64 are drawn on top in that order.
void drawPartySlot(App& app, int slot) {
    const Sav& sav = app.edit.session.sav;
    const std::uint16_t status = sav.chrStatus[slot];
    if (status == 0) return;
    const Rect portrait = partyPortraitRect(slot);
    app.canvas.drawImage("CHR_BOARD", partySlotRect(slot));
    app.canvas.drawImage("CHR" + std::to_string(sav.chrCharacter[slot]), portrait);
    if (status & 128) app.canvas.drawImage("POIS", portrait);
    if (status & 64) app.canvas.drawImage("STON", portrait);
}

// Blacks out the old frame only when the selection moves to another slot, then frames the new
// slot; the slot is stored as a byte.
void selectPartySlot(App& app, int slot) {
    Sav& sav = app.edit.session.sav;
    if (sav.chrSelected != slot) outlineSlot(app, sav.chrSelected, kBlack);
    sav.chrSelected = static_cast<std::uint8_t>(slot);
    outlineSlot(app, slot, kSelectionFrame);
}

// Anything the ref resolves to that is not an item is drawn as icon 0.
void drawItemIcon(App& app, OdlRef ref, int x, int y) {
    const ResolvedRef item = resolveRef(app.edit.session.sav, ref);
    const int icon = item.kind == RefKind::Item ? app.catalogue[item.code].icon : 0;
    app.canvas.drawIcon(icon, x, y);
}

// Returns at once when no panel is open, so a second call draws nothing. A pending spell line is
// dropped and the scroll redrawn so its dashed placeholder disappears; the logo then covers the
// panel area.
void closePanel(App& app) {
    if (app.board->panel == PanelState::None) return;
    app.board->panel = PanelState::None;
    if (app.board->pendingScrollSlot != -1) {
        app.board->pendingScrollSlot = -1;
        drawScrollPanel(app);
    }
    drawLogo(app);
}

// closePanel runs before the clear so the panel state is reset; the logo is drawn again below
// because the clear wipes it.
void redrawBoard(App& app) {
    closePanel(app);
    app.canvas.clear();
    app.canvas.drawImage("BOARD", 0, 0, 640, 400);
    drawLogo(app);
    drawEditionLabel(app);
    drawOtherSaveButton(app);
    for (int slot = 0; slot < kPartySlots; ++slot) drawPartySlot(app, slot);
    outlineSlot(app, app.edit.session.sav.chrSelected, kSelectionFrame);
    drawSpecialItems(app);
    drawPurseFigure(app);
    drawBackpackStrip(app);
    drawSpareSlots(app);
    markChanged(app);
}

void enterBoard(App& app) {
    app.screen = Screen::Board;
    restartHistory(app.history, snapshotOf(app)); // undo reaches back to here
    redrawBoard(app);
    setPointerToHand(app); // an item carried from another save stays in hand
}

} // namespace tevrin
