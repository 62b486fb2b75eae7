#pragma once

// The animation-rigging parts the weapon system drives: the arm rig (a weight 0 .. 1) and the aim
// constraints (a weight and an offset in Euler degrees). Pose solving is the renderer's business;
// these hold the values that gameplay writes.

#include <glm/glm.hpp>

#include "platform/engine/Behaviour.h"

namespace ZQ::Scripts::Root::Player {

class Rig final : public platform::engine::Behaviour {
public:
    float weight = 1.0f;
};

class MultiAimConstraint final : public platform::engine::Behaviour {
public:
    float weight = 1.0f;
    glm::vec3 offset{0.0f};
};

}  // namespace ZQ::Scripts::Root::Player
