// Asserts compiled out: the condition is not even evaluated.

#undef CORVEL_ASSERTS
#include <gtest/gtest.h>

#include "platform/core/Assert.h"

namespace platform::core::testing {
namespace {

TEST(UncheckedAsserts, TheConditionIsNotEvaluated) {
    int evaluated = 0;
    CORVEL_ASSERT(++evaluated == 5, "never looked at");
    EXPECT_EQ(evaluated, 0);
}

}  // namespace
}  // namespace platform::core::testing
