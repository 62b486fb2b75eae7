#pragma once

// The four parts of a character view that the player controller puts on the player object: the
// first-person rig and the third-person rig each implement them. Main loop only.

#include <glm/glm.hpp>

namespace ZQ::Scripts::Root::Player {

class ICharacterMovement {
public:
    virtual ~ICharacterMovement() = default;
    // x sideways (right positive), y forward, each -1 .. 1; zero when the input stops.
    virtual void OnMoveChange(glm::vec2 move) = 0;
    virtual void OnJump() = 0;
    virtual void OnCrouch(bool value) = 0;
    virtual void OnRun(bool run) = 0;
};

class ICharacterCamera {
public:
    virtual ~ICharacterCamera() = default;
    virtual void OnLook(glm::vec2 look) = 0;
};

class ICharacterActions {
public:
    virtual ~ICharacterActions() = default;
    virtual void Aim() = 0;  // toggle
    virtual void Aim(bool isAiming) = 0;
    virtual void Attack(bool attacking) = 0;
    virtual void Reload(bool isReloading) = 0;
};

// Per-view weapon presentation hooks; nothing in the game calls them.
class IWeaponHandler {
public:
    virtual ~IWeaponHandler() = default;
    virtual void Reload() = 0;
    virtual void Fire() = 0;
    virtual void Recoil() = 0;
};

}  // namespace ZQ::Scripts::Root::Player
