/*
 * Moves the first-person player each frame and keeps the animator, crouch posture and
 * weapon-change permission in step. Input handlers only store intent (`move`, `onRun`,
 * `velocity.y`) or change posture; Update probes ground and crouch area, then moves, then
 * animates, then counts the fall. That order matters because later steps use the probe results.
 * References are gathered on enable, and again from Update or OnJump while the animator is
 * missing.
 */
#include "Root/Player/Movement/FirstPersonMovement.h"

#include <cmath>
#include <string>

#include "Root/Player/Character/Markers.h"
#include "Root/Player/Character/PlayerController.h"
#include "Root/Player/Core/IPlayerHealth.h"
#include "Root/Player/Hud/InGameHUDManager.h"
#include "Root/Player/Weapons/WeaponManager.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/async/Waits.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/loop/MainLoop.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/PhysicsScene.h"

namespace ZQ::Scripts::Root::Player {

void FirstPersonMovement::GatherReferences() {
    _animator = GetComponentInChildren<platform::animation::Animator>();
    // "Walk" may be a trigger or a bool depending on the controller asset, and Update must not
    // clear it as a bool when it is a trigger.
    _walkIsTrigger = false;
    if (_animator && _animator->RuntimeAnimatorController())
        for (const auto& p : _animator->RuntimeAnimatorController()->Parameters())
            if (p.name == "Walk")
                _walkIsTrigger = p.type == platform::animation::AnimatorControllerParameterType::Trigger;
    _playerController = GetComponent<PlayerController>();
    _characterController = GetComponent<platform::physics::CharacterController>();
    _weaponManager = GetComponent<WeaponManager>();
    if (auto* g = GetComponentInChildren<FPGroundCheck>(true)) groundCheck = &g->GetTransform();
    if (auto* c = GetComponentInChildren<FPCrouchCheck>(true)) crouchCheck = &c->GetTransform();
    groudMask = GetWorld().Layers().GetMask({"Ground"});
    crouchMask = GetWorld().Layers().GetMask({"CrouchArea"});
}

void FirstPersonMovement::OnEnable() {
    GatherReferences();
    if (_playerController) _playerController->aimChangeEvent.Add(this, &FirstPersonMovement::AimChange);
    StartRoutine([this]() -> platform::async::Task<> {
        // Looks for the HUD once a second until there is one. The test comes after the wait, so
        // the crouch event is connected one second after enabling at the earliest.
        for (;;) {
            _inGameHudManager = FindObjectOfType<InGameHUDManager>();
            co_await platform::async::Delay(1000);
            if (_inGameHudManager) break;
        }
        _inGameHudManager->playerCrouchChangeEvent.Add(this, &FirstPersonMovement::OnCrouch);
    });
}

void FirstPersonMovement::OnDisable() {
    if (_playerController) _playerController->aimChangeEvent.Remove(this, &FirstPersonMovement::AimChange);
    if (_inGameHudManager)
        _inGameHudManager->playerCrouchChangeEvent.Remove(this, &FirstPersonMovement::OnCrouch);
}

bool FirstPersonMovement::BaseStateIs(const char* name) const {
    return _animator && _animator->GetCurrentAnimatorStateInfo(0).IsName(name);
}

bool FirstPersonMovement::Waiting() const {
    return _playerController && _playerController->playerMode == PlayerController::PlayerMode::OnWait;
}

void FirstPersonMovement::CrouchPosture() {
    if (_animator) _animator->SetBool("Crouch", true);
    onRun = false;
    if (_weaponManager) _weaponManager->canChangeWeapon = true;
    if (_characterController) {
        // Halving the height needs the lower centre to keep the feet in place: the capsule's
        // bottom is at 0.49 - 0.5 = -0.01 here and at 0.98 - 1 = -0.02 when standing.
        _characterController->SetHeight(1);
        _characterController->SetCenter(glm::vec3(0.0f, 0.49f, 0.0f));
    }
}

void FirstPersonMovement::Update() {
    if (!_animator) GatherReferences();
    auto& physics = platform::physics::PhysicsScene::Of(GetWorld());
    const auto ignore = platform::physics::QueryTriggerInteraction::Ignore;
    const auto collide = platform::physics::QueryTriggerInteraction::Collide;
    // Trigger volumes do not count as ground, while the crouch probe below accepts them, so a
    // crouch area can be a trigger.
    isGrounded =
        groundCheck && physics.CheckSphere(groundCheck->Position(), groundDistance, groudMask, ignore);
    isCrouching =
        crouchCheck && physics.CheckSphere(crouchCheck->Position(), crouchDistance, crouchMask, collide);
    // Leaving the crouch area is what stands the player up; no input does it.
    if (!isCrouching) {
        if (_animator) _animator->SetBool("Crouch", false);
        if (_characterController) {
            _characterController->SetHeight(2);
            _characterController->SetCenter(glm::vec3(0.0f, 0.98f, 0.0f));
        }
        if (!isDirectCrouch && _inGameHudManager) _inGameHudManager->SetCrouchButton(false);
    } else if (isDirectCrouch) {
        // Crouching starts from the Idle state, so a player who walks into the area keeps the
        // standing capsule until the animator is back in Idle.
        if (BaseStateIs("Idle")) CrouchPosture();
    } else if (_inGameHudManager) {
        _inGameHudManager->SetCrouchButton(true);
    }
    // A small downward speed holds the player on the ground and stops gravity from building up
    // while standing. The sign test leaves the upward speed of a fresh jump alone.
    if (isGrounded && velocity.y < 0) velocity.y = -2;
    float s = onRun ? runSpeed : speed;
    // Aiming gives 8 x 0.2 = 1.6 m/s, or 2.8 m/s from the running speed.
    if (isAiming) s *= aimSpeedMultiplier;
    const float dt = GetWorld().Loop().DeltaTime();
    const auto& t = GetTransform();
    direction = t.Right() * move.x + t.Forward() * move.y;
    if (_characterController) _characterController->Move(direction * s * dt);
    // Speed first, then distance: with a 0.02 s frame, -2 becomes -2.5 m/s and the player sinks
    // 0.05 m.
    velocity.y += gravity * dt;
    if (_characterController) _characterController->Move(velocity * dt);
    // The length includes the sensitivity factor, so a slight push at a low setting can count as
    // standing still.
    if (glm::length(direction) >= 0.1f && !Waiting()) {
        if (!isAiming && _animator) {
            if (onRun) {
                // Layer 1 is muted while running and restored for walking and idling.
                _animator->SetLayerWeight(1, 0);
                if (!BaseStateIs("Run")) _animator->SetBool("Run", true);
            } else {
                _animator->SetLayerWeight(1, 1);
                // The state test avoids setting the trigger again while the walk is already
                // playing.
                if (!BaseStateIs("Walk") && !BaseStateIs("CrouchWalking")) _animator->SetTrigger("Walk");
                _animator->SetBool("Run", false);
            }
        }
    } else {
        // Stopping, or the controller's wait mode, cancels the run toggle, so the player must ask
        // to run again.
        onRun = false;
        if (_weaponManager) _weaponManager->canChangeWeapon = true;
        if (_animator) {
            _animator->SetBool("Run", false);
            // "Walk" is the walk trigger in the character's controller: only a bool of that name
            // would be cleared here.
            if (!_walkIsTrigger) _animator->SetBool("Walk", false);
            _animator->SetLayerWeight(1, 1);
            if (!BaseStateIs("Base Layer.Idle")) _animator->SetTrigger("Idle");
        }
    }
    if (!canTakeFallDamage) return;
    if (!isGrounded) {
        jumpFallTimer += dt;
        // 0.4 x 1.5 = 0.6 s in the air, counted from leaving the ground, so the rise of a jump is
        // included.
        if (jumpFallTimer >= maxJumpFallBeforeHurt * 1.5f) isFallDamage = true;
        return;
    }
    if (isFallDamage) {
        // Damage grows with air time and is cut to a whole number: 0.75 s x 50 = 37.5 gives 37.
        const int damage = static_cast<int>(jumpFallTimer * static_cast<float>(BaseForFallDamage));
        Log().Log("Fall damage time: " + std::to_string(jumpFallTimer) + ", damage" + std::to_string(damage));
        isFallDamage = false;
        if (auto* health = GetComponent<IPlayerHealth>()) health->GetDamage(damage, false, glm::vec3(0.0f));
    }
    jumpFallTimer = 0;
}

void FirstPersonMovement::OnMoveChange(glm::vec2 value) {
    move = value;
    if (_playerController && _playerController->LocalDataAccess() != nullptr)
        _playerController->LocalDataAccess()->GetMovementSensitivity(_sensitivity);
    // Maps the 0..100 setting to a factor of 0..2: 25 halves the input and 100 doubles it. Without
    // local data the last known value is used.
    move *= _sensitivity / 100.0f * 2.0f;
    // Tests the raw input, so a sensitivity of 0 still reports movement to listeners.
    const bool isMoving = glm::dot(value, value) >= 1e-10f && !Waiting();
    if (_playerController) _playerController->onMoveEvent.Raise(isMoving);
}

void FirstPersonMovement::OnJump() {
    if (Waiting()) return;
    if (!_animator) GatherReferences();
    if (!isGrounded || isCrouching) return;
    // Launch speed that peaks at `jumpHeight`: sqrt(1.6 x -2 x -25) = sqrt(80), about 8.9 m/s.
    // `gravity` must be negative, or the root has no real value.
    velocity.y = std::sqrt(jumpHeight * -2.0f * gravity);
    if (_animator && !BaseStateIs("Jump")) _animator->SetTrigger("Jump");
}

void FirstPersonMovement::OnRun(bool run) {
    (void)run;
    if (isCrouching) return;
    // Each call flips the state whatever the argument says. Weapon changes are blocked for as long
    // as the run lasts.
    onRun = !onRun;
    if (_weaponManager) _weaponManager->canChangeWeapon = !onRun;
}

void FirstPersonMovement::OnCrouch(bool value) {
    // The button's path into the crouch, with the same Idle condition as the direct one; a false
    // value does nothing.
    if (isCrouching && value && BaseStateIs("Idle")) CrouchPosture();
}

void FirstPersonMovement::AimChange(bool aiming, bool haveScope) {
    (void)haveScope;
    isAiming = aiming;
    // Starting and ending an aim both cancel the run, which is why weapon changes are allowed
    // again here.
    onRun = false;
    if (_weaponManager) _weaponManager->canChangeWeapon = true;
}

}  // namespace ZQ::Scripts::Root::Player
