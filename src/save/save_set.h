#pragma once
// The save files of the game folder: listing, opening, new games, repair.

#include "save/file_io.h"
#include "save/save_session.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tevrin {

// _SAVE???.DAT in any letter case, where ??? are any three characters.
bool isSaveFileName(std::string_view name);

// "_SAVE" + slot with at least three digits + extension (".DAT", ".BAK", ".TXT", ".TMP").
std::string slotFileName(int slot, std::string_view extension);

// The description: the first 40 bytes up to the first NUL, at most 39 characters.
std::string saveDescription(std::span<const std::uint8_t> file);

// Entries "nnn|description" (description trimmed of blanks) of every _SAVE???.DAT, sorted.
std::vector<std::string> buildSaveList(const std::filesystem::path& folder);

// The decimal value of the text before the first "|".
int slotOfEntry(std::string_view entry);

// 0 for an empty list, otherwise the last entry's slot + 1.
int newSlotNumber(const std::vector<std::string>& saveList);

inline constexpr int kLastSlot = 999;

// The slot after the list's last one, moved on past any slot whose .DAT or
// .TMP is already in the folder, so that no file of the user is overwritten.
// Nothing when no slot up to 999 is free.
std::optional<int> newGameSlot(const std::filesystem::path& folder, const std::vector<std::string>& saveList);

// The list entry "nnn|name" of a slot.
std::string saveListEntry(int slot, std::string_view name);

// Reads the slot's file; on a known edition decodes it into the session and sets
// editionInUse. On an unknown edition (or a missing file) leaves both unchanged.
bool openSave(const std::filesystem::path& folder, int slot, SaveSession& session, SaveEdition& editionInUse);

// New game: the template goes to _SAVEnnn.TMP while the name is asked...
FileResult writeNewGameTemplate(const std::filesystem::path& folder, int slot, std::span<const std::uint8_t> bytes);
// ...then becomes _SAVEnnn.DAT with the name (cut to 39 characters) and a NUL at offset 0.
FileResult finishNewGame(const std::filesystem::path& folder, int slot, std::string_view name);
// An empty name: the temporary file is removed.
void cancelNewGame(const std::filesystem::path& folder, int slot);

// Writes the chosen edition's marker into the slot's file in place.
FileResult repairEdition(const std::filesystem::path& folder, int slot, SaveEdition edition);

} // namespace tevrin
