/*
 * Packs damage and attacker into a DamageInfo and sends it to the target as a message.
 */
#include "Root/BossSystem/Hazards/HazardDamage.h"

#include <cmath>

#include "Root/SolvaneAI/Runtime/Enums/DamageInfo.h"

namespace BossFight::BossSystem::Tools {

void SendPlayerDamage(platform::engine::GameObject& target, float damage,
                      platform::engine::Transform& attacker) {
    SolvaneAI::Runtime::DamageInfo info;
    // Any fraction counts as a full point: 20.2 becomes 21, while 20.0 stays 20.
    info.damage = static_cast<int>(std::ceil(damage));
    info.attacker = &attacker;
    target.SendMessage("GetDamageMessage", info);
}

}  // namespace BossFight::BossSystem::Tools
