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

// Forces its object's layer (the raw mask value as a layer number) every frame, and one second
// after start also the tag `newTag`.
class ChangeTagLayer final : public platform::engine::Behaviour {
public:
    int _layerMask = 0;
    std::string newTag = "Enemy";
    void Start() override;
    void Update() override;

    static void DescribeFields(platform::engine::ComponentTypeBuilder<ChangeTagLayer>& f);

private:
    void ApplyLayer();
};

}  // namespace ZQ::Scripts::Root::Player
