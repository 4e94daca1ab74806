#pragma once
// Where each field of the save record lies in a save file of either DOS
// edition or in a ScummVM save's game data, and the conversion between the
// file's bytes and the record.

#include "save/save_record.h"
#include "save/scummvm_layout.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <variant>
#include <vector>

namespace tevrin {

// Where the record's fields lie: at a DOS edition's offsets (little-endian),
// or in the game data of a ScummVM save (unpacked, big-endian).
using FieldLayout = std::variant<SaveEdition, ScummvmLayout>;

// The edition markers of the header, also written by a repair.
inline constexpr std::size_t kEditionMarkerOffset = 60;
inline constexpr std::string_view kDiskMarker = ".13";
inline constexpr std::string_view kCdMarker = "CD04";
inline constexpr std::size_t kCdVersionOffset = 65;
inline constexpr std::string_view kCdVersion = "V CD1.02 D";

// The length of a save of each edition as the game writes it.
inline constexpr std::size_t kDiskSaveSize = 82542;
inline constexpr std::size_t kCdSaveSize = 82559;

// Whether a file of this length could be a save of one edition: only such a
// file without markers is offered a repair.
constexpr bool fitsASave(std::size_t size) {
    return size == kDiskSaveSize || size == kCdSaveSize;
}

// Disk when ".13" stands at 60; CD when "CD04" stands at 60 and "V CD1.02 D" at 65.
std::optional<SaveEdition> detectEdition(std::span<const std::uint8_t> file);

// Reads every field at the layout's offsets. Bytes past the end read as 0.
Sav decodeSave(std::span<const std::uint8_t> file, const FieldLayout& layout);

// Writes every field back in place. Nothing is inserted; writes past the end
// are cut. A party moved to another map cell gets its fine position in the
// middle of that cell.
void encodeSave(SaveBuffer& file, const Sav& sav, const FieldLayout& layout);

// Writes only the fields whose values differ between the two records, each in
// the bytes it owns (an object-list entry's 5 bytes, a name's characters and
// NUL); every other byte of the file stays as it is. With equal records the
// file is untouched, whatever form it holds its ids and names in. A changed
// map cell also writes the party's fine position: the middle of the cell.
void encodeChanges(SaveBuffer& file, const Sav& before, const Sav& after, const FieldLayout& layout);

// Where a field of the record lies in a file: the record member's name
// ("chrHPcur", "ODL"), the party slot or array position (the object-list entry
// number less one), the offset and the number of bytes the field owns.
struct FieldPlace {
    std::string_view member;
    std::size_t index;
    std::size_t offset;
    std::size_t width;
};

// Every field of the record at the layout's offsets.
std::vector<FieldPlace> fieldPlaces(const FieldLayout& layout);

std::optional<FieldPlace> fieldPlace(const FieldLayout& layout, std::string_view member, std::size_t index = 0);

// The edition whose special-item bits the layout's saves use: ScummVM keeps
// the CD's for every edition.
constexpr SaveEdition maskEditionOf(const FieldLayout& layout) {
    return std::holds_alternative<SaveEdition>(layout) ? std::get<SaveEdition>(layout) : SaveEdition::CD;
}

// A word as the layout's files store it (DOS little-endian, ScummVM big-endian).
std::uint16_t storedWord(std::span<const std::uint8_t> file, std::size_t offset, const FieldLayout& layout);

// The party's fine position, two words (x, then y) beside the map cell: the
// high byte of each is the cell's column or row, the low byte the place
// inside it.
FieldPlace finePositionPlace(const FieldLayout& layout);

// The first field that differs between the records and that a file of
// `fileSize` bytes does not hold whole: a short file cannot take that edit.
std::optional<FieldPlace> changedFieldPastEnd(std::size_t fileSize, const Sav& before, const Sav& after,
                                              const FieldLayout& layout);

} // namespace tevrin
