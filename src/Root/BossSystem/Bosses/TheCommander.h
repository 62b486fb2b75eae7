#pragma once

// TheCommander: the boss of two distances. It keeps to the ranged band while it can see the player
// (its Vision sees something on the layer "Player") and closes in for melee when the player comes
// within RangeForMelee. The fight always opens with GoToAttackRange (its first transition from
// Idle shadows the second).

#include <array>

#include "Root/BossSystem/Boss.h"
#include "Root/BossSystem/Bosses/BossStates.h"
#include "platform/engine/FieldsForward.h"

namespace BossFight::BossSystem::Bosses {

class TheCommander final : public Boss {
public:
    void Awake() override;

    // Sight queries on Vision (a one-slot buffer): something on the layer "Player" is seen / not.
    bool CanShoot();
    bool CantSeePlayerCheck();

    // The guards, in the order of the predicate table.
    bool IsBossActivated() const;
    bool IsInAttackRange() const;
    bool IsInRangeAttackRange();
    bool IsLookingAway() const;
    bool IsLookingAwayRange() const;
    bool FollowPlayer() const;
    bool FollowPlayerRange() const;
    bool IsOnMiddleMech() const;
    bool IsOnNormalMech() const;
    bool NeedsToGoToMelee() const;
    bool NeedsToGoToRange() const;
    bool CantSeePlayer();

    static void DescribeFields(platform::engine::ComponentTypeBuilder<TheCommander>& f);

private:
    int SeenPlayers();

    StatePtr<::BossSystem::Bosses::States::Idle> _idle;
    StatePtr<::BossSystem::Bosses::States::GoToAttackRange> _goToRange;
    StatePtr<::BossSystem::Bosses::States::GoToMeleeAttackRange> _goToMelee;
    StatePtr<::BossSystem::Bosses::States::BasicMeleeAttack> _meleeAttack;
    StatePtr<::BossSystem::Bosses::States::BasicRangeAttack> _rangeAttack;
    StatePtr<::BossSystem::Bosses::States::LookTowardsPlayer> _lookTowardsPlayer;
    StatePtr<::BossSystem::Bosses::States::MiddleMechanic> _middleMechanic;
    StatePtr<::BossSystem::Bosses::States::NormalMechanic> _normalMechanic;
    std::array<platform::engine::GameObject*, 1> _sightBuffer{};
};

}  // namespace BossFight::BossSystem::Bosses
