// Writes a ScummVM save of Lands of Lore made by the tests' maker, for the
// end-to-end scripts:
//   scummvm_save_maker FILE VERSION gzip|raw [GAME_ID [DESCRIPTION [PICTURE]]]
// PICTURE is the thumbnail's size, WIDTHxHEIGHT (4x3 when not given), or "none".
#include "scummvm_saves.h"

#include <cstdio>
#include <fstream>
#include <string>

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr,
                     "usage: scummvm_save_maker FILE VERSION gzip|raw [GAME_ID [DESCRIPTION [WIDTHxHEIGHT|none]]]\n");
        return 2;
    }
    fixture::ScummvmRecipe recipe;
    recipe.version = static_cast<std::uint32_t>(std::stoul(argv[2]));
    recipe.packing = std::string(argv[3]) == "raw" ? tevrin::Packing::Raw : tevrin::Packing::Gzip;
    if (argc > 4) recipe.gameId = static_cast<std::uint8_t>(std::stoul(argv[4]));
    if (argc > 5) recipe.description = argv[5];
    if (argc > 6) {
        const std::string picture = argv[6];
        const std::size_t x = picture.find('x');
        recipe.thumbnail = picture != "none";
        if (recipe.thumbnail && x != std::string::npos) {
            recipe.thumbnailWidth = std::stoi(picture.substr(0, x));
            recipe.thumbnailHeight = std::stoi(picture.substr(x + 1));
        }
    }
    const auto bytes = fixture::makeScummvmSave(recipe);
    std::ofstream out(argv[1], std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return out ? 0 : 1;
}
