// Temporary stand-in (see README.md).
#include "gamedata/game_tables.h"

namespace tevrin {

std::string spellName(int code) {
    return "Spell " + std::to_string(code);
}

const Character& character(int id) {
    static const std::array<Character, 10> characters = {{{"?", 0, 0, 1},
                                                          {"Ak'shel", 0, 0, 1},
                                                          {"Michael", 0, 0, 1},
                                                          {"Kieran", 0, 0, 1},
                                                          {"Conrad", 0, 0, 1},
                                                          {"Timothy", 0, 0, 1},
                                                          {"Baccata", 0, 0, 1},
                                                          {"Paulson", 0, 0, 1},
                                                          {"Lora", 1, 0, 1},
                                                          {"Dawn", 1, 0, 1}}};
    return characters[static_cast<std::size_t>(id >= 0 && id <= 9 ? id : 0)];
}

std::string_view categoryName(int) {
    return "";
}

std::string_view mapName(int) {
    return "Map";
}

} // namespace tevrin
