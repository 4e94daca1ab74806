// Any bytes as the game executable (and maybe its backup): locating the cheat
// sites and switching them must stay in bounds, keep the length, be stable
// when repeated, and a later probe must report what was written.
#include "save/exe_sites.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tevrin;
    if (size < 3) return 0;
    const CheatState wanted{(data[0] & 1) != 0, (data[0] & 2) != 0};
    const bool ownBackup = (data[0] & 4) != 0; // else MAIN.BAK is made from the executable, as on a first save
    const std::size_t split = ownBackup ? std::min<std::size_t>(data[1] | data[2] << 8, size - 3) : 0;
    const std::vector<std::uint8_t> backup(data + 3, data + 3 + split);
    const std::vector<std::uint8_t> original(data + 3 + split, data + size);
    const std::vector<std::uint8_t>& pristine = ownBackup ? backup : original;

    const PatchSites before = locatePatchSites(original, pristine).sites;
    std::vector<std::uint8_t> exe = original;
    setPatchState(exe, before, wanted);
    if (exe.size() != original.size()) std::abort();

    // Saving again with the same options changes nothing.
    const PatchSites after = locatePatchSites(exe, pristine).sites;
    std::vector<std::uint8_t> again = exe;
    setPatchState(again, after, wanted);
    if (again != exe) std::abort();

    // A restart reports the written state for every cheat that has a site.
    if (!ownBackup) {
        const CheatState probed = patchedState(exe, after);
        const bool invincibleSite = !before[0].empty();
        const bool magicSite = !before[1].empty() || !before[2].empty();
        if (invincibleSite && probed.invincible != wanted.invincible) std::abort();
        if (magicSite && probed.infinimagi != wanted.infinimagi) std::abort();
    }
    return 0;
}
