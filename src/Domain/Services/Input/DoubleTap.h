#pragma once

#include <glm/vec3.hpp>

#include "Domain/Services/EventDispatcher/ISignal.h"

namespace Corvel::Domain::Services::Input {

// A double tap. No listener.
// A plain class: public fields set by its constructor; equality is identity.
class DoubleTap final : public Domain::Services::EventDispatcher::ISignal {
public:
    DoubleTap() = default;
    explicit DoubleTap(glm::vec3 position) : Position(position) {}

    // A plain class: equal only to itself.
    bool operator==(const DoubleTap& other) const { return this == &other; }

    glm::vec3 Position{};  // the touch's screen position, depth 0
};

}  // namespace Corvel::Domain::Services::Input
