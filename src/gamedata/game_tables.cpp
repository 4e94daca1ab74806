/*
 * Holds the game's fixed tables of spells, characters, item categories and maps, with lookups that
 * turn numbers read from save files into entries. Each lookup indexes its table directly by the
 * number minus the first key, which the static_asserts check at compile time: keys must rise by
 * one from the first with no gap. Numbers outside a table give an empty name, a placeholder entry
 * or a spell name built from the code.
 */
#include "gamedata/game_tables.h"

#include <array>
#include <span>

namespace tevrin {
namespace {

struct SpellEntry {
    int code;
    std::string_view name;
};

// Index = spell code, except the last entry whose code in the save is 96.
constexpr std::array<SpellEntry, 10> kSpells{{
    {0, "Spark"},
    {1, "Heal"},
    {2, "Freeze"},
    {3, "Fireball"},
    {4, "Hand of Fate"},
    {5, "Mist of Doom"},
    {6, "Lightning"},
    {7, "*Vortex"},
    {8, "Caustic Fog"},
    {96, "*Guardian"},
}};

struct CharacterEntry {
    int id;
    Character character;
};

// Each value is {name, bodyType, voice, inventoryPicture}; ids run 1..9 and are looked up at index
// id - 1.
constexpr std::array<CharacterEntry, 9> kCharacters{{
    {1, {"Michael", 0, 17, 1}},
    {2, {"Timothy", 0, 25, 2}},
    {3, {"Baccata", 3, 23, 6}},
    {4, {"Lora", 1, 24, 3}},
    {5, {"Conrad", 0, 26, 1}},
    {6, {"Paulson", 0, 22, 1}},
    {7, {"Dawn", 1, 24, 3}},
    {8, {"Kieran", 2, 21, 5}},
    {9, {"Ak'shel", 4, 20, 4}},
}};

// The final empty entry, index 9, is the name shown for all categories.
constexpr std::array<std::string_view, kCategoryCount> kCategories = {
    "Melee", "Protection", "Spell", "Throwing", "Elixir", "Heal", "Key", "Note", "Misc", ""};

struct MapEntry {
    int map;
    std::string_view name;
};

constexpr std::array<MapEntry, kMapCount> kMaps{{
    {1, "Gladstone Keep"},   {2, "Northland forest"}, {3, "Southland Forest"}, {4, "Roland's Manor"},
    {5, "Thugs Hideout"},    {6, "Caves Level 1"},    {7, "Caves Level 2"},    {8, "Caves Level 3"},
    {9, "Caves Level 4"},    {10, "Opinwood"},        {11, "Gorkha Swamp"},    {12, "Urbish Mining Co"},
    {13, "Mines Level 1"},   {14, "Mines Level 2"},   {15, "Mines Level 3"},   {16, "Mines Level 4"},
    {17, "Upper Opinwood"},  {18, "Tower Level 1"},   {19, "Tower Sub-Level"}, {20, "Tower Level 2"},
    {21, "Tower Level 3"},   {22, "City of Yvel"},    {23, "Catwalk Caves 1"}, {24, "Yvel Woods"},
    {25, "Catwalk Caves 2"}, {26, "the Dungeons"},    {27, "Castle Level 1"},  {28, "Castle Level 2"},
    {29, "Castle Level 3"},
}};

// Each table holds one entry per key, in key order.
template <typename Table, typename Key>
constexpr bool keyedInOrder(const Table& table, Key key, int first) {
    // Runs at compile time; a gap, duplicate or reordering makes the matching static_assert fail.
    for (std::size_t i = 0; i < table.size(); ++i)
        if (key(table[i]) != first + static_cast<int>(i)) return false;
    return true;
}
// Only the first nine spells are checked, since the last entry's code is 96 rather than 9.
static_assert(keyedInOrder(
    std::span(kSpells).first(9), [](const SpellEntry& e) { return e.code; }, 0));
static_assert(kSpells[9].code == 96);
static_assert(keyedInOrder(
    kCharacters, [](const CharacterEntry& e) { return e.id; }, 1));
static_assert(keyedInOrder(
    kMaps, [](const MapEntry& e) { return e.map; }, 1));

} // namespace

std::string spellName(int code) {
    // Tested before the range check so that both 96 and 9 give the last entry; any other code from
    // 0 to 8 indexes directly.
    if (code == kSpells[9].code) return std::string(kSpells[9].name);
    if (code >= 0 && code <= 9) return std::string(kSpells[static_cast<std::size_t>(code)].name);
    // For example code 12 gives "Unkn. spell 12".
    return "Unkn. spell " + std::to_string(code);
}

// Numbers come from save files, which may hold anything: outside the tables
// the answer is an empty name rather than a fault.
const Character& character(int id) {
    // Static so the returned reference stays valid for callers.
    static constexpr Character kUnknown{"", 0, 0, 1};
    if (id < 1 || id > static_cast<int>(kCharacters.size())) return kUnknown;
    // Id 3 reads index 2, giving "Baccata".
    return kCharacters[static_cast<std::size_t>(id - 1)].character;
}

std::string_view categoryName(int index) {
    if (index < 0 || index >= kCategoryCount) return {};
    return kCategories[static_cast<std::size_t>(index)];
}

std::string_view mapName(int map) {
    if (map < 1 || map > kMapCount) return {};
    // Map 29 reads index 28, "Castle Level 3".
    return kMaps[static_cast<std::size_t>(map - 1)].name;
}

} // namespace tevrin
