/*
 * Builds a synthetic save byte by byte and returns its bytes. makeScummvmPlain sends one Writer
 * through the header (magic, game id, version, description with its NUL, edition flags), the
 * optional thumbnail, a dated block for version 21 and later, then characters and partyAndItems.
 * Every multi-byte value is big-endian, and filler comes from a Mersenne Twister seeded from the
 * recipe, so one recipe always gives the same bytes. makeScummvmSave packs the result.
 * scummvmBodyOffset recomputes the header length from the same recipe, so it must change whenever
 * the header writing does.
 */
#include "scummvm_saves.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <stdexcept>

namespace fixture {
namespace {

// Collects bytes in one growing vector; take hands them over, so it is called once, after the last
// write.
class Writer {
public:
    explicit Writer(std::uint32_t seed) : random_(seed) {}

    void byte(std::uint8_t value) { bytes_.push_back(value); }
    // High byte first: 0x1234 is written as 12 34.
    void word(std::uint16_t value) {
        byte(static_cast<std::uint8_t>(value >> 8));
        byte(static_cast<std::uint8_t>(value & 0xFF));
    }
    // High word first, so version 25 is written as 00 00 00 19.
    void longWord(std::uint32_t value) {
        word(static_cast<std::uint16_t>(value >> 16));
        word(static_cast<std::uint16_t>(value & 0xFFFF));
    }
    void text(const std::string& value) {
        for (char c : value) byte(static_cast<std::uint8_t>(c));
    }
    // One generator output per byte, cut to its low eight bits; writing more or fewer noise bytes
    // anywhere shifts all the noise that follows.
    void noise(std::size_t count) {
        for (std::size_t i = 0; i < count; ++i) byte(static_cast<std::uint8_t>(random_()));
    }
    std::vector<std::uint8_t> take() { return std::move(bytes_); }

private:
    std::vector<std::uint8_t> bytes_;
    std::mt19937 random_;
};

// Clamps each channel to 0..255 and scales it to its bit count with truncation: red 255 gives 255
// / 256 * 32 = 31.87, so 31; green 128 gives 32 of 64.
std::uint16_t rgb565(double r, double g, double b) {
    auto bits = [](double value, int count) {
        return static_cast<std::uint16_t>(std::clamp(value, 0.0, 255.0) / 256.0 * (1 << count));
    };
    return static_cast<std::uint16_t>(bits(r, 5) << 11 | bits(g, 6) << 5 | bits(b, 5));
}

// The length field counts a 22-byte header (4 tag, 4 length, 1, 2, 2, 1, 8 format bytes) plus two
// bytes a pixel, so the default 4 x 3 picture gives 46. Pixels follow row by row.
void thumbnail(Writer& out, const ScummvmRecipe& recipe) {
    const int width = recipe.thumbnailWidth, height = recipe.thumbnailHeight;
    out.text("THMB");
    out.longWord(static_cast<std::uint32_t>(22 + width * height * 2));
    out.byte(2);
    out.word(static_cast<std::uint16_t>(width));
    out.word(static_cast<std::uint16_t>(height));
    out.byte(2);
    for (std::uint8_t v : {3, 2, 3, 8, 11, 5, 0, 0}) out.byte(v); // losses, then shifts: RGB565
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) out.word(makerThumbnailPixel(x, y, width, height));
}

// Characters: active ones hold flag 1, a name, a body 0..4, an id (heroes negative).
void characters(Writer& out, int active) {
    // Every slot gets a full record even when not a member: 126 bytes each, 504 for the four, with
    // the name NUL-padded to 11 bytes ("HeroA", "HeroB", ...).
    constexpr std::int16_t ids[4] = {-1, 2, -8, 3};
    for (int slot = 0; slot < 4; ++slot) {
        const bool member = slot < active;
        out.word(member ? 0x0001 : 0x0000);
        std::string name = member ? "Hero" + std::string(1, static_cast<char>('A' + slot)) : "";
        name.resize(11, '\0');
        out.text(name);
        out.byte(static_cast<std::uint8_t>(slot % 5));
        out.word(static_cast<std::uint16_t>(ids[slot]));
        out.noise(3);  // face frames, voice
        out.noise(34); // might, protection from items, item protection
        out.word(static_cast<std::uint16_t>(40 + slot));
        out.word(static_cast<std::uint16_t>(50 + slot));
        out.word(static_cast<std::uint16_t>(20 + slot));
        out.word(static_cast<std::uint16_t>(30 + slot));
        out.noise(15); // symbol, damage, weapon hit, modifiers, might, protection, countdown
        // Eleven item words; only the first character has any, the weapon in slot 0 and the helmet
        // in slot 4, and all other slots hold 0.
        for (int item = 0; item < 11; ++item) {
            std::uint16_t ref = 0;
            if (slot == 0 && item == 0) ref = kMakerWeapon;
            if (slot == 0 && item == 4) ref = kMakerHelmet;
            out.word(ref);
        }
        out.byte(static_cast<std::uint8_t>(1 + slot));
        out.byte(static_cast<std::uint8_t>(2 + slot));
        out.byte(static_cast<std::uint8_t>(3 + slot));
        out.noise(3 + 12 + 5 + 5); // modifiers, experience, timed effects
    }
}

// The game flags: byte 31 holds the special items.
void gameFlags(Writer& out, std::uint32_t version) {
    // Each table byte is i * 7 + 1 cut to eight bits, so table[40] = 281 - 256 = 25; byte 31 is
    // then overwritten.
    std::vector<std::uint8_t> table(100);
    for (std::size_t i = 0; i < table.size(); ++i) table[i] = static_cast<std::uint8_t>(i * 7 + 1);
    table[31] = kMakerSpecialItems;
    // From version 16 on, the table is a 100 count followed by the raw bytes.
    if (version >= 16) {
        out.longWord(100);
        for (std::uint8_t b : table) out.byte(b);
        return;
    }
    // Words of two table bytes, the odd byte high: words 0..15, and for
    // version 14 then words 26 and 36, for version 15 words 16..39.
    std::vector<int> words;
    words.reserve(40);
    for (int i = 0; i < 16; ++i) words.push_back(i);
    // Version 14 writes 18 words; any other version below 16 writes 40.
    if (version == 14) {
        words.push_back(26);
        words.push_back(36);
    } else {
        for (int i = 16; i < 40; ++i) words.push_back(i);
    }
    // Word w joins table[2w + 1] (high) and table[2w] (low), so word 0 is 0x0801, written as 08
    // 01.
    for (int w : words) out.word(static_cast<std::uint16_t>(table[2 * w + 1] << 8 | table[2 * w]));
}

void partyAndItems(Writer& out, const ScummvmRecipe& recipe) {
    const std::uint32_t version = recipe.version;
    // Versions below 17 have 80 extra bytes before the party block, and 4 after each item record
    // further down.
    if (version < 17) out.noise(80);
    out.word(kMakerCell);
    // The cell is split into its low five bits and the rest: 0x0123 = 291 gives 3 and 9, written
    // as 0x0380 and 0x0980.
    out.word(static_cast<std::uint16_t>((kMakerCell & 31) << 8 | 0x80));
    out.word(static_cast<std::uint16_t>((kMakerCell >> 5) << 8 | 0x80));
    out.noise(2 + 1); // update flags, script direction
    out.byte(2);      // selected spell
    out.noise(3);     // scene update, compass broken, drain magic
    out.word(2);      // facing south
    out.noise(2);     // compass needle
    // Stored as the count less one, so the default two characters give 1.
    out.byte(static_cast<std::uint8_t>(recipe.activeCharacters - 1));
    out.byte(kMakerLevel);
    // 48 backpack words, only slot 0 filled.
    for (int i = 0; i < 48; ++i) out.word(i == 0 ? kMakerBackpackItem : 0);
    out.word(0);  // first backpack slot shown
    out.noise(4); // item in hand, mouse region
    gameFlags(out, version);
    out.noise(48 + 3); // script variables, brightness, lamp
    out.word(kMakerMoney);
    out.noise(16);
    for (std::uint8_t spell : {0, 1, 5, 0xFF, 0xFF, 0xFF, 0xFF}) out.byte(spell);
    // Sets bits 29 to 31 on top of the recipe's bits, so the default 0x5 is written as 0xE0000005.
    out.longWord(recipe.levelBits | 0xE0000000u); // the bits past 29 are not levels
    // 400 records of 16 bytes: carried items 5, 6 and 7 get level 0xFF, items 20 to 29 lie on
    // kMakerLevel with flag 0x4000, and the weapon's type is kMakerWeaponType while every other
    // item's is item * 3.
    for (int item = 0; item < 400; ++item) {
        const bool carried = item == kMakerWeapon || item == kMakerHelmet || item == kMakerBackpackItem;
        const bool onMap = item >= 20 && item < 30;
        if (carried || onMap) {
            out.noise(11);
            out.byte(carried ? 0xFF : kMakerLevel);
            out.word(item == kMakerWeapon ? kMakerWeaponType : static_cast<std::uint16_t>(item * 3));
            out.word(onMap ? 0x4000 : 0x0000);
        } else {
            // A free record: zeros and the free flag.
            for (int i = 0; i < 14; ++i) out.byte(0);
            out.word(0x8000);
        }
        if (version < 17) out.noise(4);
    }
    // One 6517-byte block for each set bit among bits 0..28 of the recipe; the default 0x5 gives
    // two blocks, 13034 bytes. The bits added when writing are not looked at here.
    for (int level = 0; level < 29; ++level)
        if (recipe.levelBits >> level & 1) out.noise(6517);
}

} // namespace

