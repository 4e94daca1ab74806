/*
 * Checks Result, which holds either a value or a reason, and FileResult, which holds only a
 * possible FileError. failure(...) builds a failure that converts into any of these types.
 */
#include "save/result.h"

#include <string>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

using namespace tevrin;

namespace {

const FileError kMissing{FileErrorKind::NotFound, "/games/lol/_SAVE001.DAT", {}};

Result<std::vector<int>> numbers(bool found) {
    if (!found) return failure(kMissing);
    return std::vector<int>{1, 2, 3};
}

// A failure passed on through a caller of another value type keeps its reason.
Result<std::size_t> countOf(bool found) {
    const auto read = numbers(found);
    // The reason is wrapped again with failure because Result<std::size_t> and
    // Result<std::vector<int>> are different types.
    if (!read.ok()) return failure(read.error());
    return read->size();
}

FileResult checked(bool found) {
    if (!found) return failure({FileErrorKind::NotFound, "/games/lol/_SAVE001.DAT", {}});
    return {};
}

TEST(Result, HoldsTheValueOrTheReason) {
    for (const bool found : {true, false}) {
        SCOPED_TRACE(found);
        const auto read = numbers(found);
        const auto count = countOf(found);
        const FileResult check = checked(found);
        EXPECT_EQ(read.ok(), found);
        EXPECT_EQ(count.ok(), found);
        EXPECT_EQ(check.ok(), found);
        if (found) {
            EXPECT_EQ(*read, (std::vector<int>{1, 2, 3}));
            EXPECT_EQ(count.value(), 3u);
            // Asking a success for its reason throws. The two exception types show that a Result
            // keeps a variant and a FileResult an optional.
            EXPECT_THROW((void)read.error(), std::bad_variant_access);
            EXPECT_THROW((void)check.error(), std::bad_optional_access);
        } else {
            EXPECT_EQ(read.error(), kMissing);
            EXPECT_EQ(count.error(), kMissing);
            EXPECT_EQ(check.error(), kMissing);
            EXPECT_THROW((void)read.value(), std::bad_variant_access);
        }
    }
}

TEST(Result, AFailureEqualsNoValueAndFallsBack) {
    EXPECT_TRUE(numbers(true) == (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(numbers(true) == (std::vector<int>{1, 2}));
    // == compares the held value, and a failure is unequal to every value, the empty vector
    // included.
    EXPECT_FALSE(numbers(false) == std::vector<int>{});
    EXPECT_EQ(numbers(true).valueOr({9}), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(numbers(false).valueOr({9}), std::vector<int>{9});
    // takeValue gives the value as an optional, which is nullopt on failure.
    EXPECT_EQ(numbers(true).takeValue(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(numbers(false).takeValue(), std::nullopt);
}

TEST(Result, AnyReasonTypeCanBeCarried) {
    // The reason type is the second template argument, here a list of strings, and a plain 7
    // converts into the value side.
    const Result<int, std::vector<std::string>> refused = failure(std::vector<std::string>{"a", "b"});
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.error(), (std::vector<std::string>{"a", "b"}));
    const Result<int, std::vector<std::string>> accepted = 7;
    ASSERT_TRUE(accepted.ok());
    EXPECT_EQ(*accepted, 7);
}

} // namespace
