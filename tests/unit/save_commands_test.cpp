/*
 * Drives the tevrin program end to end through runTevrin, testing its export, import, diff and
 * dump sub-commands on saves placed in a fresh TempFolder for each case. Each test writes a save
 * (a shipped template read from the source tree, or one built by the fixture), runs one or more
 * commands with arguments and sometimes standard input, then compares the exit status, standard
 * output and standard error with exact text. It then reads the folder back to prove which files
 * were or were not written. Status 0 is success, 1 a diff that found differences, and 2 a refusal
 * or a usage error.
 */
#include "run_program.h"
#include "save/hex_text.h"
#include "save/save_layout.h"
#include "save_fixture.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

using namespace tevrin;
using namespace fixture;

namespace {

// Reads the shipped new-game save of the edition from resources under TEVRIN_SOURCE_DIR:
// NEWSAVCD.DAT for CD, NEWSAVDI.DAT otherwise. Later tests expect the Disk one to hold a purse of
// 40 at offset 1113.
SaveBuffer shippedTemplate(SaveEdition edition) {
    std::ifstream in(std::filesystem::path(TEVRIN_SOURCE_DIR) / "resources" /
                         (edition == SaveEdition::CD ? "NEWSAVCD.DAT" : "NEWSAVDI.DAT"),
                     std::ios::binary);
    // The stream iterator paired with a default-constructed end copies every byte up to end of
    // file, and binary mode keeps every byte as stored.
    return SaveBuffer(std::istreambuf_iterator<char>(in), {});
}

// TempFolder::write takes bytes, so the text's characters are viewed as uint8_t through a span
// over the same memory.
void writeText(const TempFolder& folder, std::string_view name, std::string_view text) {
    folder.write(name, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

// Settings whose input becomes the program's standard input, read when the document argument is
// "-".
RunSettings withInput(std::string text) {
    RunSettings settings;
    settings.input = std::move(text);
    return settings;
}

// Full path of a file in the folder, as the program is given it and as it echoes it back in its
// messages.
std::string pathOf(const TempFolder& folder, std::string_view name) {
    return (folder.path() / name).string();
}

// Export, then import of that same document into a copy: not a byte changes,
// and no backup is made, for the templates, for saves full of values out of
// every range (random filler everywhere) and for the game's own forms.
TEST(SaveCommands, ExportedDocumentImportsBackWithoutChangingAByte) {
    // Four saves cover what a full rewrite could disturb: both shipped templates, seed-5 random
    // filler whose values fall outside every allowed range, and the game's own forms (negative
    // character ids, names that fill their field without a NUL).
    const std::vector<std::pair<const char*, SaveBuffer>> saves = {
        {"disk template", shippedTemplate(SaveEdition::Disk)},
        {"cd template", shippedTemplate(SaveEdition::CD)},
        {"disk, values out of range", makeSave(SaveEdition::Disk, 5)},
        {"cd, values out of range, negative ids, unpadded names", gameFormSave(SaveEdition::CD)},
    };
    for (const auto& [what, save] : saves) {
        SCOPED_TRACE(what);
        TempFolder folder;
        // A slot-style name; the next test expects _SAVE009.DAT to export with "slot": 9.
        folder.write("_SAVE002.DAT", save);
        const ProgramRun exported = runTevrin({"export", pathOf(folder, "_SAVE002.DAT")});
        ASSERT_EQ(exported.exitStatus, 0) << exported.err;
        // The export output becomes the edits document, and an identical copy of the save is the
        // import target, so the original stays for comparison.
        writeText(folder, "edits.json", exported.out);
        folder.write("copy.DAT", save);

        const ProgramRun imported = runTevrin({"import", pathOf(folder, "edits.json"), pathOf(folder, "copy.DAT")});
        EXPECT_EQ(imported.exitStatus, 0) << imported.err;
        // "Nothing to change.", unchanged bytes and no copy.BAK together show that an import with
        // no change neither writes the save nor backs it up.
        EXPECT_EQ(imported.out, "Nothing to change.\n");
        EXPECT_EQ(folder.read("copy.DAT"), save);
        EXPECT_FALSE(folder.exists("copy.BAK"));
    }
}

TEST(SaveCommands, ExportShowsEveryFieldWithItsOffset) {
    TempFolder folder;
    SaveBuffer save = makeSave(SaveEdition::CD, 3);
    // 1124 is the Disk money offset 1113 plus the CD party shift of 11.
    putWord(save, 11 + 1113, 4321);
    // 263 = 11 (CD shift) + 130 (one slot further, so slot 1) + 122 (current hit points within a
    // slot), so 77 must appear as slot 1's health.
    putWord(save, 11 + 130 + 122, 77);
    folder.write("_SAVE009.DAT", save);
    const ProgramRun run = runTevrin({"export", pathOf(folder, "_SAVE009.DAT")});
    ASSERT_EQ(run.exitStatus, 0);
    // The expected text fixes the printer's layout: two spaces per level, money at the top level,
    // health two levels deeper inside the party list, and "slot": 9 taken from the name
    // _SAVE009.DAT.
    for (const char* text : {"\"money\": {\n    \"offset\": 1124,\n    \"value\": 4321\n  }",
                             "\"health\": {\n        \"offset\": 263,\n        \"value\": 77\n      }",
                             "\"edition\": \"CD\"", "\"slot\": 9"})
        EXPECT_NE(run.out.find(text), std::string::npos) << text;
}

// Each refused document: its first line of standard error, and how many lines
// there are in all (the refusals, at most ten of a kind and a count of the
// rest, then "nothing was written"): never a crash, a library's identifiers or
// a given value printed whole.
TEST(SaveCommands, ImportRefusesWrongValuesNamingTheFieldAndWritesNothing) {
    // Each case holds the document, the text the first line of standard error must carry, the
    // expected count of newlines in standard error, and optional text some other line must hold.
    struct Case {
        std::string document;
        std::string message; // the first line of standard error holds this
        std::size_t lines;
        std::string also = {}; // another line holds this
    };
    std::string manyKeys = "{";
    // Builds 60000 keys, "k0" to "k59999", each set to 0, with a comma before every key but the
    // first. All are unknown, so the output lists ten, adds one line counting the other 59,990,
    // and ends with the closing line: 12 lines in all.
    for (int i = 0; i < 60000; ++i) manyKeys += (i ? ",\"k" : "\"k") + std::to_string(i) + "\":0";
    manyKeys += "}";
    // Most documents draw a single refusal, which makes 2 lines: the refusal and "nothing was
    // written". Paths inside the document count list entries from 0, and long values and keys are
    // shown as their first 32 characters followed by a character count.
    const std::vector<Case> cases = {
        {R"({"money": 70000})", "money/value: 70000 is out of range (allowed: 0..32767)", 2},
        {R"({"party": [{"fighter": {"value": 300}}]})", "party/0/fighter/value: 300 is out of range (allowed: 0..10)",
         2},
        {R"({"backpack": {"slots": [null, null, {"code": 283}]}})", "backpack/slots/2/code: unknown item code 283", 2},
        {R"({"party": [{}, {}, {}, {"health": 5}]})", "party: 4 entries given, the save holds 3", 2},
        {R"({"monye": 5})", "monye: unknown key", 2},
        {R"({"party": [{"helth": 5}]})", "party/0/helth: unknown key", 2},
        {R"({"money": {"value": 5, "offset": 2}})", "money/offset: read-only, 1113 in this save, given 2", 2},
        {R"({"money": -1})", "money/value: -1 is not allowed", 2},
        {R"({"money": 5, "map": 0})", "map/value: 0 is out of range (allowed: 1..29)", 2},
        {R"({"money": 5,)", "not a JSON document: parse error at line 1, column 13: syntax error", 2},
        {R"({"money": 1e400})", "not a JSON document: number overflow parsing '1e400'", 2},
        {R"({"money": 5, "money": 6})", "not a JSON document: the key \"money\" is given twice", 2},
        {R"({"party": [{"mage": 1, "mage": 2}]})", "not a JSON document: party/0: the key \"mage\" is given twice", 2},
        {"null", "the document must be an object, not null", 2},
        {R"([1, 2])", "the document must be an object, not a list of 2 entries", 2},
        {R"({"money": {"value": [1, 2, 3]}})", "money/value: a list of 3 entries is not allowed", 2},
        {R"({"objects": {"300": {"bytes": "FF 06 01 00 00"}}})", "objects/300: entry 300 is free", 2},
        {R"({"objects": {"999": {}}})", "objects/999: no entry 999; entries are 1..398", 2},
        {R"({"objects": {"x": {}}})", "objects/x: no entry \"x\"; entries are 1..398", 2},
        // A document of the other edition: one line, not one per offset.
        {R"({"edition": "CD", "money": {"offset": 1124, "value": 40}, "map": {"offset": 617}})",
         "the document is of the CD edition, the save is Disk", 2},
        {R"({"party": [{"name": "A\u0001\n"}]})", "party/0/name/value: \"A\\u0001\\n\" is not allowed", 2},
        {R"({"party": [{"name": ""}]})", "party/0/name/value: \"\" is not allowed", 2},
        {R"({"party": [{"name": ")" + std::string(1000000, 'A') + R"("}]})",
         "party/0/name/value: \"" + std::string(32, 'A') + "...\" (1,000,000 characters) is not allowed", 2},
        {"{\"" + std::string(100, 'B') + "\": 1}", "\"" + std::string(32, 'B') + "...\" (100 characters): unknown key",
         2},
        // Deep enough to overflow the stack of a recursive reader or printer.
        {R"({"money": )" + std::string(100000, '[') + std::string(100000, ']') + "}",
         "not a JSON document: nested deeper than 32 levels", 2},
        {manyKeys, "k0: unknown key", 12, ": and 59,990 more unknown keys\n"},
    };
    // Every case edits the Disk template, where money lies at 1113, hence the text "1113 in this
    // save" in the read-only offset refusal.
    const SaveBuffer save = shippedTemplate(SaveEdition::Disk);
    for (const Case& c : cases) {
        // Only the first 80 characters go into the trace, since one document runs to a million
        // characters.
        SCOPED_TRACE(c.document.substr(0, 80));
        TempFolder folder;
        folder.write("_SAVE001.DAT", save);
        writeText(folder, "edits.json", c.document);
        const std::string edits = pathOf(folder, "edits.json");
        const ProgramRun run = runTevrin({"import", edits, pathOf(folder, "_SAVE001.DAT")});
        EXPECT_EQ(run.exitStatus, 2);
        // Each message is prefixed with the program name and the document's path; failure output
        // is cut to 400 characters because the documents can be huge.
        EXPECT_TRUE(run.err.starts_with("tevrin: " + edits + ": " + c.message)) << run.err.substr(0, 400);
        // Each line ends in a newline, so the newline count is the number of lines.
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), c.lines) << run.err.substr(0, 2000);
        EXPECT_TRUE(run.err.ends_with("tevrin: nothing was written to " + pathOf(folder, "_SAVE001.DAT") + "\n"));
        // With also left empty, find returns 0 and this check holds; only the many-keys case tests
        // a later line.
        EXPECT_NE(run.err.find(c.also), std::string::npos);
        // The save keeps every byte, and the folder holds just its two files, so no backup or
        // other file was made.
        EXPECT_EQ(folder.read("_SAVE001.DAT"), save);
        EXPECT_EQ(folder.names(), (std::vector<std::string>{"_SAVE001.DAT", "edits.json"}));
    }
}

TEST(SaveCommands, ImportWritesOnlyTheEditsAndDiffListsExactlyThem) {
    TempFolder folder;
    const SaveBuffer save = shippedTemplate(SaveEdition::Disk);
    folder.write("_SAVE001.DAT", save);
    folder.write("edited.DAT", save);
    // The template holds a purse of 40 and Conrad at mage level 1. The expected lines come in the
    // order of their fields' offsets 169, 740 and 1113, not in the document's key order.
    writeText(folder, "edits.json", R"({"money": 1234, "party": [{"mage": 7}], "specialItems": {"compass": true}})");
    // Each listed line gives the template's value, an arrow, then the new value, or "added" for a
    // special item.
    const std::string expected = "Conrad: mage level 1 → 7\nCompass: added\nPurse: 40 → 1234\n";

    // --dry-run prints the list that would be written, says on standard error that nothing was
    // written, and leaves the file as it was.
    const ProgramRun dry =
        runTevrin({"import", "--dry-run", pathOf(folder, "edits.json"), pathOf(folder, "edited.DAT")});
    EXPECT_EQ(dry.out, expected);
    EXPECT_EQ(dry.err, "tevrin: dry run: nothing was written\n");
    EXPECT_EQ(folder.read("edited.DAT"), save);

    // "-" reads the document from standard input.
    const ProgramRun imported =
        runTevrin({"import", "-", pathOf(folder, "edited.DAT")}, withInput(R"({"money": 1234, "party": [{"mage": 7}], )"
                                                                           R"("specialItems": {"compass": true}})"));
    // The import reads the same edits from standard input because of "-", and prints the same list
    // as the dry run.
    EXPECT_EQ(imported.exitStatus, 0) << imported.err;
    EXPECT_EQ(imported.out, expected);
    // A real import first keeps the old bytes as edited.BAK, named after the save with its
    // extension replaced.
    EXPECT_EQ(folder.read("edited.BAK"), save);
    // Exactly four bytes change: 169 (slot 0's mage level), 740 (the special-items byte) and both
    // bytes of money at 1113. Both money bytes differ because 40 is 0x0028 and 1234 is 0x04D2.
    EXPECT_EQ(differingOffsets(folder.read("edited.DAT"), save), (std::vector<std::size_t>{169, 740, 1113, 1114}));

    // diff of the untouched save against the edited one prints the import's list and exits with 1
    // because the two differ.
    const ProgramRun diff = runTevrin({"diff", pathOf(folder, "_SAVE001.DAT"), pathOf(folder, "edited.DAT")});
    EXPECT_EQ(diff.exitStatus, 1);
    EXPECT_EQ(diff.out, expected);
}

// The backup's name taken by a folder or a link: the message names the backup,
// and the save is not written without its backup.
TEST(SaveCommands, ImportNamesTheBackupWhoseNameIsTaken) {
    // Takes the backup's name either with a directory or with a symbolic link to a name that does
    // not exist; links are skipped where kSymbolicLinks is false.
    for (const bool link : {false, true}) {
        if (link && !kSymbolicLinks) continue;
        SCOPED_TRACE(link ? "link" : "folder");
        TempFolder folder;
        const SaveBuffer save = shippedTemplate(SaveEdition::Disk);
        folder.write("_SAVE001.DAT", save);
        writeText(folder, "edits.json", R"({"money": 1234})");
        if (link)
            std::filesystem::create_symlink("elsewhere", folder.path() / "_SAVE001.BAK");
        else
            std::filesystem::create_directory(folder.path() / "_SAVE001.BAK");

        const ProgramRun run = runTevrin({"import", pathOf(folder, "edits.json"), pathOf(folder, "_SAVE001.DAT")});
        EXPECT_EQ(run.exitStatus, 2);
        // The message names _SAVE001.BAK rather than the save, and the save keeps its bytes
        // because its backup could not be made first.
        EXPECT_NE(run.err.find(": _SAVE001.BAK: it is not a regular file\n"), std::string::npos) << run.err;
        EXPECT_EQ(folder.read("_SAVE001.DAT"), save);
    }
}

TEST(SaveCommands, DiffOfTheSamePartyInBothEditionsListsNothing) {
    TempFolder folder;
    SaveBuffer disk = shippedTemplate(SaveEdition::Disk);
    Sav sav = decodeSave(disk, SaveEdition::Disk);
    // Sets bits 8 and 32 in the Disk save, which the comment names lantern and compass.
    sav.specialItems = 8 | 32; // lantern and compass
    encodeSave(disk, sav, SaveEdition::Disk);
    SaveBuffer cd = shippedTemplate(SaveEdition::CD);
    // The same party in a CD save uses bit 64 for the compass, so the raw bytes differ while the
    // meaning is the same.
    sav.specialItems = 8 | 64; // the compass has the other bit in a CD save
    encodeSave(cd, sav, SaveEdition::CD);
    folder.write("disk.DAT", disk);
    folder.write("cd.DAT", cd);

    // diff compares meaning across editions rather than bytes: it exits with 0 and prints nothing.
    const ProgramRun same = runTevrin({"diff", pathOf(folder, "disk.DAT"), pathOf(folder, "cd.DAT")});
    EXPECT_EQ(same.exitStatus, 0) << same.out;
    EXPECT_EQ(same.out, "");
    // A second file that does not exist is a read error with status 2.
    const ProgramRun missing = runTevrin({"diff", pathOf(folder, "disk.DAT"), pathOf(folder, "none.DAT")});
    EXPECT_EQ(missing.exitStatus, 2);
    EXPECT_TRUE(missing.err.starts_with("tevrin: cannot read ")) << missing.err;
}

TEST(SaveCommands, EachSubCommandHasItsHelpAndUsageErrorsGiveStatus2) {
    struct Case {
        std::vector<std::string> arguments;
        int status;
        std::string text; // standard output starts with it for 0, standard error is it for 2
    };
    // The hint that follows an unknown option starting with -, telling how to pass such a file
    // name.
    const std::string dashHint = "hint: use -- before a file name that starts with -\n";
    // Help requests print usage to standard output with status 0. Usage errors print the error and
    // then a hint line, holding the usage, a suggestion for a mistyped option, or the dash hint,
    // and exit with 2. After "--" the next argument is a file name even though it starts with -,
    // so the last case fails with file not found rather than an unknown option.
    const std::vector<Case> cases = {
        {{"--help"}, 0, "Usage: tevrin [--scale N] [DIR | SAVEFILE]\n       tevrin export SAVE\n"},
        {{"export", "--help"}, 0, "Usage: tevrin export SAVE\n\nPrint the whole record of a save as JSON"},
        {{"import", "-h"}, 0, "Usage: tevrin import [--dry-run] EDITS SAVE\n"},
        {{"diff", "--help"}, 0, "Usage: tevrin diff A B\n"},
        {{"dump", "--help"}, 0, "Usage: tevrin dump SAVE\n"},
        {{"diff", "a"}, 2, "tevrin: diff: B is missing\nhint: Usage: tevrin diff A B\n"},
        {{"export"}, 2, "tevrin: export: SAVE is missing\nhint: Usage: tevrin export SAVE\n"},
        {{"export", "a", "b"}, 2, "tevrin: export: one argument too many: b\nhint: Usage: tevrin export SAVE\n"},
        {{"export", "-a.DAT"}, 2, "tevrin: export: unknown option -a.DAT\n" + dashHint},
        {{"import", "--dry-rnu", "a", "b"},
         2,
         "tevrin: import: unknown option --dry-rnu\nhint: did you mean --dry-run?\n"},
        {{"dump", "--", "-nonexistent.DAT"}, 2, "tevrin: cannot dump -nonexistent.DAT: file not found\n"},
    };
    for (const Case& c : cases) {
        // The first and last arguments are enough to tell the cases apart in the trace.
        SCOPED_TRACE(c.arguments.front() + " " + c.arguments.back());
        const ProgramRun run = runTevrin(c.arguments);
        EXPECT_EQ(run.exitStatus, c.status);
        // For help only the start of standard output is fixed; errors must match standard error in
        // full.
        if (c.status == 0)
            EXPECT_TRUE(run.out.starts_with(c.text)) << run.out;
        else
            EXPECT_EQ(run.err, c.text);
    }
}

} // namespace

