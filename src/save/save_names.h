#pragma once
// The names of save files: the game's _SAVEnnn.DAT and ScummVM's <target>.nnn,
// their slots and the names of the files beside them.

#include <string>
#include <string_view>

namespace tevrin {

inline constexpr std::string_view kSavePrefix = "_SAVE";

// "_SAVE" + slot with at least three digits + extension (".DAT", ".BAK", ".TXT", ".TMP").
std::string slotFileName(int slot, std::string_view extension);

// The save's file name with another three-letter extension in the letter case
// of its own: "_save002.dat" gives "_save002.bak", "_SAVE002.DAT" "_SAVE002.BAK".
std::string siblingFileName(std::string_view saveFileName, std::string_view extension);

// _SAVEnnn.DAT in any letter case, nnn three digits.
bool isSaveFileName(std::string_view name);

// ScummVM's <target>.nnn: a name, a dot and three digits.
bool isScummvmSaveName(std::string_view name);

// The slot of a name _SAVEnnn.<extension> in any letter case; -1 for any other name.
int slotOfName(std::string_view name, std::string_view extension);

// The slot of _SAVEnnn.DAT or <target>.nnn; -1 for another name.
int slotOfFileName(std::string_view name);

// The name to show for a listed file: its last part (a ScummVM save found
// outside the game folder is listed by its whole path).
std::string shownFileName(std::string_view fileName);

// The one-time backup's name: _SAVEnnn.BAK in the save's letter case for a
// DOS save; for ScummVM's <target>.nnn the whole name and ".bak", which
// ScummVM does not take for a save.
std::string backupFileName(std::string_view saveFileName);

} // namespace tevrin
