#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldsForward.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ObjectTemplate.h"
#include "platform/engine/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/TriggerReceiver.h"
#include "platform/render/CameraBrain.h"
#include "platform/render/VirtualCamera.h"
#include "platform/tween/TweenOwner.h"
#include "platform/ui/RectTransform.h"

namespace ZQ::Scripts::Root::Player {

// Turns by `rotationSpeed` degrees per second of game time, about its own or the world's axes.
class RotateLevels final : public platform::engine::Behaviour {
public:
    glm::vec3 rotationSpeed{0.0f};
    platform::engine::Space space = platform::engine::Space::Self;
    void Update() override;

    static void DescribeFields(platform::engine::ComponentTypeBuilder<RotateLevels>& f);
};

}  // namespace ZQ::Scripts::Root::Player
