/*
 * Runs the third-person view of the player: aiming and attacking, the muzzle lookup, the cameras
 * and the movement. The actions pass aiming to the controller's AimChange, while the camera part
 * listens to the controller's aimChangeEvent and answers with a switch of camera mode. The
 * controller's cameraMode splits the rest in two: in Fixed mode LateUpdate carries the camera
 * along and sideways input turns the body, otherwise the body heads where the input points as seen
 * from the main camera. References are gathered in OnEnable or Start and tested before use, so a
 * missing component only drops its own effect.
 */
#include <cmath>
#include <string>

#include "Root/Player/Camera/ThirdPersonCamera.h"
#include "Root/Player/Character/Markers.h"
#include "Root/Player/Character/PlayerController.h"
#include "Root/Player/Movement/ThirdPersonActions.h"
#include "Root/Player/Movement/ThirdPersonMovement.h"
#include "Root/Player/Weapons/ThirdPersonWeaponController.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/loop/MainLoop.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/PhysicsScene.h"
#include "platform/render/Camera.h"
#include "platform/render/VirtualCameraBase.h"

namespace ZQ::Scripts::Root::Player {

namespace {

using platform::engine::GameObject;
using platform::render::VirtualCameraBase;

VirtualCameraBase* CameraOf(GameObject* go) {
    return go != nullptr ? go->GetComponent<VirtualCameraBase>() : nullptr;
}

// Signed shorter turn in degrees, within -180 .. 180. fmod leaves a value between -360 and 360, so
// one correction is enough: from 350 to 10 gives -340, then 20.
float DeltaAngle(float from, float to) {
    float d = std::fmod(to - from, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    if (d < -180.0f) d += 360.0f;
    return d;
}

// Critically damped smoothing toward `target` along the shorter arc, no speed limit.
float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float dt) {
    // Restates the target next to `current`, so the smoothing below can work on plain numbers: 350
    // toward 10 becomes 350 toward 370.
    target = current + DeltaAngle(current, target);
    // Keeps the division below finite when the smoothing time is 0.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * exp;
    return target + (change + temp) * exp;
}

}  // namespace

// ---- actions

void ThirdPersonActions::OnEnable() {
    _animator = GetComponentInChildren<platform::animation::Animator>();
    _controller = GetComponent<PlayerController>();
}

void ThirdPersonActions::ApplyAim() {
    if (_animator) _animator->SetBool("Aim", isAiming);
    if (_controller) _controller->AimChange(isAiming, false);
}

void ThirdPersonActions::Aim() {
    isAiming = !isAiming;
    ApplyAim();
}

// Sets the state outright, so a repeated call leaves it unchanged, yet the animator and the
// controller are still told each time.
void ThirdPersonActions::Aim(bool aiming) {
    isAiming = aiming;
    ApplyAim();
}

void ThirdPersonActions::Attack(bool attacking) {
    if (_controller && _controller->characterType == PlayerController::CharacterType::FirstPerson) Aim();
    if (isAiming && _animator) _animator->SetBool("Attack", attacking);
}

// ---- weapon handler

void ThirdPersonWeaponController::Start() {
    weaponHolder = GetWorld().FindWithTag("WeaponHolder");
    if (weaponHolder)
        if (auto* muzzle = weaponHolder->GetComponentInChildren<UtilityWeaponFireOrigin>())
            weaponFireOrigin = &muzzle->GetTransform();
}

// ---- camera

void ThirdPersonCamera::OnEnable() {
    _controller = GetComponent<PlayerController>();
    if (_controller) _controller->aimChangeEvent.Add(this, &ThirdPersonCamera::AimChange);
    // Without a controller the free-look camera is the one that gets raised.
    const auto mode =
        _controller ? _controller->cameraMode : PlayerController::ThirdPersonCameraMode::FreeLook;
    GameObject* tpv = GetWorld().FindWithTag("TPVCam");
    vCamSettings = CameraOf(tpv);
    if (mode == PlayerController::ThirdPersonCameraMode::FreeLook && vCamSettings) {
        if (_controller && _controller->DebugService() != nullptr)
            _controller->DebugService()->Log("TP Free Camera priority " +
                                             std::to_string(vCamSettings->Priority));
        vCamSettings->Priority = 11;
    }
    tpvFixedCamera = GetWorld().FindWithTag("TPV2Cam");
    auto* origin = FindObjectOfType<TPFixedCameraOrigin>();
    vCamFixedSettings = CameraOf(tpvFixedCamera.Get());
    if (mode == PlayerController::ThirdPersonCameraMode::Fixed && origin != nullptr && vCamFixedSettings) {
        if (_controller && _controller->DebugService() != nullptr)
            _controller->DebugService()->Log("TP Fixed Camera priority " +
                                             std::to_string(vCamFixedSettings->Priority));
        vCamFixedSettings->Follow = &origin->GetTransform();
        vCamFixedSettings->Priority = 11;
    }
    auto* fpOrigin = FindObjectOfType<FPCameraOrigin>();
    GameObject* fpv = GetWorld().FindWithTag("FPVCam");
    if (fpOrigin != nullptr && fpv != nullptr) {
        // The camera goes under the origin first and the origin is re-parented afterwards, so the
        // camera moves along with it as its child.
        fpv->GetTransform().SetParent(&fpOrigin->GetTransform(), false);
        fpv->GetTransform().SetLocalPosition(glm::vec3(0.0f));
        fpv->GetTransform().SetLocalRotation(fpOrigin->GetTransform().Rotation());
        fpOrigin->GetTransform().SetParent(&GetTransform().Root(), true);
        vCamFPSettings = CameraOf(fpv);
        if (vCamFPSettings) vCamFPSettings->Priority = 9;
    }
    if (auto* follow = GetComponentInChildren<TPFixedCameraOrigin>(true)) {
        followTransform = &follow->GetTransform();
        // Vector from the fixed camera to the follow point, taken once here; LateUpdate subtracts
        // it again to find the camera's place.
        if (tpvFixedCamera) offset = followTransform->Position() - tpvFixedCamera->GetTransform().Position();
    }
}

void ThirdPersonCamera::OnDisable() {
    // Pairs with the Add in OnEnable, so that enabling again does not subscribe twice. Both
    // third-person cameras also drop from 11 to 9, whichever of them was raised.
    if (_controller) _controller->aimChangeEvent.Remove(this, &ThirdPersonCamera::AimChange);
    if (vCamSettings) vCamSettings->Priority = 9;
    if (vCamFixedSettings) vCamFixedSettings->Priority = 9;
}

void ThirdPersonCamera::OnLook(glm::vec2 look) {
    if (_controller && _controller->cameraMode == PlayerController::ThirdPersonCameraMode::Fixed)
        lookData = look;
}

void ThirdPersonCamera::AimChange(bool isAiming, bool haveScope) {
    (void)haveScope;
    if (!_controller) return;
    _controller->SwitchCameraMode(isAiming ? PlayerController::CharacterType::FirstPerson
                                           : PlayerController::CharacterType::ThirdPerson);
}

// Runs after the frame's Update calls, so the camera follows the pose the player has already moved
// to.
void ThirdPersonCamera::LateUpdate() {
    if (!_controller || _controller->cameraMode != PlayerController::ThirdPersonCameraMode::Fixed) return;
    if (!tpvFixedCamera || !followTransform) return;
    auto& cam = tpvFixedCamera->GetTransform();
    const float current = cam.EulerAngles().y;
    const float target = followTransform->EulerAngles().y;
    // Share of the remaining turn made this frame: damping 5 at 0.02 s gives 0.1. The upper limit
    // keeps a long frame from swinging past the target.
    const float fraction = std::clamp(GetWorld().Loop().DeltaTime() * damping, 0.0f, 1.0f);
    const float yaw = current + DeltaAngle(current, target) * fraction;
    // Only yaw is used, so a tilt of the follow point does not raise or lower the camera.
    const glm::quat turn = glm::angleAxis(glm::radians(yaw), glm::vec3(0, 1, 0));
    cam.SetPosition(followTransform->Position() - turn * offset);
    cam.LookAt(followTransform->Position());
}

// ---- movement

void ThirdPersonMovement::Gather() {
    _animator = GetComponentInChildren<platform::animation::Animator>();
    _characterController = GetComponent<platform::physics::CharacterController>();
    _controller = GetComponent<PlayerController>();
    if (auto* g = GetComponentInChildren<FPGroundCheck>(true)) groundCheck = &g->GetTransform();
}

void ThirdPersonMovement::OnEnable() {
    Gather();
}

bool ThirdPersonMovement::StateIs(const char* name) const {
    return _animator && _animator->GetCurrentAnimatorStateInfo(0).IsName(name);
}

// Keeps the direction of the input but not its strength: (0.3, 0.4) becomes (0.6, 0, 0.8).
// Near-zero input gives a zero vector instead of a division by zero.
void ThirdPersonMovement::OnMoveChange(glm::vec2 move) {
    const glm::vec3 d(move.x, 0.0f, move.y);
    const float length = glm::length(d);
    direction = length <= 0.00001f ? glm::vec3(0.0f) : d / length;
}

void ThirdPersonMovement::OnJump() {
    if (_controller && _controller->DebugService() != nullptr)
        _controller->DebugService()->Log(std::string("Jumping"));
    // Reads the ground test of the latest Update, so a second jump in the air is refused.
    if (!isGrounded) return;
    // Launch speed that just reaches jumpHeight, from v² = 2gh. Gravity must be negative or zero
    // for a real root: height 1 with gravity -9.81 gives about 4.43.
    velocity.y = std::sqrt(jumpHeight * -2.0f * gravity);
    if (_animator && !StateIs("Jump")) _animator->SetTrigger("Jump");
}

void ThirdPersonMovement::Update() {
    // Searches again each frame until an animator is found, which covers a model that arrives
    // after OnEnable.
    if (!_animator) Gather();
    const float dt = GetWorld().Loop().DeltaTime();
    auto& physics = platform::physics::PhysicsScene::Of(GetWorld());
    // Without a ground check the player counts as airborne and cannot jump. Trigger volumes on the
    // Ground layer are not floor.
    isGrounded = groundCheck && physics.CheckSphere(groundCheck->Position(), groundDistance,
                                                    GetWorld().Layers().GetMask({"Ground"}),
                                                    platform::physics::QueryTriggerInteraction::Ignore);
    // A small downward speed holds the player to the floor and stops gravity from piling up while
    // standing. Testing for a negative speed spares a jump that has just been launched.
    if (isGrounded && velocity.y < 0) velocity.y = -2;
    velocity.y += gravity * dt;
    if (_characterController) _characterController->Move(velocity * dt);
    // Vertical motion has already been applied above, so a player without input still falls before
    // this early return.
    if (glm::length(direction) < 0.1f) {
        if (_animator) {
            if (!StateIs("Idle")) _animator->SetTrigger("Idle");
            _animator->SetBool("Run", false);
        }
        return;
    }
    auto& t = GetTransform();
    const bool fixed =
        _controller && _controller->cameraMode == PlayerController::ThirdPersonCameraMode::Fixed;
    if (!fixed) {
        auto* cam = platform::render::Camera::Main(GetWorld());
        const float camHeading = cam != nullptr ? cam->GetTransform().EulerAngles().y : 0.0f;
        // atan2 takes x before z, so forward is 0 and right is 90 degrees; right input with the
        // camera at 30 heads for 120.
        const float target = glm::degrees(std::atan2(direction.x, direction.z)) + camHeading;
        const float heading =
            SmoothDampAngle(t.EulerAngles().y, target, turnFloatVelocity, turnSmoothTime, dt);
        t.SetEulerAngles(glm::vec3(0.0f, heading, 0.0f));
        // Moves along the target heading, not the smoothed one, so the path answers at once while
        // the body is still turning.
        const glm::vec3 along = glm::angleAxis(glm::radians(target), glm::vec3(0, 1, 0)) * glm::vec3(0, 0, 1);
        if (_characterController) _characterController->Move(along * (onRun ? runSpeed : speed) * dt);
    } else {
        // Fixed mode steers instead: x turns the body and z drives it along its own forward axis,
        // backward when negative. Diagonal input is normalised, so each part gets about 0.71 of
        // its full rate.
        t.Rotate(glm::vec3(0.0f, direction.x * turningSpeed * dt, 0.0f));
        if (_characterController)
            _characterController->Move(t.Forward() * (onRun ? movementRunSpeed : movementSpeed) *
                                       direction.z * dt);
    }
    if (!_animator) return;
    if (onRun) {
        if (!StateIs("Run")) _animator->SetBool("Run", true);
    } else {
        // The trigger is set only while another state plays, so it is not raised again during the
        // walk itself.
        if (!StateIs("Walk")) _animator->SetTrigger("Walk");
        _animator->SetBool("Run", false);
    }
}

}  // namespace ZQ::Scripts::Root::Player
