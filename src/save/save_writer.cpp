#include "save/save_writer.h"

#include "save/file_io.h"
#include "save/save_layout.h"
#include "save/save_set.h"
#include "save/unpacked_save.h"

namespace tevrin {
namespace {

// The file as it is on disk now: bytes the editor does not hold are kept from
// this moment, not from the time of loading.
FileResult writeFields(const std::filesystem::path& folder, std::string_view fileName,
                       const std::optional<Sav>& written, const Sav& edited, const FieldLayout& layout) {
    const std::filesystem::path path = folder / fileName;
    if (FileResult writable = checkReplaceable(path); !writable.ok) return writable;
    FileError readError;
    auto file = readWholeFile(path, &readError);
    if (!file) return FileResult::failure(readError);
    UnpackedSave save{*file, layout, Packing::Raw, std::nullopt};
    if (std::holds_alternative<ScummvmLayout>(layout)) {
        auto now = unpackSave(*file, path);
        if (const auto* refused = std::get_if<FileError>(&now)) return FileResult::failure(*refused);
        save = std::move(std::get<UnpackedSave>(now));
        if (!save.isScummvm()) return FileResult::failure({FileErrorKind::UnknownFormat, path, {}});
    }
    // A field past the end of a short file (or of one cut short meanwhile) is not in it: refuse the edit.
    if (changedFieldPastEnd(save.bytes.size(), written ? *written : decodeSave(save.bytes, save.layout), edited,
                            save.layout))
        return FileResult::failure({FileErrorKind::TooShort, path, {}});

    // Never overwrite a save whose one-time backup could not be made.
    if (FileResult backup = keepOneTimeBackup(folder, fileName, *file); !backup.ok) return backup;

    if (written)
        encodeChanges(save.bytes, *written, edited, save.layout);
    else
        encodeSave(save.bytes, edited, save.layout);
    const std::optional<SaveBuffer> packed = packSave(save);
    if (!packed) return FileResult::failure({FileErrorKind::SystemError, path, "the save could not be compressed"});
    return writeFileAtomically(path, *packed);
}

FieldLayout layoutOf(const SaveSession& session) {
    if (session.scummvm) return session.scummvm->layout;
    return session.edition;
}

} // namespace

FileResult writeSaveChanges(const std::filesystem::path& path, const std::optional<Sav>& written, const Sav& edited,
                            const FieldLayout& layout) {
    if (written == edited) return {};
    return writeFields(path.has_parent_path() ? path.parent_path() : std::filesystem::path("."),
                       utf8Of(path.filename()), written, edited, layout);
}

SaveResult saveCurrentGame(const std::filesystem::path& folder, const SaveSession& session, ExeOptions& options) {
    const std::filesystem::path path = folder / session.fileName;
    if (slotOfFileName(session.fileName) < 0) return {FileResult::failure({FileErrorKind::NotFound, path, {}}), {}};
    if (session.written != session.sav) {
        if (FileResult written = writeFields(folder, session.fileName, session.written, session.sav, layoutOf(session));
            !written.ok)
            return {written, {}};
    }
    if (session.scummvm) return {};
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
