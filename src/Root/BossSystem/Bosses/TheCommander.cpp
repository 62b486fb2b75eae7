/*
 * Builds the boss's states and joins them in one state machine, whose guards read activation,
 * distance, sight and mechanic flags. Awake sets it up in order: the base, the states, the
 * transitions, then the starting state. Mechanic states can be entered from any state and are left
 * once IsInMechanic drops, which their own Tick brings about. The transitions hold references to
 * the states, so the states live as members of the boss.
 */
#include "Root/BossSystem/Bosses/TheCommander.h"

#include "platform/engine/ComponentFields.h"

namespace BossFight::BossSystem::Bosses {

namespace States = ::BossSystem::Bosses::States;

void TheCommander::Awake() {
    // The base comes first because the lines below already use Player(), Log() and StateMachine(),
    // and MiddleMechanic reads Agent() in its constructor.
    Boss::Awake();
    _sightBuffer[0] = Player();
    _idle = std::make_unique<States::Idle>(&Log());
    _goToRange = std::make_unique<States::GoToAttackRange>(*this);
    _goToMelee = std::make_unique<States::GoToMeleeAttackRange>(*this);
    _meleeAttack = std::make_unique<States::BasicMeleeAttack>(*this);
    _rangeAttack = std::make_unique<States::BasicRangeAttack>(*this);
    _lookTowardsPlayer = std::make_unique<States::LookTowardsPlayer>(*this);
    _middleMechanic = std::make_unique<States::MiddleMechanic>(*this);
    _normalMechanic = std::make_unique<States::NormalMechanic>(*this);

    UIScripts::Utils::StateMachine& m = StateMachine();
    // This guard is true whenever the next one is, since NeedsToGoToMelee also requires
    // activation; the order of the two therefore decides where the fight starts.
    m.AddTransition(*_idle, *_goToRange, [this] { return IsBossActivated(); });
    m.AddTransition(*_idle, *_goToMelee, [this] { return NeedsToGoToMelee(); });
    m.AddTransition(*_goToRange, *_rangeAttack, [this] { return IsInRangeAttackRange(); });
    m.AddTransition(*_goToRange, *_lookTowardsPlayer, [this] { return IsLookingAwayRange(); });
    m.AddTransition(*_goToRange, *_goToMelee, [this] { return NeedsToGoToMelee(); });
    m.AddTransition(*_goToMelee, *_meleeAttack, [this] { return IsInAttackRange(); });
    m.AddTransition(*_goToMelee, *_lookTowardsPlayer, [this] { return IsLookingAway(); });
    m.AddTransition(*_goToMelee, *_goToRange, [this] { return NeedsToGoToRange(); });
    m.AddTransition(*_meleeAttack, *_goToMelee, [this] { return FollowPlayer(); });
    m.AddTransition(*_rangeAttack, *_goToRange, [this] { return FollowPlayerRange(); });
    // From here the boss attacks as soon as a range test passes, or goes back to walking when the
    // player is out of sight.
    m.AddTransition(*_lookTowardsPlayer, *_meleeAttack, [this] { return IsInAttackRange(); });
    m.AddTransition(*_lookTowardsPlayer, *_rangeAttack, [this] { return IsInRangeAttackRange(); });
    m.AddTransition(*_lookTowardsPlayer, *_goToRange, [this] { return CantSeePlayer(); });
    m.AddTransition(*_middleMechanic, *_goToMelee, [this] { return FollowPlayer(); });
    m.AddTransition(*_middleMechanic, *_goToRange, [this] { return FollowPlayerRange(); });
    // MechType keeps the two any-transitions apart: 0 leads here and 1 to the normal mechanic, so
    // both guards cannot hold at once.
    m.AddAnyTransition(*_middleMechanic, [this] { return IsOnMiddleMech(); });
    m.AddAnyTransition(*_normalMechanic, [this] { return IsOnNormalMech(); });
    m.AddTransition(*_normalMechanic, *_goToMelee, [this] { return FollowPlayer(); });
    m.AddTransition(*_normalMechanic, *_goToMelee, [this] { return FollowPlayerRange(); });
    m.SetState(*_idle);
    Log().Log("Boss : Initialized");
}

int TheCommander::SeenPlayers() {
    // Without a vision component the count is 0, so CanShoot fails and CantSeePlayer holds.
    const SolvaneAI::Runtime::Components::AIVision* vision = Vision.Get();
    if (vision == nullptr) return 0;
    // One slot is enough, because the callers only tell zero from more than zero.
    return vision->Filter(_sightBuffer, "Player");
}

bool TheCommander::CanShoot() {
    return SeenPlayers() > 0;
}
bool TheCommander::CantSeePlayerCheck() {
    return SeenPlayers() == 0;
}

bool TheCommander::IsBossActivated() const {
    return m_isActivated;
}
bool TheCommander::IsInAttackRange() const {
    return m_isActivated && IsInRange && IsInMeleeAttack();
}
bool TheCommander::IsInRangeAttackRange() {
    // CanShoot stands last so that the sight query runs only after the cheaper tests have passed.
    return m_isActivated && IsInRange && IsInRangeAttack() && CanShoot();
}
bool TheCommander::IsLookingAway() const {
    // Holds when the player is in range but outside the melee test. With IsInRange true and
    // IsInMeleeAttack false, GoToMeleeAttackRange hands over to LookTowardsPlayer; with both true
    // it goes to the melee attack instead.
    return m_isActivated && IsInRange && !IsInMeleeAttack();
}
bool TheCommander::IsLookingAwayRange() const {
    return m_isActivated && IsInRange && !IsInRangeAttack();
}
bool TheCommander::FollowPlayer() const {
    // Besides the distance it waits for the mechanic to end, so a running mechanic is not cut
    // short by the player walking away.
    return m_isActivated && !IsInMeleeAttack() && !IsInMechanic;
}
bool TheCommander::FollowPlayerRange() const {
    return m_isActivated && !IsInRangeAttack() && !IsInMechanic;
}
bool TheCommander::IsOnMiddleMech() const {
    return m_isActivated && MechType == 0 && IsInMechanic;
}
bool TheCommander::IsOnNormalMech() const {
    return m_isActivated && MechType == 1 && IsInMechanic;
}
bool TheCommander::NeedsToGoToMelee() const {
    return m_isActivated && ShouldGoToMelee();
}
bool TheCommander::NeedsToGoToRange() const {
    // The opposite of NeedsToGoToMelee while the boss is activated; before activation both are
    // false.
    return m_isActivated && !ShouldGoToMelee();
}
bool TheCommander::CantSeePlayer() {
    // Unlike the other guards this one does not ask for activation; it is used only on the way out
    // of LookTowardsPlayer.
    return CantSeePlayerCheck();
}

// Adds no fields of its own to those of the base boss.
void TheCommander::DescribeFields(platform::engine::ComponentTypeBuilder<TheCommander>& f) {
    DescribeBossFields(f);
}

}  // namespace BossFight::BossSystem::Bosses
