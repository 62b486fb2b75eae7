#pragma once

// A native plug-in class looked up through the NativeBridge by name. Loop thread only; the handle
// borrows its bridge, which must outlive it.

#include <string>
#include <utility>

namespace platform::sdk {

class NativeBridge;

// A looked-up class; cheap to copy, released by going out of scope.
class NativeClass {
public:
    const std::string& Name() const { return _name; }
    // Throws NativeBridgeError when the class has no such static operation.
    void CallStatic(const std::string& operation) const;

private:
    friend class NativeBridge;
    NativeClass(NativeBridge& bridge, std::string name) : _bridge(&bridge), _name(std::move(name)) {}
    NativeBridge* _bridge;
    std::string _name;
};

}  // namespace platform::sdk
