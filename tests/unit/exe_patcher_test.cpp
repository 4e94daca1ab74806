#include "save/exe_patcher.h"
#include "save/hex_text.h"
#include "save_fixture.h"

#include <gtest/gtest.h>

using namespace tevrin;
using fixture::TempFolder;

namespace {

const auto kInvincibleOff = hexToBytes("5E FC 26 89 7F 39 26 83");
const auto kMagicFirstOff = hexToBytes("5E FC 26 89 7F 3D EB 12");
const auto kMagicSecondOff = hexToBytes("5E FC 26 01 47 3D 26 83");
const auto kInvincibleOn = hexToBytes("5E FC 90 90 90 90 26 83");
const auto kMagicFirstOn = hexToBytes("5E FC 90 90 90 90 EB 12");
const auto kMagicSecondOn = kInvincibleOn; // the same eight bytes

// Where the three sites lie in the test executable.
constexpr std::size_t kInvincibleSite = 37;
constexpr std::size_t kMagicFirstSite = 120;
constexpr std::size_t kMagicSecondSite = 301;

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

std::vector<std::uint8_t> siteBytes(const std::vector<std::uint8_t>& exe, std::size_t site) {
    return {exe.begin() + static_cast<std::ptrdiff_t>(site), exe.begin() + static_cast<std::ptrdiff_t>(site) + 8};
}

ExeOptions probe(const TempFolder& folder, SaveEdition* edition = nullptr) {
    ExeOptions options;
    SaveEdition unused = SaveEdition::Disk;
    probeGameExecutable(folder.path(), options, edition ? *edition : unused);
    return options;
}

ExeOptions chosen(int invincible, int infinimagi) {
    return {true, invincible, infinimagi};
}

TEST(ExePatcher, InvincibilityChangesOnlyItsOwnSiteAndKeepsABackup) {
    TempFolder folder;
    const auto pristine = makeExe(kInvincibleOff, kMagicFirstOff, kMagicSecondOff);
    folder.write("MAIN.EXE", pristine);
    ASSERT_TRUE(applyExecutablePatches(folder.path(), chosen(1, 0)).ok);

    const auto exe = folder.read("MAIN.EXE");
    EXPECT_EQ(siteBytes(exe, kInvincibleSite), kInvincibleOn);
    EXPECT_EQ(fixture::differingOffsets(exe, pristine).size(), 4u);
    EXPECT_EQ(folder.read("MAIN.BAK"), pristine);
}

TEST(ExePatcher, SwitchingBothOnThenOffRestoresThePristineExecutable) {
    TempFolder folder;
    folder.write("MAIN.EXE", makeExe(kInvincibleOff, kMagicFirstOff, kMagicSecondOff));
    ASSERT_TRUE(applyExecutablePatches(folder.path(), chosen(1, 1)).ok);
    const auto patched = folder.read("MAIN.EXE");
    EXPECT_EQ(patched, makeExe(kInvincibleOn, kMagicFirstOn, kMagicSecondOn));

    // Magic off alone must not undo invincibility through the look-alike bytes.
    ASSERT_TRUE(applyExecutablePatches(folder.path(), chosen(1, 0)).ok);
    EXPECT_EQ(folder.read("MAIN.EXE"), makeExe(kInvincibleOn, kMagicFirstOff, kMagicSecondOff));

    ASSERT_TRUE(applyExecutablePatches(folder.path(), chosen(0, 0)).ok);
    EXPECT_EQ(folder.read("MAIN.EXE"), folder.read("MAIN.BAK"));
}

TEST(ExePatcher, EachOptionIsReportedFromItsOwnSites) {
    struct Case {
        const char* what;
        std::vector<std::uint8_t> exe;
        int invincible;
        int infinimagi;
    };
    const std::vector<Case> cases = {
        {"pristine", makeExe(kInvincibleOff, kMagicFirstOff, kMagicSecondOff), 0, 0},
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
        EXPECT_TRUE(options.mainExeFound);
        EXPECT_EQ(options.invincible, c.invincible);
        EXPECT_EQ(options.infinimagi, c.infinimagi);
    }
}

TEST(ExePatcher, ARestartReportsWhatTheLastSaveWrote) {
    for (const ExeOptions wanted : {chosen(0, 0), chosen(1, 0), chosen(0, 1), chosen(1, 1), chosen(0, 0)}) {
        SCOPED_TRACE(std::to_string(wanted.invincible) + std::to_string(wanted.infinimagi));
        TempFolder folder;
        folder.write("MAIN.EXE", makeExe(kInvincibleOff, kMagicFirstOff, kMagicSecondOff));
        ASSERT_TRUE(applyExecutablePatches(folder.path(), chosen(1, 1)).ok); // a previous run
        ASSERT_TRUE(applyExecutablePatches(folder.path(), wanted).ok);
        const auto written = folder.read("MAIN.EXE");

        const ExeOptions restarted = probe(folder);
        EXPECT_EQ(restarted.invincible, wanted.invincible);
        EXPECT_EQ(restarted.infinimagi, wanted.infinimagi);

        // Saving again with the same options leaves the executable as it is.
        ASSERT_TRUE(applyExecutablePatches(folder.path(), restarted).ok);
        EXPECT_EQ(folder.read("MAIN.EXE"), written);
    }
}

TEST(ExePatcher, WithoutBackupTheLookAlikeSiteIsToldByElimination) {
    TempFolder folder;
    // Patched by someone else: invincibility on, its look-alike still unpatched.
    folder.write("MAIN.EXE", makeExe(kInvincibleOn, kMagicFirstOff, kMagicSecondOff));
    const ExeOptions found = probe(folder);
    EXPECT_EQ(found.invincible, 1);
    EXPECT_EQ(found.infinimagi, 0);

    ASSERT_TRUE(applyExecutablePatches(folder.path(), chosen(0, 0)).ok);
    EXPECT_EQ(folder.read("MAIN.EXE"), makeExe(kInvincibleOff, kMagicFirstOff, kMagicSecondOff));
    EXPECT_EQ(folder.read("MAIN.BAK"), makeExe(kInvincibleOn, kMagicFirstOff, kMagicSecondOff));
}

TEST(ExePatcher, BackupOfAnAlreadyPatchedExecutableKeepsTheLookAlikeSiteAssigned) {
    TempFolder folder;
    // Second magic site patched by someone else; our first save makes MAIN.BAK from it.
    folder.write("MAIN.EXE", makeExe(kInvincibleOff, kMagicFirstOff, kMagicSecondOn));
    const struct {
        ExeOptions options;
        std::vector<std::uint8_t> exe;
    } saves[] = {
        {chosen(0, 0), makeExe(kInvincibleOff, kMagicFirstOff, kMagicSecondOff)},
        {chosen(0, 1), makeExe(kInvincibleOff, kMagicFirstOn, kMagicSecondOn)},
        {chosen(1, 0), makeExe(kInvincibleOn, kMagicFirstOff, kMagicSecondOff)},
        {chosen(1, 1), makeExe(kInvincibleOn, kMagicFirstOn, kMagicSecondOn)},
        {chosen(0, 1), makeExe(kInvincibleOff, kMagicFirstOn, kMagicSecondOn)},
    };
    for (const auto& save : saves) {
        ASSERT_TRUE(applyExecutablePatches(folder.path(), save.options).ok);
        EXPECT_EQ(folder.read("MAIN.EXE"), save.exe);
        const ExeOptions restarted = probe(folder);
        EXPECT_EQ(restarted.invincible, save.options.invincible);
        EXPECT_EQ(restarted.infinimagi, save.options.infinimagi);
    }
}

TEST(ExePatcher, BackupOfAnotherLengthIsIgnored) {
    TempFolder folder;
    const auto stale = std::vector<std::uint8_t>(50, 0x11);
    folder.write("MAIN.BAK", stale);
    folder.write("MAIN.EXE", makeExe(kInvincibleOff, kMagicFirstOff, kMagicSecondOff));
    ASSERT_TRUE(applyExecutablePatches(folder.path(), chosen(0, 1)).ok);
    EXPECT_EQ(folder.read("MAIN.EXE"), makeExe(kInvincibleOff, kMagicFirstOn, kMagicSecondOn));
    EXPECT_EQ(folder.read("MAIN.BAK"), stale);
    EXPECT_EQ(probe(folder).infinimagi, 1);
}

TEST(ExePatcher, MissingExecutableIsNeitherCreatedNorReported) {
    TempFolder folder;
    const ExeOptions options = probe(folder);
    EXPECT_FALSE(options.mainExeFound);
    EXPECT_EQ(options.invincible + options.infinimagi, 0);
    EXPECT_TRUE(applyExecutablePatches(folder.path(), chosen(1, 1)).ok);
    EXPECT_TRUE(folder.names().empty());
}

TEST(ExePatcher, CdMarkerAnywhereMakesTheEditionCd) {
    for (const bool cd : {false, true}) {
        TempFolder folder;
        folder.write("MAIN.EXE", makeExe(kInvincibleOff, kMagicFirstOff, kMagicSecondOff, cd ? "V CD1.02 D" : ""));
        SaveEdition edition = SaveEdition::Disk;
        probe(folder, &edition);
        EXPECT_EQ(edition, cd ? SaveEdition::CD : SaveEdition::Disk);
    }
}

} // namespace
