#include "screens/startup.h"

#include "gamedata/item_catalogue.h"
#include "save/exe_patcher.h"
#include "save/save_set.h"
#include "screens/open_folder.h"
#include "screens/screen_hooks.h"
#include "screens/welcome_screen.h"
#include "ui/app.h"
#include "ui/event_loop.h"
#include "ui/fonts.h"
#include "ui/image_store.h"
#include "ui/sdl_platform.h"

#include <cstdio>

namespace tevrin {

int runTevrin(const StartOptions& options) {
    // The pictures and the item icons, decoded once from the program itself.
    std::vector<std::string> missing;
    const ImageStore images = loadImageStore(&missing);
    for (const std::string& name : missing) std::fprintf(stderr, "tevrin: picture %s is missing\n", name.c_str());
    ItemCatalogue catalogue = loadCatalogue();
    const Fonts fonts;

    // The game folder: the executable's edition and cheats, the saves.
    ExeOptions exe;
    SaveEdition edition = SaveEdition::Disk;
    probeGameExecutable(options.gameFolder, exe, edition);
    removeLeftoverTemporaries(options.gameFolder);
    SaveList saveList = buildSaveList(options.gameFolder);

    // The window stays hidden until the welcome picture is drawn into it.
    SdlPlatform platform(images, options.scale);
    App app(platform, images, fonts);
    app.gameFolder = options.gameFolder;
    app.foldersWithoutSaves = options.foldersWithoutSaves;
    app.catalogue = std::move(catalogue);
    app.options = exe;
    app.editionInUse = edition;
    app.saveList = std::move(saveList);
    buildItemList(app);

    startScreens(app, options.saveFile);
    runEventLoop(app);
    return 0;
}

void startScreens(App& app, std::string_view saveFile) {
    registerScreenPasses(app);
    setPointer(app, 0);
    if (saveFile.empty() || !openSaveNamed(app, saveFile)) enterWelcomeScreen(app);
}

} // namespace tevrin
