#pragma once

// Stand-in for the engine's bridge to the device's native plug-in classes: a class is looked up
// by its name and its static operations are called without arguments.

#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/sdk/CallLog.h"
#include "platform/sdk/NativeBridgeError.h"
#include "platform/sdk/NativeClass.h"

namespace platform::sdk {

// Loop thread only. A NativeClass handle borrows its bridge: keep the bridge alive
// while handles exist.
class NativeBridge {
public:
    static constexpr const char* WatchdogClass = "ANRSupervisor";

    NativeBridge();  // registers the watchdog class
    // The bridge knows the classes registered with it (by default the watchdog plug-in
    // "ANRSupervisor" with "create", "start" and "stop"). Calls run synchronously, as the bridge's
    // do, and are written to Calls() in order as "<Class>.<operation>()". Looking up an unknown class
    // or calling an unknown operation throws NativeBridgeError, as the device's bridge raises.
    void RegisterClass(const std::string& name, std::vector<std::string> operations);
    // Throws NativeBridgeError for a class that is not registered.
    NativeClass FindClass(const std::string& name);

    const CallLog& Calls() const { return _calls; }
    // How many times "<Class>.<operation>" was called.
    std::size_t CallCount(const std::string& className, const std::string& operation) const;

private:
    friend class NativeClass;
    void Call(const std::string& className, const std::string& operation);

    std::map<std::string, std::set<std::string>> _classes;
    CallLog _calls;
};

}  // namespace platform::sdk
