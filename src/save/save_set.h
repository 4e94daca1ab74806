#pragma once
// The save files of the game folder: listing, opening, new games, repair.

#include "save/file_io.h"
#include "save/save_list.h"
#include "save/save_names.h"
#include "save/save_session.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tevrin {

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
