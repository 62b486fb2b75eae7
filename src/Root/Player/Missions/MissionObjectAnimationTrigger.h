#pragma once

// Shows an animated object whose animation launches effects (the scripted missiles), which take
// the cameras over. At start it hands every effect under the animated object its cameras, then
// hides the object. Without the camera show an activation only plays its sound. Any collider
// entering its volume drives the extra-trigger target.

#include <vector>

#include "Root/Player/Core/ITriggerHandler.h"
#include "Root/Player/Missions/MissionTriggerBase.h"
#include "platform/engine/FieldsForward.h"
#include "platform/physics/TriggerReceiver.h"

namespace ZQ::Scripts::Root::Player {

class MissionObjectAnimationTrigger final : public MissionTriggerBase,
                                            public platform::physics::ITriggerReceiver {
public:
    platform::engine::ObjectRef<platform::engine::GameObject> objectWithAnimation;
    std::vector<ITriggerHandler*> objectsToTrigger;  // not used

    void Start() override;
    void OnTriggerEnter(platform::physics::Collider& other) override;

    static void DescribeFields(platform::engine::ComponentTypeBuilder<MissionObjectAnimationTrigger>& f);

protected:
    void Action(bool deactivate, bool withShow) override;
    bool ManagesShowCameraAtEnd() const override { return virtualCameras.size() == 1; }
};

}  // namespace ZQ::Scripts::Root::Player
