#include "run_program.h"
#include "save/save_layout.h"
#include "save_fixture.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

using namespace tevrin;
using namespace fixture;

namespace {

SaveBuffer shippedTemplate(SaveEdition edition) {
    std::ifstream in(std::filesystem::path(TEVRIN_SOURCE_DIR) / "resources" /
                         (edition == SaveEdition::CD ? "NEWSAVCD.DAT" : "NEWSAVDI.DAT"),
                     std::ios::binary);
    return SaveBuffer(std::istreambuf_iterator<char>(in), {});
}

void writeText(const TempFolder& folder, std::string_view name, std::string_view text) {
    folder.write(name, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

std::string pathOf(const TempFolder& folder, std::string_view name) {
    return (folder.path() / name).string();
}

// Export, then import of that same document into a copy: not a byte changes,
// and no backup is made, for the templates, for saves full of values out of
// every range (random filler everywhere) and for the game's own forms.
TEST(SaveCommands, ExportedDocumentImportsBackWithoutChangingAByte) {
    const std::vector<std::pair<const char*, SaveBuffer>> saves = {
        {"disk template", shippedTemplate(SaveEdition::Disk)},
        {"cd template", shippedTemplate(SaveEdition::CD)},
        {"disk, values out of range", makeSave(SaveEdition::Disk, 5)},
        {"cd, values out of range, negative ids, unpadded names", gameFormSave(SaveEdition::CD)},
    };
    for (const auto& [what, save] : saves) {
        SCOPED_TRACE(what);
        TempFolder folder;
        folder.write("_SAVE002.DAT", save);
        const ProgramRun exported = runTevrin({"export", pathOf(folder, "_SAVE002.DAT")});
        ASSERT_EQ(exported.exitStatus, 0) << exported.err;
        writeText(folder, "edits.json", exported.out);
        folder.write("copy.DAT", save);

        const ProgramRun imported = runTevrin({"import", pathOf(folder, "edits.json"), pathOf(folder, "copy.DAT")});
        EXPECT_EQ(imported.exitStatus, 0) << imported.err;
        EXPECT_EQ(imported.out, "Nothing to change.\n");
        EXPECT_EQ(folder.read("copy.DAT"), save);
        EXPECT_FALSE(folder.exists("copy.BAK"));
    }
}

TEST(SaveCommands, ExportShowsEveryFieldWithItsOffset) {
    TempFolder folder;
    SaveBuffer save = makeSave(SaveEdition::CD, 3);
    putWord(save, 11 + 1113, 4321);
    putWord(save, 11 + 130 + 122, 77);
    folder.write("_SAVE009.DAT", save);
    const ProgramRun run = runTevrin({"export", pathOf(folder, "_SAVE009.DAT")});
    ASSERT_EQ(run.exitStatus, 0);
    for (const char* text : {"\"money\": {\n    \"offset\": 1124,\n    \"value\": 4321\n  }",
                             "\"health\": {\n        \"offset\": 263,\n        \"value\": 77\n      }",
                             "\"edition\": \"CD\"", "\"slot\": 9"})
        EXPECT_NE(run.out.find(text), std::string::npos) << text;
}

TEST(SaveCommands, ImportRefusesWrongValuesNamingTheFieldAndWritesNothing) {
    struct Case {
        const char* document;
        const char* message; // a line of standard error holds this
    };
    const std::vector<Case> cases = {
        {R"({"money": 70000})", "money/value: 70000 is out of range (allowed: 0..32767)"},
        {R"({"party": [{"fighter": {"value": 300}}]})", "party/0/fighter/value: 300 is out of range (allowed: 0..10)"},
        {R"({"backpack": {"slots": [null, null, {"code": 283}]}})", "backpack/slots/2/code: unknown item code 283"},
        {R"({"party": [{}, {}, {}, {"health": 5}]})", "party: 4 entries given, the save holds 3"},
        {R"({"monye": 5})", "monye: unknown key"},
        {R"({"party": [{"helth": 5}]})", "party/0/helth: unknown key"},
        {R"({"money": {"value": 5, "offset": 2}})", "money/offset: read-only"},
        {R"({"money": -1})", "money/value: -1 is not allowed"},
        {R"({"money": 5, "map": 0})", "map/value: 0 is out of range (allowed: 1..29)"},
        {R"({"money": 5,)", "not a JSON document"},
        {R"({"money": 1e400})", "not a JSON document"},
    };
    const SaveBuffer save = shippedTemplate(SaveEdition::Disk);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.document);
        TempFolder folder;
        folder.write("_SAVE001.DAT", save);
        writeText(folder, "edits.json", c.document);
        const ProgramRun run = runTevrin({"import", pathOf(folder, "edits.json"), pathOf(folder, "_SAVE001.DAT")});
        EXPECT_EQ(run.exitStatus, 2);
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_NE(run.err.find("tevrin: nothing was written"), std::string::npos);
        EXPECT_EQ(folder.read("_SAVE001.DAT"), save);
        EXPECT_EQ(folder.names(), (std::vector<std::string>{"_SAVE001.DAT", "edits.json"}));
    }
}

TEST(SaveCommands, ImportWritesOnlyTheEditsAndDiffListsExactlyThem) {
    TempFolder folder;
    const SaveBuffer save = shippedTemplate(SaveEdition::Disk);
    folder.write("_SAVE001.DAT", save);
    folder.write("edited.DAT", save);
    writeText(folder, "edits.json", R"({"money": 1234, "party": [{"mage": 7}], "specialItems": {"compass": true}})");
    const std::string expected = "Conrad: mage level 1 → 7\nCompass: added\nPurse: 40 → 1234\n";

    const ProgramRun dry =
        runTevrin({"import", "--dry-run", pathOf(folder, "edits.json"), pathOf(folder, "edited.DAT")});
    EXPECT_EQ(dry.out, expected);
    EXPECT_EQ(folder.read("edited.DAT"), save);

    const ProgramRun imported = runTevrin({"import", pathOf(folder, "edits.json"), pathOf(folder, "edited.DAT")});
    EXPECT_EQ(imported.exitStatus, 0) << imported.err;
    EXPECT_EQ(imported.out, expected);
    EXPECT_EQ(folder.read("edited.BAK"), save);
    EXPECT_EQ(differingOffsets(folder.read("edited.DAT"), save), (std::vector<std::size_t>{169, 740, 1113, 1114}));

    const ProgramRun diff = runTevrin({"diff", pathOf(folder, "_SAVE001.DAT"), pathOf(folder, "edited.DAT")});
    EXPECT_EQ(diff.exitStatus, 1);
    EXPECT_EQ(diff.out, expected);
}

// The backup's name taken by a folder or a link: the message names the backup,
// and the save is not written without its backup.
TEST(SaveCommands, ImportNamesTheBackupWhoseNameIsTaken) {
    for (const bool link : {false, true}) {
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
        EXPECT_NE(run.err.find(": _SAVE001.BAK: it is not a regular file\n"), std::string::npos) << run.err;
        EXPECT_EQ(folder.read("_SAVE001.DAT"), save);
    }
}

TEST(SaveCommands, DiffOfTheSamePartyInBothEditionsListsNothing) {
    TempFolder folder;
    SaveBuffer disk = shippedTemplate(SaveEdition::Disk);
    Sav sav = decodeSave(disk, SaveEdition::Disk);
    sav.specialItems = 8 | 32; // lantern and compass
    encodeSave(disk, sav, SaveEdition::Disk);
    SaveBuffer cd = shippedTemplate(SaveEdition::CD);
    sav.specialItems = 8 | 64; // the compass has the other bit in a CD save
    encodeSave(cd, sav, SaveEdition::CD);
    folder.write("disk.DAT", disk);
    folder.write("cd.DAT", cd);

    const ProgramRun same = runTevrin({"diff", pathOf(folder, "disk.DAT"), pathOf(folder, "cd.DAT")});
    EXPECT_EQ(same.exitStatus, 0) << same.out;
    EXPECT_EQ(same.out, "");
    const ProgramRun missing = runTevrin({"diff", pathOf(folder, "disk.DAT"), pathOf(folder, "none.DAT")});
    EXPECT_EQ(missing.exitStatus, 2);
    EXPECT_TRUE(missing.err.starts_with("tevrin: cannot read ")) << missing.err;
}

TEST(SaveCommands, EachSubCommandHasItsHelpAndUsageErrorsGiveStatus2) {
    struct Case {
        std::vector<std::string> arguments;
        int status;
        std::string text; // standard output holds it for 0, standard error for 2
    };
    const std::vector<Case> cases = {
        {{"--help"}, 0, "tevrin import [--dry-run] EDITS.json SAVE"},
        {{"export", "--help"}, 0, "Print the whole record of a save as JSON."},
        {{"import", "--help"}, 0, "--dry-run"},
        {{"diff", "--help"}, 0, "exit 1 when they differ"},
        {{"dump", "--help"}, 0, "text dump"},
        {{"diff", "a"}, 2, "tevrin: B is required"},
        {{"export"}, 2, "tevrin: SAVE is required"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.front() + " " + c.arguments.back());
        const ProgramRun run = runTevrin(c.arguments);
        EXPECT_EQ(run.exitStatus, c.status);
        EXPECT_NE((c.status == 0 ? run.out : run.err).find(c.text), std::string::npos) << run.out << run.err;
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
    EXPECT_TRUE(command.out.starts_with(std::string(100, '-')));
    EXPECT_EQ(command.out, option.out);
}

} // namespace
