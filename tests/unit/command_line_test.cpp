/*
 * Checks the command line two ways: in process through parseCommandLine, and by running the built
 * program with runTevrin and comparing its exit status, standard output and standard error. The
 * dump tests write saves from makeSave into a TempFolder and then check the folder's names are
 * unchanged, so a dump must write no files. The option cases pin each misuse to one exact error
 * line and at most one hint line.
 */
#include "app/command_line.h"
#include "gamedata/item_catalogue.h"
#include "gamedata/program_info.h"
#include "run_program.h"
#include "save/file_io.h"
#include "save/hex_text.h"
#include "save/save_layout.h"
#include "save/text_dump.h"
#include "save_fixture.h"

#include <algorithm>

#include <gtest/gtest.h>

using namespace tevrin;
using namespace fixture;

namespace {

TEST(CommandLine, DumpWritesTheSavesTextWithTheProbedCheatsToStandardOutput) {
    TempFolder folder;
    SaveBuffer file = makeSave(SaveEdition::CD);
    // Puts 4242 at offset 1124, the value the dump must show as SAV.money.
    putWord(file, 1124, 4242);
    folder.write("_SAVE003.DAT", file);
    folder.write("MAIN.EXE", hexToBytes("00 5E FC 90 90 90 90 EB 12 00"));
    const auto before = folder.names();

    const ProgramRun run = runTevrin({"--dump", utf8Of(folder.path() / "_SAVE003.DAT")});
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_EQ(run.err, "");
    // The program's output must equal the library's own textDump of the same save with these
    // settings, byte for byte.
    EXPECT_EQ(run.out, textDump(decodeSave(file, SaveEdition::CD), loadCatalogue(), {true, 0, 1}));
    EXPECT_NE(run.out.find("SAV.money         = 4242\r\n"), std::string::npos);
    // Lines end in CR LF, and the two probe results come last.
    EXPECT_TRUE(run.out.ends_with("INVINCIBLE = 0\r\nINFINIMAGI = 1\r\n"));
    EXPECT_EQ(folder.names(), before);
}

TEST(CommandLine, DumpFailuresSayWhichFileAndWhyAndWriteNothing) {
    TempFolder folder;
    SaveBuffer unknown = makeSave(SaveEdition::Disk);
    // Writing ".12" at offset 60 is expected to make the save's kind unrecognised, reported as
    // "unknown".
    putText(unknown, 60, ".12");
    folder.write("_SAVE001.DAT", unknown);
    struct Case {
        std::string file;
        std::string reason;
    };
    for (const Case& c : {Case{"_SAVE001.DAT", "unknown"}, Case{"_SAVE002.DAT", "file not found"},
                          Case{"\xCE\xA9.DAT", "file not found"}}) { // "Ω.DAT": the name comes back in UTF-8
        SCOPED_TRACE(c.file);
        // The path goes from UTF-8 to a path and back, so the error message must quote the name as
        // it was given, in UTF-8.
        const std::string path = utf8Of(folder.path() / pathFromUtf8(c.file));
        const ProgramRun run = runTevrin({"--dump", path});
        EXPECT_EQ(run.exitStatus, 2);
        EXPECT_EQ(run.out, "");
        // Exactly one newline: the error is a single line, with no usage text after it.
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1);
        EXPECT_NE(run.err.find(path), std::string::npos);
        EXPECT_NE(run.err.find(c.reason), std::string::npos);
        // After each failure only the seeded save remains.
        EXPECT_EQ(folder.names(), std::vector<std::string>{"_SAVE001.DAT"});
    }
}

