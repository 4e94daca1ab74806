#include "save/exe_sites.h"

#include "save/byte_access.h"
#include "save/hex_text.h"

#include <algorithm>

namespace tevrin {
namespace {

constexpr std::size_t index(PatchRow row) {
    return static_cast<std::size_t>(row);
}

static_assert(kPatchPatterns[index(PatchRow::Invincible)].row == PatchRow::Invincible);
static_assert(kPatchPatterns[index(PatchRow::MagicFirst)].row == PatchRow::MagicFirst);
static_assert(kPatchPatterns[index(PatchRow::MagicSecond)].row == PatchRow::MagicSecond);

void addSite(std::vector<std::size_t>& sites, std::size_t offset) {
    if (std::find(sites.begin(), sites.end(), offset) == sites.end()) sites.push_back(offset);
}

bool assigned(const PatchSites& sites, std::size_t offset) {
    return std::any_of(sites.begin(), sites.end(),
                       [&](const auto& row) { return std::find(row.begin(), row.end(), offset) != row.end(); });
}

} // namespace

std::vector<std::size_t> findOccurrences(std::span<const std::uint8_t> bytes, std::span<const std::uint8_t> pattern) {
    std::vector<std::size_t> found;
    if (pattern.empty()) return found;
    auto from = bytes.begin();
    for (;;) {
        from = std::search(from, bytes.end(), pattern.begin(), pattern.end());
        if (from == bytes.end()) return found;
        found.push_back(static_cast<std::size_t>(from - bytes.begin()));
        from += static_cast<std::ptrdiff_t>(pattern.size());
    }
}

PatchSites locatePatchSites(std::span<const std::uint8_t> exe, std::optional<std::span<const std::uint8_t>> pristine) {
    PatchSites sites;
    for (const PatchPattern& pattern : kPatchPatterns) {
        const auto unpatched = hexToBytes(pattern.unpatched);
        const auto patched = hexToBytes(pattern.patched);
        auto& rowSites = sites[index(pattern.row)];
        rowSites = findOccurrences(exe, unpatched);
        if (pristine) {
            for (std::size_t offset : findOccurrences(*pristine, unpatched))
                if (bytesAt(exe, offset, patched) || bytesAt(exe, offset, unpatched)) addSite(rowSites, offset);
        }
    }

    // The first magic row's patched bytes are its own.
    const PatchPattern& magicFirst = kPatchPatterns[index(PatchRow::MagicFirst)];
    for (std::size_t offset : findOccurrences(exe, hexToBytes(magicFirst.patched)))
        addSite(sites[index(PatchRow::MagicFirst)], offset);

    // The look-alike patched bytes, by elimination.
    const PatchPattern& invincible = kPatchPatterns[index(PatchRow::Invincible)];
    auto& invincibleSites = sites[index(PatchRow::Invincible)];
    auto& magicSecondSites = sites[index(PatchRow::MagicSecond)];
    std::vector<std::size_t> ambiguous;
    for (std::size_t offset : findOccurrences(exe, hexToBytes(invincible.patched)))
        if (!assigned(sites, offset)) ambiguous.push_back(offset);
    if (!ambiguous.empty()) {
        if (!invincibleSites.empty() && magicSecondSites.empty())
            magicSecondSites = ambiguous;
        else if (invincibleSites.empty() && !magicSecondSites.empty())
            invincibleSites = ambiguous;
    }

    for (auto& rowSites : sites) std::sort(rowSites.begin(), rowSites.end());
    return sites;
}

bool rowPatched(std::span<const std::uint8_t> exe, const PatchSites& sites, PatchRow row) {
    const auto patched = hexToBytes(kPatchPatterns[index(row)].patched);
    const auto& rowSites = sites[index(row)];
    return std::any_of(rowSites.begin(), rowSites.end(),
                       [&](std::size_t offset) { return bytesAt(exe, offset, patched); });
}

} // namespace tevrin
