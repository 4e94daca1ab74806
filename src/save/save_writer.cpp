#include "save/save_writer.h"

#include "save/file_io.h"
#include "save/save_layout.h"
#include "save/save_set.h"

namespace tevrin {
namespace {

// Whether an object-list entry changed both in this edit and in the file since
// it was read: writing it would destroy the game's item, or leave two slots
// pointing at one entry.
bool entryChangedOnBothSides(const Sav& written, const Sav& edited, const Sav& onDisk) {
    for (std::size_t i = 0; i < written.ODL.size(); ++i)
        if (edited.ODL[i] != written.ODL[i] && onDisk.ODL[i] != written.ODL[i]) return true;
    return false;
}

// The file as it is on disk now: bytes the editor does not hold are kept from
// this moment, not from the time of loading.
WriteResult writeFields(const std::filesystem::path& folder, std::string_view fileName,
                        const std::optional<Sav>& written, const Sav& edited, const FieldLayout& layout,
                        std::optional<std::size_t> readLength) {
    const std::filesystem::path path = folder / fileName;
    if (const FileResult writable = checkReplaceable(path); !writable.ok()) return failure(writable.error());
    auto file = readWholeFile(path);
    if (!file.ok()) return failure(file.error());
    auto overwritable = overwritableSave(*file, path, written, edited, layout, readLength);
    if (const auto* refused = std::get_if<FileError>(&overwritable)) return failure(*refused);
    UnpackedSave& save = std::get<UnpackedSave>(overwritable);

    // Never overwrite a save whose one-time backup could not be made.
    if (WriteResult backup = keepOneTimeBackup(folder, fileName, *file); !backup.ok()) return backup;

    if (written)
        encodeChanges(save.bytes, *written, edited, save.layout);
    else
        encodeSave(save.bytes, edited, save.layout);
    const std::optional<SaveBuffer> packed = packSave(save);
    if (!packed) return failure({FileErrorKind::SystemError, path, "the save could not be compressed"});
    return writeFileAtomically(path, *packed, {}, LinkWrite::Through, &*file);
}

} // namespace

std::variant<UnpackedSave, FileError> overwritableSave(std::span<const std::uint8_t> file,
                                                       const std::filesystem::path& path,
                                                       const std::optional<Sav>& written, const Sav& edited,
                                                       const FieldLayout& layout,
                                                       std::optional<std::size_t> readLength) {
    const bool dos = std::holds_alternative<SaveEdition>(layout);
    auto unpacked = unpackSave(file, path);
    auto* now = std::get_if<UnpackedSave>(&unpacked);
    if (!now && !dos) return unpacked; // a ScummVM save that no longer unpacks says why
    // A field past the end of a short file (or of one cut short meanwhile) is not in it. A DOS save
    // without markers is judged by its bytes as they are.
    const SaveBuffer bytes = now ? now->bytes : SaveBuffer(file.begin(), file.end());
    if (changedFieldPastEnd(bytes.size(), written ? *written : decodeSave(bytes, layout), edited, layout))
        return FileError{FileErrorKind::TooShort, path, {}};
    // Another edition, game data or length holds other fields at these offsets.
    if (!now || now->layout != layout || (dos && readLength && file.size() != *readLength))
        return FileError{FileErrorKind::NoLongerThisSave, path, {}};
    if (written && entryChangedOnBothSides(*written, edited, decodeSave(now->bytes, layout)))
        return FileError{FileErrorKind::EntryTaken, path, {}};
    return unpacked;
}

FieldLayout layoutOf(const SaveSession& session) {
    if (session.scummvm) return session.scummvm->layout;
    return session.edition;
}

std::optional<std::size_t> readLengthOf(const SaveSession& session) {
    if (!session.onDisk) return std::nullopt;
    return session.onDisk->bytes.size();
}

WriteResult writeSaveChanges(const std::filesystem::path& path, const std::optional<Sav>& written, const Sav& edited,
                             const FieldLayout& layout, std::optional<std::size_t> readLength) {
    if (written == edited) return Written{};
    return writeFields(path.has_parent_path() ? path.parent_path() : std::filesystem::path("."),
                       utf8Of(path.filename()), written, edited, layout, readLength);
}

SaveResult saveCurrentGame(const std::filesystem::path& folder, const SaveSession& session, ExeOptions& options) {
    const std::filesystem::path path = folder / session.fileName;
    if (slotOfFileName(session.fileName) < 0) return {failure({FileErrorKind::NotFound, path, {}}), Patched{}, false};
    const bool writes = session.written != session.sav;
    WriteResult written = Written{};
    if (writes) {
        written = writeFields(folder, session.fileName, session.written, session.sav, layoutOf(session),
                              readLengthOf(session));
        if (!written.ok()) return {written, Patched{}, true};
    }
    if (session.scummvm) return {written, Patched{}, writes};
    return {written, applyExecutablePatches(folder, options), writes};
}

std::string saveReport(const SaveResult& result, const SaveSession& session) {
    const std::string name = shownFileName(session.fileName);
    if (!result.save.ok()) return "Could not save " + name + ": " + reasonAbout(result.save.error(), name);
    std::string saved = "Saved " + name;
    const std::optional<FileError>& notFlushed = result.save->notFlushed;
    if (notFlushed) saved += ", but it may not be on disk for good: " + reasonAbout(*notFlushed, name);
    if (!result.cheats.ok()) {
        const std::string reason = reasonAbout(result.cheats.error(), "");
        // Only the cheats were to change: nothing was saved.
        if (!result.saveWritten) return "The cheats were not changed: " + reason;
        return saved + "; the cheats were not changed: " + reason;
    }
    if (result.cheats->note) return saved + "; " + reasonAbout(*result.cheats->note, "");
    return notFlushed ? saved : "";
}

} // namespace tevrin
