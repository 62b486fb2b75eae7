#pragma once

// Boss: the root component of a scripted boss.

#include <glm/glm.hpp>
#include <map>
#include <memory>

#include "Root/BossSystem/BossMechanic.h"
#include "Root/BossSystem/BossTimeline.h"
#include "Root/BossSystem/Status.h"
#include "Root/BossSystem/Utils/StateMachine.h"
#include "Root/SolvaneAI/Runtime/Components/AIAwakeStatus.h"
#include "Root/SolvaneAI/Runtime/Components/AIVision.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldsForward.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/reactive/Disposable.h"

namespace BossFight::BossSystem {

// Two clocks drive it: a state machine ticked once per frame (Update) whose states (Bosses/States)
// move the boss, attack and run mechanics; and a timeline of mechanics per phase (TimelineTick). The
// boss takes no damage itself: its AIAwakeStatus (on the same object) is what AIHealth asks, and
// mechanics clear it while the boss is shielded. The scene must set m_player, m_agent and m_animator.
// Main thread only.
class Boss : public platform::engine::Behaviour {
public:
    Boss();
    ~Boss() override;

    // The creation step: finds the awake flag. Concrete bosses run it first, then build their
    // states and transitions.
    // Each concrete boss registers its own transitions here.
    void Awake() override;
    // Automatic activation: with _autoActivate, waits (checked once a frame) for a finished
    // start-up (GameDefault::GameStatus != 0), then activates.
    void Start() override;
    // The machine's tick, the turn toward the player (unless IgnorePlayer), "IsWalking".
    void Update() override;
    void OnDestroy() override;

    // Starts the fight once: phase 0's timeline and the one-second timer.
    void ActivateBoss();
    // The mechanic of the current timeline at exactly second t, or null (also when it is gone).
    BossMechanic* GetMechanic(float t) const;
    // The next phase's timeline (an empty one past the last authored phase); the clock goes on.
    void PhaseUp();
    void ResetMechanic();
    // Starts _PhaseUpMechanic at once, once per boss, without waiting for a running mechanic.
    void ActivatePhaseUpMechanic();
    // Vanishes, moves to v facing the player, reappears 1.55 s later (game time), restarting an
    // in-place mechanic there.
    void Teleport(const glm::vec3& v);

    // Planar distance d, facing angle a (in front: a > 110): see the member docs.
    // RangeForMelee <= d <= RangeForRange, in front, and 3 <= d <= 8.
    bool IsInRangeAttack() const;
    // d < RangeForMelee, in front, and d <= 3.
    bool IsInMeleeAttack() const;
    // d <= RangeForMelee.
    bool ShouldGoToMelee() const;

    void DoAttackAnimation(int v);
    void SwapMode(bool isRange);
    void SetAttack(bool v);
    void SetCombo(bool b);
    void LookAtArenaCenter();
    void SetOnMechanic(bool v) { IsInMechanic = v; }
    void SetRange(bool v) { IsInRange = v; }

    platform::animation::Animator* AnimatorBoss() const { return m_animator.Get(); }
    UIScripts::Utils::StateMachine& StateMachine() { return *m_bossState; }
    bool IsActivated() const { return m_isActivated; }
    int BossPhase() const { return m_bossPhase; }
    float CurrentTime() const { return m_currentTime; }
    void SetCurrentTime(float t) { m_currentTime = t; }
    BossMechanic* CurrentMechanic() const { return m_currentMech.Get(); }
    // m_player, or, when the scene left it unset (a boss placed from a prefab), the object tagged
    // "Player", looked up once it is needed and kept.
    platform::engine::GameObject* Player() const;
    platform::nav::NavMeshAgent* Agent() const { return m_agent.Get(); }

    // ---- authored (scene)
    std::map<int, BossTimeline> m_mechanics;  // phase -> timeline
    platform::engine::ObjectRef<platform::nav::NavMeshAgent> m_agent;
    platform::engine::ObjectRef<platform::animation::Animator> m_animator;
    mutable platform::engine::ObjectRef<platform::engine::GameObject> m_player;
    platform::engine::ObjectRef<platform::engine::GameObject> m_visual;
    Status CurrenStatus = Status::Idle;
    int basicAttackDamage = 50;       // one ranged basic hit, before the combo multiplier
    int basicMeleeAttackDamage = 20;  // one melee basic hit, before the combo multiplier
    platform::engine::ObjectRef<platform::engine::Transform> _arenaCenter;
    platform::engine::ObjectRef<SolvaneAI::Runtime::Components::AIVision> Vision;
    platform::engine::ObjectRef<BossMechanic> _PhaseUpMechanic;
    float RangeForMelee = 0.0f;  // melee reach, planar distance
    float RangeForRange = 0.0f;  // far edge of the ranged band, planar distance
    bool _autoActivate = false;

    // ---- run time, read and written by the states and mechanics
    bool IgnorePlayer = false;
    bool IsInRange = false;
    bool IsInMechanic = false;
    int MechType = 0;
    bool IsTeleporting = false;
    platform::engine::ObjectRef<SolvaneAI::Runtime::Components::AIAwakeStatus> AwakeStatus;

    // The fields every registered boss has.
    template <typename T>
    static void DescribeBossFields(platform::engine::ComponentTypeBuilder<T>& f) {
        f.Field("m_mechanics", &Boss::m_mechanics)
            .Field("m_agent", &Boss::m_agent)
            .Field("m_animator", &Boss::m_animator)
            .Field("m_player", &Boss::m_player)
            .Field("m_visual", &Boss::m_visual)
            .Field("CurrenStatus", &Boss::CurrenStatus)
            .Field("basicAttackDamage", &Boss::basicAttackDamage)
            .Field("basicMeleeAttackDamage", &Boss::basicMeleeAttackDamage)
            .Field("_arenaCenter", &Boss::_arenaCenter)
            .Field("Vision", &Boss::Vision)
            .Field("_PhaseUpMechanic", &Boss::_PhaseUpMechanic)
            .Field("RangeForMelee", &Boss::RangeForMelee)
            .Field("RangeForRange", &Boss::RangeForRange)
            .Field("_autoActivate", &Boss::_autoActivate)
            .Method("ActivateBoss", &Boss::ActivateBoss)
            .Method("ActivatePhaseUpMechanic", &Boss::ActivatePhaseUpMechanic)
            .Method("Teleport", &Boss::Teleport);
    }

protected:
    bool m_isActivated = false;

private:
    // Ticked once per second of game time (the tick comes in the frame's continuations, after every
    // Update) once the boss is activated: the clock counts 1, 2, 3, ... and starts the mechanic authored
    // at exactly that second; while a mechanic runs (IsInMechanic) the clock stands still. The timer
    // stops when the boss is destroyed.
    void TimelineTick();
    // Planar distance to the player and whether the player stands in front.
    float PlanarDistance() const;
    bool PlayerInFront() const;

    static constexpr float m_attackDistance = 8.0f;
    static constexpr float m_attackMeleeDistance = 3.0f;
    int m_bossPhase = 0;
    std::unique_ptr<UIScripts::Utils::StateMachine> m_bossState;
    float m_currentTime = 0.0f;  // whole seconds
    BossTimeline m_currentTimeLine;
    platform::engine::ObjectRef<BossMechanic> m_currentMech;
    bool _isAlreadyPhaseUp = false;
    platform::reactive::Disposable _timer;
};

}  // namespace BossFight::BossSystem
