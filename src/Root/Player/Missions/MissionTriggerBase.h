#pragma once

// What the members of the mission trigger family share.

#include <memory>
#include <vector>

#include "Root/Player/Core/IMissionObjectHandler.h"
#include "platform/async/Task.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Asset.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldsForward.h"
#include "platform/engine/ObjectRef.h"
#include "platform/render/VirtualCamera.h"

namespace ZQ::Scripts::Root::Player {

class LevelManager;
class MissionSceneObject;

// The handler side of a mission scene object (DeactivateFlag, TriggerActions, the camera flag), the
// fields every member has, and the camera show that wraps a member's action when
// `isUsingCameraEvent` is set (CameraShow). Without the show a sequence is ACTION alone, done when
// TriggerActions returns. Sequences run side by side; each ends with its object.
class MissionTriggerBase : public platform::engine::Behaviour, public IMissionObjectHandler {
public:
    bool isUsingCameraEvent = false;
    bool deactivateFlag = false;
    platform::engine::ObjectRef<platform::render::VirtualCamera> virtualCamera;
    std::vector<platform::engine::ObjectRef<platform::render::VirtualCamera>>
        virtualCameras;  // animation and door
    platform::engine::ObjectRef<LevelManager> _levelManager;
    platform::engine::ObjectRef<MissionSceneObject> _missionSceneObject;
    float cameraInBlendTime = 2.0f;    // seconds
    float cameraOutBlendTime = 2.0f;   // seconds
    float timeToWaitForAction = 1.0f;  // seconds
    float timeForCameraEvent = 3.0f;   // seconds
    float normalBlendTime = 0.1f;      // seconds
    std::shared_ptr<platform::engine::AudioClipAsset> eventAudioFX;
    platform::engine::ObjectRef<platform::audio::AudioSource> _audioSource;
    bool useExtraTrigger = false;
    bool deactivateTrigger = false;
    platform::engine::ObjectRef<MissionSceneObject> missionSceneObject;  // the extra-trigger target

    bool GetDeactivateFlag() const override { return deactivateFlag; }
    void SetDeactivateFlag(bool value) override { deactivateFlag = value; }
    void TriggerActions() override;
    void ActivateChildrens(TriggerType) override {}
    void SetCinematicFlag(bool flag) override { isUsingCameraEvent = flag; }

    void StartEvent();
    void StartDeactivateEvent();

    // The fields every registered kind of trigger has, ahead of its own.
    template <typename T>
    static void DescribeTriggerFields(platform::engine::ComponentTypeBuilder<T>& f) {
        f.Field("isUsingCameraEvent", &MissionTriggerBase::isUsingCameraEvent)
            .Field("deactivateFlag", &MissionTriggerBase::deactivateFlag)
            .Field("virtualCamera", &MissionTriggerBase::virtualCamera)
            .Field("virtualCameras", &MissionTriggerBase::virtualCameras)
            .Field("cameraInBlendTime", &MissionTriggerBase::cameraInBlendTime)
            .Field("cameraOutBlendTime", &MissionTriggerBase::cameraOutBlendTime)
            .Field("timeToWaitForAction", &MissionTriggerBase::timeToWaitForAction)
            .Field("timeForCameraEvent", &MissionTriggerBase::timeForCameraEvent)
            .Field("normalBlendTime", &MissionTriggerBase::normalBlendTime)
            .Field("eventAudioFX", &MissionTriggerBase::eventAudioFX)
            .Field("useExtraTrigger", &MissionTriggerBase::useExtraTrigger)
            .Field("deactivateTrigger", &MissionTriggerBase::deactivateTrigger)
            .Field("missionSceneObject", &MissionTriggerBase::missionSceneObject)
            .Method("StartEvent", &MissionTriggerBase::StartEvent)
            .Method("StartDeactivateEvent", &MissionTriggerBase::StartDeactivateEvent);
    }

protected:
    // Takes the hub, the mission scene object and the audio source of the object.
    void TakeCommon();
    // Looks the level hub up by type.
    void FindHub();
    // Sends the hub's bus GiveKeyToPlayer with this object's mission id; nothing without the hub,
    // its bus or the mission scene object.
    void GiveOwnKeyToPlayer();
    // The member's action; `withShow` tells the two forms apart where they differ.
    virtual void Action(bool deactivate, bool withShow) = 0;
    // After the action of a sequence without the show.
    virtual void AfterActionWithoutShow(bool deactivate) { (void)deactivate; }
    // At blend-out, after the priority reset: false ends the sequence there.
    virtual bool AtBlendOut(bool deactivate) {
        (void)deactivate;
        return true;
    }
    // After the hand-back.
    virtual void AfterHandBack(bool deactivate) { (void)deactivate; }
    // Members with an array of cameras touch the show camera at blend-out and hand-back only when
    // the array holds exactly one.
    virtual bool ManagesShowCameraAtEnd() const { return true; }

    platform::render::VirtualCamera* ShowCamera() const;
    void SetDefaultBlend(float seconds);
    void RaiseHeadVisibility(bool visible);
    void PlayEventSound();
    void DriveExtraTarget();
    static int WholeSecondsMs(float seconds) { return static_cast<int>(seconds) * 1000; }

private:
    // Blend in (default blend time `cameraInBlendTime`, show camera priority 30 and shown, the player's
    // head shown), wait in + action time, ACTION, wait `timeForCameraEvent`, blend out (default blend
    // `cameraOutBlendTime`, priority 0), wait `cameraOutBlendTime`, hand back (head hidden, camera
    // hidden, default blend `normalBlendTime`). Every wait of the show is whole seconds (cut toward zero)
    // of real time.
    platform::async::Task<> CameraShow(bool deactivate);
};

}  // namespace ZQ::Scripts::Root::Player
