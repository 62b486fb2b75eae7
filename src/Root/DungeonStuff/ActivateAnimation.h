#pragma once

// ActivateAnimation: a show-once trigger: the first time the player enters, objectToAnimate is
// shown; later entries do nothing.

#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldsForward.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/physics/TriggerReceiver.h"

namespace ZQ::Scripts::Root::DungeonStuff {

class ActivateAnimation final : public platform::engine::Behaviour,
                                public platform::physics::ITriggerReceiver {
public:
    platform::engine::ObjectRef<platform::engine::GameObject> objectToAnimate;  // authored
    bool isPressed = false;

    void OnTriggerEnter(platform::physics::Collider& other) override;

    static void DescribeFields(platform::engine::ComponentTypeBuilder<ActivateAnimation>& f);
};

}  // namespace ZQ::Scripts::Root::DungeonStuff
