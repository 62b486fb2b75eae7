/*
 * Builds and drives the state machine of a melee boss: Awake creates the states, joins them with
 * guards and starts in Idle. The guards read flags kept elsewhere, such as IsInRange, which
 * ApproachState sets on arrival, and IsInMechanic with MechType, which choose a mechanic state.
 * Every guard requires m_isActivated, so the boss stays idle until that is set.
 */
#include "Root/BossSystem/Bosses/ConstructOfJustice.h"

#include "platform/engine/ComponentFields.h"

namespace BossFight::BossSystem::Bosses {

namespace States = ::BossSystem::Bosses::States;

void ConstructOfJustice::Awake() {
    Boss::Awake();
    _idle = std::make_unique<States::Idle>(&Log());
    _goToMelee = std::make_unique<States::GoToMeleeAttackRange>(*this);
    _meleeAttack = std::make_unique<States::BasicMeleeAttack>(*this);
    _lookTowardsPlayer = std::make_unique<States::LookTowardsPlayer>(*this);
    _middleMechanic = std::make_unique<States::MiddleMechanic>(*this);
    _normalMechanic = std::make_unique<States::NormalMechanic>(*this);

    // The states must exist by now, because the table is given the objects themselves; the
    // unique_ptr members own them.
    UIScripts::Utils::StateMachine& m = StateMachine();
    m.AddTransition(*_idle, *_goToMelee, [this] { return IsBossActivated(); });
    m.AddTransition(*_goToMelee, *_meleeAttack, [this] { return IsInAttackRange(); });
    m.AddTransition(*_goToMelee, *_lookTowardsPlayer, [this] { return IsLookingAway(); });
    m.AddTransition(*_meleeAttack, *_goToMelee, [this] { return FollowPlayer(); });
    m.AddTransition(*_lookTowardsPlayer, *_meleeAttack, [this] { return IsInAttackRange(); });
    m.AddTransition(*_middleMechanic, *_goToMelee, [this] { return FollowPlayer(); });
    m.AddAnyTransition(*_middleMechanic, [this] { return IsOnMiddleMech(); });
    m.AddAnyTransition(*_normalMechanic, [this] { return IsOnNormalMech(); });
    m.AddTransition(*_normalMechanic, *_goToMelee, [this] { return FollowPlayer(); });
    m.SetState(*_idle);
}

bool ConstructOfJustice::IsBossActivated() const {
    return m_isActivated;
}
bool ConstructOfJustice::IsInAttackRange() const {
    return m_isActivated && IsInRange && IsInRangeAttack();
}
// Differs from IsInAttackRange only in the IsInRangeAttack test, so the two cannot both hold and
// their order in the table does not matter.
bool ConstructOfJustice::IsLookingAway() const {
    return m_isActivated && IsInRange && !IsInRangeAttack();
}
// Requiring !IsInMechanic keeps this from holding together with the two mechanic guards, which
// need the flag set.
bool ConstructOfJustice::FollowPlayer() const {
    return m_isActivated && !IsInRangeAttack() && !IsInMechanic;
}
// Type 0 is a walk-to mechanic and type 1, tested below, is played in place; another type would
// enter neither state.
bool ConstructOfJustice::IsOnMiddleMech() const {
    return m_isActivated && MechType == 0 && IsInMechanic;
}
bool ConstructOfJustice::IsOnNormalMech() const {
    return m_isActivated && MechType == 1 && IsInMechanic;
}

void ConstructOfJustice::DescribeFields(platform::engine::ComponentTypeBuilder<ConstructOfJustice>& f) {
    DescribeBossFields(f);
}

}  // namespace BossFight::BossSystem::Bosses
