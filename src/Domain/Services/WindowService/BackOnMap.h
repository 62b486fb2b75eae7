#pragma once

#include "Domain/Services/EventDispatcher/ISignal.h"

namespace Corvel::Domain::Services::WindowService {

// A close left the back stack empty. No listener.
// A plain class: public fields set by its constructor; equality is identity.
class BackOnMap final : public Domain::Services::EventDispatcher::ISignal {
public:
    // A plain class: equal only to itself.
    bool operator==(const BackOnMap& other) const { return this == &other; }
};

}  // namespace Corvel::Domain::Services::WindowService
