#include "save/save_writer.h"

#include "save/save_layout.h"
#include "save/save_set.h"

namespace tevrin {

FileResult saveCurrentGame(const std::filesystem::path& folder, const SaveSession& session, const ExeOptions& options) {
    // The file as it is on disk now: bytes the editor does not hold are kept
    // from this moment, not from the time of loading.
    const std::filesystem::path path = fileInFolder(folder, slotFileName(session.slot, ".DAT"));
    std::string reason;
    auto file = readWholeFile(path, &reason);
    if (!file) return {false, reason};

    const std::filesystem::path backup = fileInFolder(folder, slotFileName(session.slot, ".BAK"));
    std::error_code error;
    if (!std::filesystem::exists(backup, error)) {
        // Never overwrite a save whose one-time backup could not be made.
        if (FileResult copied = writeFileAtomically(backup, *file); !copied.ok)
            return {false, "the backup could not be written (" + copied.error + ")"};
    }

    encodeSave(*file, session.sav, session.edition);
    if (FileResult written = writeFileAtomically(path, *file); !written.ok) return written;

    if (FileResult patched = applyExecutablePatches(folder, options); !patched.ok)
        return {false, "the cheats were not applied: " + patched.error};
    return {};
}

} // namespace tevrin
