#pragma once

// What the player's weapons reach on the enemy side, by the tag of the struck object. The enemy
// components implement these; a weapon finds them on the struck object (or its parents, where the
// rule says so) with GetComponent. A missing receiver makes the hit do nothing further.
//
// Every call is made on the main loop, from a physics callback, a ray hit or an explosion.

#include <glm/glm.hpp>

namespace platform::engine {
class Transform;
}

namespace ZQ::Scripts::Root::Player {

// The hit component of a package-driven enemy.
class IEnemyTakeDamage {
public:
    virtual ~IEnemyTakeDamage() = default;
    // The attacker that the two operations below read; weapons set it before each call.
    virtual void SetPlayerTransform(platform::engine::Transform* attacker) = 0;
    // Records a hit (and a head-shot kill mark) and starts the enemy's hit reaction.
    virtual void OnTakeDamage(float amount, bool isHeadShot) = 0;
    // Turns the enemies around this one on the attacker.
    virtual void AwareOtherEnemies() = 0;
};

// Health of a behaviour-tree enemy ("EnemyBoss").
class IAIHealth {
public:
    virtual ~IAIHealth() = default;
    virtual void TakeDamage(float damage, const glm::vec3& hitPoint) = 0;
};

// The dungeon boss, reached on an "Enemy" object without package health.
class IBossController {
public:
    virtual ~IBossController() = default;
    virtual void TakeDamage(int damage) = 0;
};

// A training target ("Interactable").
class IDummyTargetController {
public:
    virtual ~IDummyTargetController() = default;
    virtual void OnHit() = 0;
};

// A loose debris piece, reached by explosions only.
class IDebrisController {
public:
    virtual ~IDebrisController() = default;
    // The first call starts the timer that removes the piece; later calls do nothing.
    virtual void SetLife() = 0;
};

}  // namespace ZQ::Scripts::Root::Player