std::uint16_t makerThumbnailPixel(int x, int y, int width, int height) {
    // The first two pixels of row 0 are fixed, whatever the picture's size.
    if (y == 0 && x < 2) return x == 0 ? kMakerFirstPixel : kMakerSecondPixel;
    // Distances from the picture's middle, 0 there and 1 at its edges.
    const double across = std::abs(x + 0.5 - width / 2.0) / (width / 2.0);
    const double down = std::abs(y + 0.5 - height / 2.0) / (height / 2.0);
    const double nearness = std::max(across, down);
    // Brightness rises from 0.35 at the middle to 1.0 at the edges.
    const double light = 0.35 + 0.65 * nearness;
    if (nearness < 0.25) return rgb565(12, 10, 16); // the far end
    // Reached only when nearness is at least 0.25, so here down is at least 0.25 and 3.0 / down
    // never divides by zero.
    if (down > across) {                            // floor or ceiling; a band each step of depth
        const bool band = static_cast<int>(3.0 / down) % 2 == 0;
        if (y * 2 < height) return rgb565(70 * light, 66 * light, 80 * light);
        return band ? rgb565(150 * light, 104 * light, 60 * light) : rgb565(124 * light, 84 * light, 48 * light);
    }
    // A wall: rows of stones, each row shifted by half a stone.
    const double depth = 1.0 / across;
    const double height01 = (y + 0.5 - height / 2.0) / (height / 2.0) / across; // -1..1 up the wall
    // height01 runs from -1 to 1, so row runs from 0 to 8 up the wall.
    const int row = static_cast<int>((height01 + 1.0) * 4.0);
    const double along = depth * 1.5 + (row % 2 ? 0.5 : 0.0);
    const bool mortar = std::fmod((height01 + 1.0) * 4.0, 1.0) < 0.12 || std::fmod(along, 1.0) < 0.08;
    const double stone = mortar ? 60 : 128 + 16 * ((row * 7 + static_cast<int>(along)) % 3);
    return rgb565(stone * light, stone * 0.95 * light, stone * 0.85 * light);
}

