#pragma once

#include <stdexcept>

namespace platform::format {

// A format text that cannot be applied: an unknown standard format letter, a precision out of
// range, a broken composite item ("{0", "{x}", an index with no argument), a date pattern letter
// we do not know. The message says which part of the text is wrong.
class FormatError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

}  // namespace platform::format
