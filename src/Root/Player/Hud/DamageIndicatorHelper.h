#pragma once

// An invisible marker that trails one enemy, so that the damage-direction indicator has a steady
// point to aim at. While active it moves to the target's position plus `offset` once every
// `timeToUpdate` seconds of game time (not every frame); a gone target leaves it where it is.

#include <glm/glm.hpp>

#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldsForward.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Transform.h"

namespace ZQ::Scripts::Root::Player {

class DamageIndicatorHelper final : public platform::engine::Behaviour {
public:
    platform::engine::ObjectRef<platform::engine::Transform> target;  // the enemy followed
    bool isHelperActive = false;
    glm::vec3 offset{0.0f, 0.65f, 0.0f};
    float timeToUpdate = 0.5f;  // seconds of game time between moves
    float time = 0.0f;          // seconds gathered since the last move

    void Update() override;

    static void DescribeFields(platform::engine::ComponentTypeBuilder<DamageIndicatorHelper>& f);
};

}  // namespace ZQ::Scripts::Root::Player
