// The catalogue and the new-game templates carried inside the program.
#include "catalogue_row.h"
#include "gamedata/embedded_resources.h"
#include "gamedata/item_catalogue.h"
#include "run_program.h"
#include "save/save_layout.h"
#include "save_fixture.h"

#include <gtest/gtest.h>

using namespace tevrin;

namespace {

// Each case pairs a code with the row the loaded catalogue must hold at that index, since the
// catalogue is read directly by code, so code 45 reads catalogue[45]. The cases cover code 0,
// names marked "(unused)" or "(crash)", names with embedded quotes, and the last code, 282.
TEST(ShippedCatalogue, HoldsTheTellingRows) {
    struct Case {
        int code;
        fixture::CatalogueRow row;
    };
    const ItemCatalogue catalogue = loadCatalogue();
    for (const Case& c : {
             Case{0, {0, "Misc", "Illegal object", 0, 0}},
             Case{1, {143, "Throwing", "(unused) Poison dart", 8, 0}},
             Case{9, {148, "Throwing", "(unused) temp item", 0, 0}},
             Case{14, {151, "Throwing", "(unused) Poison", 60, 0}},
             Case{18, {4, "Melee", "Saber \"Cougar\"", 3, 0}},
             Case{45, {7, "Melee", "Dagger \"Riposte\"", 5, 25}},
             Case{219, {104, "Throwing", "Jade Necklace", 0, 0}},
             Case{230, {129, "Melee", "Zephyr Ring", 0, 0}},
             Case{239, {34, "Spell", "(crash) Vortex scroll", 0, 0}},
             Case{249, {140, "Misc", "Lantern", 0, 0}},
             Case{262, {92, "Heal", "Bezel Cup", 0, 0}},
             Case{282, {67, "Note", "Note \"Activate and replicate\" 2", 0, 0}},
         }) {
        // All cases share one loop, so the trace tags each failure with its code.
        SCOPED_TRACE(c.code);
        fixture::expectRecord(catalogue[static_cast<std::size_t>(c.code)], c.row);
    }
}

// Every code from 1 up is counted once, as either named or unnamed, so named plus unnamed is
// kCatalogueSize - 1. With 279 named and 3 unnamed both passing, that is 282, which makes
// kCatalogueSize 283.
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

// Each embedded new-game template must have its edition's exact byte size and be detected as that
// edition. It is then saved as _SAVE000.DAT in a temporary folder and dumped by running the
// program with --dump, which must show the starting party.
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
        // Absence stops this case here, since the lines below dereference bytes.
        ASSERT_TRUE(bytes);
        EXPECT_EQ(bytes->size(), c.size);
        // ASSERT rather than EXPECT, because the offsets the dump reads depend on the detected
        // edition.
        ASSERT_EQ(detectEdition(*bytes), c.edition);

        fixture::TempFolder folder;
        folder.write("_SAVE000.DAT", *bytes);
        const auto run = fixture::runTevrin({"--dump", (folder.path() / "_SAVE000.DAT").string()});
        EXPECT_EQ(run.exitStatus, 0);
        // The searched text keeps the field names' padding. Where a value could be a prefix, it
        // also keeps a trailing space or CR LF: "= 5 " cannot match a value of 50, and "= 40\r\n"
        // cannot match 400.
        EXPECT_NE(run.out.find("SAV.chrName       = Conrad"), std::string::npos);
        EXPECT_NE(run.out.find("SAV.chrCharacter  = 5 "), std::string::npos);
        EXPECT_NE(run.out.find("SAV.locMap       = 1\r\n"), std::string::npos);
        EXPECT_NE(run.out.find("SAV.money         = 40\r\n"), std::string::npos);
        EXPECT_NE(run.out.find("SAV.magSpells   = 0, 255, 255, 255, 255, 255, 255\r\n"), std::string::npos);
    }
}

} // namespace
