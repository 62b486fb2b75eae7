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

// Turns by `speed` degrees per frame about its own axes (not scaled by the frame time).
class AlarmSpin final : public platform::engine::Behaviour {
public:
    glm::vec3 speed{0.0f};
    void Update() override;

    static void DescribeFields(platform::engine::ComponentTypeBuilder<AlarmSpin>& f);
};

}  // namespace ZQ::Scripts::Root::Player
