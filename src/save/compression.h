#pragma once
// The packing of a save file: ScummVM writes its saves gzip-compressed and
// reads raw and zlib-wrapped ones too. A file is unpacked to read it and
// packed back the way it was found.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace tevrin {

enum class Packing { Raw, Gzip, Zlib };

// Gzip when the file starts with 1F 8B; zlib when its first two bytes make a
// zlib header (deflate, checksum divisible by 31); otherwise raw.
Packing packingOf(std::span<const std::uint8_t> file);

// The bytes inside: the file itself when raw; nothing when the compressed
// data is damaged, cut short, followed by other bytes, or would unpack to
// more than `limit` bytes.
std::optional<std::vector<std::uint8_t>> unpack(std::span<const std::uint8_t> file, Packing packing, std::size_t limit);

// The bytes packed the given way; nothing when zlib could not (no memory).
std::optional<std::vector<std::uint8_t>> pack(std::span<const std::uint8_t> plain, Packing packing);

} // namespace tevrin
