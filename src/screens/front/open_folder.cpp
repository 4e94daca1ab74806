/*
 * Points the front screens at another game folder and opens saves by file name. switchGameFolder
 * resets the options and edition, probes the folder's executable and rebuilds the save list.
 * openDropped screens a dropped path with droppedRefusal, switches to the folder or to the file's
 * parent, then opens the file's entry, the chooser or the welcome screen.
 */
#include "screens/front/open_folder.h"

#include "gamedata/cp1252.h"
#include "save/exe_patcher.h"
#include "save/file_io.h"
#include "save/save_set.h"
#include "screens/common/navigation.h"
#include "screens/front/failure_report.h"
#include "ui/app.h"

#include <algorithm>
#include <string>
#include <system_error>

namespace tevrin {

void switchGameFolder(App& app, const std::filesystem::path& folder) {
    app.gameFolder = folder;
    // Options and edition are reset before the probe, so a folder without an executable keeps
    // nothing from the previous one.
    app.options = {};
    app.editionInUse = SaveEdition::Disk;
    probeGameExecutable(folder, app.options, app.editionInUse);
    app.scummvmFolders.clear(); // a folder chosen by the user: its saves alone
    app.saveList = buildSaveList(folder);
    app.foldersWithoutSaves.clear();
    // A folder with neither saves nor MAIN.EXE is remembered, so the welcome screen shows its
    // no-saves note and a new game goes there.
    if (app.saveList.empty() && !app.options.mainExeFound) app.foldersWithoutSaves.push_back(folder);
}

bool openSaveNamed(App& app, std::string_view fileName) {
    // The exact name, else (a name typed by hand) one that differs only in letter case.
    auto entry = std::find_if(app.saveList.begin(), app.saveList.end(),
                              [&](const SaveListEntry& e) { return e.fileName == fileName; });
    if (entry == app.saveList.end())
        entry = std::find_if(app.saveList.begin(), app.saveList.end(),
                             [&](const SaveListEntry& e) { return equalIgnoringCase(e.fileName, fileName); });
    if (entry == app.saveList.end()) return false;
    openSaveEntry(app, static_cast<int>(entry - app.saveList.begin()));
    return true;
}

std::string droppedRefusal(const std::filesystem::path& dropped) {
    std::error_code error;
    // Any folder is accepted; the error code keeps a failed check from throwing, and such a
    // failure counts as not a folder.
    if (std::filesystem::is_directory(dropped, error)) return {};
    const std::string name = utf8Of(dropped.filename());
    // A file whose name maps to a save slot is accepted without being opened here.
    if (slotOfFileName(name) >= 0) return {};
    return name + " is not a save nor a game folder";
}

void openDropped(App& app, const std::filesystem::path& dropped) {
    if (const std::string refusal = droppedRefusal(dropped); !refusal.empty()) {
        const bool fromChooser = app.screen == Screen::Chooser;
        reportFailure(app, "Nothing was opened:", utf8ToCp1252(refusal),
                      fromChooser ? "Click to go back to the list." : "Click to go back to the menu.");
        if (!app.platform.windowOpen()) return;
        if (fromChooser)
            enterChooser(app);
        else
            returnToWelcomeScreen(app);
        return;
    }
    std::error_code error;
    const bool isFolder = std::filesystem::is_directory(dropped, error);
    switchGameFolder(app, isFolder ? dropped : dropped.parent_path());
    if (!isFolder && openSaveNamed(app, utf8Of(dropped.filename()))) return;
    if (app.saveList.empty()) {
        returnToWelcomeScreen(app);
    } else {
        enterChooser(app);
    }
}

} // namespace tevrin
