// Any bytes as a document of edits for the CD template: the JSON reader and
// the import must never crash (deeply nested documents included), read out of
// bounds or throw; a refusal is a line of bounded length whatever the document
// gave; a refused document changes nothing, and an accepted one keeps the
// file's length when written and exports back to what it set.
#include "cli/json_import.h"
#include "gamedata/embedded_resources.h"
#include "save/save_layout.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tevrin;
    static const ItemCatalogue catalogue = loadCatalogue();
    static const auto templateBytes = findResource("NEWSAVCD");
    if (!templateBytes) std::abort();
    const SaveBuffer file(templateBytes->begin(), templateBytes->end());
    const Sav opened = decodeSave(file, SaveEdition::CD);
    CheatFacts cheats;
    cheats.mainExe = "MAIN.EXE";
    cheats.options.mainExeFound = true;

    const ImportResult result = importEdits(std::string_view(reinterpret_cast<const char*>(data), size), file,
                                            SaveEdition::CD, cheats, catalogue);
    if (!result.ok()) {
        for (const std::string& error : result.error())
            if (error.size() > 1000 || error.find('\n') != std::string::npos) std::abort();
        return 0;
    }
    SaveBuffer written = file;
    encodeChanges(written, opened, result->sav, SaveEdition::CD);
    if (written.size() != file.size()) std::abort();
    if (decodeSave(written, SaveEdition::CD) != result->sav) std::abort();
    return 0;
}
