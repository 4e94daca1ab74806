// The welcome screen's "No saves in ..." note names the folders looked in as
// the system spells them: letters of any script are drawn, and a long name is
// shortened in the middle, so its beginning and its end both show.
#include "front_fixture.h"

#include <filesystem>
#include <string>
#include <vector>

namespace tevrin::front_test {
namespace {

// The welcome screen's picture with the note naming the folder.
std::vector<std::uint32_t> noteNaming(const std::filesystem::path& folder) {
    ScriptedPlatform script;
    App app(script, sharedImages(), sharedFonts());
    app.foldersWithoutSaves = {folder};
    script.wait(1000);
    startScreens(app);
    runEventLoop(app);
    return app.canvas.pixels();
}

TEST(NoSavesNote, NamesThatDifferAnywhereAreDrawnDifferently) {
    const std::string longMiddle(90, 'm');
    const struct {
        const char* what;
        std::string first;
        std::string second;
    } kPairs[] = {
        {"Greek letters", "C:\\Games\\\u041F\u0443\u0441\u0442\u043E \u03A9",
         "C:\\Games\\\u041F\u0443\u0441\u0442\u043E \u03A3"},
        {"Cyrillic letters", "C:\\Users\\\u0418\u0432\u0430\u043D", "C:\\Users\\\u0418\u0432\u0430\u0448"},
        {"a long name's end", "C:\\" + longMiddle + "\\\u041F\u0443\u0441\u0442\u043E \u03A9",
         "C:\\" + longMiddle + "\\\u041F\u0443\u0441\u0442\u043E \u03A3"},
        {"a long name's beginning", "C:\\" + longMiddle + "\\Lands", "D:\\" + longMiddle + "\\Lands"},
    };
    for (const auto& pair : kPairs)
        EXPECT_NE(noteNaming(std::filesystem::u8path(pair.first)), noteNaming(std::filesystem::u8path(pair.second)))
            << pair.what;
}

} // namespace
} // namespace tevrin::front_test
