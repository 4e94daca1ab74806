// Temporary stand-in (see README.md).
#include "gamedata/item_catalogue.h"

namespace tevrin {

ItemCatalogue parseCatalogue(std::string_view) {
    return {};
}

ItemCatalogue loadCatalogue() {
    return {};
}

} // namespace tevrin
