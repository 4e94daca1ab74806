#pragma once
// A fresh App on the scripted platform for each screen test, on the pictures
// and fonts shared by all tests of the process.

#include "shared_pictures.h"
#include "ui/app.h"
#include "ui/scripted_platform.h"

#include <filesystem>

namespace tevrin::testing {

struct TestApp {
    ScriptedPlatform platform;
    App app{platform, sharedImages(), sharedFonts()};
};

// A new empty folder under the system's temporary folder, removed with the object.
struct TempFolder {
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    std::filesystem::path path;
};

} // namespace tevrin::testing
