/*
 * Lists the game folder's DOS saves and any ScummVM saves, picks free slots for new games, keeps
 * one-time backups and opens a save into a SaveSession. Slot numbers come from file names
 * (save_names) and from the "nnn|" prefix of list entries (slotOfEntry). newGameSlot combines the
 * folder's files with the list so that a new game never reuses a taken slot. openSave fills the
 * session only once the whole file has been read and unpacked.
 */
#include "save/save_set.h"

#include "save/file_io.h"
#include "save/save_layout.h"
#include "save/scummvm_folders.h"
#include "save/unpacked_save.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <system_error>

namespace tevrin {
namespace {

constexpr std::size_t kDescriptionField = 40;
// One byte of the 40-byte field is left for the terminating NUL.
constexpr std::size_t kDescriptionShown = kDescriptionField - 1;

std::string_view trimBlanks(std::string_view text) {
    // Only spaces are trimmed: "  ab " gives "ab", and a description of nothing but spaces gives
    // an empty one.
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Slots whose .DAT or .TMP is in the folder in any letter case and as any
// kind of entry, or that the list holds.
std::optional<std::filesystem::file_time_type> modificationTime(const std::filesystem::path& path) {
    std::error_code error;
    // The error_code form is used, so a missing file or one that cannot be queried yields nothing
    // instead of throwing.
    const auto time = std::filesystem::last_write_time(path, error);
    if (error) return std::nullopt;
    return time;
}

std::vector<bool> takenSlots(const std::filesystem::path& folder, const SaveList& saveList) {
    // There is one flag per slot from 0 to kLastSlot, 1000 in all.
    std::vector<bool> taken(kLastSlot + 1, false);
    std::error_code error;
    // When the folder cannot be opened, the error_code overload gives an empty range, so only the
    // list marks slots.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = utf8Of(entry.path().filename());
        for (std::string_view extension : {".DAT", ".TMP"})
            if (const int slot = slotOfName(name, extension); slot >= 0) taken[static_cast<std::size_t>(slot)] = true;
    }
    for (const SaveListEntry& entry : saveList) {
        if (!isSaveFileName(entry.fileName)) continue; // ScummVM's slots are not the game's
        const int slot = slotOfEntry(entry.text);
        // Entry text such as "1234|x" can parse beyond the vector, so slots outside 0..999 are
        // dropped here.
        if (slot >= 0 && slot <= kLastSlot) taken[static_cast<std::size_t>(slot)] = true;
    }
    return taken;
}

} // namespace

std::string saveDescription(std::span<const std::uint8_t> file) {
    std::string text;
    // Reading stops at the first NUL, after 39 bytes, or at the end of a short file, whichever
    // comes first.
    for (std::size_t i = 0; i < std::min(file.size(), kDescriptionShown) && file[i] != 0; ++i)
        text.push_back(static_cast<char>(file[i]));
    return text;
}

SaveList buildSaveList(const std::filesystem::path& folder) {
    SaveList list;
    for (const std::string& name : regularFileNames(folder)) {
        if (!isSaveFileName(name)) continue;
        const auto bytes = readWholeFile(folder / name);
        // An unreadable file still gets an entry, with an empty description and readable set to
        // false, so the chooser can show it.
        const std::string description = bytes.ok() ? std::string(trimBlanks(saveDescription(*bytes))) : std::string();
        // The slot text is the name's own three digits, so "_save007.dat" is listed as "007|...".
        list.push_back({name.substr(kSavePrefix.size(), 3) + "|" + description, name, bytes.ok()});
    }
    std::sort(list.begin(), list.end(), [](const SaveListEntry& a, const SaveListEntry& b) {
        // Equal texts happen when names differ only in case, e.g. "_SAVE002.DAT" and
        // "_save002.dat". Ordering by file name then keeps the sort deterministic.
        return a.text != b.text ? a.text < b.text : a.fileName < b.fileName;
    });
    // ScummVM entries are appended after the sorted DOS ones, and newSlotNumber relies on that
    // order. Here the own folder passes false and other folders pass true.
    const SaveList scummvm = scummvmSaveList(folder, false);
    list.insert(list.end(), scummvm.begin(), scummvm.end());
    return list;
}

SaveList buildSaveList(const std::filesystem::path& folder, const std::vector<std::filesystem::path>& scummvmFolders) {
    SaveList list = buildSaveList(folder);
    std::error_code error;
    const std::filesystem::path own = std::filesystem::weakly_canonical(folder, error);
    for (const std::filesystem::path& other : scummvmFolders) {
        // The own folder's ScummVM saves are already listed, so a folder equal to its canonical
        // path is skipped to avoid duplicates.
        if (other == own) continue;
        const SaveList found = scummvmSaveList(other, true);
        list.insert(list.end(), found.begin(), found.end());
    }
    return list;
}

int slotOfEntry(std::string_view entry) {
    int slot = 0;
    for (char c : entry.substr(0, entry.find('|'))) {
        if (c < '0' || c > '9') break;
        slot = slot * 10 + (c - '0');
        // Stopping once the value passes 99999 keeps a long run of digits from overflowing the
        // int.
        if (slot > 99999) break; // slot names never carry more than a few digits
    }
    // Text that starts with no digit, or is empty, gives 0. "012|Name" gives 12.
    return slot;
}

int newSlotNumber(const SaveList& saveList) {
    // Searching from the back finds the last DOS entry and skips the appended ScummVM entries.
    const auto last = std::find_if(saveList.rbegin(), saveList.rend(),
                                   [](const SaveListEntry& entry) { return isSaveFileName(entry.fileName); });
    if (last == saveList.rend()) return 0;
    // With the list sorted, "007|..." as the last DOS entry gives 8.
    return slotOfEntry(std::string_view(last->text).substr(0, 3)) + 1;
}

std::optional<int> newGameSlot(const std::filesystem::path& folder, const SaveList& saveList) {
    const std::vector<bool> taken = takenSlots(folder, saveList);
    auto firstFree = [&](int from) -> std::optional<int> {
        for (int slot = from; slot <= kLastSlot; ++slot)
            if (!taken[static_cast<std::size_t>(slot)]) return slot;
        return std::nullopt;
    };
    if (auto after = firstFree(newSlotNumber(saveList))) return after;
    // When the last DOS slot is 999, the search starts at 1000 and finds nothing, so it wraps to
    // the lowest free slot.
    return firstFree(0);
}

SaveListEntry saveListEntry(int slot, std::string_view name) {
    char digits[16];
    // Slot 5 with name "Tom" gives "005|Tom" and file _SAVE005.DAT.
    std::snprintf(digits, sizeof digits, "%03d|", slot);
    return {std::string(digits) + std::string(name), slotFileName(slot, ".DAT")};
}

WriteResult keepOneTimeBackup(const std::filesystem::path& folder, std::string_view saveFileName,
                              std::span<const std::uint8_t> bytes) {
    const std::filesystem::path backup = folder / backupFileName(saveFileName);
    switch (entryType(backup)) {
    case EntryType::Missing:
        return writeFileAtomically(backup, bytes, folder / saveFileName);
    case EntryType::RegularFile:
        // An existing backup is left untouched, so it keeps the file as it was before the first
        // write.
        return Written{};
    case EntryType::Link:
    case EntryType::Other:
        break;
    }
    return failure({FileErrorKind::NotRegularFile, backup, {}});
}

std::optional<FileStamp> stampOfFile(const std::filesystem::path& path) {
    const std::optional<std::filesystem::file_time_type> modified = modificationTime(path);
    auto bytes = readWholeFile(path);
    if (!bytes.ok()) return std::nullopt;
    return FileStamp{modified, std::move(*bytes)};
}

FileResult openSave(const std::filesystem::path& folder, std::string_view fileName, SaveSession& session,
                    SaveEdition& editionInUse) {
    const std::filesystem::path path = folder / fileName;
    // A name that is neither save form is refused before any read.
    if (slotOfFileName(fileName) < 0) return failure({FileErrorKind::NotFound, path, {}});
    // The time before the bytes: a write in between shows as a change later.
    const std::optional<std::filesystem::file_time_type> modified = modificationTime(path);
    auto bytes = readWholeFile(path);
    if (!bytes.ok()) return failure(bytes.error());
    auto unpacked = unpackSave(*bytes, path);
    if (const auto* refused = std::get_if<FileError>(&unpacked)) {
        // A DOS save's name on a file not even of a save's length: nothing a repair could mend.
        if (refused->kind == FileErrorKind::UnknownFormat && isSaveFileName(fileName) && !fitsASave(bytes->size()))
            return failure({FileErrorKind::NotASave, realFileOf(path), {}});
        return failure(*refused);
    }
    const UnpackedSave& save = std::get<UnpackedSave>(unpacked);
    // Every session field is assigned only after decoding succeeds, so any failure above leaves
    // the session as it was.
    session.sav = decodeSave(save.bytes, save.layout);
    // The opened record serves as the baseline, so a save right after opening writes only what was
    // edited.
    session.written = session.sav;
    session.onDisk = FileStamp{modified, std::move(*bytes)};
    session.slot = slotOfFileName(fileName);
    session.fileName = fileName;
    session.scummvm = save.scummvm;
    session.edition = save.maskEdition();
    session.masks = masksFor(session.edition);
    // The edition in use follows DOS saves only, because a ScummVM save always takes the CD's
    // masks.
    if (!save.isScummvm()) editionInUse = session.edition;
    return {};
}

} // namespace tevrin
