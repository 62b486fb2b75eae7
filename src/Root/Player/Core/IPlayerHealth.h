#pragma once

// The player's health as the enemy side hurts it directly (shotgun pellets, melee blows, sentry
// guns, the dungeon boss's punch), without the damage message of the behaviour-tree enemies. The
// player's health component implements it; enemies find it in the scene when they start. Each call
// applies the level's damage multiplier, the power-ups' reduction and the revive offer on the
// player's side. Main thread only.

#include <glm/glm.hpp>

namespace platform::engine {
class Transform;
}

namespace ZQ::Scripts::Root::Player {

class IPlayerHealth {
public:
    virtual ~IPlayerHealth() = default;
    // A hit without an attacker; `isDeathZone` with `respawnPoint` moves the player back instead of
    // offering the revive. Enemies pass false and (0, 0, 0).
    virtual void GetDamage(int damage, bool isDeathZone, glm::vec3 respawnPoint) = 0;
    // A hit from `origin`, which also drives the damage-direction indicator.
    virtual void GetDamage(int damage, platform::engine::Transform* origin) = 0;
};

}  // namespace ZQ::Scripts::Root::Player
