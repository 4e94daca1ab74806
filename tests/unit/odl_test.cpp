/*
 * Checks the item list ODL of a decoded save. It covers how odlAllocate finds a free entry, which
 * bytes mark an entry free, what a new entry holds, how odlRelease frees an entry while the rest
 * of its file bytes survive, and how resolveRef sorts a reference. References count from 1, so
 * reference r lives in sav.ODL[r - 1].
 */
#include "save/hex_text.h"
#include "save/odl.h"
#include "save/save_layout.h"
#include "save_fixture.h"

#include <gtest/gtest.h>

using namespace tevrin;

namespace {

constexpr OdlEntry kOccupied = {0x05, 0x2D, 0x00, 0x01, 0x00};

// Every entry starts as kOccupied and only the given references are freed; their order here does
// not matter.
Sav listWithFreeEntries(std::initializer_list<OdlRef> free) {
    Sav sav;
    sav.ODL.fill(kOccupied);
    for (OdlRef ref : free) sav.ODL[ref - 1] = kFreeEntry;
    return sav;
}

OdlEntry entryFromHex(std::string_view text) {
    const auto bytes = hexToBytes(text);
    OdlEntry entry{};
    std::copy(bytes.begin(), bytes.end(), entry.begin());
    return entry;
}

TEST(Odl, AllocationTakesTheFirstFreeEntryUntilTheListIsFull) {
    Sav sav = listWithFreeEntries({200, 17});
    // Reference 17 comes out first although 200 was listed first, then 200, then nothing. A failed
    // allocation leaves the list untouched.
    EXPECT_EQ(odlAllocate(sav, 262), OdlRef{17});
    EXPECT_EQ(odlAllocate(sav, 262), OdlRef{200});
    const auto full = sav.ODL;
    EXPECT_EQ(odlAllocate(sav, 262), std::nullopt);
    EXPECT_EQ(sav.ODL, full);
}

// A free entry that a slot still points at would show the new item in that slot too.
TEST(Odl, AllocationSkipsFreeEntriesASlotStillPointsAt) {
    struct Case {
        const char* what;
        void (*point)(Sav&);
    };
    for (const Case& c : {Case{"backpack slot", [](Sav& s) { s.backpackItems[7] = 17; }},
                          Case{"equipment slot", [](Sav& s) { s.chrLeftRing[2] = 17; }}}) {
        SCOPED_TRACE(c.what);
        Sav sav = listWithFreeEntries({200, 17});
        c.point(sav);
        // Entry 17 is free, but a slot still points at it, so only 200 is handed out and entry 17
        // stays free.
        EXPECT_EQ(odlAllocate(sav, 262), OdlRef{200});
        EXPECT_EQ(odlAllocate(sav, 262), std::nullopt);
        EXPECT_TRUE(isFreeEntry(sav.ODL[16]));
    }
}

TEST(Odl, OnlyTheExactFreeMarkerIsFree) {
    struct Case {
        const char* hex;
        bool free;
    };
    for (const Case c : {Case{"00 00 00 00 80", true}, Case{"00 00 00 00 00", false}, Case{"00 00 00 00 81", false},
                         Case{"01 00 00 00 80", false}, Case{"FF 00 00 00 00", false}}) {
        SCOPED_TRACE(c.hex);
        EXPECT_EQ(isFreeEntry(entryFromHex(c.hex)), c.free);
    }
}

TEST(Odl, NewEntriesCarryThePlaceMarkerAndTheCode) {
    struct Case {
        ItemCode code;
        const char* hex;
    };
    // After the leading 0xFF, bytes 1 and 2 hold the code low byte first. For example, 262 is
    // 0x0106 and gives 06 01, and 282 gives 1A 01.
    for (const Case c : {Case{262, "FF 06 01 00 00"}, Case{0, "FF 00 00 00 00"}, Case{282, "FF 1A 01 00 00"}}) {
        Sav sav = listWithFreeEntries({3});
        ASSERT_EQ(odlAllocate(sav, c.code), OdlRef{3});
        EXPECT_EQ(bytesToHex(sav.ODL[2]), c.hex);
        EXPECT_EQ(odlItemCode(sav, 3), c.code);
    }
}

TEST(Odl, ReleasedEntryIsReusedAndItsOtherBytesPassThrough) {
    SaveBuffer file = fixture::makeSave(SaveEdition::Disk);
    Sav sav = decodeSave(file, SaveEdition::Disk);
    sav.ODL.fill(kOccupied);
    const SaveBuffer before = file;

    odlRelease(sav, 5);
    EXPECT_TRUE(isFreeEntry(sav.ODL[4]));
    EXPECT_EQ(sav.ODL[3], kOccupied);
    EXPECT_EQ(sav.ODL[5], kOccupied);
    EXPECT_EQ(odlAllocate(sav, 99), OdlRef{5});

    encodeSave(file, sav, SaveEdition::Disk);
    // entry5 is the file offset of reference 5's entry. The bytes after its first five, which the
    // five-byte OdlEntry does not hold, must come through encodeSave unchanged.
    const std::size_t entry5 = 1169 + 16 * 4;
    EXPECT_EQ(std::vector(file.begin() + entry5 + 5, file.begin() + entry5 + 16),
              std::vector(before.begin() + entry5 + 5, before.begin() + entry5 + 16));
}

TEST(Odl, ReferencesResolveToEmptyItemsAndIllegalForms) {
    Sav sav;
    sav.ODL[0] = entryFromHex("FF 12 00 00 00");   // code 18
    sav.ODL[1] = entryFromHex("03 1B 01 00 00");   // code 283
    sav.ODL[397] = entryFromHex("FF 1A 01 00 00"); // code 282
    struct Case {
        OdlRef ref;
        RefKind kind;
        ItemCode code;
    };
    // Reference 0 is an empty slot. Code 283, one past the catalogue's last code, is an illegal
    // object. 398 is the last reference that resolves, so 399 and 0xFFFF are illegal addresses
    // with code 0.
    for (const Case c : {Case{0, RefKind::Empty, 0}, Case{1, RefKind::Item, 18}, Case{2, RefKind::IllegalObject, 283},
                         Case{398, RefKind::Item, 282}, Case{399, RefKind::IllegalAddress, 0},
                         Case{0xFFFF, RefKind::IllegalAddress, 0}}) {
        SCOPED_TRACE(c.ref);
        const ResolvedRef resolved = resolveRef(sav, c.ref);
        EXPECT_EQ(resolved.kind, c.kind);
        EXPECT_EQ(resolved.code, c.code);
    }
}

TEST(HexText, PatternsConvertBothWays) {
    EXPECT_EQ(hexToBytes("5E FC 90 90 90 90 EB 12"),
              (std::vector<std::uint8_t>{0x5E, 0xFC, 0x90, 0x90, 0x90, 0x90, 0xEB, 0x12}));
    EXPECT_EQ(hexToBytes("00 00 00 00 80"), (std::vector<std::uint8_t>{0, 0, 0, 0, 128}));
    EXPECT_EQ(hexToBytes("5E F"), (std::vector<std::uint8_t>{0x5E})); // an odd last digit is dropped
    EXPECT_EQ(bytesToHex(hexToBytes("5E FC 90 90 90 90 EB 12")), "5E FC 90 90 90 90 EB 12");
    EXPECT_EQ(bytesToHex({}), "");
}

} // namespace
