#include "ui/dump_chord.h"

#include "save/text_dump.h"
#include "ui/app.h"

#include <system_error>

namespace tevrin {

void writeDumpAndOpen(App& app) {
    const std::filesystem::path path = writeTextDump(app.gameFolder, app.session, app.catalogue, app.options);
    std::error_code error;
    // A failed write reports nothing; the viewer is not started on a file that is not there.
    if (!path.empty() && std::filesystem::is_regular_file(path, error)) app.platform.openWithDesktop(path.string());
}

} // namespace tevrin
