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

// Holds a cinematic camera on a key button for 3 s, then hands the view back.
class KeyButtonController final : public platform::engine::Behaviour {
public:
    platform::engine::ObjectRef<platform::render::CameraBrain> _cinemachineBrain;
    float cinematicBlendCameraDuration = 1.0f;        // seconds: the camera brain's default blend
    float cinematicBlendCameraNormalDuration = 0.1f;  // seconds
    platform::engine::ObjectRef<platform::render::VirtualCamera> cinematicCamera;
    bool useCinematicCamera = true;
    void Start() override;
    void TriggerCinematic();

    static void DescribeFields(platform::engine::ComponentTypeBuilder<KeyButtonController>& f);
};

}  // namespace ZQ::Scripts::Root::Player
