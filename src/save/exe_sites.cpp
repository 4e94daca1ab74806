/*
 * Finds, reads and writes the cheat sites of an executable. The three rows' hex patterns are
 * turned into bytes once, and each row's sites are offsets where its unpatched or patched bytes
 * stand. findPatchSites separates the two rows with identical patched bytes by seeing which one
 * still shows unpatched bytes. locatePatchSites prefers the sites of an unpatched copy when the
 * executable matches it elsewhere. The remaining functions check, read and set the cheats at those
 * offsets, and toldApartAlone predicts whether findPatchSites could still separate them.
 */
#include "save/exe_sites.h"

#include "save/byte_access.h"
#include "save/hex_text.h"

#include <algorithm>

namespace tevrin {
namespace {

constexpr std::size_t index(PatchRow row) {
    return static_cast<std::size_t>(row);
}

// patternBytes and PatchSites both index by row, so each pattern must stand at its row's position
// in kPatchPatterns.
static_assert(kPatchPatterns[index(PatchRow::Invincible)].row == PatchRow::Invincible);
static_assert(kPatchPatterns[index(PatchRow::MagicFirst)].row == PatchRow::MagicFirst);
static_assert(kPatchPatterns[index(PatchRow::MagicSecond)].row == PatchRow::MagicSecond);

struct PatternBytes {
    std::vector<std::uint8_t> unpatched;
    std::vector<std::uint8_t> patched;
};

// The row's patterns as bytes, converted from their text once.
const PatternBytes& patternBytes(PatchRow row) {
    // A function-local static: converted on the first call only, with initialisation the language
    // makes thread-safe.
    static const auto kBytes = [] {
        std::array<PatternBytes, kPatchPatterns.size()> bytes;
        for (const PatchPattern& pattern : kPatchPatterns)
            bytes[index(pattern.row)] = {hexToBytes(pattern.unpatched), hexToBytes(pattern.patched)};
        return bytes;
    }();
    return kBytes[index(row)];
}

} // namespace

std::vector<std::size_t> findOccurrences(std::span<const std::uint8_t> bytes, std::span<const std::uint8_t> pattern) {
    std::vector<std::size_t> found;
    // std::search finds an empty pattern at every position, so without this the loop would never
    // advance.
    if (pattern.empty()) return found;
    auto from = bytes.begin();
    for (;;) {
        from = std::search(from, bytes.end(), pattern.begin(), pattern.end());
        if (from == bytes.end()) return found;
        found.push_back(static_cast<std::size_t>(from - bytes.begin()));
        // Resuming after the whole match keeps occurrences from overlapping: pattern "AA" in
        // "AAAA" gives offsets 0 and 2, not 0, 1, 2.
        from += static_cast<std::ptrdiff_t>(pattern.size());
    }
}

SiteSearch findPatchSites(std::span<const std::uint8_t> exe) {
    SiteSearch found;
    auto& invincible = found.sites[index(PatchRow::Invincible)];
    auto& magicFirst = found.sites[index(PatchRow::MagicFirst)];
    auto& magicSecond = found.sites[index(PatchRow::MagicSecond)];
    invincible = findOccurrences(exe, patternBytes(PatchRow::Invincible).unpatched);
    magicSecond = findOccurrences(exe, patternBytes(PatchRow::MagicSecond).unpatched);
    magicFirst = findOccurrences(exe, patternBytes(PatchRow::MagicFirst).unpatched);
    // The first magic row's patched bytes are not shared with another row, so they count as its
    // sites directly.
    for (std::size_t offset : findOccurrences(exe, patternBytes(PatchRow::MagicFirst).patched))
        magicFirst.push_back(offset);

    // The look-alike patched bytes belong to the row whose unpatched bytes are missing.
    const auto lookAlike = findOccurrences(exe, patternBytes(PatchRow::Invincible).patched);
    // Example: invincibility's unpatched bytes are found at 100 and the second magic row's
    // nowhere, with look-alike bytes at 200. Offset 200 then becomes the second magic site.
    if (!invincible.empty() && magicSecond.empty())
        magicSecond = lookAlike;
    else if (invincible.empty() && !magicSecond.empty())
        invincible = lookAlike;
    else
        found.unknownPatched = !lookAlike.empty();
    // Sorted because the first magic row gets its patched offsets appended after the unpatched
    // ones, and PatchSites are compared with != element by element.
    for (auto& rowSites : found.sites) std::sort(rowSites.begin(), rowSites.end());
    return found;
}

bool equalOutsideSites(std::span<const std::uint8_t> a, std::span<const std::uint8_t> b, const PatchSites& sites) {
    if (a.size() != b.size()) return false;
    std::vector<bool> atSite(a.size(), false);
    for (const PatchPattern& pattern : kPatchPatterns) {
        const std::size_t width = patternBytes(pattern.row).unpatched.size();
        for (std::size_t offset : sites[index(pattern.row)])
            for (std::size_t i = offset; i < std::min(a.size(), offset + width); ++i) atSite[i] = true;
    }
    for (std::size_t i = 0; i < a.size(); ++i)
        if (!atSite[i] && a[i] != b[i]) return false;
    return true;
}

SiteSearch locatePatchSites(std::span<const std::uint8_t> exe, std::optional<std::span<const std::uint8_t>> pristine) {
    SiteSearch found;
    if (pristine) found = findPatchSites(*pristine);
    // With no copy, or one differing outside its sites, the executable is searched on its own,
    // with look-alike bytes ambiguous again.
    if (!pristine || !equalOutsideSites(exe, *pristine, found.sites)) found = findPatchSites(exe);

    // A site counts only while the executable holds that row's bytes there.
    for (const PatchPattern& pattern : kPatchPatterns) {
        const PatternBytes& bytes = patternBytes(pattern.row);
        // Drops a site where the executable holds neither of the row's patterns, such as an
        // unpatched-copy site the executable has otherwise rewritten.
        std::erase_if(found.sites[index(pattern.row)], [&](std::size_t offset) {
            return !bytesAt(exe, offset, bytes.unpatched) && !bytesAt(exe, offset, bytes.patched);
        });
    }
    return found;
}

bool sitesIntact(std::span<const std::uint8_t> exe, const PatchSites& sites) {
    for (const PatchPattern& pattern : kPatchPatterns) {
        const PatternBytes& bytes = patternBytes(pattern.row);
        for (std::size_t offset : sites[index(pattern.row)])
            if (!bytesAt(exe, offset, bytes.unpatched) && !bytesAt(exe, offset, bytes.patched)) return false;
    }
    return true;
}

bool rowPatched(std::span<const std::uint8_t> exe, const PatchSites& sites, PatchRow row) {
    const auto& patched = patternBytes(row).patched;
    const auto& rowSites = sites[index(row)];
    return std::any_of(rowSites.begin(), rowSites.end(),
                       [&](std::size_t offset) { return bytesAt(exe, offset, patched); });
}

CheatState patchedState(std::span<const std::uint8_t> exe, const PatchSites& sites) {
    return {rowPatched(exe, sites, PatchRow::Invincible),
            rowPatched(exe, sites, PatchRow::MagicFirst) || rowPatched(exe, sites, PatchRow::MagicSecond)};
}

bool toldApartAlone(const PatchSites& sites, CheatState state) {
    const bool invincibleSite = !sites[index(PatchRow::Invincible)].empty();
    const bool secondSite = !sites[index(PatchRow::MagicSecond)].empty();
    // Example: both look-alike sites exist and state is {invincible on, magic off}. Then lookAlike
    // is true, invincibleUnpatched is false and secondUnpatched is true, so the result is true.
    // With both cheats on, both flags are false and the result is false.
    const bool lookAlike = (state.invincible && invincibleSite) || (state.infinimagi && secondSite);
    const bool invincibleUnpatched = invincibleSite && !state.invincible;
    const bool secondUnpatched = secondSite && !state.infinimagi;
    return !lookAlike || invincibleUnpatched != secondUnpatched;
}

void setPatchState(std::vector<std::uint8_t>& exe, const PatchSites& sites, CheatState state) {
    for (const PatchPattern& pattern : kPatchPatterns) {
        const bool on = pattern.row == PatchRow::Invincible ? state.invincible : state.infinimagi;
        const auto& bytes = on ? patternBytes(pattern.row).patched : patternBytes(pattern.row).unpatched;
        for (std::size_t offset : sites[index(pattern.row)])
            if (offset <= exe.size() && exe.size() - offset >= bytes.size())
                std::copy(bytes.begin(), bytes.end(), exe.begin() + static_cast<std::ptrdiff_t>(offset));
    }
}

} // namespace tevrin
