#pragma once
// A new game from one of the two built-in templates: the template is chosen by
// the edition in use, by MAIN.EXE, or by the edition question; the user names
// the game, and the new save is added to the list and opened.

#include "save/save_record.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tevrin {

struct App;

enum class TemplateChoice { Disk, CD, AskEdition };

// CD edition in use: the CD template; otherwise MAIN.EXE present: the Disk
// template; otherwise the user is asked.
TemplateChoice templateForNewGame(SaveEdition editionInUse, bool mainExePresent);

// "NEWSAVDI" or "NEWSAVCD".
std::string_view templateResource(SaveEdition edition);

inline constexpr int kLastSlot = 999;

// The slot after the list's last one, moved on past any slot whose .DAT or
// .TMP is already in the folder, so that no file of the user is overwritten.
// Nothing when no slot up to 999 is free.
std::optional<int> newGameSlot(const std::filesystem::path& folder, const std::vector<std::string>& saveList);

// Menu entry "Create new game": straight to the name prompt when the template
// is known, else the edition question (screen 9).
void startNewGame(App& app);

// With the template known: the temporary file, the name prompt, then the new
// save opened; an empty name removes the temporary file and ends the program.
void createNewGame(App& app, SaveEdition templateEdition);

} // namespace tevrin
