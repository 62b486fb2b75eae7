#pragma once

// The state objects a concrete boss owns (each made once, in its creation step).

#include <memory>

#include "Root/BossSystem/Bosses/States/BasicMeleeAttack.h"
#include "Root/BossSystem/Bosses/States/BasicRangeAttack.h"
#include "Root/BossSystem/Bosses/States/GoToAttackRange.h"
#include "Root/BossSystem/Bosses/States/GoToMeleeAttackRange.h"
#include "Root/BossSystem/Bosses/States/Idle.h"
#include "Root/BossSystem/Bosses/States/LookTowardsPlayer.h"
#include "Root/BossSystem/Bosses/States/MiddleMechanic.h"
#include "Root/BossSystem/Bosses/States/NormalMechanic.h"

namespace BossFight::BossSystem::Bosses {

template <typename S>
using StatePtr = std::unique_ptr<S>;

}  // namespace BossFight::BossSystem::Bosses
