#pragma once
// A catalogue record as the tests write it, and its comparison.

#include "gamedata/item_catalogue.h"

#include <string>

#include <gtest/gtest.h>

namespace fixture {

struct CatalogueRow {
    std::uint16_t icon;
    std::string category, name;
    std::uint16_t attack, defence;
};

inline void expectRecord(const tevrin::CatalogueRecord& record, const CatalogueRow& row) {
    EXPECT_EQ(record.icon, row.icon);
    EXPECT_EQ(record.category, row.category);
    EXPECT_EQ(record.name, row.name);
    EXPECT_EQ(record.attack, row.attack);
    EXPECT_EQ(record.defence, row.defence);
}

} // namespace fixture
