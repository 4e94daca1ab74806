#include "save/save_layout.h"

#include "save/byte_access.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace tevrin {
namespace {

// Every field is listed once, at its Disk offset; the CD edition moves the
// party data by 11 bytes and the object list by 17.
enum class Shift { Party, Odl };

constexpr std::size_t shiftOf(Shift group, SaveEdition edition) {
    if (edition == SaveEdition::Disk) return 0;
    return group == Shift::Party ? 11 : 17;
}

constexpr std::size_t kSlotStride = 130;
constexpr std::size_t kNameField = 11; // 10 characters and a NUL
constexpr std::size_t kOdlStride = 16;

template <typename T>
struct SlotField {
    PerSlot<T> Sav::*member;
    std::size_t diskOffset;
};

template <typename T>
struct PartyField {
    T Sav::*member;
    std::size_t diskOffset;
};

template <typename Array>
struct ArrayField {
    Array Sav::*member;
    std::size_t diskOffset;
    std::size_t stride;
    Shift shift;
};

constexpr std::size_t kNameOffset = 67;
constexpr std::size_t kCharacterOffset = 79; // low byte of a word
constexpr std::size_t kFirstEquipment = 145; // eleven words in kEquipmentMembers order

constexpr auto kSlotWords = [] {
    constexpr std::array<SlotField<std::uint16_t>, 5> kCounters{{
        {&Sav::chrStatus, 65},
        {&Sav::chrHPcur, 122},
        {&Sav::chrHPmax, 124},
        {&Sav::chrMPcur, 126},
        {&Sav::chrMPmax, 128},
    }};
    std::array<SlotField<std::uint16_t>, kCounters.size() + kEquipmentMembers.size()> fields{};
    std::copy(kCounters.begin(), kCounters.end(), fields.begin());
    for (std::size_t i = 0; i < kEquipmentMembers.size(); ++i)
        fields[kCounters.size() + i] = {kEquipmentMembers[i].member, kFirstEquipment + 2 * i};
    return fields;
}();

constexpr std::array<SlotField<std::uint8_t>, 5> kSlotBytes{{
    {&Sav::chrBodyType, 78},
    {&Sav::chrVoice, 83},
    {&Sav::chrFighter, 167},
    {&Sav::chrRogue, 168},
    {&Sav::chrMage, 169},
}};

constexpr std::array<PartyField<std::uint8_t>, 8> kPartyBytes{{
    {&Sav::locX, 585},
    {&Sav::locY, 586},
    {&Sav::magCurSpell, 594},
    {&Sav::locDirection, 600},
    {&Sav::chrSelected, 604},
    {&Sav::locMap, 606},
    {&Sav::backpackFirst, 703},
    {&Sav::specialItems, 740},
}};

constexpr PartyField<std::uint16_t> kMoney{&Sav::money, 1113};
constexpr ArrayField<decltype(Sav::backpackItems)> kBackpack{&Sav::backpackItems, 607, 2, Shift::Party};
constexpr ArrayField<decltype(Sav::magSpells)> kSpells{&Sav::magSpells, 1131, 1, Shift::Party};
constexpr ArrayField<decltype(Sav::ODL)> kOdl{&Sav::ODL, 1169, kOdlStride, Shift::Odl};

static_assert(kSlotWords.back().diskOffset == 165, "the left ring is the last equipment word");
static_assert(kOdl.diskOffset + kOdlStride * kOdlEntryCount == 7537, "the object list ends at 7537");

// Runs the visitor over every field of the record with its file offset, so
// that decoding and encoding share one walk over the tables above.
template <typename Record, typename Visitor>
void walkFields(Record& sav, SaveEdition edition, Visitor&& visit) {
    const std::size_t party = shiftOf(Shift::Party, edition);
    for (std::size_t slot = 0; slot < kPartySlots; ++slot) {
        const std::size_t base = party + kSlotStride * slot;
        for (const auto& field : kSlotWords) visit.word(base + field.diskOffset, (sav.*field.member)[slot]);
        for (const auto& field : kSlotBytes) visit.byte(base + field.diskOffset, (sav.*field.member)[slot]);
        visit.name(base + kNameOffset, sav.chrName[slot]);
        visit.character(base + kCharacterOffset, sav.chrCharacter[slot]);
    }
    for (const auto& field : kPartyBytes) visit.byte(party + field.diskOffset, sav.*field.member);
    visit.word(party + kMoney.diskOffset, sav.*kMoney.member);

    auto walkArray = [&](const auto& field, auto element) {
        const std::size_t base = shiftOf(field.shift, edition) + field.diskOffset;
        auto& values = sav.*field.member;
        for (std::size_t i = 0; i < values.size(); ++i) element(base + field.stride * i, values[i]);
    };
    walkArray(kBackpack, [&](std::size_t at, auto& value) { visit.word(at, value); });
    walkArray(kSpells, [&](std::size_t at, auto& value) { visit.byte(at, value); });
    walkArray(kOdl, [&](std::size_t at, auto& entry) {
        for (std::size_t i = 0; i < entry.size(); ++i) visit.byte(at + i, entry[i]);
    });
}

struct Decoder {
    std::span<const std::uint8_t> file;

    void byte(std::size_t at, std::uint8_t& value) const { value = readByte(file, at); }
    void word(std::size_t at, std::uint16_t& value) const { value = readWord(file, at); }
    void name(std::size_t at, std::string& value) const {
        value.clear();
        for (std::size_t i = 0; i < kNameField - 1; ++i) {
            const std::uint8_t c = readByte(file, at + i);
            if (c == 0) break;
            value.push_back(static_cast<char>(c));
        }
    }
    // The game stores some ids in their negative form: 0xFF is character 1.
    void character(std::size_t at, std::uint8_t& value) const {
        const std::uint8_t raw = readByte(file, at);
        value = raw > 128 ? static_cast<std::uint8_t>(256 - raw) : raw;
    }
};

struct Encoder {
    SaveBuffer& file;

    void byte(std::size_t at, std::uint8_t value) const { writeByte(file, at, value); }
    void word(std::size_t at, std::uint16_t value) const { writeWord(file, at, value); }
    // The characters and one NUL; the rest of the field keeps its old bytes.
    void name(std::size_t at, const std::string& value) const {
        const std::size_t length = std::min(value.size(), kNameField - 1);
        for (std::size_t i = 0; i < length; ++i) writeByte(file, at + i, static_cast<std::uint8_t>(value[i]));
        writeByte(file, at + length, 0);
    }
    void character(std::size_t at, std::uint8_t value) const { writeWord(file, at, value); }
};

bool textAt(std::span<const std::uint8_t> file, std::size_t offset, std::string_view text) {
    return bytesAt(file, offset, bytesOf(text));
}

} // namespace

std::optional<SaveEdition> detectEdition(std::span<const std::uint8_t> file) {
    if (textAt(file, kEditionMarkerOffset, kDiskMarker)) return SaveEdition::Disk;
    if (textAt(file, kEditionMarkerOffset, kCdMarker) && textAt(file, kCdVersionOffset, kCdVersion))
        return SaveEdition::CD;
    return std::nullopt;
}

Sav decodeSave(std::span<const std::uint8_t> file, SaveEdition edition) {
    Sav sav;
    walkFields(sav, edition, Decoder{file});
    return sav;
}

void encodeSave(SaveBuffer& file, const Sav& sav, SaveEdition edition) {
    walkFields(sav, edition, Encoder{file});
}

} // namespace tevrin
