#pragma once

// Third-person walking: in free-look mode relative to the main camera's heading (6 u/s, 10 running),
// in fixed mode tank-style (turning 100 deg/s, 10 u/s forward, 20 running). Any push moves at full
// speed. Gravity -100; a jump lifts at sqrt(jumpHeight x -2 x gravity).

#include <glm/glm.hpp>

#include "Root/Player/Core/CharacterInterfaces.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/ObjectRef.h"

namespace platform::animation {
class Animator;
}
namespace platform::physics {
class CharacterController;
}

namespace ZQ::Scripts::Root::Player {

class PlayerController;

class ThirdPersonMovement final : public platform::engine::Behaviour, public ICharacterMovement {
public:
    float speed = 6;      // metres per second
    float runSpeed = 10;  // metres per second
    float turnSmoothTime = 0.01f;
    float turnFloatVelocity = 0;
    glm::vec3 direction{0.0f};
    float gravity = -100;  // metres per second squared (down when negative)
    glm::vec3 velocity{0.0f};
    float jumpHeight = 3;         // metres
    float groundDistance = 0.5f;  // metres: the ground check's radius
    bool isGrounded = false;
    float movementSpeed = 10;     // metres per second (fixed mode)
    float movementRunSpeed = 20;  // metres per second (fixed mode, running)
    float turningSpeed = 100;     // degrees per second
    bool onRun = false;

    void OnEnable() override;
    void Update() override;
    void OnMoveChange(glm::vec2 move) override;
    void OnJump() override;
    void OnRun(bool run) override { onRun = run; }
    void OnCrouch(bool value) override { (void)value; }

private:
    void Gather();
    bool StateIs(const char* name) const;

    platform::engine::ObjectRef<platform::animation::Animator> _animator;
    platform::engine::ObjectRef<platform::physics::CharacterController> _characterController;
    platform::engine::ObjectRef<platform::engine::Transform> groundCheck;
    platform::engine::ObjectRef<PlayerController> _controller;
};

}  // namespace ZQ::Scripts::Root::Player
