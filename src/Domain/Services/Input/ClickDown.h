#pragma once

#include "Domain/Services/EventDispatcher/ISignal.h"

namespace Corvel::Domain::Services::Input {

// A touch press begins. No listener.
// A plain class: public fields set by its constructor; equality is identity.
class ClickDown final : public Domain::Services::EventDispatcher::ISignal {
public:
    // A plain class: equal only to itself.
    bool operator==(const ClickDown& other) const { return this == &other; }
};

}  // namespace Corvel::Domain::Services::Input
