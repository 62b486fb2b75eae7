#pragma once

#include "Domain/Services/EventDispatcher/ISignal.h"

namespace Corvel::Domain::Services::WindowService {

// A window was shown, or a view was pushed on the back stack directly. No listener.
// A plain class: public fields set by its constructor; equality is identity.
class WindowOpen final : public Domain::Services::EventDispatcher::ISignal {
public:
    // A plain class: equal only to itself.
    bool operator==(const WindowOpen& other) const { return this == &other; }
};

}  // namespace Corvel::Domain::Services::WindowService
