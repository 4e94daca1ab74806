/*
 * Tells whether the video driver SDL chose is one that shows nothing and was not asked for, and
 * builds the refusal message in that case.
 */
#include "ui/video_driver.h"

#include <array>

namespace tevrin {
namespace {

constexpr std::array<std::string_view, 2> kInvisibleDrivers = {"offscreen", "dummy"};

// Compares name with each comma-separated entry exactly: "offscreen,dummy" names dummy but not
// "dumm". An empty list names nothing.
bool named(std::string_view list, std::string_view name) {
    while (!list.empty()) {
        const std::size_t comma = list.find(',');
        if (list.substr(0, comma) == name) return true;
        if (comma == std::string_view::npos) break;
        list.remove_prefix(comma + 1);
    }
    return false;
}

} // namespace

std::string invisibleDriverRefusal(std::string_view chosen, std::string_view asked) {
    bool invisible = false;
    for (const std::string_view driver : kInvisibleDrivers) invisible = invisible || chosen == driver;
    // An empty string means no refusal: the driver shows a window, or SDL_VIDEODRIVER named it.
    if (!invisible || named(asked, chosen)) return {};
    return "tevrin: no display to open the window on (SDL fell back on its \"" + std::string(chosen) +
           "\" driver, which shows nothing); run Tevrin on a desktop, or set SDL_VIDEODRIVER=" + std::string(chosen) +
           " to run it without one";
}

} // namespace tevrin
