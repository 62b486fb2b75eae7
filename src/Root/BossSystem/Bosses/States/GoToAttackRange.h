#pragma once

#include "Root/BossSystem/Bosses/States/ApproachState.h"

namespace BossSystem::Bosses::States {

// Walks into the ranged band: ranged idle, stopping distance 8.
class GoToAttackRange final : public ApproachState {
public:
    explicit GoToAttackRange(BossFight::BossSystem::Boss& boss)
        : ApproachState(boss, true, BossFight::BossSystem::Status::GoRange, 8.0f, "Enter AttackRange") {}
};

}  // namespace BossSystem::Bosses::States
