// The faces through SDL_ttf, opened from the embedded font files.
#include "gamedata/embedded_resources.h"
#include "ui/fonts.h"
#include "ui/sdl_surface.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <SDL.h>
#include <SDL_ttf.h>

namespace tevrin {

namespace {

struct FaceSetup {
    Font font;
    std::string_view resource;
    int pixelSize; // chosen so the fixed layouts fit: menu rows 18 px apart, help rows 16 px
    int style;
};

constexpr std::array<FaceSetup, kFontCount> kFaces = {{
    {Font::Normal, "FONT_DEJAVUSANS", 12, TTF_STYLE_NORMAL},
    {Font::Small, "FONT_DEJAVUSANS", 10, TTF_STYLE_NORMAL},
    {Font::Mono, "FONT_DEJAVUSANSMONO", 11, TTF_STYLE_NORMAL},
    {Font::MonoBold, "FONT_DEJAVUSANSMONO_BOLD", 11, TTF_STYLE_NORMAL},
    {Font::MonoUnderline, "FONT_DEJAVUSANSMONO", 11, TTF_STYLE_UNDERLINE},
    {Font::MonoLarge, "FONT_DEJAVUSANSMONO", 13, TTF_STYLE_NORMAL},
}};

static_assert([] {
    for (std::size_t i = 0; i < kFaces.size(); ++i)
        if (static_cast<std::size_t>(kFaces[i].font) != i) return false;
    return true;
}());

[[noreturn]] void failWithTtfError(const char* what) {
    std::fprintf(stderr, "tevrin: %s: %s\n", what, TTF_GetError());
    std::abort();
}

} // namespace

struct Fonts::Faces {
    std::array<TTF_Font*, kFontCount> faces{};
    TTF_Font* get(Font font) const { return faces[static_cast<std::size_t>(font)]; }
};

Fonts::Fonts() : faces_(std::make_unique<Faces>()) {
    if (TTF_WasInit() == 0 && TTF_Init() != 0) failWithTtfError("cannot start the font renderer");
    for (const FaceSetup& setup : kFaces) {
        const auto bytes = findResource(setup.resource);
        if (!bytes) failWithTtfError("an embedded font is missing");
        SDL_RWops* rw = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
        TTF_Font* face = TTF_OpenFontRW(rw, 1, setup.pixelSize);
        if (face == nullptr) failWithTtfError("cannot open an embedded font");
        TTF_SetFontStyle(face, setup.style);
        TTF_SetFontHinting(face, TTF_HINTING_LIGHT);
        faces_->faces[static_cast<std::size_t>(setup.font)] = face;
    }
}

Fonts::~Fonts() {
    for (TTF_Font* face : faces_->faces)
        if (face != nullptr) TTF_CloseFont(face);
}

TextSize Fonts::measure(Font font, std::string_view utf8) const {
    TextSize size{0, lineHeight(font)};
    if (utf8.empty()) return size;
    const std::string text(utf8);
    TTF_SizeUTF8(faces_->get(font), text.c_str(), &size.width, &size.height);
    return size;
}

int Fonts::lineHeight(Font font) const {
    return TTF_FontHeight(faces_->get(font));
}

Image Fonts::render(Font font, std::string_view utf8, Rgb colour) const {
    if (utf8.empty()) return {};
    const std::string text(utf8);
    const SurfacePtr rendered(
        TTF_RenderUTF8_Blended(faces_->get(font), text.c_str(), SDL_Color{colour.r, colour.g, colour.b, 255}));
    return imageFromSurface(rendered.get()); // empty when nothing was rendered
}

} // namespace tevrin
