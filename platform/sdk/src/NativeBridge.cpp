#include "platform/sdk/NativeBridge.h"

namespace platform::sdk {

void NativeClass::CallStatic(const std::string& operation) const {
    _bridge->Call(_name, operation);
}

NativeBridge::NativeBridge() {
    RegisterClass(WatchdogClass, {"create", "start", "stop"});
}

void NativeBridge::RegisterClass(const std::string& name, std::vector<std::string> operations) {
    auto& known = _classes[name];
    known.insert(operations.begin(), operations.end());
}

NativeClass NativeBridge::FindClass(const std::string& name) {
    if (_classes.find(name) == _classes.end()) {
        throw NativeBridgeError("no native class is registered under the name " + name);
    }
    return NativeClass(*this, name);
}

void NativeBridge::Call(const std::string& className, const std::string& operation) {
    const auto& known = _classes.at(className);
    if (known.find(operation) == known.end()) {
        throw NativeBridgeError("the native class " + className + " has no static operation " + operation);
    }
    _calls.Record(className + "." + operation);
}

std::size_t NativeBridge::CallCount(const std::string& className, const std::string& operation) const {
    return _calls.Count(className + "." + operation);
}

}  // namespace platform::sdk
