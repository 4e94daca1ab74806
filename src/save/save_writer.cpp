#include "save/save_writer.h"

#include "save/save_layout.h"
#include "save/save_set.h"

namespace tevrin {

SaveResult saveCurrentGame(const std::filesystem::path& folder, const SaveSession& session, ExeOptions& options) {
    // The file as listed, as it is on disk now: bytes the editor does not hold
    // are kept from this moment, not from the time of loading.
    const std::filesystem::path path = folder / session.fileName;
    if (!isSaveFileName(session.fileName)) return {FileResult::failure({FileErrorKind::NotFound, path, {}}), {}};
    if (FileResult writable = checkReplaceable(path); !writable.ok) return {writable, {}};
    FileError readError;
    auto file = readWholeFile(path, &readError);
    if (!file) return {FileResult::failure(readError), {}};

    // Never overwrite a save whose one-time backup could not be made.
    if (FileResult backup = keepOneTimeBackup(folder, session.fileName, *file); !backup.ok) return {backup, {}};

    encodeSave(*file, session.sav, session.edition);
    if (FileResult written = writeFileAtomically(path, *file); !written.ok) return {written, {}};
    return {{}, applyExecutablePatches(folder, options)};
}

std::string saveReport(const SaveResult& result, const SaveSession& session) {
    const std::string& name = session.fileName;
    if (!result.save.ok) return "Could not save " + name + ": " + reasonAbout(result.save.error, name);
    if (!result.cheats.applied)
        return "Saved " + name + "; the cheats were not changed: " + reasonAbout(*result.cheats.note, "");
    if (result.cheats.note) return "Saved " + name + "; " + reasonAbout(*result.cheats.note, "");
    return {};
}

} // namespace tevrin