namespace {

TEST(SaveCommands, DumpSubCommandPrintsWhatDumpOptionPrints) {
    TempFolder folder;
    folder.write("_SAVE001.DAT", makeSave(SaveEdition::Disk));
    const ProgramRun command = runTevrin({"dump", pathOf(folder, "_SAVE001.DAT")});
    const ProgramRun option = runTevrin({"--dump", pathOf(folder, "_SAVE001.DAT")});
    EXPECT_EQ(command.exitStatus, 0);
    // The dump starts with a rule of 100 dashes, and the sub-command and the --dump option must
    // print exactly the same text.
    EXPECT_TRUE(command.out.starts_with(std::string(100, '-')));
    EXPECT_EQ(command.out, option.out);
}

// A save shorter than its fields: the export marks what the file does not hold
// as absent (and imports back unchanged); setting such a field is refused
// before anything is written.
TEST(SaveCommands, AFieldPastTheEndOfAShortSaveIsAbsentAndCannotBeSet) {
    // The cut save is the template's first 100 bytes, so every field at or past offset 100 lies
    // outside the file.
    const SaveBuffer full = shippedTemplate(SaveEdition::Disk);
    const SaveBuffer cut(full.begin(), full.begin() + 100);
    TempFolder folder;
    folder.write("short.DAT", cut);
    const ProgramRun exported = runTevrin({"export", pathOf(folder, "short.DAT")});
    ASSERT_EQ(exported.exitStatus, 0) << exported.err;
    // Money at 1113 is exported with its offset and "absent": true instead of a value, and the
    // file's size of 100 is reported.
    EXPECT_NE(exported.out.find("\"money\": {\n    \"offset\": 1113,\n    \"absent\": true\n  }"), std::string::npos);
    EXPECT_NE(exported.out.find("\"size\": 100"), std::string::npos);
    // Feeding that export back changes nothing, so absent fields are accepted as long as they are
    // left unset.
    writeText(folder, "edits.json", exported.out);
    const ProgramRun back = runTevrin({"import", pathOf(folder, "edits.json"), pathOf(folder, "short.DAT")});
    EXPECT_EQ(back.exitStatus, 0) << back.err;
    EXPECT_EQ(back.out, "Nothing to change.\n");

    struct Case {
        const char* document;
        const char* message;
    };
    // Setting money (1113), slot 2's name (67 + 2 × 130 = 327) or the first object entry is
    // refused, since each lies past byte 100.
    for (const Case& c : {Case{R"({"money": 123})", "money: not in this file, which ends at byte 100"},
                          Case{R"({"party": [{}, {}, {"name": "Bob"}]})", "party/2/name: not in this file"},
                          Case{R"({"objects": {"1": {"bytes": "FF 06 01 00 00"}}})",
                               "objects/1: entry 1 is not in this file, which ends at byte 100"}}) {
        SCOPED_TRACE(c.document);
        writeText(folder, "edits.json", c.document);
        const ProgramRun run = runTevrin({"import", pathOf(folder, "edits.json"), pathOf(folder, "short.DAT")});
        EXPECT_EQ(run.exitStatus, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        // The cut file keeps its 100 bytes and the folder its two files: nothing is grown and no
        // backup is made.
        EXPECT_EQ(folder.read("short.DAT"), cut);
        EXPECT_EQ(folder.names(), (std::vector<std::string>{"edits.json", "short.DAT"}));
    }
}

// MAIN.EXE without the place of a cheat, or no MAIN.EXE: the export gives the
// cheat as null with the reason, and an import that switches it is refused
// before anything is written (no MAIN.BAK either).
TEST(SaveCommands, ACheatThatCannotBeSwitchedIsNullWithItsReason) {
    struct Case {
        const char* mainExe; // hex, or nothing
        const char* exported;
        const char* refusal;
    };
    // In the first case the export reports infinite magic on and invincibility null with its
    // reason. In the second there is no MAIN.EXE, so mainExe and both cheats are null.
    const std::vector<Case> cases = {
        {"00 5E FC 90 90 90 90 EB 12 00",
         "\"invincible\": null,\n    \"infiniteMagic\": true,\n    \"unavailable\": {\n      \"invincible\": "
         "\"MAIN.EXE has no place for the invincibility cheat\"\n    }",
         "cheats/invincible: cannot be switched: MAIN.EXE has no place for the invincibility cheat"},
        {nullptr,
         "\"mainExe\": null,\n    \"invincible\": null,\n    \"infiniteMagic\": null,\n    \"unavailable\": {\n      "
         "\"invincible\": \"MAIN.EXE was not found beside the save\",",
         "cheats/invincible: cannot be switched: MAIN.EXE was not found beside the save"},
    };
    const SaveBuffer save = shippedTemplate(SaveEdition::Disk);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.refusal);
        TempFolder folder;
        folder.write("_SAVE001.DAT", save);
        // Only a case with hex writes MAIN.EXE; a null one leaves the folder holding just the
        // save.
        if (c.mainExe) folder.write("MAIN.EXE", hexToBytes(c.mainExe));
        // The names before the import, to prove the refused import adds no MAIN.BAK or any other
        // file.
        const auto before = folder.names();
        const ProgramRun exported = runTevrin({"export", pathOf(folder, "_SAVE001.DAT")});
        // On failure this shows the end of the export, where the cheats section lies.
        EXPECT_NE(exported.out.find(c.exported), std::string::npos) << exported.out.substr(exported.out.size() - 400);

        // The document comes through "-", so messages name it "standard input". Money 5 is valid,
        // but the whole import is refused because the cheat cannot be switched.
        const ProgramRun run = runTevrin({"import", "-", pathOf(folder, "_SAVE001.DAT")},
                                         withInput(R"({"money": 5, "cheats": {"invincible": true}})"));
        EXPECT_EQ(run.exitStatus, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, "tevrin: standard input: " + std::string(c.refusal) + "\ntevrin: nothing was written to " +
                               pathOf(folder, "_SAVE001.DAT") + "\n");
        EXPECT_EQ(folder.names(), before);
        EXPECT_EQ(folder.read("_SAVE001.DAT"), save);
    }
}

