#pragma once

// Health of a behaviour-tree enemy ("EnemyBoss").
// Implemented by the enemy side; the player's weapons find it on the struck object. Main loop only.

#include <glm/glm.hpp>

namespace ZQ::Scripts::Root::Player {

class IAIHealth {
public:
    virtual ~IAIHealth() = default;
    virtual void TakeDamage(float damage, const glm::vec3& hitPoint) = 0;
};

}  // namespace ZQ::Scripts::Root::Player
