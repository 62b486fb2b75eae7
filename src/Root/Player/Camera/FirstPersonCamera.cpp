/*
 * Drives the first-person view from the look stick, the current weapon and the player's settings.
 * Enabling runs Initialization, which finds the cameras and starts two routines: one moves the
 * pivot and hides the loading screen, the other waits for the HUD and applies the field of view.
 * Each Update then turns body and camera, places the pivot at the head and casts the aim-assist
 * rays, in that order. Aim changes arrive as controller events and swap camera priorities between
 * 9 and 11, while isAiming picks the branch Look takes. The layer masks built in Awake must exist
 * before OnEnable uses them.
 */
#include "Root/Player/Camera/FirstPersonCamera.h"

#include <memory>
#include <string>

#include "Root/Player/Character/AnimationRig.h"
#include "Root/Player/Character/Markers.h"
#include "Root/Player/Character/PlayerController.h"
#include "Root/Player/Hud/InGameHUDManager.h"
#include "Root/Player/Hud/JoystickRight.h"
#include "Root/Player/Level/CinematicEventsManager.h"
#include "Root/Player/Level/LevelManager.h"
#include "Root/Player/Weapons/WeaponManager.h"
#include "platform/async/Waits.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/loop/MainLoop.h"
#include "platform/npcai/NpcSystem.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsScene.h"
#include "platform/render/Camera.h"
#include "platform/render/VirtualCameraBase.h"

