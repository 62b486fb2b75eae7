/*
 * Links an NPC's death event to the mission system by dispatching KillEnemy with the enemy's
 * authored type. Start does all the wiring, and only when the level hub says a mission manager is
 * in use. Otherwise the NPC references stay empty, which turns OnDestroy and InitializeEnemy into
 * no-ops.
 */
#include "Root/Player/Missions/EnemyMissionDispatcher.h"

#include "Domain/Services/MissionSystem/KillEnemy.h"
#include "Root/Player/Level/LevelManager.h"
#include "Shared/EnumTraits.h"
#include "platform/engine/ComponentFields.h"
#include "platform/engine/World.h"

namespace ZQ::Scripts::Root::Player {

void EnemyMissionDispatcher::Start() {
    _levelManager = platform::engine::ObjectRef<LevelManager>(FindObjectOfType<LevelManager>());
    LevelManager* hub = _levelManager.Get();
    if (hub == nullptr || !hub->isUsingMissionManager) return;
    auto& self = GetGameObject();
    _events = platform::engine::ObjectRef<platform::npcai::NpcEvents>(
        self.GetComponent<platform::npcai::NpcEvents>());
    _detection = platform::engine::ObjectRef<platform::npcai::NpcDetection>(
        self.GetComponent<platform::npcai::NpcDetection>());
    _health = platform::engine::ObjectRef<platform::npcai::NpcHealth>(
        self.GetComponent<platform::npcai::NpcHealth>());
    // Subscribed under `this`, which is the key OnDestroy uses to take the handler off again
    // before the object goes.
    if (auto* events = _events.Get())
        events->DeathEvent.Add(this, &EnemyMissionDispatcher::SendEnemyKilledSignal);
    // The spawn data's template and point kind are overwritten here, whatever was authored;
    // enemyType is left alone.
    spawnObjectData.template_ = platform::engine::ObjectTemplate(self);
    spawnObjectData.spawnPointType = SpawnManagerTypes::SpawnPointType::Enemy;
}

void EnemyMissionDispatcher::OnDestroy() {
    if (auto* events = _events.Get()) events->DeathEvent.RemoveAll(this);
}

// The mission-manager setting is not checked here: in other levels a death stays silent because
// Start never subscribed. A direct call still dispatches whenever a hub was found.
void EnemyMissionDispatcher::SendEnemyKilledSignal() {
    LevelManager* hub = _levelManager.Get();
    if (hub == nullptr) return;
    if (hub->_debugService != nullptr)
        hub->_debugService->Log("Enemy " + Corvel::Shared::EnumToText(spawnObjectData.enemyType) +
                                " killed Dispatch event.");
    if (hub->_eventDispatcherService != nullptr)
        hub->_eventDispatcherService->Dispatch(
            Corvel::Domain::Services::MissionSystem::KillEnemy(spawnObjectData.enemyType));
}

void EnemyMissionDispatcher::InitializeEnemy() {
    auto& self = GetGameObject().GetTransform();
    if (auto* detection = _detection.Get()) detection->SetDetectedTarget(self);
    // The enemy's own transform is passed as the source of the zero hit, matching the target given
    // to the detection above.
    if (auto* health = _health.Get()) health->Damage(0, &self, 0, false);
}

void EnemyMissionDispatcher::DescribeFields(
    platform::engine::ComponentTypeBuilder<EnemyMissionDispatcher>& f) {
    f.Field("spawnObjectData", &EnemyMissionDispatcher::spawnObjectData)
        .Method("SendEnemyKilledSignal", &EnemyMissionDispatcher::SendEnemyKilledSignal)
        .Method("InitializeEnemy", &EnemyMissionDispatcher::InitializeEnemy);
}

}  // namespace ZQ::Scripts::Root::Player
