/*
 * Turns a save file's bytes into an UnpackedSave. A recognised DOS edition is kept raw with no
 * ScummVM header. Anything else is unpacked by its detected packing, and its ScummVM header then
 * supplies the field layout.
 */
#include "save/unpacked_save.h"

namespace tevrin {

SaveEdition UnpackedSave::maskEdition() const {
    return maskEditionOf(layout);
}

std::variant<UnpackedSave, FileError> unpackSave(std::span<const std::uint8_t> file,
                                                 const std::filesystem::path& path) {
    if (const auto edition = detectEdition(file))
        return UnpackedSave{SaveBuffer(file.begin(), file.end()), *edition, Packing::Raw, std::nullopt};
    Packing packing = packingOf(file);
    std::optional<SaveBuffer> plain = unpack(file, packing, kMaxUnpackedSaveBytes);
    // Failed gzip data is reported as corrupt, with no raw retry.
    if (!plain && packing == Packing::Gzip)
        return FileError{FileErrorKind::CorruptSave, path, "its compressed data cannot be unpacked"};
    if (!plain) {
        // Two bytes that only look like a zlib header: ScummVM reads such a file as it is.
        packing = Packing::Raw;
        plain = unpack(file, packing, kMaxUnpackedSaveBytes);
        // The only failure left for a raw copy is exceeding kMaxUnpackedSaveBytes.
        if (!plain) return FileError{FileErrorKind::TooLarge, path, {}};
    }
    ScummvmRead read = readScummvmSave(*plain);
    if (!read.header) return FileError{read.problem, path, std::move(read.detail)};
    const FieldLayout layout = read.header->layout;
    return UnpackedSave{std::move(*plain), layout, packing, std::move(read.header)};
}

std::optional<SaveBuffer> packSave(const UnpackedSave& save) {
    // Packs with the packing the file was found in.
    return pack(save.bytes, save.packing);
}

} // namespace tevrin