TEST(CommandLine, AFolderOrSaveIsNamedAloneOrWithGameDir) {
    TempFolder folder;
    folder.write("_SAVE001.DAT", makeSave(SaveEdition::Disk));
    const std::string place = utf8Of(folder.path());
    const std::string wide = place + "/L\xC3\xA4nder \xCE\xA9mega"; // "Länder Ωmega" in UTF-8
    std::filesystem::create_directory(pathFromUtf8(wide));
    struct Case {
        std::vector<std::string> arguments;
        std::string folder;
    };
    const std::vector<Case> cases = {
        {{place}, place},
        {{"--scale", "2", place + "/_SAVE001.DAT"}, place + "/_SAVE001.DAT"},
        {{"--scale=3", "--", place}, place},
        {{"--game-dir", place}, place},
        {{"--game-dir=" + place}, place},
        {{wide}, wide},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.back());
        // parseCommandLine reads argv as main gets it, so the program name comes first; const_cast
        // only adapts c_str() to the char* the parser takes.
        std::vector<char*> argv{const_cast<char*>("tevrin")};
        for (const std::string& argument : c.arguments) argv.push_back(const_cast<char*>(argument.c_str()));
        const CommandLine commandLine = parseCommandLine(argv);
        // On failure the parser's error text is printed beside the check.
        EXPECT_EQ(commandLine.action, CommandAction::Window) << commandLine.error;
        EXPECT_EQ(commandLine.folder, pathFromUtf8(c.folder));
    }
}

// Each error is one line, and at most a hint after it; never the whole usage.
TEST(CommandLine, OptionsAndTheirExitStatus) {
    struct Case {
        std::vector<std::string> arguments;
        int status;
        std::string out;  // the start of standard output ("" = nothing)
        std::string err;  // the first line of standard error ("" = nothing)
        std::string hint; // its second line ("" = none)
    };
    // Shared by two cases: two paths given, and --game-dir together with a path.
    const std::string tooMany = "tevrin: give one game folder or save file, not two";
    const std::vector<Case> cases = {
        {{"--version"}, 0, "Tevrin " + std::string(kProgramVersion) + "\n", "", ""},
        {{"--help"}, 0, "Usage: tevrin", "", ""},
        {{"--bogus"}, 2, "", "tevrin: unknown option --bogus", "hint: see 'tevrin --help'"},
        {{"--dumpp", "x"}, 2, "", "tevrin: unknown option --dumpp", "hint: did you mean --dump?"},
        {{"-x.DAT"}, 2, "", "tevrin: unknown option -x.DAT", "hint: use -- before a file name that starts with -"},
        {{"--dump"}, 2, "", "tevrin: --dump needs a path", ""},
        {{"--game-dir", "/tmp", "--help"}, 0, "Usage: tevrin", "", ""},
        {{"--scale", "2", "--help"}, 0, "Usage: tevrin", "", ""},
        {{"--scale", "5"}, 2, "", "tevrin: --scale needs a number from 1 to 4", ""},
        {{"--scale=2x"}, 2, "", "tevrin: --scale needs a number from 1 to 4", ""},
        {{"--scale"}, 2, "", "tevrin: --scale needs a number from 1 to 4", ""},
        {{"--game-dir", "/nonexistent-tevrin-folder"},
         2,
         "",
         "tevrin: --game-dir /nonexistent-tevrin-folder: the folder does not exist",
         ""},
        {{"--game-dir", TEVRIN_BINARY}, 2, "", "tevrin: --game-dir " TEVRIN_BINARY ": it is not a folder", ""},
        {{"/tmp", "--help"}, 0, "Usage: tevrin", "", ""},
        {{"/tmp", "/var"}, 2, "", tooMany, ""},
        {{"--game-dir", "/tmp", "/var"}, 2, "", tooMany, ""},
        // A first word that names nothing: a misspelt command, or a path that is not there.
        {{"exprot", "/tmp"}, 2, "", "tevrin: unknown command 'exprot'", "hint: did you mean 'export'?"},
        {{"frobnicate"},
         2,
         "",
         "tevrin: unknown command 'frobnicate', and no file or folder of that name",
         "hint: see 'tevrin --help'"},
        {{"/nonexistent-tevrin-folder/_SAVE001.DAT"},
         2,
         "",
         "tevrin: /nonexistent-tevrin-folder/_SAVE001.DAT: no such file or folder",
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.front());
        const ProgramRun run = runTevrin(c.arguments);
        EXPECT_EQ(run.exitStatus, c.status);
        // An expected prefix of "" means standard output must be empty; otherwise it must start
        // with that prefix.
        EXPECT_TRUE(run.out.starts_with(c.out) && (c.out.empty() == run.out.empty())) << run.out;
        // Standard error must match exactly: the error line, then the hint line if there is one,
        // each ending in a newline.
        EXPECT_EQ(run.err, c.err.empty() ? "" : c.err + "\n" + (c.hint.empty() ? "" : c.hint + "\n"));
    }
}

} // namespace
