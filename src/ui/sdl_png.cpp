// PNG writing for tests and screenshots.
#include "ui/canvas.h"
#include "ui/sdl_surface.h"

#include <SDL_image.h>

namespace tevrin {

bool writePng(const std::filesystem::path& path, const std::vector<std::uint32_t>& pixels, int width, int height) {
    if (pixels.size() != static_cast<std::size_t>(width) * height) return false;
    const SurfacePtr surface = surfaceOfRgb(pixels, width, height);
    // SDL takes UTF-8 names on every system.
    return surface && IMG_SavePNG(surface.get(), reinterpret_cast<const char*>(path.u8string().c_str())) == 0;
}

} // namespace tevrin
