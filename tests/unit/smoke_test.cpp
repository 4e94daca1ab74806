/*
 * Checks that a default-constructed save record starts with zero money.
 */
#include "save/save_record.h"

#include <gtest/gtest.h>

TEST(SaveRecord, StartsEmpty) {
    tevrin::Sav sav;
    EXPECT_EQ(sav.money, 0);
}
