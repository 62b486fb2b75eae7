#pragma once

// ConstructOfJustice: the melee boss. It approaches, strikes in the band between RangeForMelee and
// RangeForRange (3 to 8 units, in front) and turns toward the player; mechanics of the timeline
// pull it out of any state. It leaves a finished mechanic only through FollowPlayer.

#include "Root/BossSystem/Boss.h"
#include "Root/BossSystem/Bosses/BossStates.h"
#include "platform/engine/FieldsForward.h"

namespace BossFight::BossSystem::Bosses {

class ConstructOfJustice final : public Boss {
public:
    void Awake() override;

    // The guards, in the order of the transition table.
    bool IsBossActivated() const;
    bool IsInAttackRange() const;
    bool IsLookingAway() const;
    bool FollowPlayer() const;
    bool IsOnMiddleMech() const;
    bool IsOnNormalMech() const;

    static void DescribeFields(platform::engine::ComponentTypeBuilder<ConstructOfJustice>& f);

private:
    StatePtr<::BossSystem::Bosses::States::Idle> _idle;
    StatePtr<::BossSystem::Bosses::States::GoToMeleeAttackRange> _goToMelee;
    StatePtr<::BossSystem::Bosses::States::BasicMeleeAttack> _meleeAttack;
    StatePtr<::BossSystem::Bosses::States::LookTowardsPlayer> _lookTowardsPlayer;
    StatePtr<::BossSystem::Bosses::States::MiddleMechanic> _middleMechanic;
    StatePtr<::BossSystem::Bosses::States::NormalMechanic> _normalMechanic;
};

}  // namespace BossFight::BossSystem::Bosses
