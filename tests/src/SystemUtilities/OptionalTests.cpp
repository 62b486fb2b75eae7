/*
 * Pins down how Optional behaves when it is empty, when it holds a value and when the value it is
 * given is itself null. The central rule links IfPresent and Else: an Else chained after IfPresent
 * runs for an empty optional and stays silent for a filled one, while the value can still be read
 * further down the chain. NullOptional holds a value too, but its Else does not run.
 */
#include <gtest/gtest.h>

#include <memory>

#include "SystemUtilities/Optional.h"

using namespace Corvel::SystemUtilities;

namespace corvel::testing::shared {
namespace {

TEST(OptionalTest, AbsentOptional) {
    Optional<int> empty;
    EXPECT_FALSE(empty.IsPresent());
    try {
        (void)empty.Get();
        // Reached only if Get returns instead of throwing.
        FAIL();
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "The element is null");
    }
    EXPECT_EQ(empty.OrElse(7), 7);
    // A logic_error is passed because Get throws a runtime_error; this shows that the caller's own
    // exception comes out, with its type kept.
    EXPECT_THROW(empty.OrElseThrow(std::logic_error("Error initializing gateway data")), std::logic_error);

    int consumed = 0;
    int elseRuns = 0;
    empty.IfPresent([&](int) { ++consumed; }).Else([&] { ++elseRuns; });
    EXPECT_EQ(consumed, 0);
    EXPECT_EQ(elseRuns, 1);
}

TEST(OptionalTest, PresentOptionalRunsExactlyTheIfBranch) {
    Optional<int> present(5);
    int seen = 0;
    int elseRuns = 0;
    // The result is stored as a plain Optional, so the knowledge that the branch already ran must
    // survive being held in a variable.
    const Optional<int> after = present.IfPresent([&](int v) { seen += v; });
    after.Else([&] { ++elseRuns; });
    EXPECT_EQ(seen, 5);
    EXPECT_EQ(elseRuns, 0);
    EXPECT_EQ(after.Get(), 5);
    EXPECT_EQ(after.OrElseThrow(std::runtime_error("x")), 5);
    // Else called directly on a present optional that did not come from IfPresent runs.
    present.Else([&] { ++elseRuns; });
    EXPECT_EQ(elseRuns, 1);
}

TEST(OptionalTest, ChainingIntoOrElseThrowAsTheGatewaysDo) {
    std::vector<std::string> stored;
    // IfPresent passes the value on, so OrElseThrow finds it and stays quiet after the store.
    Optional<std::string>("data")
        .IfPresent([&](const std::string& v) { stored.push_back(v); })
        .OrElseThrow(std::runtime_error("Error initializing gateway data"));
    EXPECT_EQ(stored, std::vector<std::string>{"data"});
    try {
        Optional<std::string>()
            .IfPresent([&](const std::string& v) { stored.push_back(v); })
            .OrElseThrow(std::runtime_error("Error initializing gateway data"));
        FAIL();
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Error initializing gateway data");
    }
    // Still one entry: the empty chain threw without running its consumer.
    EXPECT_EQ(stored.size(), 1u);
}

TEST(OptionalTest, NullValuesAreAbsent) {
    EXPECT_FALSE(Optional<std::shared_ptr<int>>(nullptr).IsPresent());
    EXPECT_FALSE(Optional<const char*>(nullptr).IsPresent());
    EXPECT_FALSE(Optional<std::optional<int>>(std::nullopt).IsPresent());
    EXPECT_TRUE(Optional<std::shared_ptr<int>>(std::make_shared<int>(1)).IsPresent());
    // Zero is an ordinary value; only null pointers and an empty std::optional count as absent
    // here.
    EXPECT_TRUE(Optional<int>(0).IsPresent());
}

TEST(OptionalTest, NullOptionalSkipsElse) {
    NullOptional<int> marked(3);
    bool ran = false;
    marked.Else([&] { ran = true; });
    EXPECT_FALSE(ran);
    // Else is skipped through a base reference as well, so the behaviour does not depend on the
    // static type of the variable.
    const Optional<int>& asBase = marked;
    asBase.Else([&] { ran = true; });
    EXPECT_FALSE(ran);
    EXPECT_EQ(asBase.Get(), 3);
}

}  // namespace
}  // namespace corvel::testing::shared
