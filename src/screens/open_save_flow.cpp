/*
 * Opens a save-list entry. It shows the busy pointer over a cleared canvas and reads the file into
 * the edit session. It then pauses kOpenPauseMs and enters the board, or shows the error panel if
 * the read failed. It stops if the window is closed during the pause.
 */
#include "screens/open_save_flow.h"

#include "save/save_set.h"
#include "screens/error_panel.h"
#include "screens/screen_hooks.h"
#include "ui/app.h"
#include "ui/event_loop.h"
#include "ui/image_store.h"

namespace tevrin {

void openSaveEntry(App& app, int index) {
    setPointer(app, kBusyIcon);
    app.canvas.clear();
    markChanged(app);

    app.currentEntry = index;
    const FileResult opened = openSave(app.gameFolder, app.saveList[static_cast<std::size_t>(index)].fileName,
                                       app.edit.session, app.editionInUse);
    pause(app, kOpenPauseMs);
    if (!app.platform.windowOpen()) return;

    if (opened.ok) {
        enterBoard(app); // screen 3 with the arrow pointer
    } else {
        showErrorPanel(app);
    }
}

} // namespace tevrin
