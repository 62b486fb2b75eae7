#pragma once

#include "Root/BossSystem/Bosses/States/BasicAttackState.h"

namespace BossSystem::Bosses::States {

// The melee combo (melee idle).
class BasicMeleeAttack final : public BasicAttackState {
public:
    static inline int comboMultiplier = 1;  // shared by every boss; the hit's damage factor
    explicit BasicMeleeAttack(BossFight::BossSystem::Boss& boss)
        : BasicAttackState(boss, false, BossFight::BossSystem::Status::BMelee, comboMultiplier) {}
};

}  // namespace BossSystem::Bosses::States
