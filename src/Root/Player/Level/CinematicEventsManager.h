#pragma once

// The level-intro camera hand-over.

#include "platform/async/RoutineOwner.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldsForward.h"
#include "platform/engine/ObjectRef.h"

namespace platform::render {
class CameraBrain;
class VirtualCamera;
class FreeLookCamera;
class VirtualCameraBase;
}  // namespace platform::render

namespace ZQ::Scripts::Root::Player {

class FirstPersonCamera;
class WeaponManager;
class PlayerController;
class LevelManager;

// The level may open on a cinematic camera while the player is set up; this decides when the view
// goes to the first-person camera, holds the player (OnWait) until the blend is done, then makes the
// player Active and marks it ready. Every wait here runs on real time (a paused game does not hold the
// hand-over back).
class CinematicEventsManager final : public platform::engine::Behaviour {
public:
    enum class StartCinematicMode : int { Time = 0, PlayerSetupFinishedEvent = 1 };

    bool initialCinematicActive = false;
    bool playerSetupFinished = false;
    StartCinematicMode startCinematicMode = StartCinematicMode::Time;
    float initialCinemaDuration = 2;  // seconds
    // The hand-over's blend; its wait is cut to whole seconds.
    float cinematicBlendCameraDuration = 5;  // seconds
    float normalBlendCameraDuration = 0.1f;  // seconds
    // During play the player is held around mission camera shows: a show's start holds it after
    // `timeToWait` (1 s), a show's end frees it at once and withdraws a hold still pending, so a short
    // show never leaves the player stuck.
    float timeToWait = 1;  // seconds

    void OnEnable() override;
    void OnDisable() override;

    void InitializeReferences();
    void Initialize();
    void SetCameras();
    void StartTempo(bool isAnimated);
    void GiveCameroControlToPlayer();
    void StartCinematicByPlayerSetupFinishedEvent() { playerSetupFinished = true; }
    void SetActivePlayer(bool isActive, platform::engine::GameObject* obj);

    static void DescribeFields(platform::engine::ComponentTypeBuilder<CinematicEventsManager>& f);

private:
    static void SetPriority(platform::render::VirtualCameraBase* camera, int priority);

    platform::engine::ObjectRef<platform::render::CameraBrain> _cameraBrain;
    platform::engine::ObjectRef<platform::render::VirtualCameraBase> vCamSettings;
    platform::engine::ObjectRef<platform::render::VirtualCameraBase> vCamTPSettings;
    platform::engine::ObjectRef<platform::render::VirtualCameraBase> zoomVCamSettings;
    platform::engine::ObjectRef<platform::render::VirtualCameraBase> cinematicVcamSettings;
    platform::engine::ObjectRef<FirstPersonCamera> _firstPersonCamera;
    platform::engine::ObjectRef<WeaponManager> _weaponManager;
    platform::engine::ObjectRef<PlayerController> _playerController;
    platform::engine::ObjectRef<LevelManager> _levelManager;
    platform::async::RoutineHandle _pendingHold{};
    bool _holdPending = false;
};

}  // namespace ZQ::Scripts::Root::Player
