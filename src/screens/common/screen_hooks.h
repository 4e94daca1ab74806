#pragma once
// The operations the editor screens offer each other. The board's hotspot
// chain calls into the item and map screens; those redraw parts of the board.

#include "save/save_record.h"

namespace tevrin {

struct App;

// Fills App::screenPasses with the pass function of every screen
// (src/screens/register_screens.cpp: each screen adds its own line).
void registerScreenPasses(App& app);

// Party board and character panels.
void enterBoard(App& app);  // after a save was opened: undo starts here, full redraw, the hand on the pointer
void redrawBoard(App& app); // full redraw; closes any open panel
void closePanel(App& app);
void drawBackpackStrip(App& app);
void drawItemIcon(App& app, OdlRef ref, int x, int y);
void selectPartySlot(App& app, int slot);
void drawPartySlot(App& app, int slot);
void openInventoryPanel(App& app, int slot);

// Items: carrying, equipment targets, spare slots, the well, the item picker.
enum class CarryResult { Changed, Unchanged, OdlFull };
CarryResult carryAndDrop(App& app, OdlRef& slot);            // a click on a backpack or equipment slot
void setPointerToHand(App& app);                             // the pointer shows the item in hand
void drawItemPicture(App& app, ItemCode code, int x, int y); // 40 x 40 icon of a catalogue code
bool runSpareSlotAndWellHotspots(App& app);                  // true when one of them matched this pass
bool runEquipmentHotspots(App& app);                         // while the inventory panel is open
bool runItemPickerHotspots(App& app);                        // while the picker is open
void drawSpareSlots(App& app);
void buildItemList(App& app);
void openItemPicker(App& app, bool rebuildList);

// Map screen and the board's map list.
void enterMapScreen(App& app);         // clears the held left button: the opening click does not move the party
bool runMapOverviewHotspots(App& app); // while the map list is open on the board

} // namespace tevrin
