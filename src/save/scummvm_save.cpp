/*
 * Reads the header of an unpacked ScummVM save, checks that its Lands of Lore game data has
 * exactly the expected length, and turns header parts into display text and a thumbnail picture.
 * readScummvmSave walks the header in file order (magic, game id, version, NUL-ended description,
 * edition flags, an optional thumbnail block, and from version 21 a date), records where the game
 * data starts, then uses scummvmBodyPlaces and the level bits to require an exact body length.
 * thumbnailPicture later decodes the thumbnail from the byte range the reader recorded. Every
 * refusal carries a FileErrorKind and a detail for the message.
 */
#include "save/scummvm_save.h"

#include "save/byte_access.h"

#include <array>
#include <bit>
#include <cstdio>

namespace tevrin {
namespace {

// Header offsets: four magic bytes, the game id byte at 4, the big-endian version at 5 to 8, the
// description from 9.
constexpr std::size_t kGameIdOffset = 4;
constexpr std::size_t kVersionOffset = 5;
constexpr std::size_t kDescriptionOffset = 9;
constexpr std::uint32_t kFirstUtf8Version = 20;
constexpr std::uint32_t kFirstDatedVersion = 21;
constexpr std::size_t kDateBytes = 7 * 4 + 4; // seven numbers of the date, then the play time
constexpr std::size_t kThumbnailHeader = 14;  // up to the bytes per pixel
constexpr std::size_t kThumbnailColourHeader = 22;
constexpr int kLargestThumbnail = 1024;

// ISO-8859-1 bytes are the first 256 code points.
std::string utf8FromLatin1(std::span<const std::uint8_t> text) {
    std::string out;
    for (std::uint8_t c : text) {
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else {
            // Two-byte UTF-8 for 0x80 to 0xFF: 0xE9 gives 0xC3 0xA9.
            out.push_back(static_cast<char>(0xC0 | c >> 6));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

// Reinterprets the unsigned word as two's complement, so stored negative numbers stay negative.
std::int32_t readSigned(std::span<const std::uint8_t> bytes, std::size_t offset) {
    return static_cast<std::int32_t>(readLongBE(bytes, offset));
}

// A date field counted from a base (years from 1900, months from 0): a damaged
// file's value wraps instead of overflowing; only the display depends on it.
int fromBase(std::span<const std::uint8_t> bytes, std::size_t offset, std::uint32_t base) {
    // The addition is done in unsigned 32-bit arithmetic before the cast: a stored month of 5 plus
    // base 1 gives 6.
    return static_cast<std::int32_t>(readLongBE(bytes, offset) + base);
}

// The header stays empty; callers tell success from refusal by whether it is set.
ScummvmRead refusal(FileErrorKind kind, std::string detail) {
    return {std::nullopt, kind, std::move(detail)};
}

ScummvmRead cutShort(std::string_view before) {
    return refusal(FileErrorKind::TruncatedSave, "it ends " + std::string(before));
}

// Both byte orders are recognised so the block can be skipped by its length, but thumbnailPicture
// only decodes "THMB" blocks.
bool isThumbnailMark(std::span<const std::uint8_t> plain, std::size_t at) {
    return bytesAt(plain, at, bytesOf("THMB")) || bytesAt(plain, at, bytesOf("BMHT"));
}

} // namespace

bool isScummvmSave(std::span<const std::uint8_t> plain) {
    return bytesAt(plain, 0, bytesOf(kScummvmMagic));
}

ScummvmRead readScummvmSave(std::span<const std::uint8_t> plain) {
    if (!isScummvmSave(plain)) return refusal(FileErrorKind::UnknownFormat, {});
    // At least nine bytes guarantee that the game id and the four version bytes can be read.
    if (plain.size() < kDescriptionOffset) return cutShort("inside its header");
    if (plain[kGameIdOffset] != kLandsOfLoreGameId)
        return refusal(FileErrorKind::OtherGameSave, "game " + std::to_string(plain[kGameIdOffset]));
    ScummvmHeader header;
    const std::uint32_t version = readLongBE(plain, kVersionOffset);
    if (version > kNewestScummvmVersion) return refusal(FileErrorKind::NewerSaveVersion, std::to_string(version));
    if (version < kOldestScummvmVersion)
        return refusal(FileErrorKind::CorruptSave,
                       "its version " + std::to_string(version) + " is older than any Lands of Lore save");
    header.layout.version = version;

    std::size_t at = kDescriptionOffset;
    while (at < plain.size() && plain[at] != 0) ++at;
    // No NUL before the end means the description, and so the file, is cut short.
    if (at == plain.size()) return cutShort("inside its description");
    const auto text = plain.subspan(kDescriptionOffset, at - kDescriptionOffset);
    header.description = version >= kFirstUtf8Version ? std::string(text.begin(), text.end()) : utf8FromLatin1(text);
    at += 1;
    // The NUL lies before the end, so at never passes the size here and the subtraction cannot
    // wrap.
    if (plain.size() - at < 4) return cutShort("inside its header");
    header.editionFlags = readLongBE(plain, at);
    at += 4;

    if (isThumbnailMark(plain, at)) {
        const std::size_t size = readLongBE(plain, at + 4);
        // The block length counts from the mark and must at least reach the bytes-per-pixel byte.
        if (size < kThumbnailHeader)
            return refusal(FileErrorKind::CorruptSave, "its thumbnail block gives a wrong length");
        if (size > plain.size() - at) return cutShort("inside its thumbnail");
        header.thumbnail = ByteRange{at, size};
        at += size;
    }
    if (version >= kFirstDatedVersion) {
        if (plain.size() - at < kDateBytes) return cutShort("inside its date");
        // Minute, hour, day, month and year are taken from words 1 to 5 and the play seconds from
        // word 7; words 0 and 6 are skipped.
        header.date = SaveDate{fromBase(plain, at + 20, 1900), fromBase(plain, at + 16, 1), readSigned(plain, at + 12),
                               readSigned(plain, at + 8), readSigned(plain, at + 4)};
        header.playSeconds = readLongBE(plain, at + 28);
        at += kDateBytes;
    }
    header.layout.body = at;

    const ScummvmBodyPlaces places = scummvmBodyPlaces(version);
    const std::size_t body = plain.size() - at;
    // The body must at least reach the first level block: 7209 bytes for version 25.
    if (body < places.levels) return cutShort("inside its game data");
    // From version 16 the flags area starts with its byte count, which must be 100.
    if (version >= 16 && readLongBE(plain, at + places.flagsArea) != kScummvmFlagsTableBytes)
        return refusal(FileErrorKind::CorruptSave, "its game flags table is not 100 bytes long");
    // The game reads one block per bit of the first 29.
    const std::uint32_t bits = readLongBE(plain, at + places.levelBits) & ((1u << kScummvmLevels) - 1);
    header.levelBlocks = static_cast<std::uint32_t>(std::popcount(bits));
    // Version 25 with three level bits set expects 7209 + 3 × 6517 = 26760 bytes of game data.
    const std::size_t expected = places.levels + header.levelBlocks * kScummvmLevelBlockBytes;
    if (body < expected) return cutShort("inside its level data");
    if (body > expected)
        return refusal(FileErrorKind::CorruptSave,
                       "it has " + std::to_string(body - expected) + " bytes after its last level block");
    // On success the problem kind is left at its default; the header marks success.
    return {std::move(header), FileErrorKind::UnknownFormat, {}};
}

std::string_view scummvmEditionName(std::uint32_t editionFlags) {
    // CD is tested first, so a value with both flags counts as CD.
    if (editionFlags & kScummvmCdFlag) return "CD";
    if (editionFlags & kScummvmTownsFlag) return "FM Towns";
    return "Disk";
}

std::string dateText(const SaveDate& date) {
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d", date.year, date.month, date.day, date.hour,
                  date.minute);
    return text;
}

std::string playTimeText(std::uint32_t seconds) {
    char text[32];
    // Seconds are dropped and hours are not padded or wrapped: 11220 seconds gives "3:07".
    std::snprintf(text, sizeof text, "%u:%02u", seconds / 3600, seconds / 60 % 60);
    return text;
}

std::optional<ThumbnailPicture> thumbnailPicture(std::span<const std::uint8_t> plain, const ScummvmHeader& header) {
    // No thumbnail, or a block marked "BMHT", gives nothing.
    if (!header.thumbnail || !bytesAt(plain, header.thumbnail->offset, bytesOf("THMB"))) return std::nullopt;
    const auto block = plain.subspan(header.thumbnail->offset, header.thumbnail->size);
    // Block bytes: 8 the version, 9 and 10 the width, 11 and 12 the height, 13 the bytes per
    // pixel.
    const std::uint8_t version = readByte(block, 8);
    const int width = readWordBE(block, 9);
    const int height = readWordBE(block, 11);
    const std::size_t bytesPerPixel = readByte(block, 13);
    // Sides from 1 to 1024 keep the pixel count, and the allocation, bounded.
    if (width < 1 || height < 1 || width > kLargestThumbnail || height > kLargestThumbnail) return std::nullopt;
    // Version 1 holds RGB565 pixels; version 2 says how its colours are packed.
    std::array<std::uint8_t, 8> packing = {3, 2, 3, 8, 11, 5, 0, 0};
    std::size_t first = kThumbnailHeader;
    if (version == 2) {
        for (std::size_t i = 0; i < packing.size(); ++i) packing[i] = readByte(block, kThumbnailHeader + i);
        first = kThumbnailColourHeader;
    } else if (version != 1 || bytesPerPixel != 2) {
        return std::nullopt;
    }
    const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    // The block must hold exactly the header and every pixel, with two or four bytes each.
    if ((bytesPerPixel != 2 && bytesPerPixel != 4) || block.size() != first + count * bytesPerPixel)
        return std::nullopt;
    ThumbnailPicture picture{width, height, std::vector<std::uint32_t>(count)};
    auto channel = [&](std::uint32_t pixel, std::size_t c) {
        // The masks keep the loss below 8 and the shift below 32: red of 0xF800 in RGB565 gives
        // (0xF800 >> 11 & 0x1F) << 3 = 0xF8.
        const unsigned loss = packing[c] & 7;
        return ((pixel >> (packing[4 + c] & 31)) & (0xFFu >> loss)) << loss;
    };
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t at = first + i * bytesPerPixel;
        const std::uint32_t pixel = bytesPerPixel == 2 ? readWordBE(block, at) : readLongBE(block, at);
        // Each pixel is stored as 0x00RRGGBB.
        picture.pixels[i] = channel(pixel, 0) << 16 | channel(pixel, 1) << 8 | channel(pixel, 2);
    }
    return picture;
}

} // namespace tevrin