namespace ZQ::Scripts::Root::Player {

namespace {
using platform::engine::GameObject;
using platform::engine::Transform;
using platform::render::VirtualCameraBase;

VirtualCameraBase* CameraOf(GameObject* go) {
    return go != nullptr ? go->GetComponent<VirtualCameraBase>() : nullptr;
}
}  // namespace

void FirstPersonCamera::Awake() {
    auto& layers = GetWorld().Layers();
    CameraCullingMaskNoHead = layers.GetMask({"Default", "TransparentFX", "Ignore Raycast", "Player", "Water",
                                              "UI", "Ground", "Enemy", "IgnoreBullets", "Projectile",
                                              "IgnorePlayerCollision", "PickUps", "CrouchArea"});
    // The two masks differ by the IgnoreCamera layer alone, so swapping them on the main camera
    // shows or hides that layer and nothing else.
    CameraCullingMaskHead = CameraCullingMaskNoHead | layers.GetMask({"IgnoreCamera"});
    // With scenery in the mask a ray stops at a wall in front of an enemy; the normal mask below
    // lets a cast pass through walls.
    aimAssistLayerMaskObstruction = layers.GetMask({"Enemy", "Default", "Ground"});
    aimAssistLayerMaskNormal = layers.GetMask({"Enemy"});
}

void FirstPersonCamera::OnEnable() {
    _controller = GetComponent<PlayerController>();
    _levelManager = FindObjectOfType<LevelManager>();
    if (_controller) _controller->aimChangeEvent.Add(this, &FirstPersonCamera::AimChange);
    aimAssistLayerMask = aimAssistLayerMaskNormal;
    // Control stays off until Start finds no CinematicEventsManager; while it is off, releasing
    // aim does not raise the first-person camera's priority.
    PlayerHaveCameraControl = false;
    Initialization();
    if (_levelManager)
        _levelManager->playerHeadVisibilityByIDEvent.Add(this, &FirstPersonCamera::SetPlayerHeadVisibility);
    SetPlayerHeadVisibility(false, nullptr);
}

void FirstPersonCamera::Start() {
    main = platform::render::Camera::Main(GetWorld());
    if (!fpvCamera) fpvCamera = GetWorld().FindWithTag("FPVCam");
    if (FindObjectOfType<CinematicEventsManager>() == nullptr) PlayerHaveCameraControl = true;
}

void FirstPersonCamera::OnDisable() {
    if (_controller) _controller->aimChangeEvent.Remove(this, &FirstPersonCamera::AimChange);
    if (_levelManager)
        _levelManager->playerHeadVisibilityByIDEvent.Remove(this,
                                                            &FirstPersonCamera::SetPlayerHeadVisibility);
    if (auto* fpv = FpvSettings()) fpv->Priority = 9;
    // The HUD manager is still null if the polling routine has not found it, and then there is no
    // subscription to remove.
    if (_inGameHudManager) _inGameHudManager->OnPausePopupCloseEvent.Remove(this, &FirstPersonCamera::SetFOV);
}

// Looks the component up on first use and keeps it. The result is null while there is no FPVCam or
// it has no virtual camera, so callers test it.
VirtualCameraBase* FirstPersonCamera::FpvSettings() {
    if (!vCamSettings) vCamSettings = CameraOf(fpvCamera.Get());
    return vCamSettings.Get();
}

void FirstPersonCamera::Initialization() {
    auto* origin = FindObjectOfType<FPCameraOrigin>();
    fpCameraOrigin = origin != nullptr ? &origin->GetTransform() : nullptr;
    fpvCamera = GetWorld().FindWithTag("FPVCam");
    zoomvCamera = GetWorld().FindWithTag("ZoomVCam");
    playerBody = &GetTransform();
    if (auto* aim = GetComponentInChildren<AimTarget>(true)) _aimTransform = &aim->GetTransform();
    // A zero local position puts the camera exactly on the pivot, so from here on moving the pivot
    // moves the camera.
    if (fpCameraOrigin && fpvCamera) {
        fpvCamera->GetTransform().SetParent(fpCameraOrigin.Get(), false);
        fpvCamera->GetTransform().SetLocalPosition(glm::vec3(0.0f));
        vCamSettings = CameraOf(fpvCamera.Get());
    }
    tpvCamera = GetWorld().FindWithTag("TPVCam");
    if (tpvCamera) {
        vCamTPSettings = CameraOf(tpvCamera.Get());
        if (vCamTPSettings) vCamTPSettings->Priority = 9;
    }
    // Detach step: after 30 ms the pivot moves under the player's root, the level-start event goes
    // out, and the loading screen is hidden once that send is settled.
    StartRoutine([this]() -> platform::async::Task<> {
        if (auto* head = FindObjectOfType<PlayerHeadHelper>()) headTransform = &head->GetTransform();
        co_await platform::async::Delay(30);
        if (fpCameraOrigin) fpCameraOrigin->SetParent(&GetTransform().Root(), true);
        if (!_controller) _controller = GetComponent<PlayerController>();
        if (!_controller) co_return;
        // Shared ownership, because the send may still be running after the timeout has ended this
        // routine and must have a live flag to write to.
        auto settled = std::make_shared<bool>(false);
        auto* analytics = _controller->AnalyticsService();
        auto* levels = _controller->LevelDataSessionAccess();
        if (analytics != nullptr && levels != nullptr) {
            // A current level in world 3 gives the area "World3".
            const std::string area =
                "World" + std::to_string(levels->GetWorldFromLevel(levels->GetCurrentLevel()));
            // Everything the send needs comes in as a by-value parameter and so lives in its own
            // coroutine frame; captures would live in the lambda object, which can be gone before
            // the send resumes.
            auto send = [](Corvel::Domain::UseCases::Analytics::IAnalyticsService* a, std::string ar,
                           std::string level, Corvel::Shared::SolvaneLevelDifficulty difficulty,
                           std::shared_ptr<bool> done) -> platform::async::Task<> {
                // Swallowing the exception lets the line after the handler run, so a failed send
                // settles the flag just like a completed one.
                try {
                    co_await a->SendLevelStartedEvent(std::move(ar), std::move(level), difficulty);
                } catch (...) {
                }
                *done = true;
            };
            // Covers a throw from the level getters or from starting the send, where the coroutine
            // might never reach its own write to the flag.
            try {
                send(analytics, area, levels->GetCurrentLevelName(), levels->GetCurrentLevelDifficulty(),
                     settled)
                    .Forget();
            } catch (...) {
                *settled = true;
            }
        } else {
            *settled = true;
        }
        auto& loop = GetWorld().Loop();
        // Dividing by 1000.0 keeps the fraction: 5000 ms is 5.0 s, so a wait that begins at real
        // time 12.0 ends by 17.0.
        const double deadline = loop.RealTime() + LoadingHideTimeoutMs / 1000.0;
        co_await platform::async::WaitUntil(
            [settled, &loop, deadline] { return *settled || loop.RealTime() >= deadline; });
        if (auto* hide = _controller ? _controller->HideView() : nullptr) hide->Hide();
        loadingScreenHidden = true;
    });
    _weaponManager = FindObjectOfType<WeaponManager>();
    // Late step: the field of view follows the settings every time the pause menu closes.
    StartRoutine([this]() -> platform::async::Task<> {
        for (;;) {
            // The HUD manager may appear later than the player, so the search repeats every 0.05 s
            // until it succeeds.
            _inGameHudManager = FindObjectOfType<InGameHUDManager>();
            if (_inGameHudManager) break;
            co_await platform::async::WaitForSeconds(0.05f);
        }
        _inGameHudManager->OnPausePopupCloseEvent.Add(this, &FirstPersonCamera::SetFOV);
        // The event fires only when the pause menu closes, so the saved value has to be applied
        // once by hand.
        SetFOV();
    });
}

void FirstPersonCamera::SetFOV() {
    if (!_controller || _controller->LocalDataAccess() == nullptr) return;
    // 70 stands if GetFov leaves the variable untouched. The zoom settings below are null until
    // AimChange has first found the zoom camera.
    float fov = 70;
    _controller->LocalDataAccess()->GetFov(fov);
    if (auto* fpv = FpvSettings()) fpv->Lens.FieldOfView = fov;
    if (zoomVCamSettings) zoomVCamSettings->Lens.FieldOfView = fov;
}

void FirstPersonCamera::Update() {
    // AimAssist casts from the first-person camera, so it has to follow Look, which sets the
    // pitch, and Pivot, which sets the position.
    Look();
    Pivot();
    if (useAimAssist) AimAssist();
}

void FirstPersonCamera::Look() {
    const float rotX = JoystickRight::rotX;
    const float rotY = JoystickRight::rotY;
    WeaponManager* wm = _weaponManager.Get();
    GameObject* model = wm != nullptr ? wm->weaponObj.Get() : nullptr;
    // All three parts are needed before the offsets may be applied: a manager, a non-empty weapon
    // id and a live model object to move.
    const bool hasWeapon = wm != nullptr && !wm->currentWeapon.id.empty() && model != nullptr;
    if (isAiming) {
        if (wm != nullptr && wm->rig) wm->rig->weight = 1;
        if (hasWeapon) {
            model->GetTransform().SetLocalPosition(wm->currentWeapon.weaponZoomPosOffset);
            model->GetTransform().SetLocalEulerAngles(wm->currentWeapon.weaponZoomRotOffset);
        }
        if (_aimTransform && fpvCamera) {
            const Transform& cam = fpvCamera->GetTransform();
            // With the camera at the origin, forward (0, 0, 1) and targetOffset 60, the target
            // lands at (0, 0, 60).
            _aimTransform->SetPosition(cam.Position() + cam.Forward() * targetOffset);
            // glm::quat takes w first, so (1, 0, 0, 0) is the identity and clears any rotation of
            // the holder.
            if (wm != nullptr && wm->weaponHolder) wm->weaponHolder->SetLocalRotation(glm::quat(1, 0, 0, 0));
        }
        if (!zoomvCamera) zoomvCamera = GetWorld().FindWithTag("ZoomVCam");
        if (zoomvCamera && zoomCameraOrigin)
            zoomvCamera->GetTransform().SetPosition(zoomCameraOrigin->Position());
        if (fpvCamera) fpvCamera->GetTransform().SetLocalEulerAngles(glm::vec3(rotY, 0.0f, 0.0f));
    } else {
        if (!fpvCamera) fpvCamera = GetWorld().FindWithTag("FPVCam");
        if (fpvCamera) fpvCamera->GetTransform().SetLocalEulerAngles(glm::vec3(rotY, 0.0f, 0.0f));
        if (hasWeapon) {
            model->GetTransform().SetLocalPosition(wm->currentWeapon.weaponPosOffset);
            model->GetTransform().SetLocalEulerAngles(wm->currentWeapon.weaponRotOffset);
        }
        if (wm != nullptr && wm->rig) wm->rig->weight = 1;
        if (wm != nullptr && wm->weaponHolder) wm->weaponHolder->SetLocalRotation(glm::quat(1, 0, 0, 0));
        if (_aimTransform && main) {
            const Transform& cam = main->GetTransform();
            _aimTransform->SetPosition(cam.Position() + cam.Forward() * targetOffset);
        }
    }
    if (playerBody) playerBody->SetEulerAngles(glm::vec3(0.0f, rotX, 0.0f));
}

void FirstPersonCamera::Pivot() {
    // Until the detach step has put the pivot under the root, the local position written below
    // would be relative to the wrong parent.
    if (!headTransform || !fpCameraOrigin || fpCameraOrigin->Parent() != &GetTransform().Root()) return;
    const bool small = _weaponManager && _weaponManager->currentWeapon.weaponSize == WeaponSize::Small;
    // With the head at local (0, 1.6, 0.1) and the default offsets, a small weapon puts the pivot
    // at (-0.21, 1.6, 0.1) and any other, or no weapon manager, at (-0.1, 1.5, 0.1).
    cameraOffset = small ? cameraOffsetSmall : cameraOffsetLarge;
    fpCameraOrigin->SetLocalPosition(GetTransform().InverseTransformPoint(headTransform->Position()) +
                                     cameraOffset);
    const glm::vec3 euler = fpCameraOrigin->LocalEulerAngles();
    // Keeps the pitch but drops yaw and roll, so the pivot takes no sideways turn or tilt of its
    // own relative to the root.
    fpCameraOrigin->SetLocalEulerAngles(glm::vec3(euler.x, 0.0f, 0.0f));
}

void FirstPersonCamera::AimAssist() {
    if (!fpvCamera) return;
    auto& physics = platform::physics::PhysicsScene::Of(GetWorld());
    const Transform& cam = fpvCamera->GetTransform();
    const glm::vec3 forward = cam.Forward();
    const auto ignore = platform::physics::QueryTriggerInteraction::Ignore;
    const int enemyLayer = GetWorld().Layers().NameToLayer("Enemy");
    const int defaultLayer = GetWorld().Layers().NameToLayer("Default");
    const int groundLayer = GetWorld().Layers().NameToLayer("Ground");
    platform::physics::RaycastHit hit;
    if (physics.Raycast({cam.Position(), forward}, hit, aimAssistRange, aimAssistLayerMaskObstruction,
                        ignore)) {
        GameObject& go = hit.collider->GetGameObject();
        if (go.Layer() == enemyLayer) {
            auto* system = go.GetTransform().GetComponentInParent<platform::npcai::NpcSystem>(true);
            // A boss counts by its tag alone; any other object on the enemy layer needs an enabled
            // NpcSystem on itself or a parent.
            if (go.Tag() == "EnemyBoss" || (system != nullptr && system->IsEnabled())) {
                aimHelperCenter = true;
            } else {
                return;
            }
        } else {
            aimHelperCenter = false;
        }
    }
    // The side rays run parallel to the centre one at the sphere's radius, 0.5 m by default, and
    // so trace the left and right edges of the sphere cast below.
    const glm::vec3 side = cam.Right() * aimAssistSphereRadius;
    if (physics.Raycast({cam.Position() + side, forward}, hit, aimAssistRange, aimAssistLayerMaskObstruction,
                        ignore)) {
        const int layer = hit.collider->GetGameObject().Layer();
        aimHelperRight = layer == defaultLayer || layer == groundLayer;
    }
    if (physics.Raycast({cam.Position() - side, forward}, hit, aimAssistRange, aimAssistLayerMaskObstruction,
                        ignore)) {
        const int layer = hit.collider->GetGameObject().Layer();
        aimHelperLeft = layer == defaultLayer || layer == groundLayer;
    }
    // Scenery blocks the sphere only when both edges hit it and the centre sees no enemy. With a
    // wide wall at 5 m and an enemy at 20 m, the sphere stops at the wall and inRange is false;
    // with just one edge blocked, the cast ignores scenery and can still find the enemy.
    aimAssistLayerMask = (aimHelperLeft && aimHelperRight && !aimHelperCenter) ? aimAssistLayerMaskObstruction
                                                                               : aimAssistLayerMaskNormal;
    bool inRange = false;
    if (physics.SphereCast({cam.Position(), forward}, aimAssistSphereRadius, hit, aimAssistRange,
                           aimAssistLayerMask, ignore))
        inRange = hit.collider->GetGameObject().Tag() == "Enemy";
    if (_controller) _controller->aimAssistEvent.Raise(inRange, aimHelperCenter);
}

void FirstPersonCamera::AimChange(bool aiming, bool haveScope) {
    (void)haveScope;
    if (_controller && _controller->playerMode == PlayerController::PlayerMode::OnWait) return;
    // Set before the weapon camera is checked, so without a weaponCameraOrigin Look still applies
    // the aiming pose while the camera priorities stay as they were.
    isAiming = aiming;
    if (aiming) {
        if (_weaponManager && _weaponManager->weaponCameraOrigin) {
            zoomCameraOrigin = _weaponManager->weaponCameraOrigin;
            if (!zoomvCamera) zoomvCamera = GetWorld().FindWithTag("ZoomVCam");
            if (zoomvCamera) {
                // Parenting to the weapon's origin with no local offset or rotation makes the zoom
                // camera follow the weapon's own motion.
                zoomvCamera->GetTransform().SetParent(zoomCameraOrigin.Get(), false);
                zoomvCamera->GetTransform().SetLocalPosition(glm::vec3(0.0f));
                zoomvCamera->GetTransform().SetLocalRotation(glm::quat(1, 0, 0, 0));
                zoomVCamSettings = CameraOf(zoomvCamera.Get());
            }
            if (auto* fpv = FpvSettings()) fpv->Priority = 9;
            if (zoomVCamSettings) zoomVCamSettings->Priority = 11;
        }
    } else {
        // Without camera control the first-person priority is left alone, so another camera can
        // keep the view; the zoom camera steps down either way.
        if (PlayerHaveCameraControl)
            if (auto* fpv = FpvSettings()) fpv->Priority = 11;
        if (zoomVCamSettings) zoomVCamSettings->Priority = 9;
    }
}

void FirstPersonCamera::SetPlayerHeadVisibility(bool visibility, GameObject* source) {
    (void)source;
    if (!main) main = platform::render::Camera::Main(GetWorld());
    if (main) main->cullingMask = visibility ? CameraCullingMaskHead : CameraCullingMaskNoHead;
}

}  // namespace ZQ::Scripts::Root::Player
