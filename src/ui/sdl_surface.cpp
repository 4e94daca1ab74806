/*
 * Moves pixels between SDL surfaces and Image values. imageFromSurface converts any surface to
 * ARGB8888 and copies it into an Image that owns its pixels. surfaceOf and surfaceOfRgb instead
 * wrap an existing 32-bit buffer in a surface that borrows it rather than copying it.
 */
#include "ui/sdl_surface.h"

#include <algorithm>

namespace tevrin {

Image imageFromSurface(SDL_Surface* surface) {
    Image image;
    if (surface == nullptr) return image;
    // The converted copy is freed by SurfacePtr when the function returns; the source surface is
    // left as it was and stays the caller's.
    SurfacePtr argb(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0));
    if (!argb) return image;
    image.width = argb->w;
    image.height = argb->h;
    image.pixels.resize(static_cast<std::size_t>(image.width) * image.height);
    // Rows are copied one at a time because a surface's pitch may be larger than width * 4 bytes,
    // while the image keeps its rows packed with no padding.
    for (int y = 0; y < image.height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(argb->pixels) +
                                                                 static_cast<std::ptrdiff_t>(y) * argb->pitch);
        std::copy(row, row + image.width, image.pixels.begin() + static_cast<std::ptrdiff_t>(y) * image.width);
    }
    return image;
}

SurfacePtr surfaceOf(const Image& image) {
    // The pitch is given as width * 4 bytes, so the image's rows must be packed. const_cast is
    // needed only because the SDL function takes a non-const pointer.
    return SurfacePtr(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(image.pixels.data()), image.width,
                                                         image.height, 32, image.width * 4, SDL_PIXELFORMAT_ARGB8888));
}

// Works like surfaceOf but labels the buffer RGB888, so the top byte of each pixel is ignored.
SurfacePtr surfaceOfRgb(const std::vector<std::uint32_t>& pixels, int width, int height) {
    return SurfacePtr(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(pixels.data()), width, height, 32,
                                                         width * 4, SDL_PIXELFORMAT_RGB888));
}

} // namespace tevrin
