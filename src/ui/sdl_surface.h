#pragma once
// Internal to the SDL files: owning surface pointers and the copy into our images.

#include "ui/image.h"

#include <cstdint>
#include <memory>
#include <vector>

#include <SDL.h>

namespace tevrin {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Any surface as 0xAARRGGBB pixels; an empty image when it cannot be converted.
Image imageFromSurface(SDL_Surface* surface);

// A surface sharing the image's pixels (the image must outlive it).
SurfacePtr surfaceOf(const Image& image);

// A surface sharing 0x00RRGGBB pixels, row after row (they must outlive it).
SurfacePtr surfaceOfRgb(const std::vector<std::uint32_t>& pixels, int width, int height);

} // namespace tevrin
