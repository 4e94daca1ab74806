/*
 * Writes the open save's text dump and hands it to the desktop viewer, turning each failure into a
 * line for the screen.
 */
#include "screens/common/dump_chord.h"

#include "save/file_io.h"
#include "save/text_dump.h"
#include "ui/app.h"

namespace tevrin {

std::string writeDumpAndOpen(App& app) {
    if (app.edit.session.fileName.empty()) return {}; // no save open: nothing to show
    const std::filesystem::path path = textDumpPath(app.gameFolder, app.edit.session);
    // The name is taken from the path before writing, so both failure messages can name the file.
    const std::string name = utf8Of(path.filename());
    const WriteResult written = writeTextDump(app.gameFolder, app.edit.session, app.catalogue, app.options);
    if (!written.ok()) return "Could not write " + name + ": " + reasonAbout(written.error(), name);
    const std::string notOpened = app.platform.openWithDesktop(utf8Of(path));
    return notOpened.empty() ? std::string() : "Wrote " + name + "; could not open it: " + notOpened;
}

} // namespace tevrin
