/*
 * Checks parseCatalogue, which turns catalogue text into records indexed by item code. Each line
 * gives a code followed by the five fields a CatalogueRow compares. The cases pin down how fields
 * are split, trimmed, quoted, read as numbers and cut, which codes are kept, and what ends a line.
 */
#include "catalogue_row.h"
#include "gamedata/item_catalogue.h"

#include <gtest/gtest.h>

using namespace tevrin;
using fixture::expectRecord;
using Row = fixture::CatalogueRow;

namespace {

TEST(ItemCatalogue, FieldsFollowTheSplittingRules) {
    struct Case {
        const char* what;
        std::string line;
        int code;
        Row expected;
    };
    // In the quoted case, the third field opens with a quote, so it runs to the closing quote and
    // gives "Key, old"; the " ignored" after it is dropped up to the comma. Numbers are read from
    // their leading digits, so "3 points" gives 3 and an empty field gives 0.
    const std::vector<Case> cases = {
        {"plain", "18,4,Melee,Saber \"Cougar\",3,0", 18, {4, "Melee", "Saber \"Cougar\"", 3, 0}},
        {"blanks around fields", "  45 ,  7 , Melee ,  Dagger  ,5 , 25  ", 45, {7, "Melee", "Dagger", 5, 25}},
        {"leading quote runs to the next quote",
         "3,1,\"Key, old\" ignored,\"Name\",1,2",
         3,
         {1, "Key, old", "Name", 1, 2}},
        {"unclosed quote runs to the end", "4,1,Key,\"Open, ended", 4, {1, "Key", "Open, ended", 0, 0}},
        {"missing fields are empty", "5,9", 5, {9, "", "", 0, 0}},
        {"leading number only", "7x,12abc,Misc,Rock,3 points,", 7, {12, "Misc", "Rock", 3, 0}},
        {"non-numeric code is code 0", "abc,2,Note,Scribble,0,0", 0, {2, "Note", "Scribble", 0, 0}},
        {"cuts to 19 and 49 characters",
         "8,1," + std::string(25, 'c') + "," + std::string(60, 'n') + ",0,0",
         8,
         {1, std::string(19, 'c'), std::string(49, 'n'), 0, 0}},
        {"last code",
         "282,67,Note,Note \"Activate and replicate\" 2,0,0",
         282,
         {67, "Note", "Note \"Activate and replicate\" 2", 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        expectRecord(parseCatalogue(c.line)[static_cast<std::size_t>(c.code)], c.expected);
    }
}

TEST(ItemCatalogue, LinesFillTheirCodesLaterOnesWinOthersStayZero) {
    // Codes 283 and 70000 are dropped rather than wrapped into the array, and the second line for
    // code 10 replaces the first.
    const auto catalogue = parseCatalogue("0,0,Misc,Illegal object,0,0\r\n"
                                          "10,5,Key,First,1,1\r\n"
                                          "283,9,Key,Too high,0,0\r\n"
                                          "70000,9,Key,Far too high,0,0\r\n"
                                          "10,6,Note,Second,2,2\r\n");
    expectRecord(catalogue[0], {0, "Misc", "Illegal object", 0, 0}); // the final CR LF does not wipe it
    expectRecord(catalogue[10], {6, "Note", "Second", 2, 2});
    int filled = 0;
    // Only codes 0 and 10 get a name, so a count of 2 shows the out-of-range lines landed in no
    // entry.
    for (const auto& record : catalogue) filled += !record.name.empty();
    EXPECT_EQ(filled, 2);
    expectRecord(catalogue[6], {0, "", "", 0, 0});
    expectRecord(catalogue[282], {0, "", "", 0, 0});
}

TEST(ItemCatalogue, OnlyCrLfEndsALine) {
    const auto catalogue = parseCatalogue("1,1,Key,One\n2,2,Key,Two");
    // A lone LF stays inside the name, so both lines become one record for code 1.
    EXPECT_EQ(catalogue[1].name, "One\n2");
    EXPECT_TRUE(catalogue[2].name.empty());
}

} // namespace
