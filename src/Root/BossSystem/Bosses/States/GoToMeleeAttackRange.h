#pragma once

#include "Root/BossSystem/Bosses/States/ApproachState.h"

namespace BossSystem::Bosses::States {

// Walks into melee reach: melee idle, stopping distance 2.5.
class GoToMeleeAttackRange final : public ApproachState {
public:
    explicit GoToMeleeAttackRange(BossFight::BossSystem::Boss& boss)
        : ApproachState(boss, false, BossFight::BossSystem::Status::GoMelee, 2.5f,
                        "Boss : Enter AttackRange") {}
};

}  // namespace BossSystem::Bosses::States
