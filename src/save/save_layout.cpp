#include "save/save_layout.h"

#include "save/byte_access.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <tuple>
#include <utility>

namespace tevrin {
namespace {

// Every field is listed once, at its Disk offset and at its place in a
// ScummVM save; the CD edition moves the party data by 11 bytes and the
// object list by 17.
enum class Shift { Party, Odl };

constexpr std::size_t shiftOf(Shift group, SaveEdition edition) {
    if (edition == SaveEdition::Disk) return 0;
    return group == Shift::Party ? 11 : 17;
}

// What a ScummVM place is counted from; the parts after the party block move
// between the versions (scummvm_layout.h).
enum class Anchor { Party, SpecialItems, Money, Spells, Items };

struct ScummvmPlace {
    Anchor anchor;
    std::size_t offset;
};

constexpr std::size_t kSlotStride = 130;
constexpr std::size_t kNameField = 11; // 10 characters and a NUL
constexpr std::size_t kOdlStride = 16;
constexpr std::size_t kOdlEntryBytes = std::tuple_size_v<OdlEntry>;
// An object-list entry is the last five bytes of a ScummVM item record
// (level, type, flags), whose stride is the version's record size.
constexpr std::size_t kItemEntryOffset = 11;

template <typename T>
struct SlotField {
    PerSlot<T> Sav::*member;
    std::string_view name;
    std::size_t diskOffset;
    std::size_t scummvmOffset; // in a 126-byte character record
};

template <typename T>
struct PartyField {
    T Sav::*member;
    std::string_view name;
    std::size_t diskOffset;
    ScummvmPlace scummvm;
};

template <typename Array>
struct ArrayField {
    Array Sav::*member;
    std::string_view name;
    std::size_t diskOffset;
    std::size_t stride;
    Shift shift;
    ScummvmPlace scummvm; // stride as in the DOS file, but an item record's for the object list

    static constexpr std::size_t size() { return std::tuple_size_v<Array>; }
};

constexpr std::size_t kNameOffset = 67;
constexpr std::size_t kCharacterOffset = 79; // low byte of a word
constexpr std::size_t kFirstEquipment = 145; // eleven words in kEquipmentMembers order
constexpr std::size_t kScummvmName = 2;
constexpr std::size_t kScummvmCharacter = 14; // a signed big-endian word
constexpr std::size_t kScummvmFirstEquipment = 76;
// The fine position follows the map cell in both kinds of file.
constexpr std::size_t kDiskFinePosition = 587;
constexpr std::size_t kScummvmFinePosition = 2;

constexpr auto kSlotWords = [] {
    constexpr std::array<SlotField<std::uint16_t>, 5> kCounters{{
        {&Sav::chrStatus, "chrStatus", 65, 0},
        {&Sav::chrHPcur, "chrHPcur", 122, 53},
        {&Sav::chrHPmax, "chrHPmax", 124, 55},
        {&Sav::chrMPcur, "chrMPcur", 126, 57},
        {&Sav::chrMPmax, "chrMPmax", 128, 59},
    }};
    std::array<SlotField<std::uint16_t>, kCounters.size() + kEquipmentMembers.size()> fields{};
    std::copy(kCounters.begin(), kCounters.end(), fields.begin());
    for (std::size_t i = 0; i < kEquipmentMembers.size(); ++i)
        fields[kCounters.size() + i] = {kEquipmentMembers[i].member, kEquipmentMembers[i].name, kFirstEquipment + 2 * i,
                                        kScummvmFirstEquipment + 2 * i};
    return fields;
}();

constexpr std::array<SlotField<std::uint8_t>, 5> kSlotBytes{{
    {&Sav::chrBodyType, "chrBodyType", 78, 13},
    {&Sav::chrVoice, "chrVoice", 83, 18},
    {&Sav::chrFighter, "chrFighter", 167, 98},
    {&Sav::chrRogue, "chrRogue", 168, 99},
    {&Sav::chrMage, "chrMage", 169, 100},
}};

// ScummVM keeps the map cell, the facing and the first backpack slot as
// big-endian words: the record's byte is the low (second) byte.
constexpr std::array<PartyField<std::uint8_t>, 8> kPartyBytes{{
    // the map cell first
    {&Sav::locX, "locX", 585, {Anchor::Party, 1}},
    {&Sav::locY, "locY", 586, {Anchor::Party, 0}},
    {&Sav::magCurSpell, "magCurSpell", 594, {Anchor::Party, 9}},
    {&Sav::locDirection, "locDirection", 600, {Anchor::Party, 14}},
    {&Sav::chrSelected, "chrSelected", 604, {Anchor::Party, 17}},
    {&Sav::locMap, "locMap", 606, {Anchor::Party, 18}},
    {&Sav::backpackFirst, "backpackFirst", 703, {Anchor::Party, 116}},
    {&Sav::specialItems, "specialItems", 740, {Anchor::SpecialItems, 0}},
}};

constexpr PartyField<std::uint16_t> kMoney{&Sav::money, "money", 1113, {Anchor::Money, 0}};
constexpr ArrayField<decltype(Sav::backpackItems)> kBackpack{&Sav::backpackItems, "backpackItems",    607, 2,
                                                             Shift::Party,        {Anchor::Party, 19}};
constexpr ArrayField<decltype(Sav::magSpells)> kMagSpells{&Sav::magSpells, "magSpells",        1131, 1,
                                                          Shift::Party,    {Anchor::Spells, 0}};
constexpr ArrayField<decltype(Sav::ODL)> kOdl{&Sav::ODL, "ODL", 1169, kOdlStride, Shift::Odl, {Anchor::Items, 0}};

static_assert(kSlotWords.back().diskOffset == 165, "the left ring is the last equipment word");
static_assert(kSlotWords.back().scummvmOffset == 96, "the left ring is the last equipment word");
static_assert(kOdl.diskOffset + kOdlStride * kOdlEntryCount == 7537, "the object list ends at 7537");

enum class ByteOrder { Little, Big };

ByteOrder orderOf(const FieldLayout& layout) {
    return std::holds_alternative<ScummvmLayout>(layout) ? ByteOrder::Big : ByteOrder::Little;
}

// The offsets of one layout: a field's place from its Disk offset or its
// ScummVM place.
struct Placer {
    const FieldLayout& layout;

