#include "cli/commands.h"

#include "cli/json_import.h"
#include "cli/save_json.h"
#include "save/file_io.h"
#include "save/record_changes.h"
#include "save/save_layout.h"
#include "save/save_session.h"
#include "save/save_writer.h"

#include <optional>
#include <ostream>
#include <string>

namespace tevrin {
namespace {

struct OpenedSave {
    std::vector<std::uint8_t> bytes;
    SaveEdition edition;
};

std::optional<OpenedSave> openSaveFile(const std::filesystem::path& path, std::ostream& err) {
    FileError reason;
    auto bytes = readWholeFile(path, &reason);
    if (!bytes) {
        err << "tevrin: cannot read " << utf8Of(path) << ": " << reasonText(reason) << "\n";
        return std::nullopt;
    }
    const auto edition = detectEdition(*bytes);
    if (!edition) {
        err << "tevrin: cannot read " << utf8Of(path) << ": the save file format is unknown (not Disk nor CD)\n";
        return std::nullopt;
    }
    return OpenedSave{std::move(*bytes), *edition};
}

std::filesystem::path folderOf(const std::filesystem::path& path) {
    return path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
}

CheatFacts cheatsBeside(const std::filesystem::path& save) {
    CheatFacts cheats;
    SaveEdition editionInUse = SaveEdition::Disk; // the probe's edition does not matter here
    probeGameExecutable(folderOf(save), cheats.options, editionInUse);
    if (cheats.options.mainExeFound) cheats.mainExe = utf8Of(fileInFolder(folderOf(save), "MAIN.EXE"));
    return cheats;
}

// The slot of a file named _SAVEnnn.DAT.
std::optional<int> slotOfName(const std::filesystem::path& path) {
    const std::string name = utf8Of(path.filename());
    if (name.size() != 12 || !equalIgnoringCase(name.substr(0, 5), "_SAVE") ||
        !equalIgnoringCase(name.substr(8), ".DAT"))
        return std::nullopt;
    int slot = 0;
    for (char c : name.substr(5, 3)) {
        if (c < '0' || c > '9') return std::nullopt;
        slot = slot * 10 + (c - '0');
    }
    return slot;
}

// The record as the other edition would hold it: the compass and scroll bits
// of the special items are exchanged between the editions.
Sav inEdition(Sav sav, SaveEdition from, SaveEdition to) {
    const SpecialItemMasks source = masksFor(from);
    const SpecialItemMasks target = masksFor(to);
    const std::uint8_t moved = source.compass | source.scroll;
    std::uint8_t items = sav.specialItems & static_cast<std::uint8_t>(~moved);
    if (sav.specialItems & source.compass) items |= target.compass;
    if (sav.specialItems & source.scroll) items |= target.scroll;
    sav.specialItems = items;
    return sav;
}

} // namespace

int runExport(const std::filesystem::path& save, std::ostream& out, std::ostream& err) {
    const auto opened = openSaveFile(save, err);
    if (!opened) return 2;
    const Json doc = exportSave(opened->bytes, opened->edition, slotOfName(save), cheatsBeside(save), loadCatalogue());
    out << doc.dump(2, ' ', false, Json::error_handler_t::replace) << "\n";
    out.flush();
    return 0;
}

int runImport(const std::filesystem::path& edits, const std::filesystem::path& save, bool dryRun, std::ostream& out,
              std::ostream& err) {
    FileError reason;
    const auto text = readWholeFile(edits, &reason);
    if (!text) {
        err << "tevrin: cannot read " << utf8Of(edits) << ": " << reasonText(reason) << "\n";
        return 2;
    }
    const auto opened = openSaveFile(save, err);
    if (!opened) return 2;
    CheatFacts cheats = cheatsBeside(save);
    const ItemCatalogue catalogue = loadCatalogue();
    const ImportResult result = importEdits(std::string_view(reinterpret_cast<const char*>(text->data()), text->size()),
                                            opened->bytes, opened->edition, cheats, catalogue);
    if (!result.errors.empty()) {
        for (const std::string& error : result.errors) err << "tevrin: " << utf8Of(edits) << ": " << error << "\n";
        err << "tevrin: nothing was written to " << utf8Of(save) << "\n";
        return 2;
    }

    const Sav before = decodeSave(opened->bytes, opened->edition);
    auto changes = recordChanges(before, result.sav, opened->edition, catalogue);
    for (RecordChange& change : cheatChanges(cheats.options, result.options)) changes.push_back(std::move(change));
    if (changes.empty()) out << "Nothing to change.\n";
    for (const RecordChange& change : changes) out << change.text << "\n";
    out.flush();
    if (dryRun || changes.empty()) return 0;

    if (FileResult written = writeSaveChanges(save, before, result.sav, opened->edition); !written.ok) {
        err << "tevrin: cannot write " << utf8Of(save) << ": " << reasonAbout(written.error, utf8Of(save.filename()))
            << "\n";
        return 2;
    }
    if (cheats.options.invincible != result.options.invincible ||
        cheats.options.infinimagi != result.options.infinimagi) {
        ExeOptions options = cheats.options; // keeps the sites found by the probe
        options.invincible = result.options.invincible;
        options.infinimagi = result.options.infinimagi;
        if (PatchResult patched = applyExecutablePatches(folderOf(save), options); !patched.applied) {
            err << "tevrin: the save was written, but the cheats were not applied: "
                << (patched.note ? reasonText(*patched.note) : std::string()) << "\n";
            return 2;
        }
    }
    return 0;
}

int runDiff(const std::filesystem::path& first, const std::filesystem::path& second, std::ostream& out,
            std::ostream& err) {
    const auto a = openSaveFile(first, err);
    if (!a) return 2;
    const auto b = openSaveFile(second, err);
    if (!b) return 2;
    const Sav before = decodeSave(a->bytes, a->edition);
    const Sav after = inEdition(decodeSave(b->bytes, b->edition), b->edition, a->edition);
    const auto changes = recordChanges(before, after, a->edition, loadCatalogue());
    for (const RecordChange& change : changes) out << change.text << "\n";
    out.flush();
    return changes.empty() ? 0 : 1;
}

} // namespace tevrin
