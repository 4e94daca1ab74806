/*
 * Checks the conversions between the CP1252 code page and UTF-8, and the code page's letter
 * casing, each against fixed byte strings. The shared kBoth table holds pairs that must convert
 * exactly in both directions and must all count as fitting the code page. A second table holds
 * UTF-8 that has no exact CP1252 form, and each such string must be reported as not fitting.
 */
#include "gamedata/cp1252.h"

#include <gtest/gtest.h>

using namespace tevrin;

namespace {

struct Case {
    const char* what;
    std::string cp1252;
    std::string utf8;
};

// Every pair here must survive both directions unchanged, so only characters the code page holds
// can be added.
const std::vector<Case> kBoth = {
    {"ascii", "Saber \"Cougar\"", "Saber \"Cougar\""},
    {"latin-1 letters", "\xC9l\xE9na \xDF", "\xC3\x89l\xC3\xA9na \xC3\x9F"},
    {"euro and quotes", "\x80 \x93x\x94", "\xE2\x82\xAC \xE2\x80\x9Cx\xE2\x80\x9D"},
    {"s caron and y diaeresis", "\x8A\x9F", "\xC5\xA0\xC5\xB8"},
};

TEST(Cp1252, ConvertsToUtf8AndBack) {
    for (const Case& c : kBoth) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(cp1252ToUtf8(c.cp1252), c.utf8);
        EXPECT_EQ(utf8ToCp1252(c.utf8), c.cp1252);
    }
}

TEST(Cp1252, EachCharacterOutsideTheCodePageIsMarked) {
    // Each unmappable character and each malformed UTF-8 run becomes a single '?'. The four-byte
    // emoji gives one mark, the four two-byte Cyrillic letters give four, and the cut-short
    // two-byte tail gives one.
    const std::vector<Case> cases = {
        {"greek and emoji", "a??b",
         "a\xCE\xA9\xF0\x9F\x98\x80"
         "b"},
        {"a cyrillic folder", "C:\\Users\\????", "C:\\Users\\\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD"},
        {"stray continuation byte", "a?b",
         "a\x80"
         "b"},
        {"cut-short sequence at the end", "a?", "a\xE2\x82"},
        {"over-long form of a slash", "a?b",
         "a\xC0\xAF"
         "b"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(utf8ToCp1252(c.utf8), c.cp1252);
        EXPECT_FALSE(fitsCp1252(c.utf8));
    }
    for (const Case& c : kBoth) EXPECT_TRUE(fitsCp1252(c.utf8)) << c.what;
}

TEST(Cp1252, CasingCoversTheAccentedLetters) {
    // The three bytes before " 1!" are the same in both strings: they have no case partner and
    // must pass through either function unchanged.
    const std::string lower = "abc z\xE0\xE9\xFE \x9A\x9C\x9E\xFF \xF7\xDF\xB5 1!";
    const std::string upper = "ABC Z\xC0\xC9\xDE \x8A\x8C\x8E\x9F \xF7\xDF\xB5 1!";
    EXPECT_EQ(upperCp1252(lower), upper);
    EXPECT_EQ(lowerCp1252(upper), std::string("abc z\xE0\xE9\xFE \x9A\x9C\x9E\xFF \xF7\xDF\xB5 1!"));
    EXPECT_EQ(lowerCp1252("\xD7"), "\xD7"); // the multiplication sign has no case
}

} // namespace