// MAIN.EXE with both look-alike places patched and no clean MAIN.BAK: export
// and dump say the cheats' state is unknown. With one cheat on and an unrelated
// MAIN.BAK, an import that would patch both is refused before anything is
// written; trading one cheat for the other is not.
TEST(SaveCommands, CheatsMainExeCannotTellApartAreUnknownAndNeverMade) {
    const std::string unknown = "MAIN.EXE was patched at a place either cheat could use";
    const SaveBuffer save = shippedTemplate(SaveEdition::Disk);
    {
        TempFolder folder;
        folder.write("_SAVE001.DAT", save);
        // A MAIN.EXE for which, as the expected text says, neither cheat's state can be told;
        // there is no MAIN.BAK to compare with.
        folder.write("MAIN.EXE", hexToBytes("5E FC 90 90 90 90 26 83 5E FC 90 90 90 90 EB 12 5E FC 90 90 90 90 26 83"));
        const ProgramRun exported = runTevrin({"export", pathOf(folder, "_SAVE001.DAT")});
        EXPECT_NE(
            exported.out.find("\"invincible\": null,\n    \"infiniteMagic\": null,\n    \"unavailable\": {\n      "
                              "\"invincible\": \"on or off cannot be told: " +
                              unknown + "\",\n      \"infiniteMagic\": \"on or off cannot be told: " + unknown),
            std::string::npos)
            << exported.out.substr(exported.out.size() - 400);
        const ProgramRun dumped = runTevrin({"dump", pathOf(folder, "_SAVE001.DAT")});
        // dump reports each cheat as unknown with its reason, ending each line with \r\n.
        EXPECT_TRUE(dumped.out.ends_with("INVINCIBLE = unknown (" + unknown + ")\r\nINFINIMAGI = unknown (" + unknown +
                                         ")\r\n"))
            << dumped.out.substr(dumped.out.size() - 200) << dumped.err;
    }
    struct Case {
        const char* document;
        int status;
        const char* exe; // MAIN.EXE afterwards
    };
    // The MAIN.EXE bytes with invincibility on, which both cases start from.
    const char* invincibleOn = "5E FC 90 90 90 90 26 83 5E FC 26 89 7F 3D EB 12 5E FC 26 01 47 3D 26 83";
    // Turning infinite magic on while invincibility stays on is refused, with status 2 and
    // MAIN.EXE unchanged. Turning invincibility off and magic on in the same import succeeds and
    // leaves MAIN.EXE as these bytes.
    const Case cases[] = {
        {R"({"cheats": {"infiniteMagic": true}})", 2, invincibleOn},
        {R"({"cheats": {"invincible": false, "infiniteMagic": true}})", 0,
         "5E FC 26 89 7F 39 26 83 5E FC 90 90 90 90 EB 12 5E FC 90 90 90 90 26 83"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.document);
        TempFolder folder;
        folder.write("_SAVE001.DAT", save);
        folder.write("MAIN.EXE", hexToBytes(invincibleOn));
        // A MAIN.BAK of 50 bytes of 0x11, unrelated to MAIN.EXE, so it is no clean copy to compare
        // with; both cases must leave it untouched.
        folder.write("MAIN.BAK", std::vector<std::uint8_t>(50, 0x11));
        const ProgramRun run = runTevrin({"import", "-", pathOf(folder, "_SAVE001.DAT")}, withInput(c.document));
        EXPECT_EQ(run.exitStatus, c.status) << run.err;
        if (c.status == 2) {
            EXPECT_EQ(run.err,
                      "tevrin: standard input: cheats/infiniteMagic: cannot be switched: Tevrin could not tell "
                      "afterwards which cheat MAIN.EXE carries: there is no clean MAIN.BAK to compare with\n"
                      "tevrin: nothing was written to " +
                          pathOf(folder, "_SAVE001.DAT") + "\n");
        }
        // Only cheats are edited, so the save's bytes stay the same in both cases.
        EXPECT_EQ(folder.read("MAIN.EXE"), hexToBytes(c.exe));
        EXPECT_EQ(folder.read("_SAVE001.DAT"), save);
        EXPECT_EQ(folder.read("MAIN.BAK"), std::vector<std::uint8_t>(50, 0x11));
    }
}

