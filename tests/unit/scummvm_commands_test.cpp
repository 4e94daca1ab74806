/*
 * Runs the built program on ScummVM saves in temporary folders and checks what the export, import,
 * diff and dump commands print, the exit status and which files end up in the folder. Each test
 * builds its saves with the fixture's recipe makers, feeds the program text through
 * RunSettings.input, and compares the unpacked bytes before and after. Exit status 0 means
 * success, 1 means diff found changes, and 2 means a refused file. Refused files must be left
 * untouched, and no backup may appear.
 */
#include "run_program.h"
#include "save/compression.h"
#include "save_fixture.h"
#include "scummvm_saves.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

using namespace tevrin;
using namespace fixture;

namespace {

// Full path of a file inside the temporary folder, as the program expects it on its command line.
std::string pathOf(const TempFolder& folder, std::string_view name) {
    return (folder.path() / name).string();
}

// Settings that hand the text to the program as its standard input; import reads its JSON from
// there when given "-".
RunSettings withInput(const std::string& text) {
    RunSettings settings;
    settings.input = text;
    return settings;
}

// Unpacks a written file with the packing detected from its own bytes, allowing up to 4 MiB (1 <<
// 22), and fails the test by throwing through value() if it cannot be unpacked.
SaveBuffer unpackedBytes(const SaveBuffer& file) {
    return unpack(file, packingOf(file), std::size_t{1} << 22).value();
}

// Export, then import of that document: for every version the document says
// what the save is, its offsets are in the unpacked file, and the file is left
// as it was, without a backup.
TEST(ScummvmCommands, EveryVersionExportsAndImportsBackUnchanged) {
    // Versions 14 to 25 inclusive. For example, 15 gives no thumbnail (15 % 3 == 0) and Raw
    // packing (odd), while 16 gives a thumbnail and Gzip.
    for (std::uint32_t version = 14; version <= 25; ++version) {
        SCOPED_TRACE(version);
        const ScummvmRecipe recipe{
            .version = version, .thumbnail = version % 3 != 0, .packing = version % 2 ? Packing::Raw : Packing::Gzip};
        const SaveBuffer save = makeScummvmSave(recipe);
        TempFolder folder;
        folder.write("lol-cd.007", save);
        const ProgramRun exported = runTevrin({"export", pathOf(folder, "lol-cd.007")});
        ASSERT_EQ(exported.exitStatus, 0) << exported.err;
        const auto doc = nlohmann::json::parse(exported.out);
        EXPECT_EQ(doc["saveFormat"], "ScummVM");
        EXPECT_EQ(doc["version"], version);
        EXPECT_EQ(doc["edition"], "CD");
        EXPECT_EQ(doc["slot"], 7);
        EXPECT_EQ(doc["description"], "Gladstone gate");
        EXPECT_EQ(doc["size"], makeScummvmPlain(recipe).size());
        // Only saves of version 21 and later carry a date and a play time, so older ones must
        // export null.
        EXPECT_EQ(doc["date"], version >= 21 ? nlohmann::json("2026-12-13 19:40") : nlohmann::json(nullptr));
        EXPECT_EQ(doc["playTime"], version >= 21 ? nlohmann::json(kMakerPlaySeconds) : nlohmann::json(nullptr));
        // The money offset depends on the version: 792 for 14, 836 for 15, 860 for 16 and 780 from
        // 17 on, all counted from the start of the game data. Version 16 therefore expects body +
        // 860.
        const std::size_t money = scummvmBodyOffset(recipe) + (version >= 17   ? 780
                                                               : version == 16 ? 860
                                                               : version == 15 ? 836
                                                                               : 792);
        EXPECT_EQ(doc["money"]["offset"], money);
        EXPECT_EQ(doc["money"]["value"], kMakerMoney);
        EXPECT_EQ(doc["party"][0]["character"]["stored"], 0xFFFF) << "the hero's id as ScummVM stores it";
        EXPECT_EQ(doc["cheats"]["invincible"], nullptr);
        EXPECT_EQ(doc["cheats"]["unavailable"]["invincible"], "the cheats change MAIN.EXE, which ScummVM does not run");

        // Feeding the unchanged export back must be recognised as no change at all, so the file
        // keeps its bytes and no .bak is made.
        const ProgramRun imported = runTevrin({"import", "-", pathOf(folder, "lol-cd.007")}, withInput(exported.out));
        EXPECT_EQ(imported.exitStatus, 0) << imported.err;
        EXPECT_EQ(imported.out, "Nothing to change.\n");
        EXPECT_EQ(folder.read("lol-cd.007"), save);
        EXPECT_EQ(folder.names(), std::vector<std::string>{"lol-cd.007"});
    }
}

// One edit of each kind through import changes only that field's bytes in
// the unpacked file; the file stays packed as it was and gets its backup.
TEST(ScummvmCommands, ImportedEditsChangeOnlyTheirFields) {
    // A JSON edit, the offset of its first byte from the game data, and the bytes the unpacked
    // file must hold there afterwards.
    struct Case {
        const char* edits;
        std::size_t offset; // from the game data of a version 25 save
        std::vector<std::uint8_t> bytes;
    };
    // Money 500 is 0x01F4, stored high byte first. The position's cell word 0x0124 = 292 = 9 × 32
    // + 4 (row 9, column 4), followed by the fine position 0x0480 and 0x0980, which puts the party
    // in the middle of that cell.
    const std::vector<Case> cases = {
        {R"({"money": 500})", 780, {0x01, 0xF4}},
        {R"({"map": 7})", 504 + 18, {7}},
        {R"({"facing": 1})", 504 + 13, {0x00, 0x01}},
        {R"({"party": [{"name": "Ak"}]})", 2, {'A', 'k', 0}},
        // Row 9, column 4: the cell and the fine position in its middle.
        {R"({"position": {"x": 36}})", 504, {0x01, 0x24, 0x04, 0x80, 0x09, 0x80}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edits);
        const ScummvmRecipe recipe{.version = 25};
        const SaveBuffer save = makeScummvmSave(recipe);
        TempFolder folder;
        folder.write("lol.001", save);
        const ProgramRun run = runTevrin({"import", "-", pathOf(folder, "lol.001")}, withInput(c.edits));
        ASSERT_EQ(run.exitStatus, 0) << run.err;
        EXPECT_EQ(folder.read("lol.001.bak"), save);
        const SaveBuffer written = folder.read("lol.001");
        EXPECT_EQ(packingOf(written), Packing::Gzip);
        const SaveBuffer before = makeScummvmPlain(recipe);
        const SaveBuffer after = unpackedBytes(written);
        const std::size_t at = scummvmBodyOffset(recipe) + c.offset;
        std::vector<std::size_t> expected;
        // Only the bytes that really differ count as expected changes, because a written byte may
        // already hold its new value.
        for (std::size_t i = 0; i < c.bytes.size(); ++i)
            if (before[at + i] != c.bytes[i]) expected.push_back(at + i);
        EXPECT_EQ(differingOffsets(before, after), expected);
        // Besides which offsets changed, checks that the whole expected run is present, including
        // bytes that were already equal.
        EXPECT_TRUE(std::equal(c.bytes.begin(), c.bytes.end(), after.begin() + static_cast<std::ptrdiff_t>(at)));
    }
}

// Bad files: every command says which file and why, exits 2, writes nothing.
TEST(ScummvmCommands, BadFilesExitTwoNamingTheFileAndNothingIsWritten) {
    struct Case {
        const char* what;
        SaveBuffer file;
        const char* reason;
    };
    // Halving a gzip file breaks its compressed stream, while a raw file missing its last 100
    // bytes ends inside its level data; the two kinds of damage give different reasons.
    SaveBuffer cutGzip = makeScummvmSave({});
    cutGzip.resize(cutGzip.size() / 2);
    SaveBuffer cutPlain = makeScummvmPlain({.packing = Packing::Raw});
    cutPlain.resize(cutPlain.size() - 100);
    const std::vector<Case> cases = {
        {"newer", makeScummvmSave({.version = 26}),
         "it is a save of a newer ScummVM (version 26; Tevrin reads versions 14 to 25)"},
        {"other game", makeScummvmSave({.gameId = 1}), "it is a ScummVM save of another game, not of Lands of Lore"},
        {"cut short", cutPlain, "the ScummVM save is cut short: it ends inside its level data"},
        {"damaged", cutGzip, "the ScummVM save is damaged: its compressed data cannot be unpacked"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        folder.write("lol.002", c.file);
        // A good save beside the bad one, so diff has a readable first file and the error can only
        // come from the second.
        folder.write("good.003", makeScummvmSave({}));
        const std::string path = pathOf(folder, "lol.002");
        // Every command must refuse the bad file in the same way; diff gets the good file first.
        for (const std::vector<std::string>& arguments : {std::vector<std::string>{"dump", path},
                                                          {"export", path},
                                                          {"import", "-", path},
                                                          {"diff", pathOf(folder, "good.003"), path}}) {
            SCOPED_TRACE(arguments[0]);
            // Each command gets the same money edit on standard input, although only import reads
            // it.
            const ProgramRun run = runTevrin(arguments, withInput(R"({"money": 5})"));
            EXPECT_EQ(run.exitStatus, 2);
            EXPECT_NE(run.err.find(path + ": " + c.reason), std::string::npos) << run.err;
            EXPECT_EQ(folder.read("lol.002"), c.file);
            // Neither a backup nor any other file may have been created by any command.
            EXPECT_EQ(folder.names(), (std::vector<std::string>{"good.003", "lol.002"}));
        }
    }
}

// A ScummVM save and a DOS save compare field by field; ScummVM's special
// items take the CD's bits.
TEST(ScummvmCommands, DiffAndDumpReadScummvmSaves) {
    TempFolder folder;
    folder.write("lol-cd.000", makeScummvmSave({}));
    SaveBuffer edited = makeScummvmPlain({});
    // Raises the low byte of the money, so the diff must show the old value 4660 and the new 4661.
    edited[scummvmBodyOffset({}) + 780 + 1] = 0x35; // money 0x1235
    // Zlib packing differs from the other file's default packing, so the diff compares fields and
    // not packed bytes.
    folder.write("lol-cd.001", pack(edited, Packing::Zlib).value());
    const ProgramRun diff = runTevrin({"diff", pathOf(folder, "lol-cd.000"), pathOf(folder, "lol-cd.001")});
    // Diff exits with 1 when the saves differ.
    EXPECT_EQ(diff.exitStatus, 1) << diff.err;
    EXPECT_NE(diff.out.find("4660"), std::string::npos) << diff.out;
    EXPECT_NE(diff.out.find("4661"), std::string::npos) << diff.out;
    // The single newline must be the last character, so the diff printed exactly one line.
    EXPECT_EQ(diff.out.find('\n'), diff.out.size() - 1) << "one change: " << diff.out;

    const ProgramRun dump = runTevrin({"dump", pathOf(folder, "lol-cd.000")});
    EXPECT_EQ(dump.exitStatus, 0) << dump.err;
    // The dump lists the first character's name taken from the save.
    EXPECT_NE(dump.out.find("HeroA"), std::string::npos);
}

} // namespace
