#include "save/file_io.h"
#include "save/save_set.h"
#include "save/scummvm_folders.h"
#include "save_fixture.h"
#include "scummvm_saves.h"

#include <cstdlib>
#include <fstream>

#include <gtest/gtest.h>

using namespace tevrin;
using namespace fixture;

namespace {

void writeBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// %APPDATA% in a user folder named beyond any code page: ScummVM's default
// folder "ScummVM\Saved games" and the save paths of its scummvm.ini there
// (the global one and the Lands of Lore target's, not another game's) are
// found, and their Lands of Lore saves listed by their whole paths.
TEST(ScummvmFolders, AppDataGivesTheDefaultFolderAndTheIniSavePaths) {
    TempFolder root;
    const std::filesystem::path appData = root.path() / pathFromUtf8("Иван Ωmega") / "AppData" / "Roaming";
    const std::filesystem::path defaults = appData / "ScummVM" / "Saved games";
    const std::filesystem::path global = root.path() / pathFromUtf8("Spiele für alle");
    const std::filesystem::path target = root.path() / "lol saves";
    const std::filesystem::path other = root.path() / "kyra saves";
    writeBytes(defaults / "lol-cd.003", makeScummvmSave({}));
    writeBytes(global / "lol.001", makeScummvmSave({.description = "Global", .packing = Packing::Raw}));
    writeBytes(target / "lol-cd.999", makeScummvmSave({.version = 21, .description = "Target"}));
    writeBytes(other / "lol.002", makeScummvmSave({}));
    const std::string ini = "[scummvm]\r\nsavepath=" + utf8Of(global) +
                            "\r\n[kyra1]\r\ngameid=kyra1\r\nsavepath=" + utf8Of(other) +
                            "\r\n[lol-cd]\r\ngameid=lol\r\nsavepath=" + utf8Of(target) + "\r\n";
    writeBytes(appData / "ScummVM" / "scummvm.ini", {ini.begin(), ini.end()});

    const EnvironmentLookup environment = [&](const char* name) -> std::optional<std::string> {
        if (std::string_view(name) == "APPDATA") return utf8Of(appData);
        return std::nullopt;
    };
    const auto folders = scummvmSaveFolders(environment);
    const std::vector<std::filesystem::path> expected = {
        std::filesystem::canonical(global), std::filesystem::canonical(target), std::filesystem::canonical(defaults)};
    EXPECT_EQ(folders, expected);

    TempFolder game;
    const SaveList list = buildSaveList(game.path(), folders);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(pathFromUtf8(list[0].fileName), expected[0] / "lol.001");
    EXPECT_EQ(pathFromUtf8(list[1].fileName), expected[1] / "lol-cd.999");
    EXPECT_EQ(pathFromUtf8(list[2].fileName), expected[2] / "lol-cd.003");
    EXPECT_EQ(list[1].text, "999|Autosave: Target (ScummVM CD, 2026-12-13 19:40, played 3:07)");
}

// The process's environment reaches the program in UTF-8, whatever the code page.
TEST(ScummvmFolders, TheEnvironmentIsReadInUtf8) {
    ASSERT_EQ(_wputenv_s(L"TEVRIN_TEST_FOLDER", L"C:\\Users\\\u0418\u0432\u0430\u043d\\AppData\\Roaming"), 0);
    EXPECT_EQ(processEnvironment("TEVRIN_TEST_FOLDER"), "C:\\Users\\Иван\\AppData\\Roaming");
    ASSERT_EQ(_wputenv_s(L"TEVRIN_TEST_FOLDER", L""), 0);
    EXPECT_EQ(processEnvironment("TEVRIN_TEST_FOLDER"), std::nullopt) << "an empty value counts as unset";
}

} // namespace