    const ScummvmLayout* scummvm() const { return std::get_if<ScummvmLayout>(&layout); }

    std::size_t slotBase(std::size_t slot) const {
        if (const auto* s = scummvm()) return s->body + kScummvmCharacterBytes * slot;
        return shiftOf(Shift::Party, std::get<SaveEdition>(layout)) + kSlotStride * slot;
    }
    std::size_t anchor(Anchor from) const {
        const ScummvmLayout& s = *scummvm();
        const ScummvmBodyPlaces places = scummvmBodyPlaces(s.version);
        switch (from) {
        case Anchor::Party:
            return s.body + places.party;
        case Anchor::SpecialItems:
            return s.body + places.specialItems;
        case Anchor::Money:
            return s.body + places.money;
        case Anchor::Spells:
            return s.body + places.spells;
        case Anchor::Items:
            return s.body + places.items;
        }
        return s.body;
    }
    std::size_t party(std::size_t diskOffset, ScummvmPlace place) const {
        if (scummvm()) return anchor(place.anchor) + place.offset;
        return shiftOf(Shift::Party, std::get<SaveEdition>(layout)) + diskOffset;
    }
    // The first element of an array and the distance between elements.
    template <typename Array>
    std::pair<std::size_t, std::size_t> array(const ArrayField<Array>& field) const {
        if (const auto* s = scummvm()) {
            if (field.scummvm.anchor != Anchor::Items)
                return {anchor(field.scummvm.anchor) + field.scummvm.offset, field.stride};
            // Entry n is in item record n; record 0 is never an item.
            const std::size_t record = scummvmBodyPlaces(s->version).itemBytes;
            return {anchor(Anchor::Items) + record + kItemEntryOffset, record};
        }
        return {shiftOf(field.shift, std::get<SaveEdition>(layout)) + field.diskOffset, field.stride};
    }
};

// Runs the visitor over every field with its place in the file and an accessor
// that finds the field in any record, so that decoding, encoding and comparing
// two records share one walk over the tables above. The visitor has one
// member per kind of field: byte, word, name, character and entry.
template <typename Visitor>
void walkFields(const FieldLayout& layout, Visitor&& visit) {
    const Placer placer{layout};
    const bool scummvm = placer.scummvm() != nullptr;
    for (std::size_t slot = 0; slot < kPartySlots; ++slot) {
        const std::size_t base = placer.slotBase(slot);
        for (const auto& field : kSlotWords)
            visit.word(
                FieldPlace{field.name, slot, base + (scummvm ? field.scummvmOffset : field.diskOffset), 2},
                [&](auto& sav) -> auto& { return (sav.*field.member)[slot]; });
        for (const auto& field : kSlotBytes)
            visit.byte(
                FieldPlace{field.name, slot, base + (scummvm ? field.scummvmOffset : field.diskOffset), 1},
                [&](auto& sav) -> auto& { return (sav.*field.member)[slot]; });
        visit.name(
            FieldPlace{"chrName", slot, base + (scummvm ? kScummvmName : kNameOffset), kNameField},
            [&](auto& sav) -> auto& { return sav.chrName[slot]; });
        visit.character(
            FieldPlace{"chrCharacter", slot, base + (scummvm ? kScummvmCharacter : kCharacterOffset), 2},
            [&](auto& sav) -> auto& { return sav.chrCharacter[slot]; });
    }
    for (const auto& field : kPartyBytes)
        visit.byte(
            FieldPlace{field.name, 0, placer.party(field.diskOffset, field.scummvm), 1}, [&](auto& sav) -> auto& {
                return sav.*field.member;
            });
    visit.word(
        FieldPlace{kMoney.name, 0, placer.party(kMoney.diskOffset, kMoney.scummvm), 2}, [&](auto& sav) -> auto& {
            return sav.*kMoney.member;
        });

    auto walkArray = [&](const auto& field, std::size_t width, auto element) {
        const auto [base, stride] = placer.array(field);
        for (std::size_t i = 0; i < field.size(); ++i)
            element(
                FieldPlace{field.name, i, base + stride * i, width},
                [&field, i ](auto& sav) -> auto& { return (sav.*field.member)[i]; });
    };
    walkArray(kBackpack, 2, [&](const FieldPlace& place, auto get) { visit.word(place, get); });
    walkArray(kMagSpells, 1, [&](const FieldPlace& place, auto get) { visit.byte(place, get); });
    walkArray(kOdl, kOdlEntryBytes, [&](const FieldPlace& place, auto get) { visit.entry(place, get); });
}

// The heroes the player chooses at the start; ScummVM stores their ids negative.
constexpr bool isHero(std::uint8_t character) {
    return character == 1 || character == 5 || character == 8 || character == 9;
}

// The object-list entry is level, type and flags; ScummVM holds the two words
// big-endian, the DOS files little-endian as the record does.
constexpr std::array<std::size_t, kOdlEntryBytes> kBigEndianEntry = {0, 2, 1, 4, 3};

struct Decoder {
    std::span<const std::uint8_t> file;
    Sav& sav;
    ByteOrder order;

