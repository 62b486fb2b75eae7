#include "Root/BossSystem/BossMechanics/NotifyBossOfAddDeath.h"

#include "platform/engine/GameObject.h"

void NotifyBossOfAddDeath::SetUp(BossSystem::Bosses::States::SpawnEnemies& se, int id) {
    _spawnEnemies = &se;
    ID = id;
}

void NotifyBossOfAddDeath::Start() {
    _enemy = GetComponent<BossFight::BossSystem::IDeathTrigger>();
    if (_enemy != nullptr) _enemy->DeathTrigger().Add([this] { Notify(); }, this);
}

void NotifyBossOfAddDeath::Notify() {
    if (_enemy != nullptr) _enemy->DeathTrigger().Clear();
    if (auto* mechanic = _spawnEnemies.Get()) mechanic->NotificationOfDeath(ID);
}
