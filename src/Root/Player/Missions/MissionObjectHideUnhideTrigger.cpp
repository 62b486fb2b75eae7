/*
 * Exchanges two scene objects when a mission activates the trigger, and can separately pass the
 * event on to another mission object. The base class reaches the swap through Action, with or
 * without a camera show, while ActivateExtraTrigger is registered by name and does not depend on
 * the swap having happened.
 */
#include "Root/Player/Missions/MissionObjectHideUnhideTrigger.h"

#include "Root/Audio/AudioClipFieldCodec.h"
#include "Root/Player/Missions/MissionSceneObject.h"
#include "platform/async/Waits.h"
#include "platform/engine/ComponentFields.h"
#include "platform/engine/World.h"

namespace ZQ::Scripts::Root::Player {

// True hides the start object and shows the hidden one; false does the reverse. Either reference
// may be empty, and the other is still switched.
void MissionObjectHideUnhideTrigger::ActivateObject(bool value) {
    if (auto* start = startObject.Get()) start->SetActive(!value);
    if (auto* hidden = hiddenObject.Get()) hidden->SetActive(value);
}

void MissionObjectHideUnhideTrigger::Action(bool deactivate, bool) {
    PlayEventSound();
    if (!deactivate) ActivateObject(true);
}

void MissionObjectHideUnhideTrigger::ActivateExtraTrigger() {
    if (!missionSceneObject) return;
    if (auto* source = _audioSource.Get(); source != nullptr && animEventAudioFX)
        source->PlayOneShot(animEventAudioFX);
    // The target is driven 100 ms of game time after the sound starts, and DriveExtraTarget tests
    // the target again because it may be gone by then.
    StartRoutine([this]() -> platform::async::Task<> {
        co_await platform::async::DelayGame(100);
        DriveExtraTarget();
    });
}

void MissionObjectHideUnhideTrigger::DescribeFields(
    platform::engine::ComponentTypeBuilder<MissionObjectHideUnhideTrigger>& f) {
    DescribeTriggerFields(f);
    f.Field("startObject", &MissionObjectHideUnhideTrigger::startObject)
        .Field("hiddenObject", &MissionObjectHideUnhideTrigger::hiddenObject)
        .Field("animEventAudioFX", &MissionObjectHideUnhideTrigger::animEventAudioFX)
        .Method("ActivateExtraTrigger", &MissionObjectHideUnhideTrigger::ActivateExtraTrigger);
}

}  // namespace ZQ::Scripts::Root::Player
