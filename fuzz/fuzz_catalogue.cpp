// Any text as the item catalogue: parsing must stay in bounds and keep the
// length limits of every record.
#include "gamedata/item_catalogue.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto catalogue = tevrin::parseCatalogue(std::string_view(reinterpret_cast<const char*>(data), size));
    for (const auto& record : catalogue)
        if (record.category.size() > 19 || record.name.size() > 49) std::abort();
    return 0;
}
