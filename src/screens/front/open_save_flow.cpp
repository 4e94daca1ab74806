/*
 * Opens an entry of the save list and routes to the next screen. Success leads to the board, an
 * unknown edition to the error panel, and any other failure to a report followed by the chooser or
 * the welcome screen. useCheatsOf keeps the cheat options in step with whether the opened save
 * came from ScummVM.
 */
#include "screens/front/open_save_flow.h"

#include "save/exe_patcher.h"
#include "save/save_set.h"
#include "screens/common/navigation.h"
#include "screens/front/failure_report.h"
#include "ui/app.h"
#include "ui/event_loop.h"
#include "ui/image_store.h"

#include <string>

namespace tevrin {

namespace {

void reportUnreadable(App& app, const std::string& fileName, const FileError& error) {
    reportFailure(app, "Could not open " + fileName + ":", reasonAbout(error, fileName),
                  "Click to go back to the list.");
    if (!app.platform.windowOpen()) return;
    // After the failure no entry is current, and the list is read again from the game and ScummVM
    // folders. When it comes back empty, the welcome screen takes the chooser's place.
    app.currentEntry = -1;
    app.saveList = buildSaveList(app.gameFolder, app.scummvmFolders);
    if (app.saveList.empty()) {
        returnToWelcomeScreen(app);
    } else {
        enterChooser(app);
    }
}

// A ScummVM save has no cheats (ScummVM does not run MAIN.EXE); a DOS save
// after one gets the game folder's back.
void useCheatsOf(App& app) {
    const bool scummvm = app.edit.session.scummvm.has_value();
    const bool hadScummvm = app.options.problem && app.options.problem->kind == FileErrorKind::NoExecutableInScummvm;
    if (scummvm) {
        app.options = scummvmExeOptions();
    } else if (hadScummvm) {
        app.options = {};
        // The probe writes its edition into a copy, so reloading the cheats leaves the edition in
        // use unchanged.
        SaveEdition probed = app.editionInUse;
        probeGameExecutable(app.gameFolder, app.options, probed);
    }
}

} // namespace

void openSaveEntry(App& app, int index) {
    setPointer(app, kBusyIcon);
    app.canvas.clear();
    markChanged(app);

    app.currentEntry = index;
    const std::string fileName = app.saveList[static_cast<std::size_t>(index)].fileName;
    const FileResult opened = openSave(app.gameFolder, fileName, app.edit.session, app.editionInUse);
    pause(app, kOpenPauseMs);
    if (!app.platform.windowOpen()) return;

    if (opened.ok()) {
        useCheatsOf(app);
        enterBoard(app); // screen 3 with the arrow pointer
    } else if (opened.error().kind == FileErrorKind::UnknownFormat) {
        showErrorPanel(app);
    } else {
        setPointer(app, 0);
        reportUnreadable(app, fileName, opened.error());
    }
}

} // namespace tevrin
