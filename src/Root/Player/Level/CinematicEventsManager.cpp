/*
 * Holds the player while an opening cinematic camera leads, then hands the view to the
 * first-person camera. Enabling starts a routine that polls for the weapon manager and the player,
 * subscribes to events and then sets the camera priorities. The handover follows a timer or the
 * setup-finished flag, or comes at once when no cinematic is wanted. Later, the level manager's
 * head visibility event switches the player between waiting and active.
 */
#include "Root/Player/Level/CinematicEventsManager.h"

#include "Root/Player/Camera/FirstPersonCamera.h"
#include "Root/Player/Character/PlayerController.h"
#include "Root/Player/Level/LevelManager.h"
#include "Root/Player/Weapons/WeaponManager.h"
#include "platform/async/Waits.h"
#include "platform/engine/ComponentFields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/render/CameraBrain.h"
#include "platform/render/VirtualCameraBase.h"

namespace ZQ::Scripts::Root::Player {

namespace {
// Gives null when no object has the tag or the object has no virtual camera; SetPriority ignores
// null, so a level may lack some of these cameras.
platform::render::VirtualCameraBase* CameraOfTag(platform::engine::World& world, const char* tag) {
    auto* go = world.FindWithTag(tag);
    return go != nullptr ? go->GetComponent<platform::render::VirtualCameraBase>() : nullptr;
}
}  // namespace

void CinematicEventsManager::SetPriority(platform::render::VirtualCameraBase* camera, int priority) {
    if (camera != nullptr) camera->Priority = priority;
}

void CinematicEventsManager::OnEnable() {
    InitializeReferences();
}

void CinematicEventsManager::OnDisable() {
    // Each owner is tested because disabling can come before the routine has found it.
    if (_weaponManager)
        _weaponManager->weaponSetupFinishedEvent.Remove(
            this, &CinematicEventsManager::StartCinematicByPlayerSetupFinishedEvent);
    if (_levelManager)
        _levelManager->playerHeadVisibilityByIDEvent.Remove(this, &CinematicEventsManager::SetActivePlayer);
}

void CinematicEventsManager::InitializeReferences() {
    StartRoutine([this]() -> platform::async::Task<> {
        // Looked up once without a retry, unlike the two below: when it is absent here, the head
        // visibility event is never subscribed for this run of the routine.
        _levelManager = FindObjectOfType<LevelManager>();
        for (;;) {
            _weaponManager = FindObjectOfType<WeaponManager>();
            // The wait sits between the lookup and the test, so even an immediate find costs 100
            // ms, and an object that vanished meanwhile is searched for again.
            co_await platform::async::Delay(100);
            if (_weaponManager) break;
        }
        // Subscribed before the search for the player, so an event raised during that search still
        // reaches the handler.
        _weaponManager->weaponSetupFinishedEvent.Add(
            this, &CinematicEventsManager::StartCinematicByPlayerSetupFinishedEvent);
        for (;;) {
            _playerController = FindObjectOfType<PlayerController>();
            co_await platform::async::Delay(100);
            if (_playerController) break;
        }
        if (_levelManager)
            _levelManager->playerHeadVisibilityByIDEvent.Add(this, &CinematicEventsManager::SetActivePlayer);
        // Comes last because SetCameras puts the player on wait and needs the reference found
        // above.
        Initialize();
    });
}

void CinematicEventsManager::Initialize() {
    vCamSettings = CameraOfTag(GetWorld(), "FPVCam");
    vCamTPSettings = CameraOfTag(GetWorld(), "TPVCam");
    zoomVCamSettings = CameraOfTag(GetWorld(), "ZoomVCam");
    cinematicVcamSettings = CameraOfTag(GetWorld(), "CinematicCam");
    _cameraBrain = FindObjectOfType<platform::render::CameraBrain>();
    SetCameras();
}

void CinematicEventsManager::SetCameras() {
    if (!initialCinematicActive) {
        GiveCameroControlToPlayer();
        return;
    }
    // Only the ranking counts: 11 puts the cinematic camera ahead of the others at 9, and the
    // handover swaps the first-person camera into that place.
    SetPriority(vCamSettings.Get(), 9);
    SetPriority(vCamTPSettings.Get(), 9);
    SetPriority(zoomVCamSettings.Get(), 9);
    SetPriority(cinematicVcamSettings.Get(), 11);
    if (_cameraBrain) _cameraBrain->defaultBlend.time = cinematicBlendCameraDuration;
    if (_playerController) _playerController->playerMode = PlayerController::PlayerMode::OnWait;
    if (startCinematicMode == StartCinematicMode::PlayerSetupFinishedEvent) {
        StartRoutine([this]() -> platform::async::Task<> {
            // Waits on a flag rather than on the event itself, so a setup that finished earlier
            // lets the handover start without another event.
            co_await platform::async::WaitUntil([this] { return playerSetupFinished; });
            GiveCameroControlToPlayer();
        });
    } else {
        StartTempo(false);
    }
}

void CinematicEventsManager::StartTempo(bool isAnimated) {
    (void)isAnimated;
    // Seconds become whole milliseconds, so 2.5 gives 2500.
    const int ms = static_cast<int>(initialCinemaDuration * 1000.0f);
    StartRoutine([this, ms]() -> platform::async::Task<> {
        co_await platform::async::Delay(ms);
        GiveCameroControlToPlayer();
    });
}

void CinematicEventsManager::GiveCameroControlToPlayer() {
    StartRoutine([this]() -> platform::async::Task<> {
        for (;;) {
            _firstPersonCamera = FindObjectOfType<FirstPersonCamera>();
            co_await platform::async::Delay(100);
            if (_firstPersonCamera) break;
        }
        _firstPersonCamera->PlayerHaveCameraControl = true;
        if (!vCamSettings) vCamSettings = CameraOfTag(GetWorld(), "FPVCam");
        SetPriority(vCamSettings.Get(), 11);
        SetPriority(vCamTPSettings.Get(), 9);
        SetPriority(zoomVCamSettings.Get(), 9);
        SetPriority(cinematicVcamSettings.Get(), 9);
        // The fraction is dropped before the conversion: a blend of 1.5 s waits 1000 ms, and one
        // of 0.5 s does not wait.
        const int wholeSeconds = static_cast<int>(cinematicBlendCameraDuration);
        co_await platform::async::Delay(wholeSeconds * 1000);
        // Changed only after the wait, so the move to the first-person camera starts with the
        // cinematic blend time still in force.
        if (_cameraBrain) _cameraBrain->defaultBlend.time = normalBlendCameraDuration;
        if (!_playerController) _playerController = FindObjectOfType<PlayerController>();
        if (_playerController) _playerController->playerMode = PlayerController::PlayerMode::Active;
        if (!_levelManager) _levelManager = FindObjectOfType<LevelManager>();
        // Set last, once the camera has been handed over and the player made active.
        if (_levelManager) _levelManager->playerIsReady = true;
    });
}

void CinematicEventsManager::SetActivePlayer(bool isActive, platform::engine::GameObject* obj) {
    (void)obj;
    // A new call replaces a hold that is still counting down; otherwise an old delay could put the
    // player back on wait after a later call had made it active.
    if (_holdPending) {
        StopRoutine(_pendingHold);
        _holdPending = false;
    }
    if (!isActive) {
        if (_playerController) _playerController->playerMode = PlayerController::PlayerMode::Active;
        return;
    }
    const int ms = static_cast<int>(timeToWait * 1000.0f);
    _holdPending = true;
    _pendingHold = StartRoutine([this, ms]() -> platform::async::Task<> {
        co_await platform::async::Delay(ms);
        // Cleared as soon as the delay ends, so a later call does not try to stop a routine that
        // has already run its course.
        _holdPending = false;
        if (_playerController) _playerController->playerMode = PlayerController::PlayerMode::OnWait;
    });
}

void CinematicEventsManager::DescribeFields(
    platform::engine::ComponentTypeBuilder<CinematicEventsManager>& f) {
    f.Field("initialCinematicActive", &CinematicEventsManager::initialCinematicActive)
        .Field("startCinematicMode", &CinematicEventsManager::startCinematicMode)
        .Field("initialCinemaDuration", &CinematicEventsManager::initialCinemaDuration)
        .Field("cinematicBlendCameraDuration", &CinematicEventsManager::cinematicBlendCameraDuration)
        .Field("normalBlendCameraDuration", &CinematicEventsManager::normalBlendCameraDuration)
        .Field("timeToWait", &CinematicEventsManager::timeToWait);
}

}  // namespace ZQ::Scripts::Root::Player
