#pragma once
// Applying a JSON document of edits to a save record: the document has the
// shape of the export, and only what it holds changes.

#include "cli/save_json.h"
#include "save/result.h"

#include <string>
#include <string_view>
#include <vector>

namespace tevrin {

struct ImportedEdits {
    Sav sav;            // the edited record
    ExeOptions options; // the cheats after the edits
};
// The edits, or one line per refused value: nothing may be written when any is refused.
using ImportResult = Result<ImportedEdits, std::vector<std::string>>;

// `file` is the save the edits apply to (a ScummVM save unpacked), `cheats` what MAIN.EXE beside it
// holds. Every key must be one the export writes; a changed value must lie in
// its field's range; a value equal to the save's is always accepted, so an
// exported document imports back without a change. Keys that describe rather
// than hold a value (offsets, names, raw bytes) must keep the save's value;
// "slot" and "cheats.mainExe" name the exported file and are not compared.
ImportResult importEdits(std::string_view jsonText, std::span<const std::uint8_t> file, const FieldLayout& layout,
                         const CheatFacts& cheats, const ItemCatalogue& catalogue);

} // namespace tevrin
