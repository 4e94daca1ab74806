#pragma once
// Where the parts of a ScummVM save's game data lie. All of it is big-endian
// and follows the header, whose length varies with the description and the
// thumbnail; so places are counted from the start of the game data. Versions
// 17 and later share one layout; 14 to 16 hold 80 more bytes after the
// characters, the game flags in another form and 20-byte item records.

#include <cstddef>
#include <cstdint>

namespace tevrin {

inline constexpr std::uint32_t kOldestScummvmVersion = 14;
inline constexpr std::uint32_t kNewestScummvmVersion = 25;
inline constexpr std::uint32_t kFirstCurrentLayout = 17;

inline constexpr std::size_t kScummvmCharacters = 4;
inline constexpr std::size_t kScummvmCharacterBytes = 126;
inline constexpr std::size_t kScummvmItemRecords = 400;
inline constexpr std::size_t kScummvmLevelBlockBytes = 6517;
inline constexpr std::size_t kScummvmLevels = 29;
inline constexpr std::uint32_t kScummvmFlagsTableBytes = 100;

// A ScummVM save's version and the offset of its game data in the unpacked file.
struct ScummvmLayout {
    std::uint32_t version = kNewestScummvmVersion;
    std::size_t body = 0;

    friend bool operator==(const ScummvmLayout&, const ScummvmLayout&) = default;
};

// Offsets from the start of the game data.
struct ScummvmBodyPlaces {
    std::size_t party;        // the map cell, then the fine position
    std::size_t flagsArea;    // the game flags (from version 16 led by their count)
    std::size_t specialItems; // the game flags' byte 31
    std::size_t money;
    std::size_t spells;
    std::size_t levelBits; // which levels' blocks follow the item records
    std::size_t items;
    std::size_t itemBytes;
    std::size_t levels; // the first level block
};

constexpr ScummvmBodyPlaces scummvmBodyPlaces(std::uint32_t version) {
    const bool current = version >= kFirstCurrentLayout;
    const std::size_t party = kScummvmCharacters * kScummvmCharacterBytes + (current ? 0 : 80);
    const std::size_t flagsArea = party + 121;
    // Version 14 keeps 18 flag words, 15 keeps 40; from 16 a count and the 100 bytes.
    const std::size_t flagsBytes = version >= 16 ? 4 + kScummvmFlagsTableBytes : version == 15 ? 80 : 36;
    // Byte 31 of the table; as words it is the high (first) byte of word 15.
    const std::size_t specialItems = flagsArea + (version >= 16 ? 4 + 31 : 30);
    const std::size_t money = flagsArea + flagsBytes + 51;
    const std::size_t spells = money + 18;
    const std::size_t levelBits = spells + 7;
    const std::size_t items = levelBits + 4;
    const std::size_t itemBytes = current ? 16 : 20;
    return {party, flagsArea, specialItems,
            money, spells,    levelBits,
            items, itemBytes, items + kScummvmItemRecords * itemBytes};
}

static_assert(scummvmBodyPlaces(25).money == 780 && scummvmBodyPlaces(25).items == 809);
static_assert(scummvmBodyPlaces(25).levels == 7209);
static_assert(scummvmBodyPlaces(14).money == 792 && scummvmBodyPlaces(14).items == 821);
static_assert(scummvmBodyPlaces(15).money == 836 && scummvmBodyPlaces(15).items == 865);
static_assert(scummvmBodyPlaces(16).money == 860 && scummvmBodyPlaces(16).items == 889);

} // namespace tevrin
