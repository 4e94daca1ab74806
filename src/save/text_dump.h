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

// _SAVEnnn.TXT of the open save's slot.
std::filesystem::path textDumpPath(const std::filesystem::path& folder, const SaveSession& session);

// Writes the text to textDumpPath, with the permission bits of the save it shows.
WriteResult writeTextDump(const std::filesystem::path& folder, const SaveSession& session,
                          const ItemCatalogue& catalogue, const ExeOptions& options);

} // namespace tevrin
