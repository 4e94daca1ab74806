#include "screens/common/dump_chord.h"

#include "save/file_io.h"
#include "save/text_dump.h"
#include "ui/app.h"
#include "ui/help_line.h"

namespace tevrin {

void writeDumpAndOpen(App& app) {
    if (app.edit.session.fileName.empty()) return; // no save open: nothing to show
    const FileResult written = writeTextDump(app.gameFolder, app.edit.session, app.catalogue, app.options);
    if (written.ok) {
        app.platform.openWithDesktop(utf8Of(textDumpPath(app.gameFolder, app.edit.session)));
        return;
    }
    // An older dump must not pass for this one: nothing is opened, the board says why.
    if (app.screen != Screen::Board) return;
    const std::string name = utf8Of(textDumpPath(app.gameFolder, app.edit.session).filename());
    app.help.hovered.clear();
    showHelpText(app, "Could not write " + name + ": " + reasonAbout(written.error, name));
}

} // namespace tevrin
