// Temporary: stand-ins for screen operations that are still being built, so
// that every part links meanwhile. Whoever implements one deletes its stub.
#include "screens/screen_hooks.h"

namespace tevrin {

void enterBoard(App&) {}
void redrawBoard(App&) {}
void closePanel(App&) {}
void drawBackpackStrip(App&) {}
void drawItemIcon(App&, OdlRef, int, int) {}
void selectPartySlot(App&, int) {}
void drawPartySlot(App&, int) {}
void openInventoryPanel(App&, int) {}

} // namespace tevrin
