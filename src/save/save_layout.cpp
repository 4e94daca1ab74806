#include "save/save_layout.h"

#include "save/byte_access.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <tuple>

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
constexpr std::size_t kOdlEntryBytes = std::tuple_size_v<OdlEntry>;

template <typename T>
struct SlotField {
    PerSlot<T> Sav::*member;
    std::string_view name;
    std::size_t diskOffset;
};

template <typename T>
struct PartyField {
    T Sav::*member;
    std::string_view name;
    std::size_t diskOffset;
};

template <typename Array>
struct ArrayField {
    Array Sav::*member;
    std::string_view name;
    std::size_t diskOffset;
    std::size_t stride;
    Shift shift;

    static constexpr std::size_t size() { return std::tuple_size_v<Array>; }
};

constexpr std::size_t kNameOffset = 67;
constexpr std::size_t kCharacterOffset = 79; // low byte of a word
constexpr std::size_t kFirstEquipment = 145; // eleven words in kEquipmentMembers order

constexpr auto kSlotWords = [] {
    constexpr std::array<SlotField<std::uint16_t>, 5> kCounters{{
        {&Sav::chrStatus, "chrStatus", 65},
        {&Sav::chrHPcur, "chrHPcur", 122},
        {&Sav::chrHPmax, "chrHPmax", 124},
        {&Sav::chrMPcur, "chrMPcur", 126},
        {&Sav::chrMPmax, "chrMPmax", 128},
    }};
    std::array<SlotField<std::uint16_t>, kCounters.size() + kEquipmentMembers.size()> fields{};
    std::copy(kCounters.begin(), kCounters.end(), fields.begin());
    for (std::size_t i = 0; i < kEquipmentMembers.size(); ++i)
        fields[kCounters.size() + i] = {kEquipmentMembers[i].member, kEquipmentMembers[i].name,
                                        kFirstEquipment + 2 * i};
    return fields;
}();

constexpr std::array<SlotField<std::uint8_t>, 5> kSlotBytes{{
    {&Sav::chrBodyType, "chrBodyType", 78},
    {&Sav::chrVoice, "chrVoice", 83},
    {&Sav::chrFighter, "chrFighter", 167},
    {&Sav::chrRogue, "chrRogue", 168},
    {&Sav::chrMage, "chrMage", 169},
}};

constexpr std::array<PartyField<std::uint8_t>, 8> kPartyBytes{{
    {&Sav::locX, "locX", 585},
    {&Sav::locY, "locY", 586},
    {&Sav::magCurSpell, "magCurSpell", 594},
    {&Sav::locDirection, "locDirection", 600},
    {&Sav::chrSelected, "chrSelected", 604},
    {&Sav::locMap, "locMap", 606},
    {&Sav::backpackFirst, "backpackFirst", 703},
    {&Sav::specialItems, "specialItems", 740},
}};

constexpr PartyField<std::uint16_t> kMoney{&Sav::money, "money", 1113};
constexpr ArrayField<decltype(Sav::backpackItems)> kBackpack{&Sav::backpackItems, "backpackItems", 607, 2,
                                                             Shift::Party};
constexpr ArrayField<decltype(Sav::magSpells)> kMagSpells{&Sav::magSpells, "magSpells", 1131, 1, Shift::Party};
constexpr ArrayField<decltype(Sav::ODL)> kOdl{&Sav::ODL, "ODL", 1169, kOdlStride, Shift::Odl};

static_assert(kSlotWords.back().diskOffset == 165, "the left ring is the last equipment word");
static_assert(kOdl.diskOffset + kOdlStride * kOdlEntryCount == 7537, "the object list ends at 7537");

// Runs the visitor over every field with its place in the file and an accessor
// that finds the field in any record, so that decoding, encoding and comparing
// two records share one walk over the tables above. The visitor has one
// member per kind of field: byte, word, name, character and entry.
template <typename Visitor>
void walkFields(SaveEdition edition, Visitor&& visit) {
    const std::size_t party = shiftOf(Shift::Party, edition);
    for (std::size_t slot = 0; slot < kPartySlots; ++slot) {
        const std::size_t base = party + kSlotStride * slot;
        for (const auto& field : kSlotWords)
            visit.word(
                FieldPlace{field.name, slot, base + field.diskOffset, 2}, [&](auto& sav) -> auto& {
                    return (sav.*field.member)[slot];
                });
        for (const auto& field : kSlotBytes)
            visit.byte(
                FieldPlace{field.name, slot, base + field.diskOffset, 1}, [&](auto& sav) -> auto& {
                    return (sav.*field.member)[slot];
                });
        visit.name(
            FieldPlace{"chrName", slot, base + kNameOffset, kNameField}, [&](auto& sav) -> auto& {
                return sav.chrName[slot];
            });
        visit.character(
            FieldPlace{"chrCharacter", slot, base + kCharacterOffset, 2}, [&](auto& sav) -> auto& {
                return sav.chrCharacter[slot];
            });
    }
    for (const auto& field : kPartyBytes)
        visit.byte(
            FieldPlace{field.name, 0, party + field.diskOffset, 1}, [&](auto& sav) -> auto& {
                return sav.*field.member;
            });
    visit.word(
        FieldPlace{kMoney.name, 0, party + kMoney.diskOffset, 2}, [&](auto& sav) -> auto& {
            return sav.*kMoney.member;
        });

    auto walkArray = [&](const auto& field, std::size_t width, auto element) {
        const std::size_t base = shiftOf(field.shift, edition) + field.diskOffset;
        for (std::size_t i = 0; i < field.size(); ++i)
            element(
                FieldPlace{field.name, i, base + field.stride * i, width},
                [&field, i ](auto& sav) -> auto& { return (sav.*field.member)[i]; });
    };
    walkArray(kBackpack, 2, [&](const FieldPlace& place, auto get) { visit.word(place, get); });
    walkArray(kMagSpells, 1, [&](const FieldPlace& place, auto get) { visit.byte(place, get); });
    walkArray(kOdl, kOdlEntryBytes, [&](const FieldPlace& place, auto get) { visit.entry(place, get); });
}