    void byte(const FieldPlace& at, auto get) const { get(sav) = readByte(file, at.offset); }
    void word(const FieldPlace& at, auto get) const {
        get(sav) = order == ByteOrder::Big ? readWordBE(file, at.offset) : readWord(file, at.offset);
    }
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
    // The id is the low byte of a word.
    void character(const FieldPlace& at, auto get) const {
        const std::uint8_t raw = readByte(file, at.offset + (order == ByteOrder::Big ? 1 : 0));
        get(sav) = raw > 128 ? static_cast<std::uint8_t>(256 - raw) : raw;
    }
    void entry(const FieldPlace& at, auto get) const {
        for (std::size_t i = 0; i < kOdlEntryBytes; ++i)
            get(sav)[i] = readByte(file, at.offset + (order == ByteOrder::Big ? kBigEndianEntry[i] : i));
    }
};

// Writes one field's value in the file's encoding.
struct FieldWriter {
    SaveBuffer& file;
    ByteOrder order;

    void byte(std::size_t at, std::uint8_t value) const { writeByte(file, at, value); }
    void word(std::size_t at, std::uint16_t value) const {
        if (order == ByteOrder::Big)
            writeWordBE(file, at, value);
        else
            writeWord(file, at, value);
    }
    // The characters and one NUL; the rest of the field keeps its old bytes.
    void name(std::size_t at, const std::string& value) const {
        const std::size_t length = std::min(value.size(), kNameField - 1);
        for (std::size_t i = 0; i < length; ++i) writeByte(file, at + i, static_cast<std::uint8_t>(value[i]));
        writeByte(file, at + length, 0);
    }
    // DOS: the positive id with a zero high byte, whatever form the file
    // held. ScummVM: a hero's id negative, as the game makes them.
    void character(std::size_t at, std::uint8_t value) const {
        if (order == ByteOrder::Little) return writeWord(file, at, value);
        writeWordBE(file, at, static_cast<std::uint16_t>(isHero(value) ? 0x10000 - value : value));
    }
    void entry(std::size_t at, const OdlEntry& value) const {
        for (std::size_t i = 0; i < value.size(); ++i)
            writeByte(file, at + (order == ByteOrder::Big ? kBigEndianEntry[i] : i), value[i]);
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

Sav decodeSave(std::span<const std::uint8_t> file, const FieldLayout& layout) {
    Sav sav;
    walkFields(layout, Decoder{file, sav, orderOf(layout)});
    return sav;
}

std::uint16_t storedWord(std::span<const std::uint8_t> file, std::size_t offset, const FieldLayout& layout) {
    return orderOf(layout) == ByteOrder::Big ? readWordBE(file, offset) : readWord(file, offset);
}

FieldPlace finePositionPlace(const FieldLayout& layout) {
    const Placer placer{layout};
    return {"finePosition", 0, placer.party(kDiskFinePosition, {Anchor::Party, kScummvmFinePosition}), 4};
}

namespace {

// The middle of the record's map cell, when the cell differs from `cellBefore`.
void writeFinePosition(SaveBuffer& file, const Sav& sav, std::pair<std::uint8_t, std::uint8_t> cellBefore,
                       const FieldLayout& layout) {
    if (cellBefore == std::pair(sav.locX, sav.locY)) return;
    const unsigned cell = static_cast<unsigned>(sav.locY << 8 | sav.locX) & 0x3FF;
    const FieldWriter writer{file, orderOf(layout)};
    const std::size_t at = finePositionPlace(layout).offset;
    writer.word(at, static_cast<std::uint16_t>((cell & 31) << 8 | 0x80));
    writer.word(at + 2, static_cast<std::uint16_t>((cell >> 5) << 8 | 0x80));
}

} // namespace

void encodeSave(SaveBuffer& file, const Sav& sav, const FieldLayout& layout) {
    const Placer placer{layout};
    const auto cellInFile = [&](const PartyField<std::uint8_t>& field) {
        return readByte(file, placer.party(field.diskOffset, field.scummvm));
    };
    const std::pair cellBefore{cellInFile(kPartyBytes[0]), cellInFile(kPartyBytes[1])};
    walkFields(layout, Encoder{{file, orderOf(layout)}, nullptr, sav});
    writeFinePosition(file, sav, cellBefore, layout);
}

void encodeChanges(SaveBuffer& file, const Sav& before, const Sav& after, const FieldLayout& layout) {
    walkFields(layout, Encoder{{file, orderOf(layout)}, &before, after});
    writeFinePosition(file, after, {before.locX, before.locY}, layout);
}

std::vector<FieldPlace> fieldPlaces(const FieldLayout& layout) {
    std::vector<FieldPlace> places;
    walkFields(layout, PlaceCollector{places});
    return places;
}

std::optional<FieldPlace> fieldPlace(const FieldLayout& layout, std::string_view member, std::size_t index) {
    for (const FieldPlace& place : fieldPlaces(layout))
        if (place.member == member && place.index == index) return place;
    return std::nullopt;
}

std::optional<FieldPlace> changedFieldPastEnd(std::size_t fileSize, const Sav& before, const Sav& after,
                                              const FieldLayout& layout) {
    std::optional<FieldPlace> found;
    walkFields(layout, PastEndFinder{fileSize, before, after, found});
    return found;
}

} // namespace tevrin
