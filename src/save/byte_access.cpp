/*
 * Tests whether a byte pattern lies whole at an offset.
 */
#include "save/byte_access.h"

#include <algorithm>

namespace tevrin {

bool bytesAt(std::span<const std::uint8_t> bytes, std::size_t offset, std::span<const std::uint8_t> pattern) {
    // The offset is tested first so the subtraction cannot wrap.
    if (offset > bytes.size() || bytes.size() - offset < pattern.size()) return false;
    return std::equal(pattern.begin(), pattern.end(), bytes.begin() + static_cast<std::ptrdiff_t>(offset));
}

} // namespace tevrin
