/*
 * Drives the executable patcher against small synthetic MAIN.EXE files in a temporary folder. Each
 * test writes an executable, and sometimes MAIN.BAK, then calls probeGameExecutable to learn the
 * cheat state and where each site lies. It then sets the invincible and infinimagi fields, calls
 * applyExecutablePatches and reads the files back. The same ExeOptions object is passed to every
 * save within one run, so what the probe found carries over, while a fresh probe stands for a
 * restart. The tests pin down when a backup is made, when a save is refused, and when the state
 * cannot be told apart.
 */
#include "save/exe_patcher.h"
#include "save/hex_text.h"
#include "save_fixture.h"

#include <gtest/gtest.h>

using namespace tevrin;
using fixture::TempFolder;

namespace {

// Each off pattern differs from its on pattern only in bytes 2 to 5, so patching one site changes
// exactly four bytes of the file. The three off patterns differ from each other, which lets an
// unpatched site show which cheat it belongs to.
const auto kInvincibleOff = hexToBytes("5E FC 26 89 7F 39 26 83");
const auto kMagicFirstOff = hexToBytes("5E FC 26 89 7F 3D EB 12");
const auto kMagicSecondOff = hexToBytes("5E FC 26 01 47 3D 26 83");
// Because the second magic site's on bytes equal these, a patched site on its own cannot say which
// of the two cheats it serves.
const auto kInvincibleOn = hexToBytes("5E FC 90 90 90 90 26 83");
const auto kMagicFirstOn = hexToBytes("5E FC 90 90 90 90 EB 12");
const auto kMagicSecondOn = kInvincibleOn; // the same eight bytes

// Where the three sites lie in the test executable.
constexpr std::size_t kInvincibleSite = 37;
// Each site spans eight bytes, so 37–44, 120–127 and 301–308 never overlap each other or the
// marker written at 200.
constexpr std::size_t kMagicFirstSite = 120;
constexpr std::size_t kMagicSecondSite = 301;

// Builds a 400-byte executable whose filler follows its position, i*7+3 cut to eight bits: byte 0
// is 3, and byte 37 would be 262, which becomes 6. It then overwrites the three sites and writes
// the marker at offset 200. Callers pass eight-byte site patterns, and an empty marker leaves the
// filler untouched.
std::vector<std::uint8_t> makeExe(const std::vector<std::uint8_t>& invincible, const std::vector<std::uint8_t>& first,
                                  const std::vector<std::uint8_t>& second, std::string_view marker = "") {
    std::vector<std::uint8_t> exe(400);
    for (std::size_t i = 0; i < exe.size(); ++i) exe[i] = static_cast<std::uint8_t>(i * 7 + 3);
    std::copy(invincible.begin(), invincible.end(), exe.begin() + kInvincibleSite);
    std::copy(first.begin(), first.end(), exe.begin() + kMagicFirstSite);
    std::copy(second.begin(), second.end(), exe.begin() + kMagicSecondSite);
    std::copy(marker.begin(), marker.end(), exe.begin() + 200);
    return exe;
}

// Returns the eight bytes starting at site; site plus eight must not pass the end of exe.
std::vector<std::uint8_t> siteBytes(const std::vector<std::uint8_t>& exe, std::size_t site) {
    return {exe.begin() + static_cast<std::ptrdiff_t>(site), exe.begin() + static_cast<std::ptrdiff_t>(site) + 8};
}

// Probes the folder and returns the options it filled in. When no edition pointer is given, the
// detected edition is written into a local that is then dropped.
ExeOptions probe(const TempFolder& folder, SaveEdition* edition = nullptr) {
    ExeOptions options;
    SaveEdition unused = SaveEdition::Disk;
    probeGameExecutable(folder.path(), options, edition ? *edition : unused);
    return options;
}

// Sets the boxes and saves, as the board does within one run.
PatchResult save(const TempFolder& folder, ExeOptions& run, int invincible, int infinimagi) {
    // run is changed in place, so the fields set here, together with what the probe stored, stay
    // in it for the next save of the same run.
    run.invincible = invincible;
    run.infinimagi = infinimagi;
    return applyExecutablePatches(folder.path(), run);
}

// kPristine has all three sites unpatched. kBothOn has all three patched, which is what switching
// both cheats on must produce.
const auto kPristine = makeExe(kInvincibleOff, kMagicFirstOff, kMagicSecondOff);
const auto kBothOn = makeExe(kInvincibleOn, kMagicFirstOn, kMagicSecondOn);

TEST(ExePatcher, InvincibilityChangesOnlyItsOwnSiteAndKeepsABackup) {
    TempFolder folder;
    folder.write("MAIN.EXE", kPristine);
    ExeOptions run = probe(folder);
    // The first patch of an unpatched file copies it to MAIN.BAK before writing. The note stays
    // empty because nothing unusual was found.
    const PatchResult result = save(folder, run, 1, 0);
    ASSERT_TRUE(result.ok());
    EXPECT_EQ(result->note, std::nullopt);

    const auto exe = folder.read("MAIN.EXE");
    EXPECT_EQ(siteBytes(exe, kInvincibleSite), kInvincibleOn);
    // The four differing offsets are the middle four bytes of the invincibility site; any other
    // change would raise the count.
    EXPECT_EQ(fixture::differingOffsets(exe, kPristine).size(), 4u);
    EXPECT_EQ(folder.read("MAIN.BAK"), kPristine);
}

TEST(ExePatcher, SwitchingBothOnThenOffRestoresThePristineExecutable) {
    TempFolder folder;
    folder.write("MAIN.EXE", kPristine);
    ExeOptions run = probe(folder);
    ASSERT_TRUE(save(folder, run, 1, 1).ok());
    EXPECT_EQ(folder.read("MAIN.EXE"), kBothOn);

    // Magic off alone must not undo invincibility through the look-alike bytes.
    ASSERT_TRUE(save(folder, run, 1, 0).ok());
    EXPECT_EQ(folder.read("MAIN.EXE"), makeExe(kInvincibleOn, kMagicFirstOff, kMagicSecondOff));

    ASSERT_TRUE(save(folder, run, 0, 0).ok());
    EXPECT_EQ(folder.read("MAIN.EXE"), kPristine);
    // The backup keeps the first, unpatched copy, and later saves of patched states do not
    // overwrite it.
    EXPECT_EQ(folder.read("MAIN.BAK"), kPristine);
}

TEST(ExePatcher, EachOptionIsReportedFromItsOwnSites) {
    struct Case {
        const char* what;
        std::vector<std::uint8_t> exe;
        int invincible;
        int infinimagi;
    };
    // Either magic site being patched is enough for infinimagi to read as 1. In the last case, a
    // 300-byte file of one repeated byte matches none of the off patterns, so both cheats read as
    // off, yet the options still count as switchable.
    const std::vector<Case> cases = {
        {"pristine", kPristine, 0, 0},
        {"invincibility only", makeExe(kInvincibleOn, kMagicFirstOff, kMagicSecondOff), 1, 0},
        {"second magic site only", makeExe(kInvincibleOff, kMagicFirstOff, kMagicSecondOn), 0, 1},
        {"first magic site only", makeExe(kInvincibleOff, kMagicFirstOn, kMagicSecondOff), 0, 1},
        {"magic, both sites", makeExe(kInvincibleOff, kMagicFirstOn, kMagicSecondOn), 0, 1},
        {"another game version", std::vector<std::uint8_t>(300, 0x90), 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        folder.write("MAIN.EXE", c.exe);
        const ExeOptions options = probe(folder);
        EXPECT_TRUE(cheatsSwitchable(options));
        EXPECT_EQ(options.invincible, c.invincible);
        EXPECT_EQ(options.infinimagi, c.infinimagi);
    }
}

TEST(ExePatcher, ARestartReportsWhatTheLastSaveWrote) {
    // Each combination starts from a file that a previous run switched fully on. That run's first
    // save left a pristine MAIN.BAK, which lets the second probe place all three sites even though
    // the two look-alike sites hold the same patched bytes.
    for (const auto& [invincible, infinimagi] : {std::pair{0, 0}, {1, 0}, {0, 1}, {1, 1}}) {
        SCOPED_TRACE(std::to_string(invincible) + std::to_string(infinimagi));
        TempFolder folder;
        folder.write("MAIN.EXE", kPristine);
        ExeOptions previous = probe(folder);
        ASSERT_TRUE(save(folder, previous, 1, 1).ok()); // a previous run
        ExeOptions run = probe(folder);
        ASSERT_TRUE(save(folder, run, invincible, infinimagi).ok());
        const auto written = folder.read("MAIN.EXE");

        ExeOptions restarted = probe(folder);
        EXPECT_TRUE(cheatsSwitchable(restarted));
        EXPECT_EQ(restarted.invincible, invincible);
        EXPECT_EQ(restarted.infinimagi, infinimagi);

        // Saving again with the same options leaves the executable as it is.
        ASSERT_TRUE(applyExecutablePatches(folder.path(), restarted).ok());
        // Byte-for-byte equality shows that the restart's probe reproduced the exact site
        // assignment, so an unchanged save writes back the same bytes.
        EXPECT_EQ(folder.read("MAIN.EXE"), written);
    }
}

TEST(ExePatcher, NoBackupIsMadeFromAnExecutablePatchedElsewhere) {
    TempFolder folder;
    // Patched by someone else: invincibility on, its look-alike still unpatched.
    const auto patched = makeExe(kInvincibleOn, kMagicFirstOff, kMagicSecondOff);
    folder.write("MAIN.EXE", patched);
    ExeOptions run = probe(folder);
    // The look-alike second magic site is still at its off bytes, so the probe can tell that the
    // patched site is invincibility's.
    EXPECT_EQ(run.invincible, 1);
    EXPECT_EQ(run.infinimagi, 0);

    // Switching off restores the off bytes, but the note reports that the file was already
    // patched. MAIN.BAK is not created, because its only source would have been a patched file.
    const PatchResult result = save(folder, run, 0, 0);
    ASSERT_TRUE(result.ok());
    ASSERT_TRUE(result->note.has_value());
    EXPECT_EQ(result->note->kind, FileErrorKind::ExecutableAlreadyPatched);
    EXPECT_EQ(folder.read("MAIN.EXE"), kPristine);
    EXPECT_FALSE(folder.exists("MAIN.BAK"));
}

TEST(ExePatcher, SitesStayAssignedAndARestartShowsWhatWasWritten) {
    TempFolder folder;
    // The second magic site patched by someone else: no backup is made from
    // that; the first save restores it, so later saves make MAIN.BAK clean.
    folder.write("MAIN.EXE", makeExe(kInvincibleOff, kMagicFirstOff, kMagicSecondOn));
    // run is probed once and reused for all five saves. Each loop pass also probes anew, acting as
    // a restart, and must agree with what was just written.
    ExeOptions run = probe(folder);
    const struct {
        int invincible;
        int infinimagi;
        std::vector<std::uint8_t> exe;
    } saves[] = {
        {0, 0, kPristine},
        {0, 1, makeExe(kInvincibleOff, kMagicFirstOn, kMagicSecondOn)},
        {1, 0, makeExe(kInvincibleOn, kMagicFirstOff, kMagicSecondOff)},
        {1, 1, kBothOn},
        {0, 1, makeExe(kInvincibleOff, kMagicFirstOn, kMagicSecondOn)},
    };
    // The {0,1} steps show that magic on writes both magic sites. The {1,0} step returns both
    // magic sites to their off bytes while the invincibility site goes on.
    for (const auto& step : saves) {
        SCOPED_TRACE(std::to_string(step.invincible) + std::to_string(step.infinimagi));
        ASSERT_TRUE(save(folder, run, step.invincible, step.infinimagi).ok());
        EXPECT_EQ(folder.read("MAIN.EXE"), step.exe);
        const ExeOptions restarted = probe(folder);
        EXPECT_TRUE(cheatsSwitchable(restarted));
        EXPECT_EQ(restarted.invincible, step.invincible);
        EXPECT_EQ(restarted.infinimagi, step.infinimagi);
    }
    // Only the clean executable from the first save ever reached the backup.
    EXPECT_EQ(folder.read("MAIN.BAK"), kPristine);
}

TEST(ExePatcher, BackupPlacesTheSitesOnlyWhenItIsACopyOfTheExecutable) {
    struct Case {
        const char* what;
        std::vector<std::uint8_t> backup;
        bool switchable; // both cheats on can be told apart and switched off
    };
    // Flipping byte 3 keeps the length but alters a byte outside every site: its filler value
    // 3*7+3 = 24 XOR 0xFF gives 231. That is enough to stop the backup counting as a copy.
    auto differentElsewhere = kPristine;
    differentElsewhere[3] ^= 0xFF;
    const Case cases[] = {
        {"a copy", kPristine, true},
        {"another length", std::vector<std::uint8_t>(50, 0x11), false},
        {"same length, another byte outside the sites", differentElsewhere, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        folder.write("MAIN.EXE", kBothOn);
        folder.write("MAIN.BAK", c.backup);
        ExeOptions run = probe(folder);
        // With all three sites patched, only a backup equal to MAIN.EXE outside the sites lets the
        // probe see which cheat owns which site.
        EXPECT_EQ(cheatsSwitchable(run), c.switchable);
        if (c.switchable) {
            EXPECT_EQ(run.invincible + run.infinimagi, 2);
            ASSERT_TRUE(save(folder, run, 0, 0).ok());
            EXPECT_EQ(folder.read("MAIN.EXE"), kPristine);
        } else {
            // Saving with the boxes as they are says so and leaves MAIN.EXE alone.
            const PatchResult result = applyExecutablePatches(folder.path(), run);
            ASSERT_TRUE(result.ok());
            ASSERT_TRUE(result->note.has_value());
            EXPECT_EQ(result->note->kind, FileErrorKind::PatchedElsewhere);
            EXPECT_EQ(cheatsUnavailableLine(run), "\"MAIN.EXE\" was patched elsewhere.");
            EXPECT_EQ(folder.read("MAIN.EXE"), kBothOn);
        }
        // The backup is never rewritten, whether it was usable or not.
        EXPECT_EQ(folder.read("MAIN.BAK"), c.backup);
    }
}

TEST(ExePatcher, AnUnrelatedBackupIsLeftAloneAndSaid) {
    TempFolder folder;
    const auto stale = std::vector<std::uint8_t>(50, 0x11);
    folder.write("MAIN.BAK", stale);
    folder.write("MAIN.EXE", kPristine);
    ExeOptions run = probe(folder);
    // A backup that is not a copy does not block the patch. The save goes ahead, keeps the old
    // MAIN.BAK and reports BackupNotACopy.
    const PatchResult on = save(folder, run, 1, 0);
    ASSERT_TRUE(on.ok());
    ASSERT_TRUE(on->note.has_value());
    EXPECT_EQ(on->note->kind, FileErrorKind::BackupNotACopy);
    EXPECT_EQ(folder.read("MAIN.EXE"), makeExe(kInvincibleOn, kMagicFirstOff, kMagicSecondOff));
    // Within the run the sites stay assigned: off gives the executable back.
    ASSERT_TRUE(save(folder, run, 0, 0).ok());
    EXPECT_EQ(folder.read("MAIN.EXE"), kPristine);
    EXPECT_EQ(folder.read("MAIN.BAK"), stale);
}

// Invincibility and the second magic site patch to the same bytes: without a
// clean MAIN.BAK they are told apart only while one of them stays unpatched.
// A save that would patch both (or the look-alike alone where the other has no
// site) is refused; whatever a save writes, a restart can switch it back off.
TEST(ExePatcher, ASaveNeverLeavesCheatsARestartCannotSwitchBack) {
    // carried is what cheatsCanBeCarried predicts from the start-up probe. applied is what the
    // save itself decides after looking at the files again.
    struct Case {
        const char* what;
        std::vector<std::uint8_t> exe;
        std::optional<std::vector<std::uint8_t>> backup;
        bool removeBackup; // after start-up
        int invincible;
        int infinimagi;
        bool carried; // what the boxes allow
        bool applied; // what the save does
    };
    const auto unrelated = std::vector<std::uint8_t>(50, 0x11);
    auto differentElsewhere = kPristine;
    differentElsewhere[3] ^= 0xFF;
    const auto invincibleOn = makeExe(kInvincibleOn, kMagicFirstOff, kMagicSecondOff);
    const auto noInvincibleSite = makeExe(std::vector<std::uint8_t>(8, 1), kMagicFirstOff, kMagicSecondOff);
    // With invincibility already on and no backup, asking for both would leave two identical
    // patched sites that a restart cannot place, so the save is refused. Asking for magic instead
    // restores the invincibility site's off bytes, which keeps the sites apart, so it goes
    // through. Deleting MAIN.BAK after start-up gives carried true but applied false, since the
    // save checks again.
    const Case cases[] = {
        {"unrelated backup, both on", kPristine, unrelated, false, 1, 1, false, false},
        {"backup differing elsewhere, both on", kPristine, differentElsewhere, false, 1, 1, false, false},
        {"backup deleted, the second cheat on", invincibleOn, std::nullopt, false, 1, 1, false, false},
        {"backup deleted, one cheat for the other", invincibleOn, std::nullopt, false, 0, 1, true, true},
        {"unrelated backup, a look-alike without the other", noInvincibleSite, unrelated, false, 0, 1, false, false},
        {"backup deleted after start-up", invincibleOn, kPristine, true, 1, 1, true, false},
        {"a clean copy as backup", invincibleOn, kPristine, false, 1, 1, true, true},
        {"no backup, a clean executable", kPristine, std::nullopt, false, 1, 1, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        folder.write("MAIN.EXE", c.exe);
        if (c.backup) folder.write("MAIN.BAK", *c.backup);
        ExeOptions run = probe(folder);
        // Removing the backup between the probe and the save makes the run's start-up picture
        // stale on purpose.
        if (c.removeBackup) std::filesystem::remove(folder.path() / "MAIN.BAK");
        // Names are recorded after the removal, so a refused save is shown to add no backup or
        // temporary file.
        const auto namesBefore = folder.names();
        const CheatState wanted{c.invincible != 0, c.infinimagi != 0};
        EXPECT_EQ(cheatsCanBeCarried(run, wanted), c.carried);

        const PatchResult result = save(folder, run, c.invincible, c.infinimagi);
        EXPECT_EQ(result.ok(), c.applied);
        if (!c.applied) {
            ASSERT_FALSE(result.ok());
            EXPECT_EQ(result.error().kind, FileErrorKind::CheatsNotToldApart);
            EXPECT_EQ(folder.read("MAIN.EXE"), c.exe);
            EXPECT_EQ(folder.names(), namesBefore);
            continue;
        }
        // Whatever a save writes, a restart must read the same state and be able to switch
        // everything back to the pristine bytes.
        ExeOptions restarted = probe(folder);
        EXPECT_TRUE(cheatsSwitchable(restarted));
        EXPECT_EQ((CheatState{restarted.invincible, restarted.infinimagi}), wanted);
        ASSERT_TRUE(save(folder, restarted, 0, 0).ok());
        EXPECT_EQ(folder.read("MAIN.EXE"), kPristine);
    }
}

// A patched place either cheat could own: its state is unknown, never off.
TEST(ExePatcher, ACheatStateMainExeDoesNotShowIsUnknown) {
    struct Case {
        const char* what;
        std::optional<std::vector<std::uint8_t>> exe; // nothing: MAIN.EXE is a folder
        std::optional<std::string> unknown;
    };
    // With both look-alikes patched and no backup, the state is unknown. With the second magic
    // site still at its off bytes, the two patched sites are told apart and nothing is unknown. A
    // folder named MAIN.EXE gives the read error as the reason.
    const Case cases[] = {
        {"both look-alikes patched, no backup", kBothOn, "MAIN.EXE was patched at a place either cheat could use"},
        {"unreadable", std::nullopt, "MAIN.EXE: it is a folder"},
        {"both cheats on, one told apart", makeExe(kInvincibleOn, kMagicFirstOn, kMagicSecondOff), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        if (c.exe)
            folder.write("MAIN.EXE", *c.exe);
        else
            std::filesystem::create_directory(folder.path() / "MAIN.EXE");
        EXPECT_EQ(cheatsStateUnknown(probe(folder)), c.unknown);
    }
    EXPECT_EQ(cheatsStateUnknown(probe(TempFolder())), std::nullopt); // no MAIN.EXE: the cheats are off
}

TEST(ExePatcher, UnchangedBoxesNeitherReadNorWriteTheExecutable) {
    struct Case {
        const char* what;
        int invincible;
        bool applied;
    };
    // Only a save that changes a box touches the executable. With invincibility left at 0 the save
    // succeeds on the replaced file. A change instead finds that the file no longer matches what
    // the probe saw and reports ExecutableChanged.
    for (const Case& c : {Case{"unchanged", 0, true}, Case{"changed", 1, false}}) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        folder.write("MAIN.EXE", kPristine);
        ExeOptions run = probe(folder);
        // Replaced since start-up by something the sites do not fit.
        const auto other = std::vector<std::uint8_t>(64, 0x33);
        // Overwriting after the probe leaves the recorded sites pointing into a 64-byte file that
        // does not hold them.
        folder.write("MAIN.EXE", other);
        const PatchResult result = save(folder, run, c.invincible, 0);
        EXPECT_EQ(result.ok(), c.applied);
        if (!c.applied) {
            EXPECT_EQ(result.error().kind, FileErrorKind::ExecutableChanged);
        }
        EXPECT_EQ(folder.read("MAIN.EXE"), other);
        EXPECT_FALSE(folder.exists("MAIN.BAK"));
    }
}

TEST(ExePatcher, ReadOnlyExecutableIsNotChanged) {
    TempFolder folder;
    folder.write("MAIN.EXE", kPristine);
    // Leaving only the owner read bit makes the file unwritable, and the save fails with
    // ReadOnlyFile before any backup is written.
    std::filesystem::permissions(folder.path() / "MAIN.EXE", std::filesystem::perms::owner_read);
    ExeOptions run = probe(folder);
    const PatchResult result = save(folder, run, 1, 0);
    EXPECT_FALSE(result.ok());
    EXPECT_EQ(result.error().kind, FileErrorKind::ReadOnlyFile);
    EXPECT_EQ(folder.read("MAIN.EXE"), kPristine);
    EXPECT_FALSE(folder.exists("MAIN.BAK"));
}

TEST(ExePatcher, ACheatWithoutASiteIsReportedAndItsBoxGoesOff) {
    struct Case {
        const char* what;
        std::vector<std::uint8_t> exe;
        int invincible;
        int infinimagi;
        FileErrorKind note;
    };
    // Both cases ask for a cheat whose site is missing. The save still succeeds, but it carries a
    // note naming the missing site.
    const Case cases[] = {
        {"no invincibility site", makeExe(std::vector<std::uint8_t>(8, 1), kMagicFirstOff, kMagicSecondOff), 1, 1,
         FileErrorKind::NoInvincibilitySite},
        {"no magic site", makeExe(kInvincibleOff, std::vector<std::uint8_t>(8, 1), std::vector<std::uint8_t>(8, 1)), 0,
         1, FileErrorKind::NoMagicSite},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        folder.write("MAIN.EXE", c.exe);
        ExeOptions run = probe(folder);
        const PatchResult result = save(folder, run, c.invincible, c.infinimagi);
        ASSERT_TRUE(result.ok());
        ASSERT_TRUE(result->note.has_value());
        EXPECT_EQ(result->note->kind, c.note);
        const ExeOptions restarted = probe(folder);
        // After the save, run holds the same box values that a fresh probe reads from the written
        // file.
        EXPECT_EQ(run.invincible, restarted.invincible);
        EXPECT_EQ(run.infinimagi, restarted.infinimagi);
    }
}

TEST(ExePatcher, MissingExecutableIsNeitherCreatedNorReported) {
    TempFolder folder;
    ExeOptions options = probe(folder);
    EXPECT_FALSE(options.mainExeFound);
    EXPECT_EQ(options.invincible + options.infinimagi, 0);
    EXPECT_EQ(cheatsUnavailableLine(options), "File \"MAIN.EXE\" not found.");
    // With no MAIN.EXE, asking for both cheats is accepted as a no-op: there is no note, and
    // neither an executable nor a backup appears.
    const PatchResult result = save(folder, options, 1, 1);
    ASSERT_TRUE(result.ok());
    EXPECT_EQ(result->note, std::nullopt);
    EXPECT_TRUE(folder.names().empty());
}

TEST(ExePatcher, CdMarkerAnywhereMakesTheEditionCd) {
    for (const bool cd : {false, true}) {
        TempFolder folder;
        // The CD marker is written at offset 200, outside every site, so only the detected edition
        // differs between the two passes.
        folder.write("MAIN.EXE", makeExe(kInvincibleOff, kMagicFirstOff, kMagicSecondOff, cd ? "V CD1.02 D" : ""));
        SaveEdition edition = SaveEdition::Disk;
        probe(folder, &edition);
        EXPECT_EQ(edition, cd ? SaveEdition::CD : SaveEdition::Disk);
    }
}

} // namespace
