#pragma once
// A fresh App on the scripted platform for each screen test, on the pictures
// and fonts shared by all tests of the process.

#include "support/shared_pictures.h"
#include "support/temp_folder.h"
#include "ui/app.h"
#include "ui/scripted_platform.h"

namespace tevrin::testing {

using support::TempFolder;

struct TestApp {
    ScriptedPlatform platform;
    App app{platform, sharedImages(), sharedFonts()};
};

} // namespace tevrin::testing
