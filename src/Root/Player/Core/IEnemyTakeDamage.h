#pragma once

// The hit component of a package-driven enemy.
// Implemented by the enemy side; the player's weapons find it on the struck object. Main loop only.

namespace platform::engine {
class Transform;
}

namespace ZQ::Scripts::Root::Player {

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

}  // namespace ZQ::Scripts::Root::Player
