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

// Bobs down by `offsetY` and back every 0.5 s for ever; any collider entering it hides it.
class BarrierSignController final : public platform::engine::Behaviour,
                                    public platform::physics::ITriggerReceiver {
public:
    float offsetY = -1.5f;  // metres: how far the sign moves up (down when negative)
    void Start() override;
    void OnTriggerEnter(platform::physics::Collider& other) override;

    static void DescribeFields(platform::engine::ComponentTypeBuilder<BarrierSignController>& f);

private:
    platform::tween::TweenOwner _tweens;
};

}  // namespace ZQ::Scripts::Root::Player
