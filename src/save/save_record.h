#pragma once
// The in-memory save record: every field of a save file that the editor reads
// and writes. Member names follow the save's own field names; arrays of three
// are the party slots 0..2.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tevrin {

using OdlRef = std::uint16_t;   // 0 = no item, 1..398 = ODL entry, above = illegal address
using ItemCode = std::uint16_t; // 0..282 = catalogue keys, above = illegal object
using SaveBuffer = std::vector<std::uint8_t>;
using OdlEntry = std::array<std::uint8_t, 5>; // the first 5 bytes of a 16-byte entry

enum class SaveEdition { Disk, CD };

inline constexpr int kPartySlots = 3;
inline constexpr int kOdlEntryCount = 398;
inline constexpr int kBackpackSlots = 48;
inline constexpr int kScrollPositions = 7;
inline constexpr std::uint8_t kNoSpell = 255;

template <typename T>
using PerSlot = std::array<T, kPartySlots>;

struct Sav {
    PerSlot<std::uint16_t> chrStatus{};
    PerSlot<std::string> chrName{}; // code page 1252, at most 10 characters
    PerSlot<std::uint8_t> chrBodyType{};
    PerSlot<std::uint8_t> chrCharacter{}; // 1..9 after decoding
    PerSlot<std::uint8_t> chrVoice{};
    PerSlot<std::uint16_t> chrHPcur{};
    PerSlot<std::uint16_t> chrHPmax{};
    PerSlot<std::uint16_t> chrMPcur{};
    PerSlot<std::uint16_t> chrMPmax{};
    PerSlot<OdlRef> chrSword{};
    PerSlot<OdlRef> chrShield{};
    PerSlot<OdlRef> chrSword2{};
    PerSlot<OdlRef> chrShield2{};
    PerSlot<OdlRef> chrHelmet{};
    PerSlot<OdlRef> chrArmor{};
    PerSlot<OdlRef> chrNecklace{};
    PerSlot<OdlRef> chrBracer{};
    PerSlot<OdlRef> chrSandals{};
    PerSlot<OdlRef> chrRightRing{};
    PerSlot<OdlRef> chrLeftRing{};
    PerSlot<std::uint8_t> chrFighter{};
    PerSlot<std::uint8_t> chrRogue{};
    PerSlot<std::uint8_t> chrMage{};

    std::uint8_t chrSelected{};
    std::uint8_t locX{};
    std::uint8_t locY{};
    std::uint8_t locDirection{};
    std::uint8_t locMap{};
    std::uint8_t magCurSpell{};
    std::uint8_t backpackFirst{};
    std::uint8_t specialItems{};
    std::uint16_t money{};
    std::array<std::uint8_t, kScrollPositions> magSpells{};
    std::array<OdlRef, kBackpackSlots> backpackItems{};
    std::array<OdlEntry, kOdlEntryCount> ODL{}; // index 0 holds entry 1

    friend bool operator==(const Sav&, const Sav&) = default;
};

// An equipment member of a party slot and its name in the record.
struct EquipmentMember {
    PerSlot<OdlRef> Sav::*member;
    std::string_view name;
};

// The eleven equipment members, in the order the save stores them.
inline constexpr std::array<EquipmentMember, 11> kEquipmentMembers = {{
    {&Sav::chrSword, "chrSword"},
    {&Sav::chrShield, "chrShield"},
    {&Sav::chrSword2, "chrSword2"},
    {&Sav::chrShield2, "chrShield2"},
    {&Sav::chrHelmet, "chrHelmet"},
    {&Sav::chrArmor, "chrArmor"},
    {&Sav::chrNecklace, "chrNecklace"},
    {&Sav::chrBracer, "chrBracer"},
    {&Sav::chrSandals, "chrSandals"},
    {&Sav::chrRightRing, "chrRightRing"},
    {&Sav::chrLeftRing, "chrLeftRing"},
}};

} // namespace tevrin
