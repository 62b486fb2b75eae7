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

// Destroys its own object `_secondsToDestroy` seconds of game time after it starts.
class DestroyAfterSeconds final : public platform::engine::Behaviour {
public:
    float _secondsToDestroy = 1.0f;  // seconds of game time
    void Start() override;

    static void DescribeFields(platform::engine::ComponentTypeBuilder<DestroyAfterSeconds>& f);
};

}  // namespace ZQ::Scripts::Root::Player
