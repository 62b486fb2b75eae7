#pragma once

// The values the NPC components share: behaviour types, movement states and weapon descriptions.

#include <cstdint>
#include <string>

namespace platform::npcai {

// How an NPC answers a target it detects or that hurts it.
enum class NpcBehaviourType : std::uint8_t {
    Passive = 0,     // ignores targets
    Coward = 1,      // flees from them
    Aggressive = 2,  // chases and attacks them
};

enum class NpcMovementState : std::uint8_t {
    Walk = 0,
    Run = 1,
};

// A weapon an NPC can equip by its type name. Melee weapons hit the target in reach at once;
// ranged ones fire a straight NpcProjectile at it.
struct NpcWeapon {
    std::string typeName;
    int damage = 10;              // per hit
    float attackRange = 2.0f;     // metres: the NPC attacks from within this distance
    float attackInterval = 1.5f;  // game seconds between attacks
    bool ranged = false;
    float projectileSpeed = 20.0f;  // metres per second
};

}  // namespace platform::npcai
