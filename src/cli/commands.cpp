/*
 * Runs export, import and diff on the save library: each opens its saves with openSaveFile, which
 * prints the reason on failure, and import and export read the cheats probed from MAIN.EXE in the
 * save's folder unless the save is ScummVM's. Export turns the unpacked bytes into JSON; import
 * reads the edits, checks them, lists the changes and writes the save before patching MAIN.EXE;
 * diff decodes both saves into one edition and lists what differs.
 */
#include "cli/commands.h"

#include "cli/json_import.h"
#include "cli/save_json.h"
#include "save/file_io.h"
#include "save/record_changes.h"
#include "save/save_layout.h"
#include "save/save_session.h"
#include "save/save_set.h"
#include "save/save_writer.h"
#include "save/unpacked_save.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <optional>
#include <ostream>
#include <string>
#include <system_error>

namespace tevrin {
namespace {

// Far larger than an exported document (about 300 KB), small enough to read whole.
constexpr std::size_t kMaxEditsBytes = std::size_t{16} << 20;

// The save unpacked, or nothing with the reason printed.
std::optional<UnpackedSave> openSaveFile(const std::filesystem::path& path, std::ostream& err) {
    // readWholeFile and unpackSave each fail with a FileError, and both end in the one message
    // below.
    const auto bytes = readWholeFile(path);
    FileError reason;
    if (bytes.ok()) {
        auto unpacked = unpackSave(*bytes, path);
        if (auto* save = std::get_if<UnpackedSave>(&unpacked)) return std::move(*save);
        reason = std::get<FileError>(unpacked);
    } else {
        reason = bytes.error();
    }
    err << "tevrin: cannot read " << utf8Of(path) << ": " << reasonText(reason) << "\n";
    return std::nullopt;
}

std::filesystem::path folderOf(const std::filesystem::path& path) {
    // A bare name such as _SAVE001.DAT has no parent path, so its folder is the current one, ".".
    return path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
}

// A ScummVM save's cheats are never available: ScummVM does not run MAIN.EXE.
CheatFacts cheatsBeside(const std::filesystem::path& save, const UnpackedSave& opened) {
    CheatFacts cheats;
    if (opened.isScummvm()) {
        cheats.options = scummvmExeOptions();
        return cheats;
    }
    SaveEdition editionInUse = SaveEdition::Disk; // the probe's edition does not matter here
    probeGameExecutable(folderOf(save), cheats.options, editionInUse);
    // probeGameExecutable fills cheats.options; the executable's name is recorded only when the
    // probe found MAIN.EXE.
    if (cheats.options.mainExeFound) cheats.mainExe = utf8Of(fileInFolder(folderOf(save), "MAIN.EXE"));
    return cheats;
}

// The slot of a file named _SAVEnnn.DAT or <target>.nnn.
std::optional<int> slotOfName(const std::filesystem::path& path) {
    // slotOfFileName answers with a negative number for a name that fits neither pattern, which
    // becomes no slot.
    const int slot = slotOfFileName(utf8Of(path.filename()));
    if (slot < 0) return std::nullopt;
    return slot;
}

// The record as the other edition would hold it: the compass and scroll bits
// of the special items are exchanged between the editions.
Sav inEdition(Sav sav, SaveEdition from, SaveEdition to) {
    const SpecialItemMasks source = masksFor(from);
    const SpecialItemMasks target = masksFor(to);
    const std::uint8_t moved = source.compass | source.scroll;
    // Every other bit is kept; the moved bits are cleared and set again at the target edition's
    // positions, so with one edition as both source and target the record comes back unchanged.
    std::uint8_t items = sav.specialItems & static_cast<std::uint8_t>(~moved);
    if (sav.specialItems & source.compass) items |= target.compass;
    if (sav.specialItems & source.scroll) items |= target.scroll;
    sav.specialItems = items;
    return sav;
}

// The document of edits: a file, or standard input for "-", at most as large as any file of edits.
std::optional<std::string> readEdits(const std::filesystem::path& edits, std::ostream& err) {
    if (edits != "-") {
        const auto bytes = readWholeFile(edits, kMaxEditsBytes);
        if (!bytes.ok()) {
            err << "tevrin: cannot read " << utf8Of(edits) << ": " << reasonText(bytes.error()) << "\n";
            return std::nullopt;
        }
        return std::string(bytes->begin(), bytes->end());
    }
    std::string text;
    std::array<char, 65536> block{};
    // Standard input is read in 64 KiB blocks and refused once the total passes 16 MiB, so at most
    // one block beyond the limit is ever held.
    while (const std::size_t got = std::fread(block.data(), 1, block.size(), stdin)) {
        text.append(block.data(), got);
        if (text.size() > kMaxEditsBytes) {
            err << "tevrin: cannot read standard input: " << reasonText({FileErrorKind::TooLarge, {}, {}})
                << " (more than " << (kMaxEditsBytes >> 20) << " MiB)\n";
            return std::nullopt;
        }
    }
    // fread returns 0 both at the end of input and on failure; ferror tells the two apart.
    if (std::ferror(stdin)) {
        err << "tevrin: cannot read standard input: " << std::generic_category().message(errno) << "\n";
        return std::nullopt;
    }
    return text;
}

} // namespace

int runExport(const std::filesystem::path& save, std::ostream& out, std::ostream& err) {
    const auto opened = openSaveFile(save, err);
    if (!opened) return 2;
    const Json doc =
        exportSave(opened->bytes, opened->layout, slotOfName(save), cheatsBeside(save, *opened), loadCatalogue());
    // dump(2, ' ', false, replace) indents by two spaces, keeps non-ASCII text as UTF-8 and
    // replaces invalid UTF-8 instead of throwing.
    out << doc.dump(2, ' ', false, Json::error_handler_t::replace) << "\n";
    return 0;
}

int runImport(const std::filesystem::path& edits, const std::filesystem::path& save, bool dryRun, std::ostream& out,
              std::ostream& err) {
    const std::string editsName = edits == "-" ? "standard input" : utf8Of(edits);
    // The edits are read before the save, so an unreadable edits document fails without opening
    // the save.
    const auto text = readEdits(edits, err);
    if (!text) return 2;
    const auto opened = openSaveFile(save, err);
    if (!opened) return 2;
    const std::string saveName = utf8Of(save);
    CheatFacts cheats = cheatsBeside(save, *opened);
    const ItemCatalogue catalogue = loadCatalogue();
    // importEdits yields the edited record and cheat options, or a list of errors, each printed on
    // its own line.
    const ImportResult result = importEdits(*text, opened->bytes, opened->layout, cheats, catalogue);
    if (!result.ok()) {
        for (const std::string& error : result.error()) err << "tevrin: " << editsName << ": " << error << "\n";
        err << "tevrin: nothing was written to " << saveName << "\n";
        return 2;
    }

    const Sav before = decodeSave(opened->bytes, opened->layout);
    // Both lists compare what is there with what the edits ask for: the decoded record with the
    // edited one, the probed cheats with the requested ones; both empty means the edits repeat the
    // save.
    const auto saveChanges = recordChanges(before, result->sav, opened->maskEdition(), catalogue);
    const auto exeChanges = cheatChanges(cheats.options, result->options);
    if (saveChanges.empty() && exeChanges.empty()) {
        out << "Nothing to change.\n";
        return 0;
    }
    const auto print = [&out](const std::vector<RecordChange>& changes, std::string_view mark = {}) {
        for (const RecordChange& change : changes) out << change.text << mark << "\n";
    };
    // A dry run prints both lists to out and only its notice to err, and returns 0.
    if (dryRun) {
        print(saveChanges);
        print(exeChanges);
        err << "tevrin: dry run: nothing was written\n";
        return 0;
    }

    // Each part of the list is printed once it is written.
    const WriteResult written = writeSaveChanges(save, before, result->sav, opened->layout, opened->bytes.size());
    // A failed save write returns before MAIN.EXE is patched.
    if (!written.ok()) {
        err << "tevrin: cannot write " << saveName << ": " << reasonAbout(written.error(), utf8Of(save.filename()))
            << "\n";
        err << "tevrin: nothing was written\n";
        return 2;
    }
    print(saveChanges);
    // Replaced, but a failing disk may still lose it: the caller must know.
    if (written->notFlushed) {
        err << "tevrin: " << saveName << " was replaced, but may not be on disk for good: "
            << reasonAbout(*written->notFlushed, utf8Of(save.filename())) << "\n";
        return 2;
    }
    if (exeChanges.empty()) return 0;
    ExeOptions options = cheats.options; // keeps the sites found by the probe
    // Only the two cheat flags come from the edits.
    options.invincible = result->options.invincible;
    options.infinimagi = result->options.infinimagi;
    const PatchResult patched = applyExecutablePatches(folderOf(save), options);
    if (!patched.ok()) {
        // The save may already have been replaced here, so the message says so when it had
        // changes.
        print(exeChanges, " (not written)");
        err << "tevrin: " << (saveChanges.empty() ? "" : saveName + " was written, but ")
            << "the cheats were not changed: " << reasonAbout(patched.error(), "") << "\n";
        return 2;
    }
    print(exeChanges);
    // A patch that succeeded may still carry a note, printed without changing the status.
    if (patched->note) err << "tevrin: " << reasonText(*patched->note) << "\n";
    return 0;
}

int runDiff(const std::filesystem::path& first, const std::filesystem::path& second, std::ostream& out,
            std::ostream& err) {
    const auto a = openSaveFile(first, err);
    if (!a) return 2;
    const auto b = openSaveFile(second, err);
    if (!b) return 2;
    const Sav before = decodeSave(a->bytes, a->layout);
    // The second record is moved into the first save's edition so that the special-item bits
    // compare like for like, and the changes are described in that edition.
    const Sav after = inEdition(decodeSave(b->bytes, b->layout), b->maskEdition(), a->maskEdition());
    const auto changes = recordChanges(before, after, a->maskEdition(), loadCatalogue());
    for (const RecordChange& change : changes) out << change.text << "\n";
    return changes.empty() ? 0 : 1;
}

} // namespace tevrin
