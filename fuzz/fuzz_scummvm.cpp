// Any bytes as a ScummVM save, packed or not: reading must never read out of
// bounds; a save it accepts decodes and encodes without edits to the same
// bytes (after the one normalisation of names and ids), packs back the way it
// was found and reads again with the same header; its picture fits the list's
// and the chooser's boxes. Any bytes gzip-packed unpack to themselves.
#include "save/unpacked_save.h"

#include <cstdint>
#include <cstdlib>
#include <utility>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tevrin;
    const std::span<const std::uint8_t> input(data, size);
    auto result = unpackSave(input, "lol-cd.000");
    if (auto* save = std::get_if<UnpackedSave>(&result); save && save->isScummvm()) {
        SaveBuffer first = save->bytes;
        encodeSave(first, decodeSave(first, save->layout), save->layout);
        if (first.size() != save->bytes.size()) std::abort();
        SaveBuffer second = first;
        encodeSave(second, decodeSave(first, save->layout), save->layout);
        if (second != first) std::abort();

        const auto packed = packSave(*save);
        if (!packed) std::abort();
        auto again = unpackSave(*packed, "lol-cd.000");
        const auto* reread = std::get_if<UnpackedSave>(&again);
        if (!reread || reread->bytes != save->bytes || reread->packing != save->packing) std::abort();
        if (reread->scummvm->layout != save->scummvm->layout) std::abort();
        // Its picture, if any, fits the list's and the chooser's boxes with every pixel there.
        if (const auto picture = thumbnailPicture(save->bytes, *save->scummvm)) {
            for (const auto& [width, height] : {std::pair{160, 100}, std::pair{80, 50}}) {
                const ThumbnailPicture fitted = fitThumbnail(*picture, width, height);
                if (fitted.width < 1 || fitted.height < 1 || fitted.width > width || fitted.height > height ||
                    fitted.pixels.size() != static_cast<std::size_t>(fitted.width) * fitted.height)
                    std::abort();
            }
        }
    }
    const auto packed = pack(input, Packing::Gzip);
    if (!packed) std::abort();
    const auto unpacked = unpack(*packed, Packing::Gzip, size);
    if (!unpacked || !std::equal(unpacked->begin(), unpacked->end(), input.begin(), input.end())) std::abort();
    return 0;
}
