#pragma once

#include "Root/BossSystem/Bosses/States/BasicAttackState.h"

namespace BossSystem::Bosses::States {

// The ranged combo (ranged idle).
class BasicRangeAttack final : public BasicAttackState {
public:
    static inline int comboMultiplier = 1;  // shared by every boss; the hit's damage factor
    explicit BasicRangeAttack(BossFight::BossSystem::Boss& boss)
        : BasicAttackState(boss, true, BossFight::BossSystem::Status::BRange, comboMultiplier) {}
};

}  // namespace BossSystem::Bosses::States
