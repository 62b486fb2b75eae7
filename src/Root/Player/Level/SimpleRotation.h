#pragma once

#include <glm/glm.hpp>

#include "platform/engine/Behaviour.h"

namespace ZQ::Scripts::Root::Player {

// Spins an object by `speed` degrees about its own axes every frame (per frame, not per second).
class SimpleRotation final : public platform::engine::Behaviour {
public:
    glm::vec3 speed{0.0f};
    void Update() override { StartRotation(); }
    void StartRotation();
};

}  // namespace ZQ::Scripts::Root::Player
