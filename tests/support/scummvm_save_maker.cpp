// Writes a ScummVM save of Lands of Lore made by the tests' maker, for the
// end-to-end scripts: scummvm_save_maker FILE VERSION gzip|raw [GAME_ID [DESCRIPTION]]
#include "scummvm_saves.h"

#include <cstdio>
#include <fstream>
#include <string>

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: scummvm_save_maker FILE VERSION gzip|raw [GAME_ID [DESCRIPTION]]\n");
        return 2;
    }
    fixture::ScummvmRecipe recipe;
    recipe.version = static_cast<std::uint32_t>(std::stoul(argv[2]));
    recipe.packing = std::string(argv[3]) == "raw" ? tevrin::Packing::Raw : tevrin::Packing::Gzip;
    if (argc > 4) recipe.gameId = static_cast<std::uint8_t>(std::stoul(argv[4]));
    if (argc > 5) recipe.description = argv[5];
    const auto bytes = fixture::makeScummvmSave(recipe);
    std::ofstream out(argv[1], std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return out ? 0 : 1;
}
