// Temporary stand-in (see README.md).
#include "save/save_set.h"

namespace tevrin {

std::vector<std::string> buildSaveList(const std::filesystem::path&) {
    return {};
}

} // namespace tevrin
