// Picture decoding through SDL_image, from memory: no temporary files.
#include "ui/image.h"
#include "ui/sdl_surface.h"

#include <SDL.h>
#include <SDL_image.h>

namespace tevrin {

std::optional<Image> decodeImage(std::span<const std::uint8_t> bytes) {
    static const bool started = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG) != 0;
    (void)started;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (rw == nullptr) return std::nullopt;
    SurfacePtr decoded(IMG_Load_RW(rw, 1));
    if (!decoded) return std::nullopt;
    Image image = imageFromSurface(decoded.get());
    if (image.pixels.empty()) return std::nullopt;
    return image;
}

} // namespace tevrin
