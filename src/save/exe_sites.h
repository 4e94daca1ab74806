#pragma once
// Where the cheat patches of MAIN.EXE lie. The patched bytes of the
// invincibility site and of the second magic site are identical, so a site
// is known by where its unpatched bytes stand, never by its patched bytes alone.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace tevrin {

enum class PatchRow { Invincible, MagicFirst, MagicSecond };

struct PatchPattern {
    PatchRow row;
    std::string_view unpatched;
    std::string_view patched;
};

inline constexpr std::array<PatchPattern, 3> kPatchPatterns{{
    {PatchRow::Invincible, "5E FC 26 89 7F 39 26 83", "5E FC 90 90 90 90 26 83"},
    {PatchRow::MagicFirst, "5E FC 26 89 7F 3D EB 12", "5E FC 90 90 90 90 EB 12"},
    {PatchRow::MagicSecond, "5E FC 26 01 47 3D 26 83", "5E FC 90 90 90 90 26 83"},
}};

// Offsets of each row's sites, indexed like kPatchPatterns.
using PatchSites = std::array<std::vector<std::size_t>, kPatchPatterns.size()>;

// Non-overlapping occurrences of `pattern`, scanning from the start.
std::vector<std::size_t> findOccurrences(std::span<const std::uint8_t> bytes, std::span<const std::uint8_t> pattern);

struct SiteSearch {
    PatchSites sites;
    // A patched place whose cheat cannot be told: the look-alike bytes where
    // neither row's unpatched bytes are missing alone.
    bool unknownPatched = false;
};

// The rows' sites in one executable: its unpatched bytes, the first magic
// row's patched bytes, and the look-alike patched bytes, which go to the
// look-alike row whose unpatched bytes are missing when exactly one is.
SiteSearch findPatchSites(std::span<const std::uint8_t> exe);

// Whether two executables are equal everywhere outside the sites' bytes.
bool equalOutsideSites(std::span<const std::uint8_t> a, std::span<const std::uint8_t> b, const PatchSites& sites);

// The sites of `exe`, placed from `pristine` (MAIN.BAK, a copy made before
// our first change) when that equals `exe` outside its own sites, else from
// `exe` alone. A site counts while `exe` holds that row's bytes there.
SiteSearch locatePatchSites(std::span<const std::uint8_t> exe, std::optional<std::span<const std::uint8_t>> pristine);

// Whether every site still holds its row's unpatched or patched bytes.
bool sitesIntact(std::span<const std::uint8_t> exe, const PatchSites& sites);

// Whether any site of the row holds the row's patched bytes.
bool rowPatched(std::span<const std::uint8_t> exe, const PatchSites& sites, PatchRow row);

struct CheatState {
    bool invincible = false;
    bool infinimagi = false;

    friend bool operator==(const CheatState&, const CheatState&) = default;
};

// The cheats the executable carries at its sites.
CheatState patchedState(std::span<const std::uint8_t> exe, const PatchSites& sites);

// Whether an executable carrying `state` at `sites` shows alone which
// look-alike site is which, as findPatchSites reads it: no look-alike bytes,
// or the unpatched bytes of exactly one of the two look-alike rows beside them.
bool toldApartAlone(const PatchSites& sites, CheatState state);

// Writes every row's patched bytes at its sites when its cheat is on, its
// unpatched bytes when off. The length never changes.
void setPatchState(std::vector<std::uint8_t>& exe, const PatchSites& sites, CheatState state);

} // namespace tevrin
