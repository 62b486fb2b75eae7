#pragma once

// The dungeon boss, reached on an "Enemy" object without package health.
// Implemented by the enemy side; the player's weapons find it on the struck object. Main loop only.

namespace ZQ::Scripts::Root::Player {

class IBossController {
public:
    virtual ~IBossController() = default;
    virtual void TakeDamage(int damage) = 0;
};

}  // namespace ZQ::Scripts::Root::Player