// Moves each field to the top of its byte: 0xF800 becomes 0xF80000, and 0x0841 (1, 2, 1) becomes
// 0x080808.
std::uint32_t makerThumbnailRgb(int x, int y, int width, int height) {
    const std::uint32_t pixel = makerThumbnailPixel(x, y, width, height);
    return (pixel >> 11) << 19 | (pixel >> 5 & 63) << 10 | (pixel & 31) << 3;
}

tevrin::ThumbnailPicture makerThumbnail(int width, int height) {
    tevrin::ThumbnailPicture picture{width, height, {}};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) picture.pixels.push_back(makerThumbnailRgb(x, y, width, height));
    return picture;
}

std::size_t scummvmBodyOffset(const ScummvmRecipe& recipe) {
    // 9 counts the magic (4), game id (1) and version (4); then description, NUL, flags (4),
    // thumbnail and the 32-byte date block. The default recipe gives 9 + 14 + 1 + 4 + 46 + 32 =
    // 106.
    return 9 + recipe.description.size() + 1 + 4 +
           (recipe.thumbnail ? 22 + recipe.thumbnailWidth * recipe.thumbnailHeight * 2 : 0) +
           (recipe.version >= 21 ? 32 : 0);
}

std::vector<std::uint8_t> makeScummvmPlain(const ScummvmRecipe& recipe) {
    // The character count is stored less one and marks a contiguous run of records, so only 1 to 3
    // are accepted.
    if (recipe.activeCharacters < 1 || recipe.activeCharacters > 3) throw std::logic_error("1 to 3 characters");
    Writer out(recipe.seed);
    out.text("WWSV");
    out.byte(recipe.gameId);
    out.longWord(recipe.version);
    out.text(recipe.description);
    out.byte(0);
    out.longWord(recipe.editionFlags);
    if (recipe.thumbnail) thumbnail(out, recipe);
    if (recipe.version >= 21) {
        // Seven 32-bit values, then the play time, make the 32 bytes that scummvmBodyOffset counts
        // for version 21 and later.
        for (std::int32_t v : {5, 40, 19, 13, 11, 126, 0}) out.longWord(static_cast<std::uint32_t>(v));
        out.longWord(kMakerPlaySeconds);
    }
    characters(out, recipe.activeCharacters);
    partyAndItems(out, recipe);
    return out.take();
}

std::vector<std::uint8_t> makeScummvmSave(const ScummvmRecipe& recipe) {
    const std::vector<std::uint8_t> plain = makeScummvmPlain(recipe);
    return tevrin::pack(plain, recipe.packing).value();
}

} // namespace fixture
