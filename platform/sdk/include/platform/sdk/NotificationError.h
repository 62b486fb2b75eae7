#pragma once

// A channel or notification the local-notification service cannot place (an empty id, an
// unregistered group or channel). Nothing was changed when it is thrown.

#include <stdexcept>

namespace platform::sdk {

class NotificationError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

}  // namespace platform::sdk
