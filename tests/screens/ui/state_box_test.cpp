#include "ui/state_box.h"

#include <string>
#include <utility>

#include <gtest/gtest.h>

namespace tevrin {
namespace {

struct Counted {
    // Where the test counts the values freed; a value made by the box holds none.
    int* freed = nullptr;
    int number = 7;
    std::string text;
    ~Counted() {
        if (freed) ++*freed;
    }
};

TEST(StateBox, FirstUseMakesAFreshValueThatLaterUsesShare) {
    StateBox<Counted> box;
    const StateBox<Counted>& reader = box;
    EXPECT_EQ(reader->number, 7); // made through a const box
    EXPECT_TRUE(reader->text.empty());
    box->number = 12;
    box->text = "changed";
    EXPECT_EQ(&*box, &*reader);
    EXPECT_EQ(reader->number, 12);
    EXPECT_EQ((*reader).text, "changed");
}

TEST(StateBox, TheValueIsFreedOnceWithItsBox) {
    int freed = 0;
    {
        StateBox<Counted> box;
        box->freed = &freed;
        EXPECT_EQ(freed, 0);
    }
    EXPECT_EQ(freed, 1);
}

TEST(StateBox, AMovedBoxTakesTheValueAndTheOldOneStartsAnew) {
    int freed = 0;
    StateBox<Counted> from;
    from->freed = &freed;
    from->number = 3;
    const Counted* value = &*from;
    {
        StateBox<Counted> to = std::move(from);
        EXPECT_EQ(&*to, value);
        EXPECT_EQ(to->number, 3);
        EXPECT_EQ(freed, 0);
    }
    EXPECT_EQ(freed, 1);
    EXPECT_EQ(from->number, 7); // NOLINT(bugprone-use-after-move): a moved box is usable again
    EXPECT_EQ(freed, 1);
}

} // namespace
} // namespace tevrin
