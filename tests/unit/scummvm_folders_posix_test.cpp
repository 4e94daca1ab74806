/*
 * Checks how ScummVM save folders are found on POSIX systems and how their saves join the game's
 * save list. The first test parses a scummvm.ini text directly. A fake home folder with its own
 * environment lookup then lets each case create folders and variables before scummvmSaveFolders is
 * asked which folders exist and in what order. The last test lists one folder's Lands of Lore
 * saves and merges extra folders into a game folder's list.
 */
#include "app/game_folder.h"
#include "save/byte_access.h"
#include "save/save_set.h"
#include "save/scummvm_folders.h"
#include "save_fixture.h"
#include "scummvm_saves.h"

#include <map>

#include <gtest/gtest.h>

using namespace tevrin;
using namespace fixture;

namespace {

TEST(ScummvmFolders, TheIniGivesTheGlobalAndTheLandsOfLoreSavePaths) {
    // Global savepath in [scummvm] with a CRLF ending; sections count only with gameid=lol, in
    // either key order. A commented savepath is ignored and the other game's path is skipped.
    const std::string ini = "[scummvm]\n"
                            "savepath = /global/saves\r\n"
                            "[monkey]\ngameid=monkey\nsavepath=/monkey\n"
                            "[lol-cd]\ngameid=lol\nsavepath=/lol/cd\n"
                            "[lol]\n# savepath=/commented\ngameid=lol\n"
                            "[my-lol]\nsavepath=/renamed\ngameid=lol\n";
    EXPECT_EQ(scummvmIniSavePaths(ini), (std::vector<std::string>{"/global/saves", "/lol/cd", "/renamed"}));
    // A savepath before any section header belongs to no section and yields nothing.
    EXPECT_TRUE(scummvmIniSavePaths("savepath=/before/any/section\n").empty());
}

// A home folder under a temporary root, with HOME pointing at it; cases add more variables through
// the map.
struct Home {
    TempFolder root;
    std::map<std::string, std::string> variables{{"HOME", root.path().string()}};

    // Creates the folder and returns its canonical path, the form in which the expected folders
    // are compared.
    std::filesystem::path make(const std::string& relative) const {
        std::filesystem::create_directories(root.path() / relative);
        return std::filesystem::canonical(root.path() / relative);
    }
    // The lambda keeps a pointer to this Home, so it reads the variables as they are when called
    // and must not outlive or be copied away from it.
    EnvironmentLookup lookup() const {
        return [this](const char* name) -> std::optional<std::string> {
            const auto found = variables.find(name);
            if (found == variables.end()) return std::nullopt;
            return found->second;
        };
    }
};

TEST(ScummvmFolders, FoldersComeFromTheEnvironmentTheIniAndTheDefaults) {
    struct Case {
        const char* what;
        // Sets up the home and returns the folders the search must report, in order.
        std::function<std::vector<std::filesystem::path>(Home&)> arrange; // the folders expected
    };
    const std::vector<Case> cases = {
        {"the default under XDG's data folder",
         [](Home& h) { return std::vector{h.make(".local/share/scummvm/saves")}; }},
        {"XDG_DATA_HOME moves the default",
         [](Home& h) {
             h.variables["XDG_DATA_HOME"] = (h.root.path() / "data").string();
             // The old XDG default exists too but is no longer reported once XDG_DATA_HOME points
             // elsewhere.
             h.make(".local/share/scummvm/saves");
             return std::vector{h.make("data/scummvm/saves")};
         }},
        {"an existing ~/.scummvm wins over XDG",
         [](Home& h) {
             h.make(".local/share/scummvm/saves");
             return std::vector{h.make(".scummvm")};
         }},
        {"SCUMMVM_SAVEPATH, then the ini's paths, then the default",
         [](Home& h) {
             const auto env = h.make("env");
             const auto global = h.make("global");
             const auto lol = h.make("lol");
             h.make("other");
             h.variables["SCUMMVM_SAVEPATH"] = env.string();
             h.make(".config/scummvm");
             h.root.write(".config/scummvm/scummvm.ini",
                          bytesOf("[scummvm]\nsavepath=" + global.string() + "\n[lol-cd]\ngameid=lol\nsavepath=" +
                                  lol.string() + "\n[kyra1]\ngameid=kyra1\nsavepath=" + h.root.path().string() +
                                  "/other\n[x]\ngameid=lol\nsavepath=/does/not/exist\n"));
             // Expected order: the environment variable first, then the ini's global path, then
             // the lol target's path, then the default.
             return std::vector{env, global, lol, h.make(".local/share/scummvm/saves")};
         }},
        {"a folder named twice is given once",
         [](Home& h) {
             const auto saves = h.make(".local/share/scummvm/saves");
             // The trailing slash makes this spelling differ from the default path, yet it names
             // the same folder and must be reported once.
             h.variables["SCUMMVM_SAVEPATH"] = saves.string() + "/";
             return std::vector{saves};
         }},
        {"nothing where nothing exists", [](Home&) { return std::vector<std::filesystem::path>{}; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Home home;
        // Arranged before the lookup is used, so the variables set here are seen.
        const auto expected = c.arrange(home);
        EXPECT_EQ(scummvmSaveFolders(home.lookup()), expected);
    }
}

// A ScummVM save folder lists its Lands of Lore saves only, described by their headers.
TEST(ScummvmFolders, ASaveFolderListsItsLandsOfLoreSaves) {
    TempFolder folder;
    folder.write("lol-cd.003", makeScummvmSave({}));
    // Version 17 has no date or play time, so its listing text lacks them, and slot 999 is shown
    // as an autosave.
    folder.write("lol-cd.999", makeScummvmSave({.version = 17, .description = "Gate", .packing = Packing::Raw}));
    folder.write("kyra.001", makeScummvmSave({.gameId = 1}));
    folder.write("lol-cd.003.bak", makeScummvmSave({}));
    folder.write("notes.txt", bytesOf("x"));
    const SaveList expected = {
        {"003|Gladstone gate (ScummVM CD, 2026-12-13 19:40, played 3:07)", "lol-cd.003", true, makerThumbnail()},
        {"999|Autosave: Gate (ScummVM CD)", "lol-cd.999", true, makerThumbnail()},
    };
    // Skipped entries: the save of another game, the .bak backup and the text file.
    EXPECT_EQ(buildSaveList(folder.path()), expected);
    EXPECT_TRUE(isGameFolder(folder.path()));

    // The folders found elsewhere follow the game folder's saves by their whole paths.
    TempFolder game;
    game.write("_SAVE001.DAT", makeSave(SaveEdition::Disk));
    const std::filesystem::path scummvm = std::filesystem::canonical(folder.path());
    // The game folder itself is passed among the extra folders and must not be listed twice; extra
    // folders' saves are named by their whole paths.
    const SaveList both = buildSaveList(game.path(), {scummvm, std::filesystem::canonical(game.path())});
    ASSERT_EQ(both.size(), 3u);
    EXPECT_EQ(both[0].fileName, "_SAVE001.DAT");
    EXPECT_EQ(both[1].fileName, (scummvm / "lol-cd.003").string());
    EXPECT_EQ(both[2].text, expected[1].text);
    // Only _SAVE001 counts toward the next slot, so it is 2 even though ScummVM slots 3 and 999
    // exist.
    EXPECT_EQ(newSlotNumber(both), 2) << "ScummVM's slots are not the game's";
}

} // namespace
