#pragma once

#include <stdexcept>

namespace platform::localization {

// Localisation content that cannot be used: a locale list or a string table that is not valid
// JSON or not of the expected shape. The message names the file and what is wrong with it.
class LocalizationError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace platform::localization
