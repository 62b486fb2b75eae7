/*
 * Runs a boss from two sources: the per-frame state machine tick and a one-second timer that walks
 * the current phase's timeline. The timer does not play a mechanic itself; it records it in
 * m_currentMech and MechType and raises IsInMechanic, which also holds the clock until something
 * clears the flag. The phase-up mechanic enters through the same three fields, replacing whatever
 * was current. The range and facing tests and the animator setters serve as building blocks for
 * callers, and the setters do nothing without an animator.
 */
#include "Root/BossSystem/Boss.h"

#include <string>

#include "Root/BossSystem/BossGeometry.h"
#include "Shared/GameDefault.h"
#include "platform/async/Waits.h"
#include "platform/engine/World.h"
#include "platform/reactive/Timers.h"

namespace BossFight::BossSystem {

Boss::Boss() : m_bossState(std::make_unique<UIScripts::Utils::StateMachine>()) {}

Boss::~Boss() = default;

void Boss::Awake() {
    // The machine reports its first transition per class to the engine log of this world.
    m_bossState = std::make_unique<UIScripts::Utils::StateMachine>(&Log());
    AwakeStatus = GetComponent<SolvaneAI::Runtime::Components::AIAwakeStatus>();
}

void Boss::Start() {
    if (!_autoActivate) return;
    StartRoutine([this]() -> platform::async::Task<> {
        co_await platform::async::WaitUntil([] { return Corvel::Shared::GameDefault::GameStatus != 0; });
        ActivateBoss();
        Log().Log("Boss : Activated");
    });
}

void Boss::Update() {
    m_bossState->Tick();
    platform::engine::GameObject* player = Player();
    if (!IgnorePlayer && player != nullptr) {
        platform::engine::Transform& self = GetTransform();
        const glm::vec3 at = player->GetTransform().Position();
        const glm::vec3 point(at.x, self.Position().y, at.z);
        // Taking the boss's own height keeps it upright. The turn is skipped when the player is
        // directly above or below, since there is then no direction to look in.
        if (glm::distance(point, self.Position()) > 1e-6f) self.LookAt(point);
    }
    platform::animation::Animator* animator = m_animator.Get();
    platform::nav::NavMeshAgent* agent = m_agent.Get();
    if (animator != nullptr && agent != nullptr)
        animator->SetBool("IsWalking", glm::length(agent->Velocity()) > 0.05f);
}

platform::engine::GameObject* Boss::Player() const {
    // The search repeats on each call until an object is found, so a player that spawns after the
    // boss is still picked up.
    if (!m_player)
        if (platform::engine::GameObject* tagged = GetWorld().FindWithTag("Player")) m_player = tagged;
    return m_player.Get();
}

void Boss::OnDestroy() {
    // The timer callback captures this, so it must not outlive the component.
    _timer.Dispose();
}

void Boss::ActivateBoss() {
    if (m_isActivated) return;
    const auto phase = m_mechanics.find(0);
    if (phase != m_mechanics.end()) {
        m_currentTimeLine = phase->second;
        Log().Log("Boss Up");
    } else {
        m_currentTimeLine = BossTimeline{};
    }
    m_isActivated = true;
    // The first tick comes after one second and looks up second 1, so a mechanic authored at 0 is
    // not started by it.
    _timer = platform::reactive::Interval(GetWorld().Loop(), platform::reactive::Clock::Game, 1.0,
                                          [this](std::int64_t) { TimelineTick(); });
}

void Boss::TimelineTick() {
    if (IsInMechanic) return;
    m_currentTime += 1.0f;
    BossMechanic* mechanic = GetMechanic(m_currentTime);
    if (mechanic == nullptr) return;
    MechType = mechanic->MechanicType();
    m_currentMech = mechanic;
    IsInMechanic = true;
}

BossMechanic* Boss::GetMechanic(float t) const {
    // Matches the float key exactly. That works because the clock grows by 1.0f and whole numbers
    // of this size are exact; a key of 2.5 is missed while the clock holds whole seconds.
    const auto found = m_currentTimeLine.mechanics.find(t);
    if (found == m_currentTimeLine.mechanics.end()) return nullptr;
    return found->second.Get();
}

// The clock is not rewound: if it stands at 30, a mechanic authored at 10 in the new phase is
// passed over unless ResetMechanic or SetCurrentTime moves the clock back.
void Boss::PhaseUp() {
    m_bossPhase += 1;
    const auto phase = m_mechanics.find(m_bossPhase);
    if (phase != m_mechanics.end()) {
        m_currentTimeLine = phase->second;
        Log().Log("Phased Up");
    } else {
        m_currentTimeLine = BossTimeline{};
    }
}

void Boss::ResetMechanic() {
    m_currentTime = 0.0f;
    IsInMechanic = false;
}

void Boss::ActivatePhaseUpMechanic() {
    if (_isAlreadyPhaseUp) return;
    // Set before the mechanic is looked up, so a call that finds none still uses up the single
    // activation and the error is logged once.
    _isAlreadyPhaseUp = true;
    Log().Log("Phase Up Mechanic Activated");
    BossMechanic* mechanic = _PhaseUpMechanic.Get();
    if (mechanic == nullptr) {
        Log().LogError("Boss '" + Name() + "' has no phase-up mechanic");
        return;
    }
    MechType = mechanic->MechanicType();
    m_currentMech = mechanic;
    IsInMechanic = true;
}

void Boss::Teleport(const glm::vec3& v) {
    IsTeleporting = true;
    // The routine copies v because it runs on past this call, when the caller's vector may be
    // gone. References are fetched again after the waits, as their objects may have been destroyed
    // meanwhile.
    StartRoutine([this, v]() -> platform::async::Task<> {
        if (platform::engine::GameObject* visual = m_visual.Get()) visual->SetActive(false);
        platform::engine::Transform& self = GetTransform();
        self.SetPosition(v);
        if (platform::engine::GameObject* player = Player()) {
            glm::vec3 direction = player->GetTransform().Position() - self.Position();
            direction.y = 0.0f;
            self.SetRotation(LookRotation(self, direction));
        }
        co_await platform::async::WaitForSeconds(1.0f);
        co_await platform::async::WaitForSeconds(0.55f);
        if (platform::engine::GameObject* visual = m_visual.Get()) visual->SetActive(true);
        if (BossMechanic* mechanic = m_currentMech.Get();
            mechanic != nullptr && mechanic->MechanicType() == 1)
            mechanic->PlayMechanic();
        IsTeleporting = false;
    });
}

float Boss::PlanarDistance() const {
    const platform::engine::GameObject* player = Player();
    // Without a player the distance reads as 0, so ShouldGoToMelee holds for any non-negative
    // reach, while both attack tests still fail through PlayerInFront.
    if (player == nullptr) return 0.0f;
    const glm::vec3 a = GetTransform().Position();
    const glm::vec3 b = player->GetTransform().Position();
    return glm::distance(glm::vec2(a.x, a.z), glm::vec2(b.x, b.z));
}

bool Boss::PlayerInFront() const {
    const platform::engine::GameObject* player = Player();
    if (player == nullptr) return false;
    // The vector runs from player to boss, so a player straight ahead gives 180 degrees and one
    // directly behind gives 0. Above 110 therefore means within 70 degrees of the boss's forward
    // direction. VectorAngle returns at most 180.
    glm::vec3 toBoss = GetTransform().Position() - player->GetTransform().Position();
    toBoss.y = 0.0f;
    const float angle = VectorAngle(toBoss, GetTransform().Forward());
    return angle > 110.0f && angle < 250.0f;
}

// The authored band is narrowed by the fixed limits: with RangeForMelee 2 and RangeForRange 10,
// this holds from 3 to 8. At 2.5 neither this nor the melee test is true.
bool Boss::IsInRangeAttack() const {
    const float d = PlanarDistance();
    return RangeForMelee <= d && d <= RangeForRange && PlayerInFront() && m_attackMeleeDistance <= d &&
           d <= m_attackDistance;
}

bool Boss::IsInMeleeAttack() const {
    const float d = PlanarDistance();
    return d < RangeForMelee && PlayerInFront() && d <= m_attackMeleeDistance;
}

bool Boss::ShouldGoToMelee() const {
    return PlanarDistance() <= RangeForMelee;
}

void Boss::DoAttackAnimation(int v) {
    Log().Log("V: " + std::to_string(v));
    platform::animation::Animator* animator = m_animator.Get();
    if (animator == nullptr) return;
    if (v >= 2) {
        // Clears the opposite trigger first so that a basic attack and a combo are not both
        // pending; v of 2 or more selects the combo.
        animator->ResetTrigger("BasicAttack");
        animator->SetTrigger("TryCombo");
    } else {
        animator->ResetTrigger("TryCombo");
        animator->SetTrigger("BasicAttack");
    }
}

void Boss::SwapMode(bool isRange) {
    if (platform::animation::Animator* animator = m_animator.Get()) animator->SetBool("RangeIdle", isRange);
}

void Boss::SetAttack(bool v) {
    if (platform::animation::Animator* animator = m_animator.Get()) animator->SetBool("Attacking", v);
}

void Boss::SetCombo(bool b) {
    platform::animation::Animator* animator = m_animator.Get();
    if (animator == nullptr) return;
    animator->SetBool("TryComboB", b);
    if (!b) animator->ResetTrigger("BasicAttack");
}

void Boss::LookAtArenaCenter() {
    const platform::engine::Transform* center = _arenaCenter.Get();
    if (center == nullptr) return;
    platform::engine::Transform& self = GetTransform();
    const glm::vec3 at = center->Position();
    const glm::vec3 point(at.x, self.Position().y, at.z);
    if (glm::distance(point, self.Position()) > 1e-6f) self.LookAt(point);
}

}  // namespace BossFight::BossSystem
