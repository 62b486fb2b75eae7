#pragma once

// A mission alarm: its lit colour and alarm light, its sound, and a chained extra event. With
// `triggerExtraEventAfterFinished`, the first call of the chain only arms it; the extra event runs
// from the second call on (after 1000 ms and a change of `useExtraTrigger` when
// `changeExtraTriggerAfterUse` is set). Any collider entering the alarm's volume runs the extra event.

#include "Root/Player/Missions/MissionTriggerBase.h"
#include "platform/engine/FieldsForward.h"
#include "platform/physics/TriggerReceiver.h"
#include "platform/render/Color.h"
#include "platform/render/MeshRenderer.h"

namespace ZQ::Scripts::Root::Player {

class MissionObjectAlarmTrigger final : public MissionTriggerBase,
                                        public platform::physics::ITriggerReceiver {
public:
    static const int BaseColor;

    bool triggerExtraEventAfterFinished = false;
    bool changeExtraTriggerAfterUse = false;
    bool changeExtraTriggetTo = false;
    bool activateExtraEvent = false;
    platform::render::Color buttonDisabledColor{0.3f, 0.3f, 0.3f, 1.0f};
    platform::render::Color buttonEnabledColor{1.0f, 0.0f, 0.0f, 1.0f};
    platform::engine::ObjectRef<platform::engine::GameObject> alarmLight;
    platform::engine::ObjectRef<platform::render::MeshRenderer> _renderer;

    void Start() override;
    void OnTriggerEnter(platform::physics::Collider& other) override;

    void SetAlarm(bool active);
    void ExecuteExtraEvent();
    void AutoTriggerNewEvent();

    static void DescribeFields(platform::engine::ComponentTypeBuilder<MissionObjectAlarmTrigger>& f);

protected:
    void Action(bool deactivate, bool withShow) override;
    void AfterActionWithoutShow(bool deactivate) override;
    bool AtBlendOut(bool deactivate) override;
    void AfterHandBack(bool deactivate) override;

private:
    void SetColor(const platform::render::Color& color);
};

}  // namespace ZQ::Scripts::Root::Player
