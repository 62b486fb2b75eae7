#pragma once

#include <string>

#include "Domain/Services/EventDispatcher/ISignal.h"

namespace Corvel::Domain::UseCases::Settings {

// Sent by the settings window's frame-rate buttons; nothing listens to it.
// A record: equal when Active is.
class FPSCounter final : public Domain::Services::EventDispatcher::ISignal {
public:
    FPSCounter() = default;
    explicit FPSCounter(bool active) : Active(active) {}
    bool operator==(const FPSCounter& other) const { return Active == other.Active; }
    std::string ToString() const {
        return std::string("FPSCounter { Active = ") + (Active ? "True" : "False") + " }";
    }

    bool Active = false;
};

}  // namespace Corvel::Domain::UseCases::Settings
