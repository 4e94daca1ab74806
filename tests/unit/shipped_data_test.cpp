// The catalogue and the new-game templates carried inside the program.
#include "gamedata/embedded_resources.h"
#include "gamedata/item_catalogue.h"
#include "run_program.h"
#include "save/save_layout.h"
#include "save_fixture.h"

#include <gtest/gtest.h>

using namespace tevrin;

namespace {

TEST(ShippedCatalogue, HoldsTheTellingRows) {
    struct Row {
        int code;
        std::uint16_t icon;
        const char* category;
        const char* name;
        std::uint16_t attack, defence;
    };
    const ItemCatalogue catalogue = loadCatalogue();
    for (const Row& row : {
             Row{0, 0, "Misc", "Illegal object", 0, 0},
             Row{1, 143, "Throwing", "(unused) Poison dart", 8, 0},
             Row{9, 148, "Throwing", "(unused) temp item", 0, 0},
             Row{14, 151, "Throwing", "(unused) Poison", 60, 0},
             Row{18, 4, "Melee", "Saber \"Cougar\"", 3, 0},
             Row{45, 7, "Melee", "Dagger \"Riposte\"", 5, 25},
             Row{219, 104, "Throwing", "Jade Necklace", 0, 0},
             Row{230, 129, "Melee", "Zephyr Ring", 0, 0},
             Row{239, 34, "Spell", "(crash) Vortex scroll", 0, 0},
             Row{249, 140, "Misc", "Lantern", 0, 0},
             Row{262, 92, "Heal", "Bezel Cup", 0, 0},
             Row{282, 67, "Note", "Note \"Activate and replicate\" 2", 0, 0},
         }) {
        SCOPED_TRACE(row.code);
        const CatalogueRecord& record = catalogue[static_cast<std::size_t>(row.code)];
        EXPECT_EQ(record.icon, row.icon);
        EXPECT_EQ(record.category, row.category);
        EXPECT_EQ(record.name, row.name);
        EXPECT_EQ(record.attack, row.attack);
        EXPECT_EQ(record.defence, row.defence);
    }
}

TEST(ShippedCatalogue, NamesEveryCodeButThreeAndCode0) {
    const ItemCatalogue catalogue = loadCatalogue();
    std::vector<int> unnamed;
    int named = 0;
    for (int code = 1; code < kCatalogueSize; ++code) {
        if (catalogue[static_cast<std::size_t>(code)].name.empty())
            unnamed.push_back(code);
        else
            ++named;
    }
    EXPECT_EQ(named, 279); // plus code 0, "Illegal object"
    EXPECT_EQ(unnamed, (std::vector<int>{6, 15, 265}));
}

TEST(ShippedTemplates, DumpShowsTheirPartyAtTheirEditionsOffsets) {
    struct Case {
        const char* resource;
        SaveEdition edition;
        std::size_t size;
    };
    for (const Case& c : {Case{"NEWSAVDI", SaveEdition::Disk, fixture::kDiskSize},
                          Case{"NEWSAVCD", SaveEdition::CD, fixture::kCdSize}}) {
        SCOPED_TRACE(c.resource);
        const auto bytes = findResource(c.resource);
        ASSERT_TRUE(bytes);
        EXPECT_EQ(bytes->size(), c.size);
        ASSERT_EQ(detectEdition(*bytes), c.edition);

        fixture::TempFolder folder;
        folder.write("_SAVE000.DAT", *bytes);
        const auto run = fixture::runTevrin({"--dump", (folder.path() / "_SAVE000.DAT").string()});
        EXPECT_EQ(run.exitStatus, 0);
        EXPECT_NE(run.out.find("SAV.chrName       = Conrad"), std::string::npos);
        EXPECT_NE(run.out.find("SAV.chrCharacter  = 5 "), std::string::npos);
        EXPECT_NE(run.out.find("SAV.locMap       = 1\r\n"), std::string::npos);
        EXPECT_NE(run.out.find("SAV.money         = 40\r\n"), std::string::npos);
        EXPECT_NE(run.out.find("SAV.magSpells   = 0, 255, 255, 255, 255, 255, 255\r\n"), std::string::npos);
    }
}

} // namespace
