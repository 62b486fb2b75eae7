#pragma once

#include <memory>

#include "Root/Player/Missions/MissionTriggerBase.h"
#include "platform/engine/FieldsForward.h"

namespace ZQ::Scripts::Root::Player {

// Swaps a start object for a hidden one on activation; a deactivation only plays its sound.
class MissionObjectHideUnhideTrigger final : public MissionTriggerBase {
public:
    platform::engine::ObjectRef<platform::engine::GameObject> startObject;
    platform::engine::ObjectRef<platform::engine::GameObject> hiddenObject;
    std::shared_ptr<platform::engine::AudioClipAsset> animEventAudioFX;

    void Start() override { TakeCommon(); }
    void ActivateObject(bool value);
    void ActivateExtraTrigger();

    static void DescribeFields(platform::engine::ComponentTypeBuilder<MissionObjectHideUnhideTrigger>& f);

protected:
    void Action(bool deactivate, bool withShow) override;
};

}  // namespace ZQ::Scripts::Root::Player
