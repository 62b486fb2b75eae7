#pragma once

// An aim constraint of the character model: a weight and an offset in Euler degrees (the body aim
// offset of the weapon change).

#include <glm/glm.hpp>

#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldsForward.h"

namespace ZQ::Scripts::Root::Player {

class MultiAimConstraint final : public platform::engine::Behaviour {
public:
    float weight = 1.0f;  // 0..1: the constraint's blend weight
    glm::vec3 offset{0.0f};

    static void DescribeFields(platform::engine::ComponentTypeBuilder<MultiAimConstraint>& f);
};

}  // namespace ZQ::Scripts::Root::Player
