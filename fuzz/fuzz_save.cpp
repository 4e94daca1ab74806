// Any bytes as a save file: the edition test, decoding and encoding must never
// read or write out of bounds, never change the length, and a decoded save
// written back without edits must give the same bytes again.
#include "save/save_layout.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tevrin;
    const SaveBuffer input(data, data + size);
    const auto detected = detectEdition(input);
    for (SaveEdition edition : {SaveEdition::Disk, SaveEdition::CD}) {
        // Encoding normalises the two fields that have more than one stored
        // form (negative character ids, names without a NUL in their field).
        SaveBuffer first = input;
        const Sav sav = decodeSave(first, edition);
        encodeSave(first, sav, edition);
        if (first.size() != input.size()) std::abort();
        if (detectEdition(first) != detected) std::abort();

        // After that, decoding and encoding without edits is the identity.
        SaveBuffer second = first;
        encodeSave(second, decodeSave(first, edition), edition);
        if (second != first) std::abort();
    }
    return 0;
}
