/*
 * Finds whether a save is raw, gzip or zlib by its first bytes, and unpacks or packs it with zlib,
 * choosing the wrapper through the window-bits argument. unpack inflates in 64 KiB chunks into a
 * growing buffer, stops once the limit would be passed, and keeps the result only when the stream
 * ended exactly at the end of the input. pack deflates in one call into a buffer sized by
 * deflateBound and trims it to what was written.
 */
#include "save/compression.h"

#include <algorithm>
#include <zlib.h>

namespace tevrin {
namespace {

constexpr int kWindowBits = 15;
constexpr int kGzipWindow = kWindowBits + 16; // zlib's way of asking for the gzip wrapper

int windowBitsOf(Packing packing) {
    return packing == Packing::Gzip ? kGzipWindow : kWindowBits;
}

// zlib counts in unsigned int; a save is far below that.
uInt chunkOf(std::size_t size) {
    return static_cast<uInt>(std::min<std::size_t>(size, 1u << 30));
}

} // namespace

Packing packingOf(std::span<const std::uint8_t> file) {
    // Fewer than two bytes can carry neither header.
    if (file.size() < 2) return Packing::Raw;
    if (file[0] == 0x1F && file[1] == 0x8B) return Packing::Gzip;
    const unsigned header = static_cast<unsigned>(file[0] << 8 | file[1]);
    // For example 78 9C: 0x789C is 30876 = 31 × 996 and its low nibble of the first byte is 8, so
    // the file is zlib.
    if ((header & 0x0F00) == 0x0800 && header % 31 == 0) return Packing::Zlib;
    return Packing::Raw;
}

std::optional<std::vector<std::uint8_t>> unpack(std::span<const std::uint8_t> file, Packing packing,
                                                std::size_t limit) {
    if (packing == Packing::Raw) {
        // A raw file is still held to the limit.
        if (file.size() > limit) return std::nullopt;
        return std::vector<std::uint8_t>(file.begin(), file.end());
    }
    z_stream stream{};
    if (inflateInit2(&stream, windowBitsOf(packing)) != Z_OK) return std::nullopt;
    std::vector<std::uint8_t> plain;
    std::vector<std::uint8_t> chunk(64 * 1024);
    stream.next_in = const_cast<Bytef*>(file.data()); // zlib's input is const in use, not in type
    stream.avail_in = chunkOf(file.size());
    int status = Z_OK;
    while (status == Z_OK) {
        stream.next_out = chunk.data();
        stream.avail_out = chunkOf(chunk.size());
        status = inflate(&stream, Z_NO_FLUSH);
        if (status != Z_OK && status != Z_STREAM_END) break;
        const std::size_t made = chunk.size() - stream.avail_out;
        // Tested before appending, so the output never exceeds the limit; Z_MEM_ERROR serves only
        // as a status other than Z_STREAM_END, which makes the result refused.
        if (plain.size() + made > limit) {
            status = Z_MEM_ERROR;
            break;
        }
        plain.insert(plain.end(), chunk.begin(), chunk.begin() + static_cast<std::ptrdiff_t>(made));
        if (status == Z_OK && made == 0 && stream.avail_in == 0) break; // the data ends before its end mark
    }
    // The last two tests refuse bytes after the end of the stream, such as trailing padding or a
    // second member.
    const bool whole = status == Z_STREAM_END && stream.avail_in == 0 && stream.total_in == file.size();
    // Reached on every path after a successful init, so zlib's state is freed on failure too.
    inflateEnd(&stream);
    if (!whole) return std::nullopt;
    return plain;
}

std::optional<std::vector<std::uint8_t>> pack(std::span<const std::uint8_t> plain, Packing packing) {
    if (packing == Packing::Raw) return std::vector<std::uint8_t>(plain.begin(), plain.end());
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, windowBitsOf(packing), 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return std::nullopt;
    // deflateBound gives the worst-case size for the whole input.
    std::vector<std::uint8_t> packed(deflateBound(&stream, static_cast<uLong>(plain.size())));
    stream.next_in = const_cast<Bytef*>(plain.data());
    stream.avail_in = chunkOf(plain.size());
    stream.next_out = packed.data();
    stream.avail_out = chunkOf(packed.size());
    // The bound leaves room for the whole stream in one call.
    const bool done = deflate(&stream, Z_FINISH) == Z_STREAM_END;
    // Trimmed to the bytes actually written before the result is judged.
    packed.resize(stream.total_out);
    deflateEnd(&stream);
    if (!done) return std::nullopt;
    return packed;
}

} // namespace tevrin