#ifndef _WIN32
// A write that fails prints nothing of what it did not write; a list that is
// printed was written, or says "(not written)".
TEST(SaveCommands, ImportPrintsOnlyWhatWasWritten) {
    struct Case {
        const char* readOnly; // the file that cannot be written
        const char* edits;
        const char* out;
        const char* err; // with <SAVE> for the save's path
        bool saveWritten;
    };
    // First, a read-only save stops everything, so nothing is listed. Second, the save is written
    // and its purse change listed, but the read-only MAIN.EXE leaves the cheat line marked "(not
    // written)". Third, only a cheat is edited, so the save is never written.
    const std::vector<Case> cases = {
        {"_SAVE001.DAT", R"({"money": 5, "cheats": {"invincible": true}})", "",
         "tevrin: cannot write <SAVE>: the file is read-only\ntevrin: nothing was written\n", false},
        {"MAIN.EXE", R"({"money": 5, "cheats": {"invincible": true}})",
         "Purse: 40 → 5\nInvincible party: off → on (not written)\n",
         "tevrin: <SAVE> was written, but the cheats were not changed: MAIN.EXE: the file is read-only\n", true},
        {"MAIN.EXE", R"({"cheats": {"invincible": true}})", "Invincible party: off → on (not written)\n",
         "tevrin: the cheats were not changed: MAIN.EXE: the file is read-only\n", false},
    };
    const SaveBuffer save = shippedTemplate(SaveEdition::Disk);
    // A MAIN.EXE with invincibility off, as the listed "off → on" shows.
    const auto exe = hexToBytes("00 5E FC 26 89 7F 39 26 83 00");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.readOnly) + " " + c.edits);
        TempFolder folder;
        folder.write("_SAVE001.DAT", save);
        folder.write("MAIN.EXE", exe);
        // Leaves the chosen file with read permission for owner, group and others and write
        // permission for none.
        std::filesystem::permissions(folder.path() / c.readOnly, std::filesystem::perms::owner_read |
                                                                     std::filesystem::perms::group_read |
                                                                     std::filesystem::perms::others_read);
        const std::string savePath = pathOf(folder, "_SAVE001.DAT");
        const ProgramRun run = runTevrin({"import", "-", savePath}, withInput(c.edits));
        EXPECT_EQ(run.exitStatus, 2);
        EXPECT_EQ(run.out, c.out);
        std::string err = c.err;
        // Replaces the 6 characters of the placeholder with the save's actual path.
        if (const auto at = err.find("<SAVE>"); at != std::string::npos) err.replace(at, 6, savePath);
        EXPECT_EQ(run.err, err);
        // MAIN.EXE never changes and no MAIN.BAK appears. The save's backup exists, and its bytes
        // differ, exactly when the case says the save was written.
        EXPECT_EQ(folder.read("MAIN.EXE"), exe);
        EXPECT_EQ(folder.exists("MAIN.BAK"), false);
        EXPECT_EQ(folder.exists("_SAVE001.BAK"), c.saveWritten);
        EXPECT_EQ(folder.read("_SAVE001.DAT") != save, c.saveWritten);
    }
}

