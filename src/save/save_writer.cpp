#include "save/save_writer.h"

#include "save/file_io.h"
#include "save/save_layout.h"
#include "save/save_set.h"

namespace tevrin {
namespace {

// The file as it is on disk now: bytes the editor does not hold are kept from
// this moment, not from the time of loading.
FileResult writeFields(const std::filesystem::path& folder, std::string_view fileName,
                       const std::optional<Sav>& written, const Sav& edited, SaveEdition edition) {
    const std::filesystem::path path = folder / fileName;
    if (FileResult writable = checkReplaceable(path); !writable.ok) return writable;
    FileError readError;
    auto file = readWholeFile(path, &readError);
    if (!file) return FileResult::failure(readError);
    // A field past the end of a short file (or of one cut short meanwhile) is not in it: refuse the edit.
    if (changedFieldPastEnd(file->size(), written ? *written : decodeSave(*file, edition), edited, edition))
        return FileResult::failure({FileErrorKind::TooShort, path, {}});

    // Never overwrite a save whose one-time backup could not be made.
    if (FileResult backup = keepOneTimeBackup(folder, fileName, *file); !backup.ok) return backup;

    if (written)
        encodeChanges(*file, *written, edited, edition);
    else
        encodeSave(*file, edited, edition);
    return writeFileAtomically(path, *file);
}

} // namespace

FileResult writeSaveChanges(const std::filesystem::path& path, const std::optional<Sav>& written, const Sav& edited,
                            SaveEdition edition) {
    if (written == edited) return {};
    return writeFields(path.has_parent_path() ? path.parent_path() : std::filesystem::path("."),
                       utf8Of(path.filename()), written, edited, edition);
}

SaveResult saveCurrentGame(const std::filesystem::path& folder, const SaveSession& session, ExeOptions& options) {
    const std::filesystem::path path = folder / session.fileName;
    if (!isSaveFileName(session.fileName)) return {FileResult::failure({FileErrorKind::NotFound, path, {}}), {}};
    if (session.written != session.sav) {
        if (FileResult written = writeFields(folder, session.fileName, session.written, session.sav, session.edition);
            !written.ok)
            return {written, {}};
    }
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
