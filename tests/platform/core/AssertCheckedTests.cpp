// Asserts compiled in: a broken invariant reaches the handler, which a test may replace.

#ifndef CORVEL_ASSERTS
#define CORVEL_ASSERTS 1
#endif
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "platform/core/Assert.h"

namespace platform::core::testing {
namespace {

// A type of its own, so that the catch clauses below take only what the handler threw and not some
// other runtime_error.
struct BrokenInvariant : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Throwing takes control out of the assert and back to the test, so nothing after a broken assert
// runs. The text reads "message [condition] at file:line", the form the tests search for.
void Throwing(const char* condition, const char* message, const char* file, int line) {
    throw BrokenInvariant(std::string(message) + " [" + condition + "] at " + file + ":" +
                          std::to_string(line));
}

class CheckedAsserts : public ::testing::Test {
protected:
    // SetAssertHandler hands back the handler it replaces. TearDown reinstalls that one, or later
    // tests in this process would throw too.
    void SetUp() override { _previous = SetAssertHandler(&Throwing); }
    void TearDown() override { SetAssertHandler(_previous); }

private:
    AssertHandler _previous = nullptr;
};

TEST_F(CheckedAsserts, AHeldInvariantCostsNothingButItsCheck) {
    int evaluated = 0;
    // The side effect counts evaluations: a macro that expanded its condition twice would leave 2.
    CORVEL_ASSERT(++evaluated == 1, "held");
    EXPECT_EQ(evaluated, 1);
}

TEST_F(CheckedAsserts, ABrokenInvariantReachesTheHandlerWithItsConditionMessageAndPlace) {
    try {
        const int handles = 0;
        CORVEL_ASSERT(handles > 0, "a handle was released twice");
        FAIL() << "the handler was not called";
    } catch (const BrokenInvariant& broken) {
        const std::string text = broken.what();
        // The condition arrives as source text, so renaming handles changes this expected string
        // too.
        EXPECT_NE(text.find("a handle was released twice [handles > 0]"), std::string::npos) << text;
        EXPECT_NE(text.find("AssertCheckedTests.cpp:"), std::string::npos) << text;
    }
}

TEST(CheckedAssertsDeathTest, TheDefaultHandlerReportsAndAborts) {
    SetAssertHandler(nullptr);  // the default
    EXPECT_DEATH(CORVEL_ASSERT(1 + 1 == 3, "arithmetic holds"), "invariant broken: arithmetic holds");
}

TEST(CheckedAssertsDeathTest, AHandlerThatReturnsStillEndsTheProcess) {
    // The death test runs its statement in a child process, so the abort and the silent handler
    // stay there. The empty pattern accepts whatever is printed; only the death counts.
    EXPECT_DEATH(
        {
            SetAssertHandler([](const char*, const char*, const char*, int) {});
            CORVEL_ASSERT(false, "returned");
        },
        "");
}

}  // namespace
}  // namespace platform::core::testing
