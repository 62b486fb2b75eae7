/*
 * Runs an enemy's optional reactions as detached coroutines: one flees from the player, the other
 * runs to a target and then turns aggressive. Start gathers the NPC components and the player's
 * transform, Update measures the distance to the target, and TriggerBehavior starts the reaction
 * that `behavior` selects. The run does no distance check of its own but polls targetReached, so
 * it depends on Update to end. Both coroutines look the enemy up again after their wait, because
 * it may have been destroyed meanwhile.
 */
#include "Root/Player/Enemies/EnemyBehaviorManager.h"

#include <glm/gtx/norm.hpp>

#include "Root/Player/Core/IPlayerController.h"
#include "platform/animation/Animator.h"
#include "platform/async/Waits.h"
#include "platform/engine/ComponentFields.h"
#include "platform/engine/World.h"
#include "platform/input/InputSystem.h"
#include "platform/npcai/NpcHealth.h"

namespace {

using platform::engine::ObjectRef;

platform::async::Task<> Flee(ObjectRef<EnemyBehaviorManager> self,
                             ObjectRef<platform::npcai::NpcEventsManager> manager,
                             platform::loop::MainLoop& loop) {
    EnemyBehaviorManager* me = self.Get();
    // GetTarget also overwrites `target`, so from here Update measures the distance to the player.
    // With no player the flight call is skipped, but isFleeing is still held for the whole wait.
    auto* player = me->GetTarget();
    if (auto* m = manager.Get(); m != nullptr && player != nullptr) m->FleeFrom(*player);
    me->isFleeing = true;
    // Whole seconds: 10.7 waits 10 s, 0.9 none.
    co_await platform::async::Delay(static_cast<int>(me->timeToComeBack) * 1000, loop);
    if ((me = self.Get()) != nullptr) me->isFleeing = false;
}

platform::async::Task<> RunTo(ObjectRef<EnemyBehaviorManager> self,
                              ObjectRef<platform::npcai::NpcSystem> system,
                              ObjectRef<platform::npcai::NpcMovement> movement,
                              ObjectRef<platform::engine::Transform> player, platform::loop::MainLoop& loop) {
    using platform::npcai::NpcBehaviourType;
    EnemyBehaviorManager* me = self.Get();
    me->isFleeing = true;
    if (auto* s = system.Get()) {
        // Detection, combat target and combat state are cleared before the destination is set, so
        // that the enemy runs instead of fighting on. The animator flags are set to match.
        s->detectionRadius = 0;
        s->behaviourType = NpcBehaviourType::Coward;
        s->combatTarget.Reset();
        auto* animator = s->GetAnimator();
        if (animator != nullptr) animator->ResetTrigger("Hit");
        s->combatState = false;
        if (animator != nullptr) {
            animator->SetBool("Idle Active", true);
            animator->SetBool("Combat State Active", false);
        }
        s->movementState = platform::npcai::NpcMovementState::Run;
    }
    // Passes the target's position at this moment; a target that moves later is not followed from
    // here, although Update goes on measuring to its current place.
    if (auto* m = movement.Get(); m != nullptr && me->target) m->SetDestination(me->target->Position());
    // Also true once the enemy is gone; otherwise the wait would never end for an enemy destroyed
    // on the way.
    auto reached = [self] {
        const EnemyBehaviorManager* m = self.Get();
        return m == nullptr || m->targetReached;
    };
    co_await platform::async::WaitUntil(reached, loop);
    if ((me = self.Get()) == nullptr) co_return;
    if (auto* s = system.Get()) {
        s->ResetAI();
        // Written after ResetAI, so these values stand whatever the reset changes.
        s->behaviourState = "Aggressive";
        s->behaviourType = NpcBehaviourType::Aggressive;
        s->detectionRadius = 100;
        if (auto* health = s->Health()) health->Damage(0, player.Get(), 0, false);
    }
    me->isFleeing = false;
}

}  // namespace

void EnemyBehaviorManager::Start() {
    _eventsManager = GetComponent<platform::npcai::NpcEventsManager>();
    _system = GetComponent<platform::npcai::NpcSystem>();
    _movement = GetComponent<platform::npcai::NpcMovement>();
    _player = ZQ::Scripts::Root::Player::PlayerTransformOf(GetWorld());
}

void EnemyBehaviorManager::Update() {
    if (const auto* t = target.Get()) {
        distanceToTarget = glm::distance2(GetTransform().Position(), t->Position());
        // The limit applies to the squared distance, so it is about 2.24 units. An offset of (1,
        // 0, 2) gives 5 and is not reached; (1, 0, 1.5) gives 3.25 and is.
        targetReached = distanceToTarget < 5.0f;
    }
    if (auto* input = GetWorld().FindModule<platform::input::InputSystem>();
        input != nullptr && input->GetKeyboard().Key(platform::input::Key::J).WasPressedThisFrame())
        TriggerBehavior();
}

void EnemyBehaviorManager::TriggerBehavior() {
    switch (behavior) {
        case Behaviors::ChangePosition:
            ChangeEnemyPosition();
            break;
        case Behaviors::FleeAndReturn:
            FleeAndReturnAfter();
            break;
        case Behaviors::Normal:
            break;
    }
}

platform::engine::Transform* EnemyBehaviorManager::GetTarget() {
    target = _player;
    return target.Get();
}

void EnemyBehaviorManager::FleeAndReturnAfter() {
    // The task gets a reference instead of `this`, since once detached it can outlive the enemy.
    Flee(ObjectRef<EnemyBehaviorManager>(this), _eventsManager, GetWorld().Loop()).Forget();
}

void EnemyBehaviorManager::ChangeEnemyPosition() {
    // Without a target Update leaves targetReached as it is, so a run started here could wait
    // forever with detection off.
    if (!target) return;
    RunTo(ObjectRef<EnemyBehaviorManager>(this), _system, _movement, _player, GetWorld().Loop()).Forget();
}

void EnemyBehaviorManager::DescribeFields(platform::engine::ComponentTypeBuilder<EnemyBehaviorManager>& f) {
    f.Field("timeToComeBack", &EnemyBehaviorManager::timeToComeBack)
        .Field("target", &EnemyBehaviorManager::target)
        .Field("behavior", &EnemyBehaviorManager::behavior)
        .Method("TriggerBehavior", &EnemyBehaviorManager::TriggerBehavior);
}
