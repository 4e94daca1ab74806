/*
 * Tests carryItem, which moves one item between the hand (an ItemCode) and a slot (a 1-based
 * OdlRef into sav.ODL). A pick-up releases the slot's entry, and a put-down claims the lowest free
 * one. An exchange releases before it claims, so it can reuse the freed entry and still works on a
 * full list. Saves come from savWithFreeEntries, where all entries but the listed ones are
 * occupied, and freeCount shows how many entries each step used.
 */
#include "save/odl.h"
#include "screens/common/navigation.h"
#include "screens/items/carry.h"

#include <initializer_list>

#include <gtest/gtest.h>

namespace tevrin {
namespace {

// Bytes 1 and 2 carry the code low byte first, the same layout newEntry writes.
constexpr OdlEntry kWorldItem = {0x03, 0x12, 0x00, 0x07, 0x00}; // code 18 lying on map 3

// Every entry occupied except the given ones.
Sav savWithFreeEntries(std::initializer_list<OdlRef> free) {
    Sav sav;
    sav.ODL.fill(kWorldItem);
    // Refs are 1-based, so ref 5 clears ODL[4].
    for (OdlRef ref : free) sav.ODL[ref - 1] = kFreeEntry;
    return sav;
}

// The entry a put-down is expected to write: 0xFF in byte 0, the code split low byte first, zeros
// after; code 300 gives {0xFF, 0x2C, 0x01, 0, 0}.
OdlEntry newEntry(ItemCode code) {
    return {0xFF, static_cast<std::uint8_t>(code & 0xFF), static_cast<std::uint8_t>(code >> 8), 0, 0};
}

int freeCount(const Sav& sav) {
    int n = 0;
    for (const OdlEntry& e : sav.ODL) n += isFreeEntry(e) ? 1 : 0;
    return n;
}

TEST(ItemsCarry, AnExchangeReleasesTheEntryOfTheItemTakenIntoTheHand) {
    Sav sav = savWithFreeEntries({5, 9, 12});
    ItemCode hand = 18; // A
    auto& pack = sav.backpackItems;

    ASSERT_EQ(carryItem(sav, pack[0], hand), CarryResult::Changed); // put A down
    EXPECT_EQ(pack[0], 5);
    EXPECT_EQ(hand, 0);
    EXPECT_EQ(sav.ODL[4], newEntry(18));
    EXPECT_EQ(freeCount(sav), 2);

    hand = 44;                                                      // B, chosen in the picker
    ASSERT_EQ(carryItem(sav, pack[0], hand), CarryResult::Changed); // exchange B for A
    EXPECT_EQ(pack[0], 5) << "A's entry was released and is the first free one";
    EXPECT_EQ(hand, 18);
    EXPECT_EQ(sav.ODL[4], newEntry(44));
    EXPECT_EQ(freeCount(sav), 2) << "an exchange keeps the count of entries";

    // Entry 5 stays with B, so A now claims the next free entry, 9, and 60 then takes 12, leaving
    // no free entry.
    ASSERT_EQ(carryItem(sav, pack[1], hand), CarryResult::Changed); // put A down again
    EXPECT_EQ(pack[1], 9);
    hand = 60;
    ASSERT_EQ(carryItem(sav, pack[2], hand), CarryResult::Changed);
    EXPECT_EQ(pack[2], 12);
    EXPECT_EQ(freeCount(sav), 0);

    hand = 44;
    // A copy to prove that the failed put-down leaves every entry as it was.
    const Sav before = sav;
    EXPECT_EQ(carryItem(sav, pack[3], hand), CarryResult::OdlFull) << "a put-down on an empty place needs an entry";
    EXPECT_EQ(pack[3], 0);
    EXPECT_EQ(hand, 44);
    EXPECT_EQ(sav.ODL, before.ODL);
    // Slot pack[1] holds entry 9, and releasing it gives the claim a free entry although none was
    // free before.
    EXPECT_EQ(carryItem(sav, pack[1], hand), CarryResult::Changed) << "an exchange works on a full list";
    EXPECT_EQ(pack[1], 9);
    EXPECT_EQ(hand, 18);
    EXPECT_EQ(sav.ODL[8], newEntry(44));
    EXPECT_EQ(freeCount(sav), 0);
}

// The cases place free entries before, after or nowhere around the helmet's own entry 30, showing
// the release on pick-up and then the choice of the lowest free index on put-down.
TEST(ItemsCarry, HelmetMovedIntoTheBackpackTakesTheFirstFreeEntry) {
    struct Case {
        OdlRef helmet;
        std::initializer_list<OdlRef> free;
        OdlRef expected;
    };
    const Case cases[] = {
        {30, {}, 30},   // its own freed entry is the only free one
        {30, {7}, 7},   // an earlier free entry wins; 30 stays free
        {30, {40}, 30}, // its own entry comes before a later free one
    };
    for (const Case& c : cases) {
        Sav sav = savWithFreeEntries(c.free);
        // Bytes 0 and 3 differ from what newEntry writes, so the later check sees the reused entry
        // rewritten rather than kept.
        sav.ODL[c.helmet - 1] = {0x02, 0x8C, 0x00, 0x01, 0x00}; // Great Helm, code 140
        sav.chrHelmet[1] = c.helmet;
        ItemCode hand = 0;
        ASSERT_EQ(carryItem(sav, sav.chrHelmet[1], hand), CarryResult::Changed);
        EXPECT_EQ(hand, 140);
        EXPECT_EQ(sav.chrHelmet[1], 0);
        EXPECT_TRUE(isFreeEntry(sav.ODL[c.helmet - 1]));
        ASSERT_EQ(carryItem(sav, sav.backpackItems[3], hand), CarryResult::Changed);
        EXPECT_EQ(sav.backpackItems[3], c.expected) << "helmet entry " << c.helmet;
        EXPECT_EQ(sav.ODL[c.expected - 1], newEntry(140)) << "place, count and byte 4 start anew";
        EXPECT_EQ(hand, 0);
    }
}

TEST(ItemsCarry, SingleClicksOnOneSlot) {
    struct Case {
        const char* what;
        OdlRef slot;
        OdlEntry entry5; // entry 5; entry 2 is the only free one besides what the click frees
        ItemCode hand;
        CarryResult result;
        OdlRef slotAfter;
        ItemCode handAfter;
        bool entry5Freed;
    };
    // Picking up either one frees its entry but leaves the hand empty, as the cases below expect.
    const OdlEntry illegalObject = {0x01, 0x2C, 0x01, 0x00, 0x00}; // code 300
    const OdlEntry codeZero = {0x01, 0x00, 0x00, 0x00, 0x00};
    const Case cases[] = {
        {"pick up an item", 5, kWorldItem, 0, CarryResult::Changed, 0, 18, true},
        {"pick up an illegal object: removed", 5, illegalObject, 0, CarryResult::Changed, 0, 0, true},
        {"pick up code 0: removed, nothing in hand", 5, codeZero, 0, CarryResult::Changed, 0, 0, true},
        {"illegal address: removed, no entry touched", 399, kWorldItem, 0, CarryResult::Changed, 0, 0, false},
        {"item on an illegal address: put down", 500, kWorldItem, 44, CarryResult::Changed, 2, 0, false},
        {"item on an illegal object: put down, its entry released", 5, illegalObject, 44, CarryResult::Changed, 2, 0,
         true},
        {"nothing on nothing", 0, kWorldItem, 0, CarryResult::Unchanged, 0, 0, false},
        {"item on a slot that points at a free entry", 2, kWorldItem, 44, CarryResult::Changed, 2, 0, false},
    };
    for (const Case& c : cases) {
        // Entry 2 is the only free entry, so every put-down in the cases lands there and the slot
        // becomes 2.
        Sav sav = savWithFreeEntries({2});
        sav.ODL[4] = c.entry5;
        OdlRef& slot = sav.chrArmor[0];
        slot = c.slot;
        ItemCode hand = c.hand;
        EXPECT_EQ(carryItem(sav, slot, hand), c.result) << c.what;
        EXPECT_EQ(slot, c.slotAfter) << c.what;
        EXPECT_EQ(hand, c.handAfter) << c.what;
        EXPECT_EQ(isFreeEntry(sav.ODL[4]), c.entry5Freed) << c.what;
        // A put-down consumes one entry, so the free count is one, plus one if entry 5 was freed,
        // minus that one; for the illegal-object put-down, 1 + 1 - 1 = 1.
        const int usedByDrop = c.hand != 0 && c.result == CarryResult::Changed ? 1 : 0;
        EXPECT_EQ(freeCount(sav), 1 + (c.entry5Freed ? 1 : 0) - usedByDrop) << c.what;
    }
}

} // namespace
} // namespace tevrin
