#pragma once

// How the boss fight's hazards hurt the player: the player's health answers the engine message
// "GetDamageMessage" with a DamageInfo (a receiver required).

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace BossFight::BossSystem::Tools {

// Sends `damage` (rounded up to whole hit points) from `attacker` to `target`.
void SendPlayerDamage(platform::engine::GameObject& target, float damage,
                      platform::engine::Transform& attacker);

}  // namespace BossFight::BossSystem::Tools
