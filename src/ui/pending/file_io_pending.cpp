// Temporary stand-in (see README.md).
#include "save/file_io.h"

namespace tevrin {

std::filesystem::path programFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

} // namespace tevrin
