#pragma once
// Small builders for the tests: save files of either edition with chosen
// bytes at chosen offsets, and a temporary game folder.

#include "save/save_record.h"
#include "support/temp_folder.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace fixture {

using tevrin::SaveBuffer;
using tevrin::SaveEdition;

inline constexpr std::size_t kDiskSize = 82542;
inline constexpr std::size_t kCdSize = 82559;

// Where the CD edition moves the character slots and party fields, and the object list.
constexpr std::size_t partyShift(SaveEdition edition) {
    return edition == SaveEdition::CD ? 11 : 0;
}
constexpr std::size_t odlShift(SaveEdition edition) {
    return edition == SaveEdition::CD ? 17 : 0;
}

// A whole save of the edition's size: pseudo-random filler, the edition
// markers, and for each slot a NUL-terminated name and a positive character id
// (the forms the game writes back unchanged).
SaveBuffer makeSave(SaveEdition edition, std::uint32_t seed = 1);

// A save in the forms the game writes and a full rewrite would change:
// character ids in their negative form with a high byte of FF, and names that
// fill all eleven bytes of their field without a NUL.
SaveBuffer gameFormSave(SaveEdition edition);

void putByte(SaveBuffer& file, std::size_t offset, std::uint8_t value);
void putWord(SaveBuffer& file, std::size_t offset, std::uint16_t value);
void putText(SaveBuffer& file, std::size_t offset, std::string_view text);
std::uint16_t wordAt(std::span<const std::uint8_t> file, std::size_t offset);

// Offsets at which two buffers of the same length differ.
std::vector<std::size_t> differingOffsets(std::span<const std::uint8_t> a, std::span<const std::uint8_t> b);

// Whether a test may make symbolic links: Windows grants it only with a
// privilege (and Wine not at all).
#ifdef _WIN32
inline constexpr bool kSymbolicLinks = false;
#else
inline constexpr bool kSymbolicLinks = true;
#endif

// A fresh folder under the system's temporary folder, removed at the end of the test.
using tevrin::support::TempFolder;

} // namespace fixture
