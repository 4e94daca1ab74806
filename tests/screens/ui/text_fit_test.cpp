#include "ui/text_fit.h"

#include <gtest/gtest.h>

namespace tevrin {
namespace {

// Ten pixels a character, whatever its script.
int tenPerCharacter(std::string_view utf8) {
    int characters = 0;
    for (const char c : utf8) characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    return characters * 10;
}

TEST(ShortenedInMiddle, KeepsBothEndsAroundAnEllipsisAndWholeCharacters) {
    struct Case {
        const char* text;
        int width;
        const char* shown;
    };
    const Case cases[] = {
        {"C:\\Games\\LOL", 120, "C:\\Games\\LOL"},                             // fits as it is
        {"abcdefghij", 60, "abc\u2026ij"},                                     // the odd one to the beginning
        {"abcdefghij", 70, "abc\u2026hij"},                                    // even: both ends alike
        {"C:\\Users\\\u0418\u0432\u0430\u043D\\\u0418\u0433\u0440\u044B", 100, // Cyrillic kept whole
         "C:\\Us\u2026\u0418\u0433\u0440\u044B"},
        {"\u03A9\u03A9\u03A9\u03A9", 30, "\u03A9\u2026\u03A9"},
        {"abcdef", 15, "\u2026"}, // no room for any character
    };
    for (const Case& c : cases) EXPECT_EQ(shortenedInMiddle(c.text, c.width, tenPerCharacter), c.shown) << c.text;
}

} // namespace
} // namespace tevrin
