#pragma once

// TriggerAnimation: a camera trigger. When the player enters it sets the camera brain's default
// blend to 2 s, shows objectToShow, raises vCam's priority to 20 and turns triggerCollider off;
// 3000 ms of real time later vCam's priority drops to 1 and the blend to 0.1 s. Main thread only.

#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldsForward.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/physics/Collider.h"
#include "platform/physics/TriggerReceiver.h"
#include "platform/render/CameraBrain.h"
#include "platform/render/VirtualCameraBase.h"

namespace ZQ::Scripts::Root::DungeonStuff {

class TriggerAnimation final : public platform::engine::Behaviour,
                               public platform::physics::ITriggerReceiver {
public:
    platform::engine::ObjectRef<platform::engine::GameObject> objectToShow;    // authored
    platform::engine::ObjectRef<platform::render::VirtualCameraBase> vCam;     // authored
    platform::engine::ObjectRef<platform::render::CameraBrain> cameraBrain;    // authored, else the scene's
    platform::engine::ObjectRef<platform::physics::Collider> triggerCollider;  // authored

    void Start() override;
    void OnTriggerEnter(platform::physics::Collider& other) override;

    static void DescribeFields(platform::engine::ComponentTypeBuilder<TriggerAnimation>& f);
};

}  // namespace ZQ::Scripts::Root::DungeonStuff
