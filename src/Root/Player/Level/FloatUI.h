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

// Floats a UI element around where it started: sine waves of game time on both axes.
class FloatUI final : public platform::engine::Behaviour {
public:
    float _amplitude = 5.0f;   // UI units of the anchored position, vertical
    float _amplitudeX = 0.0f;  // UI units of the anchored position, horizontal
    float _speed = 1.0f;       // radians of the sway per second of game time
    glm::vec2 _originalPosition{0.0f};
    platform::engine::ObjectRef<platform::ui::RectTransform> _rectTransform;
    void Start() override;
    void Update() override;

    static void DescribeFields(platform::engine::ComponentTypeBuilder<FloatUI>& f);
};

}  // namespace ZQ::Scripts::Root::Player
