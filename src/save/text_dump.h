#pragma once
// The diagnostic text dump of the open save (_SAVEnnn.TXT).

#include "gamedata/item_catalogue.h"
#include "save/exe_patcher.h"
#include "save/save_session.h"

#include <filesystem>
#include <string>

namespace tevrin {

// The whole text, CR LF after every line.
std::string textDump(const Sav& sav, const ItemCatalogue& catalogue, const ExeOptions& options);

// Writes the text to _SAVEnnn.TXT of the folder; returns the file's path.
std::filesystem::path writeTextDump(const std::filesystem::path& folder, const SaveSession& session,
                                    const ItemCatalogue& catalogue, const ExeOptions& options);

} // namespace tevrin
