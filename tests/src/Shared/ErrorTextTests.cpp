// The game's words for a caught failure in its own log lines.

#include <gtest/gtest.h>

#include <exception>
#include <stdexcept>
#include <string>

#include "Shared/ErrorText.h"

using namespace Corvel::Shared;

namespace corvel::testing::shared {
namespace {

template <class Thrown>
std::exception_ptr Caught(Thrown thrown) {
    try {
        throw thrown;
    } catch (...) {
        return std::current_exception();
    }
}

TEST(ErrorText, NamesEachKindOfFailureInItsOwnWords) {
    EXPECT_EQ(ErrorText(Caught(std::runtime_error("refused by the backend"))), "refused by the backend");
    EXPECT_EQ(ErrorText(Caught(7)), "unknown error");
    EXPECT_EQ(ErrorText(std::exception_ptr()), "no error");
}

}  // namespace
}  // namespace corvel::testing::shared
