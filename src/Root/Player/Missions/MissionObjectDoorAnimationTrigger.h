#pragma once

// An animated mission door: activation sets the animator flag "Open", deactivation the trigger
// "Close". With the extra trigger on, the sequence hands over to the extra-trigger target instead
// of handing the view back; any collider entering the door's volume does the same. The N key opens.

#include "Root/Player/Missions/MissionTriggerBase.h"
#include "platform/animation/Animator.h"
#include "platform/engine/FieldsForward.h"
#include "platform/physics/TriggerReceiver.h"

namespace ZQ::Scripts::Root::Player {

class MissionObjectDoorAnimationTrigger final : public MissionTriggerBase,
                                                public platform::physics::ITriggerReceiver {
public:
    static const int Open;
    static const int Close;
    platform::engine::ObjectRef<platform::animation::Animator> animator;

    void Start() override;
    void Update() override;
    void OnTriggerEnter(platform::physics::Collider& other) override;
    void ExecuteExtraTrigger();

    static void DescribeFields(platform::engine::ComponentTypeBuilder<MissionObjectDoorAnimationTrigger>& f);

protected:
    void Action(bool deactivate, bool withShow) override;
    void AfterActionWithoutShow(bool deactivate) override;
    bool AtBlendOut(bool deactivate) override;
    bool ManagesShowCameraAtEnd() const override { return virtualCameras.size() == 1; }
};

}  // namespace ZQ::Scripts::Root::Player
