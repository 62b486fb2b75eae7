#include "Root/Player/Missions/MissionObjectHideUnhideTrigger.h"

#include "platform/async/Waits.h"
#include "platform/engine/World.h"

namespace ZQ::Scripts::Root::Player {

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
    StartRoutine([this]() -> platform::async::Task<> {
        co_await platform::async::DelayGame(100);
        DriveExtraTarget();
    });
}

}  // namespace ZQ::Scripts::Root::Player
