#pragma once

#include "Domain/Services/EventDispatcher/ISignal.h"

namespace Corvel::Domain::Services::Input {

// The device back button is pressed; heard by the window service.
// A plain class: public fields set by its constructor; equality is identity.
class BackButtonDown final : public Domain::Services::EventDispatcher::ISignal {
public:
    // A plain class: equal only to itself.
    bool operator==(const BackButtonDown& other) const { return this == &other; }
};

}  // namespace Corvel::Domain::Services::Input
