#pragma once
// A new game from one of the two built-in templates: the template is chosen by
// the edition in use, by MAIN.EXE, or by the edition question; the user names
// the game, and the new save is added to the list and opened.

#include "save/save_record.h"

#include <string_view>

namespace tevrin {

struct App;

enum class TemplateChoice { Disk, CD, AskEdition };

// CD edition in use: the CD template; otherwise MAIN.EXE present: the Disk
// template; otherwise the user is asked.
TemplateChoice templateForNewGame(SaveEdition editionInUse, bool mainExePresent);

// "NEWSAVDI" or "NEWSAVCD".
std::string_view templateResource(SaveEdition edition);

} // namespace tevrin
