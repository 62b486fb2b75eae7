#pragma once

// The first-person view: the body takes the look stick's yaw and the first-person virtual camera its
// pitch; the camera pivot follows the head; aiming moves the view to the weapon's aiming camera; an
// aim-assist ray set reports each frame whether an enemy lies in range and under the crosshair.
// Added at run time by the player controller: no injection, services come from the controller.
//
// At enable it sends the level-started analytics event and then hides the level loading screen:
// when the send completes, fails, or has not answered within LoadingHideTimeoutMs of real time,
// so a send that never finishes does not keep the loading screen up.

#include <glm/glm.hpp>

#include "Root/Player/Core/CharacterInterfaces.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Layers.h"
#include "platform/engine/ObjectRef.h"

namespace platform::render {
class Camera;
class VirtualCameraBase;
}  // namespace platform::render

namespace ZQ::Scripts::Root::Player {

class PlayerController;
class LevelManager;
class InGameHUDManager;
class WeaponManager;

class FirstPersonCamera final : public platform::engine::Behaviour, public ICharacterCamera {
public:
    static constexpr int LoadingHideTimeoutMs = 5000;

    platform::engine::LayerMask CameraCullingMaskNoHead = 0;
    platform::engine::LayerMask CameraCullingMaskHead = 0;
    platform::engine::ObjectRef<platform::engine::Transform> fpCameraOrigin;
    platform::engine::ObjectRef<platform::engine::GameObject> fpvCamera;
    platform::engine::ObjectRef<platform::engine::GameObject> zoomvCamera;
    platform::engine::ObjectRef<platform::engine::GameObject> tpvCamera;
    platform::engine::ObjectRef<platform::engine::Transform> zoomCameraOrigin;
    platform::engine::ObjectRef<platform::engine::Transform> playerBody;
    platform::engine::ObjectRef<platform::engine::Transform> _aimTransform;
    bool isAiming = false;
    float targetOffset = 60;  // metres ahead of the camera: where the aim target stands
    bool useAimAssist = true;
    float aimAssistRange = 100;          // metres: the assist rays' length
    float aimAssistSphereRadius = 0.5f;  // metres
    platform::engine::LayerMask aimAssistLayerMask = 0;
    platform::engine::LayerMask aimAssistLayerMaskObstruction = 0;
    platform::engine::LayerMask aimAssistLayerMaskNormal = 0;
    bool aimHelperLeft = false;
    bool aimHelperRight = false;
    bool aimHelperCenter = false;
    platform::engine::ObjectRef<platform::engine::Transform> headTransform;
    glm::vec3 cameraOffset{-0.21f, 0.0f, 0.0f};
    glm::vec3 cameraOffsetSmall{-0.21f, 0.0f, 0.0f};
    glm::vec3 cameraOffsetLarge{-0.1f, -0.1f, 0.0f};
    bool PlayerHaveCameraControl = true;
    bool loadingScreenHidden = false;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

    void OnLook(glm::vec2 look) override { (void)look; }
    void AimChange(bool aiming, bool haveScope);
    void SetPlayerHeadVisibility(bool visibility, platform::engine::GameObject* source);
    void SetFOV();

private:
    void Initialization();
    void Look();
    void Pivot();
    void AimAssist();
    platform::render::VirtualCameraBase* FpvSettings();

    platform::engine::ObjectRef<PlayerController> _controller;
    platform::engine::ObjectRef<LevelManager> _levelManager;
    platform::engine::ObjectRef<InGameHUDManager> _inGameHudManager;
    platform::engine::ObjectRef<WeaponManager> _weaponManager;
    platform::engine::ObjectRef<platform::render::Camera> main;
    platform::engine::ObjectRef<platform::render::VirtualCameraBase> vCamSettings;
    platform::engine::ObjectRef<platform::render::VirtualCameraBase> zoomVCamSettings;
    platform::engine::ObjectRef<platform::render::VirtualCameraBase> vCamTPSettings;
};

}  // namespace ZQ::Scripts::Root::Player
