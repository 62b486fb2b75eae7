#pragma once

// What the native bridge raises for a class or a static operation it does not know.

#include <stdexcept>

namespace platform::sdk {

class NativeBridgeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace platform::sdk
