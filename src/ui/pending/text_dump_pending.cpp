// Temporary stand-in (see README.md).
#include "save/text_dump.h"

namespace tevrin {

std::filesystem::path writeTextDump(const std::filesystem::path&, const SaveSession&, const ItemCatalogue&,
                                    const ExeOptions&) {
    return {};
}

} // namespace tevrin
