#pragma once
// The save files of the game folder: listing, opening, new games, repair.

#include "save/file_io.h"
#include "save/save_session.h"
#include "save/thumbnail_picture.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tevrin {

// "_SAVE" + slot with at least three digits + extension (".DAT", ".BAK", ".TXT", ".TMP").
std::string slotFileName(int slot, std::string_view extension);

// The save's file name with another three-letter extension in the letter case
// of its own: "_save002.dat" gives "_save002.bak", "_SAVE002.DAT" "_SAVE002.BAK".
std::string siblingFileName(std::string_view saveFileName, std::string_view extension);

// _SAVEnnn.DAT in any letter case, nnn three digits.
bool isSaveFileName(std::string_view name);

// ScummVM's <target>.nnn: a name, a dot and three digits.
bool isScummvmSaveName(std::string_view name);

// The slot of _SAVEnnn.DAT or <target>.nnn; -1 for another name.
int slotOfFileName(std::string_view name);

// The name to show for a listed file: its last part (a ScummVM save found
// outside the game folder is listed by its whole path).
std::string shownFileName(std::string_view fileName);

// The one-time backup's name: _SAVEnnn.BAK in the save's letter case for a
// DOS save; for ScummVM's <target>.nnn the whole name and ".bak", which
// ScummVM does not take for a save.
std::string backupFileName(std::string_view saveFileName);

// The largest listed picture: the size ScummVM gives its thumbnails; a larger
// one is shrunk to it when listed.
inline constexpr int kListedThumbnailWidth = 160;
inline constexpr int kListedThumbnailHeight = 100;

// One listed save: the text the chooser shows and the file it was read from.
struct SaveListEntry {
    std::string text;     // "nnn|description"
    std::string fileName; // the exact name in the folder
    bool readable = true; // false: the file could not be read (its description is empty)
    // A ScummVM save's picture of the game, at most kListedThumbnailWidth x kListedThumbnailHeight.
    std::optional<ThumbnailPicture> thumbnail = std::nullopt;

    friend bool operator==(const SaveListEntry&, const SaveListEntry&) = default;
};
using SaveList = std::vector<SaveListEntry>;

// The description: the first 40 bytes up to the first NUL, at most 39 characters.
std::string saveDescription(std::span<const std::uint8_t> file);

// Entries "nnn|description" (description trimmed of blanks) of every regular
// file _SAVEnnn.DAT, sorted; a file that cannot be read is listed too, as
// not readable. Then the folder's ScummVM saves of Lands of Lore.
SaveList buildSaveList(const std::filesystem::path& folder);

// The folder's list, then the ScummVM saves of the other folders (by their
// whole paths, which name the file wherever the game folder is).
SaveList buildSaveList(const std::filesystem::path& folder, const std::vector<std::filesystem::path>& scummvmFolders);

// The decimal value of the text before the first "|".
int slotOfEntry(std::string_view entry);

// 0 for a list without DOS saves, otherwise the last DOS entry's slot + 1.
int newSlotNumber(const SaveList& saveList);

inline constexpr int kLastSlot = 999;

// The slot after the list's last one, moved on past any slot whose .DAT or
// .TMP is already in the folder, so that no file of the user is overwritten;
// past 999, the lowest free slot. Nothing only when all 1000 are taken.
std::optional<int> newGameSlot(const std::filesystem::path& folder, const SaveList& saveList);

// The list entry "nnn|name" of a new game's slot.
SaveListEntry saveListEntry(int slot, std::string_view name);

// Makes the save's one-time .BAK from `bytes` (the file as it is now) when
// there is none; a backup name taken by a link or by anything but a regular
// file is no backup and is refused.
WriteResult keepOneTimeBackup(const std::filesystem::path& folder, std::string_view saveFileName,
                              std::span<const std::uint8_t> bytes);

// The file as it is now (its modification time taken before its bytes);
// nothing when it cannot be read.
std::optional<FileStamp> stampOfFile(const std::filesystem::path& path);

// Reads the listed file; on a known edition decodes it into the session (with
// the file's stamp) and sets editionInUse; a ScummVM save of Lands of Lore is
// decoded into the session with its header, editionInUse staying as it is.
// Otherwise leaves both unchanged and says why (the file's own reason, an
// unknown format, or what is wrong with a ScummVM save).
FileResult openSave(const std::filesystem::path& folder, std::string_view fileName, SaveSession& session,
                    SaveEdition& editionInUse);

// New game: the template goes to _SAVEnnn.TMP while the name is asked...
WriteResult writeNewGameTemplate(const std::filesystem::path& folder, int slot, std::span<const std::uint8_t> bytes);
// ...then becomes _SAVEnnn.DAT with the name (cut to 39 characters) and a NUL at offset 0.
FileResult finishNewGame(const std::filesystem::path& folder, int slot, std::string_view name);
// An empty name: the temporary file is removed.
void cancelNewGame(const std::filesystem::path& folder, int slot);

// Writes the chosen edition's marker into the listed file, after keeping its
// one-time .BAK, and replaces the file atomically.
WriteResult repairEdition(const std::filesystem::path& folder, std::string_view fileName, SaveEdition edition);

} // namespace tevrin
