#pragma once
// The header of ScummVM's Lands of Lore saves, and the checks that decide
// whether a file is one that Tevrin can read and write back.

#include "save/file_error.h"
#include "save/scummvm_layout.h"
#include "save/thumbnail_picture.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tevrin {

inline constexpr std::string_view kScummvmMagic = "WWSV";
inline constexpr std::uint8_t kLandsOfLoreGameId = 4;
inline constexpr std::uint32_t kScummvmCdFlag = 2;    // the DOS CD edition
inline constexpr std::uint32_t kScummvmTownsFlag = 4; // FM Towns and PC-98
inline constexpr int kScummvmAutosaveSlot = 999;

struct SaveDate {
    int year;
    int month; // 1..12
    int day;
    int hour;
    int minute;

    friend bool operator==(const SaveDate&, const SaveDate&) = default;
};

struct ByteRange {
    std::size_t offset;
    std::size_t size;

    friend bool operator==(const ByteRange&, const ByteRange&) = default;
};

struct ScummvmHeader {
    ScummvmLayout layout;    // the version and where the game data starts
    std::string description; // UTF-8 (stored as ISO-8859-1 before version 20)
    std::uint32_t editionFlags = 0;
    std::optional<ByteRange> thumbnail; // the whole picture block, when there is one
    std::optional<SaveDate> date;       // from version 21
    std::optional<std::uint32_t> playSeconds;
    std::uint32_t levelBlocks = 0; // the levels whose state follows the item records
};

// Whether the unpacked bytes start as a ScummVM save of any game.
bool isScummvmSave(std::span<const std::uint8_t> plain);

// The header of an unpacked ScummVM save of Lands of Lore whose game data is
// whole; otherwise the reason: another game's save, a newer version, a file
// cut short, or damage (a wrong count, bytes after the last level block).
struct ScummvmRead {
    std::optional<ScummvmHeader> header;
    FileErrorKind problem = FileErrorKind::UnknownFormat;
    std::string detail; // the specifics of the problem, for the message
};
ScummvmRead readScummvmSave(std::span<const std::uint8_t> plain);

// "CD", "Disk" or "FM Towns".
std::string_view scummvmEditionName(std::uint32_t editionFlags);

// "2026-12-13 19:40" and "3:07" (hours and minutes).
std::string dateText(const SaveDate& date);
std::string playTimeText(std::uint32_t seconds);

// The thumbnail's pixels; nothing when the block is of a kind Tevrin does not draw.
std::optional<ThumbnailPicture> thumbnailPicture(std::span<const std::uint8_t> plain, const ScummvmHeader& header);

} // namespace tevrin
