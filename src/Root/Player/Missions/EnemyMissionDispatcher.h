#pragma once

// The mission side of an enemy driven by the NPC package: in a mission level its death sends
// KillEnemy with `spawnObjectData.enemyType`, and the enemy offers itself to the spawn manager as
// a placeable object (its own object as the template, point kind Enemy). In a kill-all level it
// does nothing.

#include "Root/Player/Spawning/SpawnObjectData.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldsForward.h"
#include "platform/engine/ObjectRef.h"
#include "platform/npcai/NpcDetection.h"
#include "platform/npcai/NpcEvents.h"
#include "platform/npcai/NpcHealth.h"

namespace ZQ::Scripts::Root::Player {

class LevelManager;

class EnemyMissionDispatcher final : public platform::engine::Behaviour {
public:
    SpawnObjectData spawnObjectData;  // authored; enemyType is the kind reported on death
    platform::engine::ObjectRef<LevelManager> _levelManager;

    void Start() override;
    void OnDestroy() override;

    void SendEnemyKilledSignal();
    // Re-aims the package's detection and deals the enemy a hit of 0 from itself.
    void InitializeEnemy();

    static void DescribeFields(platform::engine::ComponentTypeBuilder<EnemyMissionDispatcher>& f);

private:
    platform::engine::ObjectRef<platform::npcai::NpcEvents> _events;
    platform::engine::ObjectRef<platform::npcai::NpcDetection> _detection;
    platform::engine::ObjectRef<platform::npcai::NpcHealth> _health;
};

}  // namespace ZQ::Scripts::Root::Player
