// New games from a template, and the repair of an unknown edition marker.
#include "save/save_layout.h"
#include "save/save_set.h"

#include <algorithm>
#include <cstdio>

namespace tevrin {
namespace {

// The description field is 40 bytes: 39 characters and the NUL. A longer name
// would run over the edition marker at 60 and make the save unreadable.
constexpr std::size_t kLongestName = 39;

void putText(SaveBuffer& file, std::size_t offset, std::string_view text) {
    if (file.size() < offset + text.size()) file.resize(offset + text.size(), 0);
    std::copy(text.begin(), text.end(), file.begin() + static_cast<std::ptrdiff_t>(offset));
}

} // namespace

WriteResult writeNewGameTemplate(const std::filesystem::path& folder, int slot, std::span<const std::uint8_t> bytes) {
    return writeFileAtomically(folder / slotFileName(slot, ".TMP"), bytes);
}

FileResult finishNewGame(const std::filesystem::path& folder, int slot, std::string_view name) {
    const std::filesystem::path temp = folder / slotFileName(slot, ".TMP");
    const std::filesystem::path target = folder / slotFileName(slot, ".DAT");
    auto file = readWholeFile(temp);
    if (!file.ok()) return failure(file.error());

    // The name and its NUL over the template's description; the bytes after
    // the NUL stay as the template has them.
    const std::string_view kept = name.substr(0, kLongestName);
    putText(*file, 0, kept);
    putText(*file, kept.size(), std::string_view("\0", 1));
    if (const WriteResult written = writeFileAtomically(temp, *file); !written.ok()) return failure(written.error());

    FileResult renamed = renameNoReplace(temp, target);
    if (!renamed.ok()) cancelNewGame(folder, slot);
    return renamed;
}

void cancelNewGame(const std::filesystem::path& folder, int slot) {
    std::error_code error;
    std::filesystem::remove(folder / slotFileName(slot, ".TMP"), error);
}

WriteResult repairEdition(const std::filesystem::path& folder, std::string_view fileName, SaveEdition edition) {
    const std::filesystem::path path = folder / fileName;
    if (!isSaveFileName(fileName)) return failure({FileErrorKind::NotFound, path, {}});
    if (const FileResult writable = checkReplaceable(path); !writable.ok()) return failure(writable.error());
    auto file = readWholeFile(path);
    if (!file.ok()) return failure(file.error());
    if (!fitsASave(file->size())) return failure({FileErrorKind::NotASave, realFileOf(path), {}});

    // The repair changes the user's file: its one-time backup comes first.
    if (WriteResult backup = keepOneTimeBackup(folder, fileName, *file); !backup.ok()) return backup;
    if (edition == SaveEdition::Disk) {
        putText(*file, kEditionMarkerOffset, kDiskMarker);
    } else {
        putText(*file, kEditionMarkerOffset, kCdMarker);
        putText(*file, kCdVersionOffset, kCdVersion);
    }
    return writeFileAtomically(path, *file);
}

} // namespace tevrin
