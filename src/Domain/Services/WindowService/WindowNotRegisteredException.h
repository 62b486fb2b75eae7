#pragma once

#include <stdexcept>
#include <string>

namespace Corvel::Domain::Services::WindowService {

// Raised by ShowWindow for a window type that has no registered show view. The message is the red
// colour wrapper of the class name followed by " is not registered", so it ends with a line feed.
class WindowNotRegisteredException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Corvel::Domain::Services::WindowService
