#pragma once

// InputControlScheme: a named set of devices and the binding group that marks its bindings.

#include <string>
#include <vector>

namespace platform::input {

struct InputControlScheme {
    struct DeviceRequirement {
        std::string devicePath;  // "<Keyboard>"
        bool isOptional = false;
        bool isOR = false;
    };
    std::string name;
    std::string bindingGroup;
    std::vector<DeviceRequirement> devices;
};

}  // namespace platform::input
