#pragma once
// A fresh App on the scripted platform for each screen test. The decoded
// pictures and the fonts are shared by all tests of the run (they never change).

#include "ui/app.h"
#include "ui/scripted_platform.h"

#include <filesystem>

namespace tevrin::testing {

const ImageStore& sharedImages();
const Fonts& sharedFonts();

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
