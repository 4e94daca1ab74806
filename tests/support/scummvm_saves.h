#pragma once
// A maker of ScummVM saves of Lands of Lore for the tests, written field by
// field in the order the game writes them: header (description, edition
// flags, thumbnail, date and play time by version), four characters, the party
// block, the game flags in the version's form, the item records and the level
// blocks. Bytes the editor does not read are pseudo-random, so that a write
// that strays shows.

#include "save/compression.h"
#include "save/thumbnail_picture.h"

#include <cstdint>
#include <string>
#include <vector>

namespace fixture {

struct ScummvmRecipe {
    std::uint32_t version = 25;
    std::string description = "Gladstone gate"; // bytes as stored (ISO-8859-1 before version 20)
    std::uint8_t gameId = 4;
    std::uint32_t editionFlags = 2; // CD
    bool thumbnail = true;          // a picture (version 2 block, RGB565)
    int thumbnailWidth = 4;
    int thumbnailHeight = 3;
    tevrin::Packing packing = tevrin::Packing::Gzip;
    int activeCharacters = 2;      // 1..3, contiguous from the first record
    std::uint32_t levelBits = 0x5; // levels 1 and 3 keep a block
    std::uint32_t seed = 1;
};

// What the maker put where the editor reads (the same for every version).
inline constexpr std::uint16_t kMakerMoney = 0x1234;
inline constexpr std::uint8_t kMakerSpecialItems = 0x66; // compass, scroll, 0x04 and 0x02 kept bits
inline constexpr std::uint16_t kMakerCell = 0x0123;      // row 9, column 3
inline constexpr std::uint8_t kMakerLevel = 3;
inline constexpr std::uint32_t kMakerPlaySeconds = 3 * 3600 + 7 * 60 + 5;
// The items the first character wears (weapon, helmet) and the backpack holds (slot 0).
inline constexpr std::uint16_t kMakerWeapon = 5;
inline constexpr std::uint16_t kMakerHelmet = 6;
inline constexpr std::uint16_t kMakerBackpackItem = 7;
inline constexpr std::uint16_t kMakerWeaponType = 0x0021;
// The thumbnail's first pixel: pure red in RGB565; its second one step of each channel.
inline constexpr std::uint16_t kMakerFirstPixel = 0xF800;
inline constexpr std::uint16_t kMakerSecondPixel = 0x0841;

// The thumbnail's pixel (x, y) in RGB565: after the first two, a corridor seen
// along its length (ceiling, stone walls, a tiled floor, a dark far end).
std::uint16_t makerThumbnailPixel(int x, int y, int width, int height);
// The same as a reader unpacks it: 0xRRGGBB, each channel's lost low bits zero.
std::uint32_t makerThumbnailRgb(int x, int y, int width, int height);
// The whole picture as a reader unpacks it.
tevrin::ThumbnailPicture makerThumbnail(int width = 4, int height = 3);

// Where the game data starts in the unpacked save: after the magic, game,
// version, description and its NUL, edition flags, thumbnail and date.
std::size_t scummvmBodyOffset(const ScummvmRecipe& recipe);

// The save unpacked, and as the file holds it (packed as the recipe says).
std::vector<std::uint8_t> makeScummvmPlain(const ScummvmRecipe& recipe);
std::vector<std::uint8_t> makeScummvmSave(const ScummvmRecipe& recipe);

} // namespace fixture
