/*
 * Checks how chooseGameFolder picks the folder to work in from an optional named folder or save,
 * the program's folder and the current folder. Each test builds temporary folders, calls the
 * chooser once, and compares three results: the chosen folder, the save file name it split off,
 * and foldersWithoutSaves, which lists the folders the welcome note names when the game was not
 * found. A folder holds the game here when it has a save or MAIN.EXE.
 */
#include "app/game_folder.h"
#include "save_fixture.h"

#include <gtest/gtest.h>

using namespace tevrin;
using namespace fixture;

namespace {

enum class Holds { Nothing, Save, MainExe };

// Puts one file in the folder: a disk save, a two-byte MAIN.EXE, or an unrelated README.TXT, so a
// Nothing folder is not empty yet still lacks the game.
void fill(const TempFolder& folder, Holds holds) {
    if (holds == Holds::Save) folder.write("_save002.dat", makeSave(SaveEdition::Disk));
    if (holds == Holds::MainExe) folder.write("MAIN.EXE", std::vector<std::uint8_t>{'M', 'Z'});
    if (holds == Holds::Nothing) folder.write("README.TXT", std::vector<std::uint8_t>{'x'});
}

TEST(GameFolder, WithoutANamedFolderTheProgramsFolderWinsThenTheCurrentOne) {
    enum class Picked { Program, Current };
    struct Case {
        const char* what;
        Holds program;
        Holds current;
        Picked picked;
        bool noteNamesBoth; // neither holds the game: the welcome note names both
    };
    const Case cases[] = {
        {"program folder with a save", Holds::Save, Holds::Save, Picked::Program, false},
        {"program folder with MAIN.EXE", Holds::MainExe, Holds::Save, Picked::Program, false},
        {"only the current folder", Holds::Nothing, Holds::Save, Picked::Current, false},
        {"current folder with MAIN.EXE", Holds::Nothing, Holds::MainExe, Picked::Current, false},
        {"neither", Holds::Nothing, Holds::Nothing, Picked::Program, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder program;
        TempFolder current;
        fill(program, c.program);
        fill(current, c.current);
        const GameFolderChoice choice = chooseGameFolder(std::nullopt, program.path(), current.path());
        EXPECT_EQ(choice.folder, c.picked == Picked::Program ? program.path() : current.path());
        // With no name given, no save is split off, so saveFile stays empty in every case.
        EXPECT_EQ(choice.saveFile, "");
        using Folders = std::vector<std::filesystem::path>;
        // Both folders are listed, program folder first, only when neither holds the game. For
        // example, the "neither" case picks the program folder yet names both.
        EXPECT_EQ(choice.foldersWithoutSaves, (c.noteNamesBoth ? Folders{program.path(), current.path()} : Folders{}));
    }
}

TEST(GameFolder, TheNoteNamesAnEmptyFolderOnceWhenTheProgramRunsInIt) {
    TempFolder folder;
    const GameFolderChoice choice = chooseGameFolder(std::nullopt, folder.path(), folder.path());
    EXPECT_EQ(choice.folder, folder.path());
    EXPECT_EQ(choice.foldersWithoutSaves, std::vector<std::filesystem::path>{folder.path()});
}

TEST(GameFolder, ANamedFolderOrSaveWinsOverTheProgramsFolder) {
    TempFolder program;
    fill(program, Holds::Save);
    TempFolder game;
    game.write("_SAVE007.DAT", makeSave(SaveEdition::CD));
    TempFolder empty;
    struct Case {
        const char* what;
        std::filesystem::path named;
        std::filesystem::path folder;
        std::string saveFile;
        bool noted;
    };
    const Case cases[] = {
        {"folder", game.path(), game.path(), "", false},
        {"save", game.path() / "_SAVE007.DAT", game.path(), "_SAVE007.DAT", false},
        {"folder without the game", empty.path(), empty.path(), "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both folders given here hold a save, so each case shows the named path winning. A named
        // save is split into its folder and file name, and a named folder without the game is
        // still chosen but noted.
        const GameFolderChoice choice = chooseGameFolder(c.named, program.path(), program.path());
        EXPECT_EQ(choice.folder, c.folder);
        EXPECT_EQ(choice.saveFile, c.saveFile);
        using Folders = std::vector<std::filesystem::path>;
        EXPECT_EQ(choice.foldersWithoutSaves, (c.noted ? Folders{c.folder} : Folders{}));
    }
}

TEST(GameFolder, ARelativeNameIsTakenFromTheCurrentFolder) {
    TempFolder game;
    game.write("_SAVE001.DAT", makeSave(SaveEdition::Disk));
    const std::filesystem::path before = std::filesystem::current_path();
    // The current folder is switched and then restored before any check runs, so a failing
    // expectation cannot leave later tests in the game folder.
    std::filesystem::current_path(game.path());
    // "/" for both folders means only the relative name, resolved against the switched current
    // folder, can lead to the game folder.
    const GameFolderChoice choice = chooseGameFolder(std::filesystem::path("_SAVE001.DAT"), "/", "/");
    std::filesystem::current_path(before);
    EXPECT_EQ(choice.folder, game.path());
    EXPECT_EQ(choice.saveFile, "_SAVE001.DAT");
}

} // namespace
