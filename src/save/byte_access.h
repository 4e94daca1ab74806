#pragma once
// Access to a save or executable held in memory, little-endian (the DOS
// files) or big-endian (ScummVM's). Reads past the end give 0 (a short file
// reads as zeros); writes past the end are cut, so a buffer never grows.

#include "save/save_record.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace tevrin {

constexpr std::uint8_t readByte(std::span<const std::uint8_t> bytes, std::size_t offset) {
    return offset < bytes.size() ? bytes[offset] : 0;
}

constexpr std::uint16_t readWord(std::span<const std::uint8_t> bytes, std::size_t offset) {
    return static_cast<std::uint16_t>(readByte(bytes, offset) | readByte(bytes, offset + 1) << 8);
}

constexpr void writeByte(SaveBuffer& bytes, std::size_t offset, std::uint8_t value) {
    if (offset < bytes.size()) bytes[offset] = value;
}

constexpr void writeWord(SaveBuffer& bytes, std::size_t offset, std::uint16_t value) {
    writeByte(bytes, offset, static_cast<std::uint8_t>(value & 0xFF));
    writeByte(bytes, offset + 1, static_cast<std::uint8_t>(value >> 8));
}

constexpr std::uint16_t readWordBE(std::span<const std::uint8_t> bytes, std::size_t offset) {
    return static_cast<std::uint16_t>(readByte(bytes, offset) << 8 | readByte(bytes, offset + 1));
}

constexpr std::uint32_t readLongBE(std::span<const std::uint8_t> bytes, std::size_t offset) {
    return static_cast<std::uint32_t>(readWordBE(bytes, offset)) << 16 | readWordBE(bytes, offset + 2);
}

constexpr void writeWordBE(SaveBuffer& bytes, std::size_t offset, std::uint16_t value) {
    writeByte(bytes, offset, static_cast<std::uint8_t>(value >> 8));
    writeByte(bytes, offset + 1, static_cast<std::uint8_t>(value & 0xFF));
}

// The bytes of a text, as written to a file.
inline std::span<const std::uint8_t> bytesOf(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// True when `pattern` stands at `offset` in full.
bool bytesAt(std::span<const std::uint8_t> bytes, std::size_t offset, std::span<const std::uint8_t> pattern);

} // namespace tevrin
