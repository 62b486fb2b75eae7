#pragma once

// Sent with the engine message "GetDamageMessage" to the player object by enemy attacks.

namespace platform::engine {
class Transform;
}

namespace ZQ::Scripts::Root::Player {

struct DamageInfo {
    int damage = 0;
    platform::engine::Transform* attacker = nullptr;  // the attacking object; none is ignored
};

}  // namespace ZQ::Scripts::Root::Player
