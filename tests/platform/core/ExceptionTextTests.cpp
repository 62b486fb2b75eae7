// The words of a caught failure: every platform module and the game's own error text take them
// from here, so what a log line shows for each kind of failure is pinned once.

#include <gtest/gtest.h>

#include <exception>
#include <stdexcept>
#include <string>

#include "platform/core/ExceptionText.h"

namespace platform::core::testing {
namespace {

class OwnFailure final : public std::exception {
public:
    const char* what() const noexcept override { return "own words"; }
};

template <class Thrown>
std::exception_ptr Caught(Thrown thrown) {
    try {
        throw thrown;
    } catch (...) {
        return std::current_exception();
    }
}

TEST(ExceptionText, AnExceptionGivesItsOwnMessageWhateverItsClass) {
    EXPECT_EQ(ExceptionText(Caught(std::runtime_error("disk full")), "unknown"), "disk full");
    EXPECT_EQ(ExceptionText(Caught(std::out_of_range("index 7")), "unknown"), "index 7");
    EXPECT_EQ(ExceptionText(Caught(OwnFailure()), "unknown"), "own words");
    EXPECT_EQ(ExceptionText(Caught(std::runtime_error("")), "unknown"), "");  // an empty message stays empty
}

TEST(ExceptionText, AnythingElseThrownGivesTheCallersWords) {
    EXPECT_EQ(ExceptionText(Caught(42), "unknown exception"), "unknown exception");
    EXPECT_EQ(ExceptionText(Caught(std::string("not an exception")), "unknown error"), "unknown error");
}

TEST(ExceptionText, ReadingLeavesTheFailureAsItWas) {
    const std::exception_ptr error = Caught(std::logic_error("first"));
    EXPECT_EQ(ExceptionText(error, "unknown"), "first");
    EXPECT_EQ(ExceptionText(error, "unknown"), "first");
    EXPECT_THROW(std::rethrow_exception(error), std::logic_error);
}

}  // namespace
}  // namespace platform::core::testing
