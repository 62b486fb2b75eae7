#pragma once

#include <memory>

#include "Root/Player/Missions/MissionTriggerBase.h"
#include "platform/engine/FieldsForward.h"

namespace ZQ::Scripts::Root::Player {

// Shows a particle effect on activation and hides it, with its sound stopped, on deactivation.
class MissionObjectParticleTrigger final : public MissionTriggerBase {
public:
    platform::engine::ObjectRef<platform::engine::GameObject> particleFX;

    void Start() override { TakeCommon(); }
    void TriggerActions() override;

    static void DescribeFields(platform::engine::ComponentTypeBuilder<MissionObjectParticleTrigger>& f);

protected:
    void Action(bool deactivate, bool withShow) override;
};

}  // namespace ZQ::Scripts::Root::Player
