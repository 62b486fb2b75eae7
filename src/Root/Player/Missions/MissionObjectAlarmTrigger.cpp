/*
 * Colours the alarm and switches its light and sound when Action is called, then runs an optional
 * extra event through AutoTriggerNewEvent. The hooks that follow an activation all lead into that
 * method, and activateExtraEvent is the state they share: the first call sets it, and later calls
 * act on it. ExecuteExtraEvent is the last gate before the extra target is driven, and a collider
 * entering the volume goes straight to it without any arming.
 */
#include "Root/Player/Missions/MissionObjectAlarmTrigger.h"

#include "Root/Audio/AudioClipFieldCodec.h"
#include "Root/Player/Missions/MissionSceneObject.h"
#include "platform/async/Waits.h"
#include "platform/engine/ComponentFields.h"
#include "platform/engine/World.h"
#include "platform/render/Shader.h"

namespace ZQ::Scripts::Root::Player {

const int MissionObjectAlarmTrigger::BaseColor = platform::render::Shader::PropertyToID("_BaseColor");

void MissionObjectAlarmTrigger::Start() {
    TakeCommon();
    // An assigned renderer is kept; the object's own one is the fallback.
    if (!_renderer)
        _renderer = platform::engine::ObjectRef<platform::render::MeshRenderer>(
            GetGameObject().GetComponent<platform::render::MeshRenderer>());
    SetColor(buttonDisabledColor);
}

void MissionObjectAlarmTrigger::SetColor(const platform::render::Color& color) {
    if (auto* renderer = _renderer.Get())
        if (auto material = renderer->GetMaterial()) material->SetColor(BaseColor, color);
}

void MissionObjectAlarmTrigger::SetAlarm(bool active) {
    SetColor(active ? buttonEnabledColor : buttonDisabledColor);
    if (auto* light = alarmLight.Get()) light->SetActive(active);
}

// With the show, colour and light change together through SetAlarm. Without it, activation paints
// the button white rather than buttonEnabledColor, and deactivation restores the disabled colour
// while leaving the light as it is.
void MissionObjectAlarmTrigger::Action(bool deactivate, bool withShow) {
    if (!deactivate) {
        if (withShow) {
            SetAlarm(true);
        } else {
            SetColor(platform::render::Color{1.0f, 1.0f, 1.0f, 1.0f});  // the light is not touched
        }
        // The sound plays on activation with or without the show; deactivation stops the source
        // instead.
        PlayEventSound();
        return;
    }
    if (withShow) {
        SetAlarm(false);
    } else {
        SetColor(buttonDisabledColor);
    }
    if (auto* source = _audioSource.Get()) source->Stop();
}

void MissionObjectAlarmTrigger::AfterActionWithoutShow(bool) {
    AutoTriggerNewEvent();
}

// True is returned when no extra event is configured. Otherwise the chain is advanced here, and
// false is returned.
bool MissionObjectAlarmTrigger::AtBlendOut(bool deactivate) {
    if (!triggerExtraEventAfterFinished) return true;
    AutoTriggerNewEvent();
    // The second step on deactivation lets an unarmed alarm go all the way in one blend-out: the
    // first call arms it and the second runs the extra event.
    if (deactivate) AutoTriggerNewEvent();
    return false;
}

void MissionObjectAlarmTrigger::AfterHandBack(bool deactivate) {
    if (deactivate) AutoTriggerNewEvent();
}

// With triggerExtraEventAfterFinished set and activateExtraEvent false, call 1 arms and schedules
// the head visibility change, and call 2 runs the extra event. Nothing in this class disarms it,
// so later calls run the event again. With triggerExtraEventAfterFinished off, each call takes the
// arming path and no extra event follows.
void MissionObjectAlarmTrigger::AutoTriggerNewEvent() {
    if (triggerExtraEventAfterFinished && activateExtraEvent) {
        if (!changeExtraTriggerAfterUse) {
            ExecuteExtraEvent();
            return;
        }
        StartRoutine([this]() -> platform::async::Task<> {
            co_await platform::async::Delay(1000);
            // Must precede ExecuteExtraEvent, which tests this flag: a new value of false
            // suppresses the event and true lets it through.
            useExtraTrigger = changeExtraTriggetTo;
            ExecuteExtraEvent();
        });
        return;
    }
    activateExtraEvent = true;
    StartRoutine([this]() -> platform::async::Task<> {
        co_await platform::async::Delay(WholeSecondsMs(cameraOutBlendTime));
        RaiseHeadVisibility(false);
    });
}

// Needs both the flag and a target object; otherwise the call has no effect.
void MissionObjectAlarmTrigger::ExecuteExtraEvent() {
    if (useExtraTrigger && missionSceneObject) DriveExtraTarget();
}

void MissionObjectAlarmTrigger::OnTriggerEnter(platform::physics::Collider&) {
    ExecuteExtraEvent();
}

void MissionObjectAlarmTrigger::DescribeFields(
    platform::engine::ComponentTypeBuilder<MissionObjectAlarmTrigger>& f) {
    DescribeTriggerFields(f);
    f.Field("triggerExtraEventAfterFinished", &MissionObjectAlarmTrigger::triggerExtraEventAfterFinished)
        .Field("changeExtraTriggerAfterUse", &MissionObjectAlarmTrigger::changeExtraTriggerAfterUse)
        .Field("changeExtraTriggetTo", &MissionObjectAlarmTrigger::changeExtraTriggetTo)
        .Field("activateExtraEvent", &MissionObjectAlarmTrigger::activateExtraEvent)
        .Field("buttonDisabledColor", &MissionObjectAlarmTrigger::buttonDisabledColor)
        .Field("buttonEnabledColor", &MissionObjectAlarmTrigger::buttonEnabledColor)
        .Field("alarmLight", &MissionObjectAlarmTrigger::alarmLight)
        .Method("ExecuteExtraEvent", &MissionObjectAlarmTrigger::ExecuteExtraEvent)
        .Method("AutoTriggerNewEvent", &MissionObjectAlarmTrigger::AutoTriggerNewEvent);
}

}  // namespace ZQ::Scripts::Root::Player
