/*
 * Runs the event sequence shared by the mission triggers and leaves the actual effect to the
 * derived Action. TriggerActions chooses activation or deactivation, and each of these either acts
 * at once or starts CameraShow, which wraps the same Action in a camera move. Derived classes
 * alter the ending through AfterActionWithoutShow, AtBlendOut, ManagesShowCameraAtEnd and
 * AfterHandBack.
 */
#include "Root/Player/Missions/MissionTriggerBase.h"

#include "Domain/Services/MissionSystem/GiveKeyToPlayer.h"
#include "Root/Player/Level/LevelManager.h"
#include "Root/Player/Missions/MissionSceneObject.h"
#include "platform/async/Waits.h"
#include "platform/engine/World.h"

namespace ZQ::Scripts::Root::Player {

// A derived Start has to call this. The helpers below test these references and quietly do nothing
// while they are empty, so a forgotten call shows up as missing sound, blends and keys. Note that
// _missionSceneObject is this trigger's own object, while missionSceneObject is the extra target.
void MissionTriggerBase::TakeCommon() {
    _missionSceneObject =
        platform::engine::ObjectRef<MissionSceneObject>(GetGameObject().GetComponent<MissionSceneObject>());
    _audioSource = platform::engine::ObjectRef<platform::audio::AudioSource>(
        GetGameObject().GetComponent<platform::audio::AudioSource>());
    FindHub();
}

void MissionTriggerBase::FindHub() {
    _levelManager = platform::engine::ObjectRef<LevelManager>(FindObjectOfType<LevelManager>());
}

// The key carries the id of this trigger's own object, not the extra target's. Nothing is
// dispatched if the level manager, its dispatcher or the own object is missing.
void MissionTriggerBase::GiveOwnKeyToPlayer() {
    LevelManager* hub = _levelManager.Get();
    MissionSceneObject* own = _missionSceneObject.Get();
    if (hub != nullptr && hub->_eventDispatcherService != nullptr && own != nullptr)
        hub->_eventDispatcherService->Dispatch(
            Corvel::Domain::Services::MissionSystem::GiveKeyToPlayer(own->objectInfo.id));
}

void MissionTriggerBase::TriggerActions() {
    if (deactivateFlag) {
        StartDeactivateEvent();
    } else {
        StartEvent();
    }
}

void MissionTriggerBase::StartEvent() {
    if (isUsingCameraEvent) {
        StartRoutine([this]() { return CameraShow(false); });
        return;
    }
    // The second argument tells Action that no camera show surrounds it.
    Action(false, false);
    AfterActionWithoutShow(false);
}

void MissionTriggerBase::StartDeactivateEvent() {
    if (isUsingCameraEvent) {
        StartRoutine([this]() { return CameraShow(true); });
        return;
    }
    Action(true, false);
    AfterActionWithoutShow(true);
}

// The single camera wins over the list; of the list only the first entry is used. The result can
// be null, and a show then runs its timing without a camera.
platform::render::VirtualCamera* MissionTriggerBase::ShowCamera() const {
    if (auto* camera = virtualCamera.Get()) return camera;
    return virtualCameras.empty() ? nullptr : virtualCameras.front().Get();
}

void MissionTriggerBase::SetDefaultBlend(float seconds) {
    MissionSceneObject* owner = _missionSceneObject.Get();
    if (owner == nullptr) return;
    if (auto* brain = owner->_cinemachineBrain.Get()) brain->defaultBlend.time = seconds;
}

void MissionTriggerBase::RaiseHeadVisibility(bool visible) {
    if (LevelManager* hub = _levelManager.Get())
        hub->playerHeadVisibilityByIDEvent.Raise(visible, &GetGameObject());
}

void MissionTriggerBase::PlayEventSound() {
    if (auto* source = _audioSource.Get(); source != nullptr && eventAudioFX)
        source->PlayOneShot(eventAudioFX);
}

void MissionTriggerBase::DriveExtraTarget() {
    MissionSceneObject* target = missionSceneObject.Get();
    if (target == nullptr) return;
    // The direction comes from deactivateTrigger alone, so this trigger's own activation can
    // switch its target off.
    if (deactivateTrigger) {
        target->DeactivateObject();
    } else {
        target->ActivateObject();
    }
}

platform::async::Task<> MissionTriggerBase::CameraShow(bool deactivate) {
    // The blend time is set before the priority is raised, so that the move to the show camera
    // already uses it.
    SetDefaultBlend(cameraInBlendTime);
    if (auto* camera = ShowCamera()) {
        camera->Priority = 30;
        camera->GetGameObject().SetActive(true);
    }
    RaiseHeadVisibility(true);
    co_await platform::async::Delay(WholeSecondsMs(cameraInBlendTime + timeToWaitForAction));
    Action(deactivate, true);
    co_await platform::async::Delay(WholeSecondsMs(timeForCameraEvent));
    SetDefaultBlend(cameraOutBlendTime);
    // Asked once, before AtBlendOut, so lowering the priority here and switching the camera off
    // later follow the same answer.
    const bool managesCamera = ManagesShowCameraAtEnd();
    // The camera is looked up again after the waits because the reference may have emptied.
    // Dropping its priority starts the blend back, which is why the out-blend time is set just
    // before.
    if (auto* camera = ShowCamera(); camera != nullptr && managesCamera) camera->Priority = 0;
    if (!AtBlendOut(deactivate)) co_return;
    co_await platform::async::Delay(WholeSecondsMs(cameraOutBlendTime));
    RaiseHeadVisibility(false);
    // Switched off only after the out-blend has had its time; doing it earlier would cut the
    // camera away in mid-move.
    if (auto* camera = ShowCamera(); camera != nullptr && managesCamera)
        camera->GetGameObject().SetActive(false);
    SetDefaultBlend(normalBlendTime);
    AfterHandBack(deactivate);
}

}  // namespace ZQ::Scripts::Root::Player
