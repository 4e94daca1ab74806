#include "screens/startup.h"

#include "gamedata/item_catalogue.h"
#include "save/exe_patcher.h"
#include "save/save_set.h"
#include "screens/common/navigation.h"
#include "screens/front/open_folder.h"
#include "screens/register_screens.h"
#include "ui/app.h"
#include "ui/event_loop.h"
#include "ui/fonts.h"
#include "ui/image_store.h"
#include "ui/sdl_platform.h"

#include <cstdlib>

namespace tevrin {

int runTevrin(const StartOptions& options) {
    // The pictures and the item icons, each decoded when first drawn.
    const ImageStore images;
    ItemCatalogue catalogue = loadCatalogue();
    const Fonts fonts;

    // The game folder: the executable's edition and cheats, the saves.
    ExeOptions exe;
    SaveEdition edition = SaveEdition::Disk;
    probeGameExecutable(options.gameFolder, exe, edition);
    removeLeftoverTemporaries(options.gameFolder);
    SaveList saveList = buildSaveList(options.gameFolder, options.scummvmFolders);

    // The window stays hidden until the welcome picture is drawn into it.
    SdlPlatform platform(images, options.scale);
    // Set by the start-up benchmark: the program ends at its first frame.
    if (std::getenv("TEVRIN_EXIT_AFTER_FIRST_FRAME") != nullptr) platform.closeAfterFirstPresent();
    App app(platform, images, fonts);
    app.gameFolder = options.gameFolder;
    app.foldersWithoutSaves = options.foldersWithoutSaves;
    app.scummvmFolders = options.scummvmFolders;
    // Saves found where ScummVM keeps them: the folder is no folder without saves.
    if (saveList.size() > buildSaveList(options.gameFolder).size()) app.foldersWithoutSaves.clear();
    app.catalogue = std::move(catalogue);
    app.options = exe;
    app.editionInUse = edition;
    app.saveList = std::move(saveList);
    buildItemList(app);

    startScreens(app, options.saveFile, options.firstScreen);
    // The first screen is up: the other pictures are decoded while it waits.
    if (platform.windowOpen()) images.decodeRest();
    runEventLoop(app);
    return 0;
}

void startScreens(App& app, std::string_view saveFile, StartScreen firstScreen) {
    registerScreenPasses(app);
    setPointer(app, 0);
    if (!saveFile.empty() && openSaveNamed(app, saveFile)) return;
    if (firstScreen == StartScreen::Chooser && !app.saveList.empty()) {
        enterChooser(app);
    } else {
        enterWelcomeScreen(app);
    }
}

} // namespace tevrin
