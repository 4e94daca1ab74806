// Every picture the program draws is embedded, in its format, and decodes at its native size.
#include "gamedata/embedded_resources.h"
#include "ui/image.h"
#include "ui/image_store.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace tevrin {
namespace {

// The container a picture's bytes are expected to be in, compared with what formatOf reads from
// the bytes' first few values.
enum class Format { Png, Jpeg, Gif };

// One expected picture: name is the key for findResource, width and height are the decoded size,
// and format defaults to Png so only the JPEG and GIF rows name it.
struct Picture {
    std::string name;
    int width;
    int height;
    Format format = Format::Png;
};

// Builds the expected table as 41 written rows plus generated families: 29 maps, 9 CHR, 6 INV, 10
// item tabs and kIconCount icons, so 95 + kIconCount rows in all.
std::vector<Picture> requiredPictures() {
    std::vector<Picture> all = {
        {"WELC", 320, 200},
        {"BOARD", 320, 200},
        {"MAPALL", 352, 240, Format::Jpeg},
        {"TEVRIN", 176, 120, Format::Jpeg},
        {"CHARACTERS", 192, 120},
        {"SPELLS", 176, 120},
        {"MONEY", 176, 120},
        {"ITEMBOARD", 176, 120},
        {"SCROLL", 98, 92},
        {"NOSCROLL", 98, 92},
        {"CHR_BOARD", 66, 34},
        {"NOCHR0", 66, 34},
        {"NOCHR1", 66, 34},
        {"NOCHR2", 66, 34},
        {"POIS", 31, 32},
        {"STON", 31, 32},
        {"COMPASS", 31, 27},
        {"NOCOMPASS", 31, 27},
        {"ATLAS", 31, 21},
        {"NOATLAS", 31, 21},
        {"LANTERN", 31, 25},
        {"NOLANTERN", 31, 25},
        {"PLUS", 21, 21},
        {"MINUS", 21, 21},
        {"CHECK0", 20, 20},
        {"CHECK1", 20, 20},
        {"SPELLLEVEL", 22, 34},
        {"INVSLEEP", 11, 19},
        {"INVKO", 18, 19},
        {"INVPOIS", 13, 18},
        {"INVSTON", 12, 19},
        {"INVBAR", 9, 58},
        {"ITEMSLOT", 22, 22},
        {"ITEMUP", 10, 8},
        {"ITEMDOWN", 10, 8},
        {"ITEMVOID", 10, 8},
        {"ITEMFILTER", 25, 10},
        {"SAVU", 24, 15},
        {"SAVD", 24, 15},
        {"KESTRAL", 100, 15, Format::Gif},
        {"AICO", 96, 96},
    };
    // snprintf with %02d zero-pads the map number, so i = 1 gives "MAP01" and i = 29 gives
    // "MAP29"; six bytes with the NUL fit the eight-byte buffer.
    for (int i = 1; i <= 29; ++i) {
        char name[8];
        std::snprintf(name, sizeof name, "MAP%02d", i);
        all.push_back({name, 320, 200});
    }
    // Unlike the maps these names are not padded: "CHR1" through "CHR9".
    for (int i = 1; i <= 9; ++i) all.push_back({"CHR" + std::to_string(i), 31, 32});
    for (int i = 1; i <= 6; ++i) all.push_back({"INV" + std::to_string(i), 176, 120});
    // Each item tab has its own width and the same height, so ITEMCAT1 is expected at 57 x 11 and
    // ITEMCAT8 at 31 x 11.
    constexpr int kTabWidths[] = {37, 57, 32, 47, 29, 30, 27, 32, 31, 22};
    for (int i = 0; i < 10; ++i) all.push_back({"ITEMCAT" + std::to_string(i), kTabWidths[i], 11});
    for (int i = 0; i < kIconCount; ++i) all.push_back({iconName(i), 20, 20});
    return all;
}

// Checks the JPEG start bytes, then the GIF "GIF8" signature, and reports anything else as Png,
// including bytes that are no picture at all; the PNG rows are therefore also checked with isPng.
Format formatOf(std::span<const std::uint8_t> bytes) {
    if (bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF) return Format::Jpeg;
    if (bytes.size() >= 4 && bytes[0] == 'G' && bytes[1] == 'I' && bytes[2] == 'F' && bytes[3] == '8')
        return Format::Gif;
    return Format::Png;
}

bool isPng(std::span<const std::uint8_t> bytes) {
    return bytes.size() >= 8 && bytes[0] == 0x89 && bytes[1] == 'P' && bytes[2] == 'N' && bytes[3] == 'G';
}

// Ties the table to the store's own list of names, so a picture added to the store without a row
// here fails.
TEST(Resources, TheTableCoversEveryStorePicture) {
    const auto pictures = requiredPictures();
    for (std::string_view name : kStorePictureNames) {
        const bool listed =
            std::any_of(pictures.begin(), pictures.end(), [&](const Picture& p) { return p.name == name; });
        EXPECT_TRUE(listed) << name;
    }
    // With 95 + kIconCount rows, this holds only when the table has exactly one row beyond the
    // store's names and the icons.
    EXPECT_EQ(pictures.size(), kStorePictureNames.size() + 1 + kIconCount);
}

TEST(Resources, EveryPictureIsEmbeddedInItsFormatAndDecodesAtItsNativeSize) {
    for (const Picture& picture : requiredPictures()) {
        const auto bytes = findResource(picture.name);
        // ASSERT rather than EXPECT, because the next lines dereference bytes; the loop stops at
        // the first missing picture.
        ASSERT_TRUE(bytes) << picture.name << " is not embedded";
        EXPECT_EQ(formatOf(*bytes), picture.format) << picture.name;
        if (picture.format == Format::Png) {
            EXPECT_TRUE(isPng(*bytes)) << picture.name;
        }
        const auto image = decodeImage(*bytes);
        ASSERT_TRUE(image) << picture.name << " does not decode";
        EXPECT_EQ(image->width, picture.width) << picture.name;
        EXPECT_EQ(image->height, picture.height) << picture.name;
    }
}

// A default-built ImageStore must hold every picture; missing() lists any it could not load, and
// the message shows the count and the first name.
TEST(Resources, StoreHoldsEveryPictureAndTheIconsAtTheirDrawingSize) {
    const ImageStore store;
    const std::vector<std::string> missing = store.missing();
    EXPECT_TRUE(missing.empty()) << missing.size() << " missing, first " << (missing.empty() ? "" : missing[0]);
    // Lookup by the lowercase "kestral" must still find a picture, while an unknown name gives
    // nullptr.
    EXPECT_NE(store.find("kestral"), nullptr);
    EXPECT_EQ(store.find("NOT A PICTURE"), nullptr);
    for (int i = 0; i < kIconCount; ++i) {
        const Image* icon = store.icon(i);
        ASSERT_NE(icon, nullptr) << i;
        EXPECT_EQ(icon->width, kIconSize);
        EXPECT_EQ(icon->height, kIconSize);
    }
    // The index one past the last icon gives nullptr instead of a picture.
    EXPECT_EQ(store.icon(kIconCount), nullptr);
}

} // namespace
} // namespace tevrin
