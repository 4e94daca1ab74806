/*
 * Checks the fixed tables looked up by number: spells, characters with their body type, voice and
 * inventory picture, item categories and maps. It also checks what each table returns for numbers
 * outside it.
 */
#include "gamedata/game_tables.h"

#include <gtest/gtest.h>

using namespace tevrin;

namespace {

TEST(GameTables, SpellNamesByCode) {
    struct Case {
        int code;
        const char* name;
    };
    // Codes 0 to 9 have names, and 96 repeats the name of 9. Codes 10, 12 and 255 fall back to
    // "Unkn. spell" followed by the number.
    for (const Case c :
         {Case{0, "Spark"}, Case{7, "*Vortex"}, Case{8, "Caustic Fog"}, Case{9, "*Guardian"}, Case{96, "*Guardian"},
          Case{10, "Unkn. spell 10"}, Case{12, "Unkn. spell 12"}, Case{255, "Unkn. spell 255"}}) {
        EXPECT_EQ(spellName(c.code), c.name) << c.code;
    }
}

TEST(GameTables, CharactersCarryTheirBodyVoiceAndPicture) {
    struct Case {
        int id;
        const char* name;
        int bodyType, voice, picture;
    };
    for (const Case c : {Case{1, "Michael", 0, 17, 1}, Case{3, "Baccata", 3, 23, 6}, Case{4, "Lora", 1, 24, 3},
                         Case{7, "Dawn", 1, 24, 3}, Case{8, "Kieran", 2, 21, 5}, Case{9, "Ak'shel", 4, 20, 4}}) {
        const Character& ch = character(c.id);
        EXPECT_EQ(ch.name, c.name);
        EXPECT_EQ(ch.bodyType, c.bodyType) << c.name;
        EXPECT_EQ(ch.voice, c.voice) << c.name;
        EXPECT_EQ(ch.inventoryPicture, c.picture) << c.name;
    }
    // Numbers from a damaged save give no name instead of a fault.
    EXPECT_EQ(character(0).name, "");
    EXPECT_EQ(character(128).name, "");
}

TEST(GameTables, CategoriesAndMaps) {
    EXPECT_EQ(categoryName(0), "Melee");
    EXPECT_EQ(categoryName(8), "Misc");
    // One past Misc at 8 gives an empty name, as do maps 0 and 30 on either side of the checked
    // range 1 to 29.
    EXPECT_EQ(categoryName(9), "");
    EXPECT_EQ(mapName(1), "Gladstone Keep");
    EXPECT_EQ(mapName(2), "Northland forest");
    EXPECT_EQ(mapName(26), "the Dungeons");
    EXPECT_EQ(mapName(29), "Castle Level 3");
    EXPECT_EQ(mapName(0), "");
    EXPECT_EQ(mapName(30), "");
}

} // namespace
