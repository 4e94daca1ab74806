#pragma once
// Where ScummVM keeps its saves on this system, and its Lands of Lore saves
// in a folder.

#include "save/save_list.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tevrin {

// An environment variable's value; nothing when it is unset or empty.
using EnvironmentLookup = std::function<std::optional<std::string>(const char* name)>;

// The process's own environment (UTF-8 on every system).
std::optional<std::string> processEnvironment(const char* name);

// The `savepath` values of a scummvm.ini: the global one ([scummvm]) and
// those of the targets whose gameid is lol, in the file's order.
std::vector<std::string> scummvmIniSavePaths(std::string_view iniText);

// The folders that may hold ScummVM's saves, most specific first, each once:
// SCUMMVM_SAVEPATH; the savepath entries of scummvm.ini (Linux:
// $XDG_CONFIG_HOME/scummvm/scummvm.ini, default ~/.config/scummvm/, and the
// older ~/.scummvmrc; Windows: %APPDATA%\ScummVM\scummvm.ini); the default
// folder (Linux: ~/.scummvm when it exists, else $XDG_DATA_HOME/scummvm/saves,
// default ~/.local/share/scummvm/saves; Windows: %APPDATA%\ScummVM\Saved games).
// Only folders that exist are given.
std::vector<std::filesystem::path> scummvmSaveFolders(const EnvironmentLookup& environment);

// The Lands of Lore saves among the folder's <target>.nnn files (another
// game's saves are left out), as list entries: "nnn|description (ScummVM
// edition, date, play time)", slot 999 marked as the autosave. With
// `absoluteNames` each entry's file name is its whole path.
SaveList scummvmSaveList(const std::filesystem::path& folder, bool absoluteNames);

} // namespace tevrin
