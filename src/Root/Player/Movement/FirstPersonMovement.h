#pragma once

// First-person walking (8 u/s), running (14, a toggle), aiming (a fifth of either), jumping,
// crouching inside crouch areas and gravity, on the player's character controller. Running clears
// the weapon manager's canChangeWeapon; standing still, crouching or aiming sets it again. Without
// direct crouching, the HUD's crouch button is shown inside a crouch area and hidden outside.
// Added at run time: services come from the player controller.

#include <glm/glm.hpp>

#include "Root/Player/Core/CharacterInterfaces.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Layers.h"
#include "platform/engine/ObjectRef.h"

namespace platform::animation {
class Animator;
}
namespace platform::physics {
class CharacterController;
}

namespace ZQ::Scripts::Root::Player {

class PlayerController;
class WeaponManager;
class InGameHUDManager;

class FirstPersonMovement final : public platform::engine::Behaviour, public ICharacterMovement {
public:
    float _sensitivity = 50;  // the player's movement setting, 0..100 (50: x1)
    glm::vec3 direction{0.0f};
    float speed = 8;                  // metres per second
    float runSpeed = 14;              // metres per second
    float aimSpeedMultiplier = 0.2f;  // multiplier while aiming
    float gravity = -25;              // metres per second squared (down when negative)
    glm::vec3 velocity{0.0f};
    float jumpHeight = 1.6f;      // metres
    float groundDistance = 0.5f;  // metres: the ground check's radius
    float crouchDistance = 1;     // metres: the crouch check's radius
    platform::engine::LayerMask groudMask = 0;
    platform::engine::LayerMask crouchMask = 0;
    bool isGrounded = false;
    bool onRun = false;
    bool isAiming = false;
    bool isCrouching = false;
    bool isDirectCrouch = true;
    glm::vec2 move{0.0f};
    float maxJumpFallBeforeHurt = 0.4f;  // seconds of fall; a fall hurts from 1.5 times it
    float jumpFallTimer = 0;             // seconds of the fall so far
    bool isFallDamage = false;
    int BaseForFallDamage = 50;
    bool canTakeFallDamage = false;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void OnMoveChange(glm::vec2 value) override;
    void OnJump() override;
    void OnCrouch(bool value) override;
    void OnRun(bool run) override;
    void AimChange(bool aiming, bool haveScope);

private:
    void GatherReferences();
    void CrouchPosture();
    bool BaseStateIs(const char* name) const;
    bool Waiting() const;

    platform::engine::ObjectRef<PlayerController> _playerController;
    platform::engine::ObjectRef<InGameHUDManager> _inGameHudManager;
    platform::engine::ObjectRef<WeaponManager> _weaponManager;
    platform::engine::ObjectRef<platform::animation::Animator> _animator;
    platform::engine::ObjectRef<platform::physics::CharacterController> _characterController;
    platform::engine::ObjectRef<platform::engine::Transform> groundCheck;
    platform::engine::ObjectRef<platform::engine::Transform> crouchCheck;
    bool _walkIsTrigger = false;
};

}  // namespace ZQ::Scripts::Root::Player
