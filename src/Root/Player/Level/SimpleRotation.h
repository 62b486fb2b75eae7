#pragma once

#include <glm/glm.hpp>

#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldsForward.h"

namespace ZQ::Scripts::Root::Player {

// Spins an object by `speed` degrees about its own axes every frame (per frame, not per second).
class SimpleRotation final : public platform::engine::Behaviour {
public:
    glm::vec3 speed{0.0f};
    void Update() override { StartRotation(); }
    void StartRotation();

    static void DescribeFields(platform::engine::ComponentTypeBuilder<SimpleRotation>& f);
};

}  // namespace ZQ::Scripts::Root::Player
