#pragma once

// EnemyBehaviorManager: the optional reactions of an enemy driven by the NPC package.

#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldsForward.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Transform.h"
#include "platform/npcai/NpcEventsManager.h"
#include "platform/npcai/NpcMovement.h"
#include "platform/npcai/NpcSystem.h"

// The reactions run on their own and do nothing further once the enemy is gone. Main thread only.
class EnemyBehaviorManager final : public platform::engine::Behaviour {
public:
    enum class Behaviors { Normal = 0, FleeAndReturn = 1, ChangePosition = 2 };

    float timeToComeBack = 10.0f;  // seconds of flight, cut to whole seconds
    platform::engine::ObjectRef<platform::engine::Transform> target;  // where it runs, or what it flees
    // True while a reaction runs.
    bool isFleeing = false;
    float distanceToTarget = 0.0f;  // squared
    bool targetReached = false;
    Behaviors behavior = Behaviors::Normal;

    void Start() override;
    // Every frame distanceToTarget is the squared distance to `target` and targetReached is true below 5.
    void Update() override;

    // Called after each melee swing, and by the debug key J:
    //   FleeAndReturn   flee from the player for timeToComeBack seconds, cut to whole seconds (real
    //                   time); the package's flight decides how the enemy comes back.
    //   ChangePosition  run to `target` with detection off, then turn on the player again.
    // A second trigger starts a second, overlapping reaction.
    void TriggerBehavior();
    // Makes the player the target and returns it.
    platform::engine::Transform* GetTarget();

    static void DescribeFields(platform::engine::ComponentTypeBuilder<EnemyBehaviorManager>& f);

private:
    void FleeAndReturnAfter();
    void ChangeEnemyPosition();

    platform::engine::ObjectRef<platform::npcai::NpcEventsManager> _eventsManager;
    platform::engine::ObjectRef<platform::npcai::NpcSystem> _system;
    platform::engine::ObjectRef<platform::npcai::NpcMovement> _movement;
    platform::engine::ObjectRef<platform::engine::Transform> _player;
};
