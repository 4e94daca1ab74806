/*
 * Builds repeatable save buffers and writes bytes, little-endian words and text into them at given
 * offsets. makeSave fills a whole save with seeded pseudo-random bytes, then sets the edition
 * markers and each slot's name and id. gameFormSave starts from seed 7 and overwrites those slot
 * fields in the game's own forms.
 */
#include "save_fixture.h"

#include "save/file_io.h"

#include <algorithm>
#include <fstream>
#include <random>
#include <stdexcept>
#include <string>

namespace fixture {

SaveBuffer makeSave(SaveEdition edition, std::uint32_t seed) {
    SaveBuffer file(edition == SaveEdition::CD ? kCdSize : kDiskSize);
    std::mt19937 random(seed);
    // Each byte keeps the low 8 bits of one mt19937 draw, so a given seed always yields the same
    // save.
    for (auto& byte : file) byte = static_cast<std::uint8_t>(random());
    if (edition == SaveEdition::Disk) {
        putText(file, 60, ".13");
    } else {
        putText(file, 60, "CD04");
        putText(file, 65, "V CD1.02 D");
    }
    const std::size_t shift = partyShift(edition);
    for (std::size_t slot = 0; slot < 3; ++slot) {
        const std::size_t base = shift + 130 * slot;
        // std::string(1, '\0') adds the terminating NUL, which a "\0" literal turned into a string
        // would lose. Slot 0 gets "SlotA" and id 2.
        putText(file, base + 67, std::string("Slot") + char('A' + slot) + std::string(1, '\0'));
        putWord(file, base + 79, static_cast<std::uint16_t>(slot + 2));
    }
    return file;
}

SaveBuffer gameFormSave(SaveEdition edition) {
    SaveBuffer file = makeSave(edition, 7);
    for (std::size_t slot = 0; slot < 3; ++slot) {
        const std::size_t base = partyShift(edition) + 130 * slot;
        // Slot 0 gets 0xFF00 | 255 = 0xFFFF, slot 1 0xFFFE and slot 2 0xFFFD: the negative forms
        // of ids 1, 2 and 3.
        putWord(file, base + 79, static_cast<std::uint16_t>(0xFF00 | (256 - (slot + 1))));
        // Eight letters plus three of x, y or z fill all eleven name bytes with no NUL.
        putText(file, base + 67, "Unpadded" + std::string(3, static_cast<char>('x' + slot)));
    }
    return file;
}

void putByte(SaveBuffer& file, std::size_t offset, std::uint8_t value) {
    // at() throws std::out_of_range for an offset past the buffer's end.
    file.at(offset) = value;
}

void putWord(SaveBuffer& file, std::size_t offset, std::uint16_t value) {
    putByte(file, offset, static_cast<std::uint8_t>(value & 0xFF));
    putByte(file, offset + 1, static_cast<std::uint8_t>(value >> 8));
}

void putText(SaveBuffer& file, std::size_t offset, std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) putByte(file, offset + i, static_cast<std::uint8_t>(text[i]));
}

std::uint16_t wordAt(std::span<const std::uint8_t> file, std::size_t offset) {
    return static_cast<std::uint16_t>(file[offset] | file[offset + 1] << 8);
}

std::vector<std::size_t> differingOffsets(std::span<const std::uint8_t> a, std::span<const std::uint8_t> b) {
    // Mismatched lengths throw std::logic_error instead of being compared.
    if (a.size() != b.size()) throw std::logic_error("buffers of different length");
    std::vector<std::size_t> offsets;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i]) offsets.push_back(i);
    return offsets;
}

} // namespace fixture