// Output that cannot be written (a full disk) is an error, whatever the
// command would have said: status 2 and a message on standard error.
TEST(SaveCommands, OutputThatCannotBeWrittenIsAnError) {
    TempFolder folder;
    const SaveBuffer save = shippedTemplate(SaveEdition::Disk);
    folder.write("_SAVE001.DAT", save);
    SaveBuffer other = save;
    // Byte 1113 is the low byte of the Disk purse, so the two saves differ and diff has lines to
    // print.
    other[1113] = 1; // the purse: the saves differ
    folder.write("_SAVE002.DAT", other);
    const std::string first = pathOf(folder, "_SAVE001.DAT");
    // Every command that prints to standard output, including help, version and a dry-run import
    // that reads {"money": 5} from standard input.
    const std::vector<std::vector<std::string>> commands = {
        {"export", first},
        {"dump", first},
        {"--dump", first},
        {"--help"},
        {"--version"},
        {"import", "--help"},
        {"import", "--dry-run", "-", first},
        {"diff", first, pathOf(folder, "_SAVE002.DAT")}, // they differ: 1 when printed
    };
    for (const auto& arguments : commands) {
        SCOPED_TRACE(arguments.front() + " " + arguments.back());
        // Standard output goes to /dev/full, where every write fails with no space left on device;
        // the input text is read only by the dry-run import.
        const ProgramRun run = runTevrin(arguments, RunSettings{R"({"money": 5})", "/dev/full"});
        EXPECT_EQ(run.exitStatus, 2);
        // Whatever status the command would otherwise give, a failed write to standard output
        // gives status 2 and this as the last line.
        EXPECT_TRUE(run.err.ends_with("tevrin: cannot write to standard output: No space left on device\n")) << run.err;
    }
    // No command, the dry-run import included, touches the save.
    EXPECT_EQ(folder.read("_SAVE001.DAT"), save);
}
#endif

} // namespace