struct Decoder {
    std::span<const std::uint8_t> file;
    Sav& sav;

    void byte(const FieldPlace& at, auto get) const { get(sav) = readByte(file, at.offset); }
    void word(const FieldPlace& at, auto get) const { get(sav) = readWord(file, at.offset); }
    void name(const FieldPlace& at, auto get) const {
        std::string& value = get(sav);
        value.clear();
        for (std::size_t i = 0; i < kNameField - 1; ++i) {
            const std::uint8_t c = readByte(file, at.offset + i);
            if (c == 0) break;
            value.push_back(static_cast<char>(c));
        }
    }
    // The game stores some ids in their negative form: 0xFF is character 1.
    void character(const FieldPlace& at, auto get) const {
        const std::uint8_t raw = readByte(file, at.offset);
        get(sav) = raw > 128 ? static_cast<std::uint8_t>(256 - raw) : raw;
    }
    void entry(const FieldPlace& at, auto get) const {
        for (std::size_t i = 0; i < kOdlEntryBytes; ++i) get(sav)[i] = readByte(file, at.offset + i);
    }
};

// Writes one field's value in the file's encoding.
struct FieldWriter {
    SaveBuffer& file;

    void byte(std::size_t at, std::uint8_t value) const { writeByte(file, at, value); }
    void word(std::size_t at, std::uint16_t value) const { writeWord(file, at, value); }
    // The characters and one NUL; the rest of the field keeps its old bytes.
    void name(std::size_t at, const std::string& value) const {
        const std::size_t length = std::min(value.size(), kNameField - 1);
        for (std::size_t i = 0; i < length; ++i) writeByte(file, at + i, static_cast<std::uint8_t>(value[i]));
        writeByte(file, at + length, 0);
    }
    // The positive id with a zero high byte, whatever form the file held.
    void character(std::size_t at, std::uint8_t value) const { writeWord(file, at, value); }
    void entry(std::size_t at, const OdlEntry& value) const {
        for (std::size_t i = 0; i < value.size(); ++i) writeByte(file, at + i, value[i]);
    }
};

// Writes the fields of `after` that differ from `before`; with no `before`, every field.
struct Encoder {
    FieldWriter writer;
    const Sav* before;
    const Sav& after;

    template <typename Get>
    bool changed(Get get) const {
        return before == nullptr || get(*before) != get(after);
    }
    void byte(const FieldPlace& at, auto get) const {
        if (changed(get)) writer.byte(at.offset, get(after));
    }
    void word(const FieldPlace& at, auto get) const {
        if (changed(get)) writer.word(at.offset, get(after));
    }
    void name(const FieldPlace& at, auto get) const {
        if (changed(get)) writer.name(at.offset, get(after));
    }
    void character(const FieldPlace& at, auto get) const {
        if (changed(get)) writer.character(at.offset, get(after));
    }
    void entry(const FieldPlace& at, auto get) const {
        if (changed(get)) writer.entry(at.offset, get(after));
    }
};

// Lists the places of all fields.
struct PlaceCollector {
    std::vector<FieldPlace>& places;

    void byte(const FieldPlace& at, auto) const { places.push_back(at); }
    void word(const FieldPlace& at, auto) const { places.push_back(at); }
    void name(const FieldPlace& at, auto) const { places.push_back(at); }
    void character(const FieldPlace& at, auto) const { places.push_back(at); }
    void entry(const FieldPlace& at, auto) const { places.push_back(at); }
};

// Finds the first changed field that does not fit in the file.
struct PastEndFinder {
    std::size_t fileSize;
    const Sav& before;
    const Sav& after;
    std::optional<FieldPlace>& found;

    void check(const FieldPlace& at, auto get) const {
        if (!found && at.offset + at.width > fileSize && get(before) != get(after)) found = at;
    }
    void byte(const FieldPlace& at, auto get) const { check(at, get); }
    void word(const FieldPlace& at, auto get) const { check(at, get); }
    void name(const FieldPlace& at, auto get) const { check(at, get); }
    void character(const FieldPlace& at, auto get) const { check(at, get); }
    void entry(const FieldPlace& at, auto get) const { check(at, get); }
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
    walkFields(edition, Decoder{file, sav});
    return sav;
}

void encodeSave(SaveBuffer& file, const Sav& sav, SaveEdition edition) {
    walkFields(edition, Encoder{{file}, nullptr, sav});
}

void encodeChanges(SaveBuffer& file, const Sav& before, const Sav& after, SaveEdition edition) {
    walkFields(edition, Encoder{{file}, &before, after});
}

std::vector<FieldPlace> fieldPlaces(SaveEdition edition) {
    std::vector<FieldPlace> places;
    walkFields(edition, PlaceCollector{places});
    return places;
}

std::optional<FieldPlace> fieldPlace(SaveEdition edition, std::string_view member, std::size_t index) {
    for (const FieldPlace& place : fieldPlaces(edition))
        if (place.member == member && place.index == index) return place;
    return std::nullopt;
}

std::optional<FieldPlace> changedFieldPastEnd(std::size_t fileSize, const Sav& before, const Sav& after,
                                              SaveEdition edition) {
    std::optional<FieldPlace> found;
    walkFields(edition, PastEndFinder{fileSize, before, after, found});
    return found;
}

} // namespace tevrin
