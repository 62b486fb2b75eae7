/*
 * Links one add to the mechanic that summoned it: SetUp stores where to report, Start subscribes
 * to the death event, and Notify sends the stored ID.
 */
#include "Root/BossSystem/BossMechanics/NotifyBossOfAddDeath.h"

#include "platform/engine/GameObject.h"

void NotifyBossOfAddDeath::SetUp(BossSystem::Bosses::States::SpawnEnemies& se, int id) {
    _spawnEnemies = &se;
    ID = id;
}

void NotifyBossOfAddDeath::Start() {
    _enemy = GetComponent<BossFight::BossSystem::IDeathTrigger>();
    // Passing this as the owner lets OnDestroy remove this listener and leave the others.
    if (auto* enemy = _enemy.Get()) enemy->DeathTrigger().Add([this] { Notify(); }, this);
}

void NotifyBossOfAddDeath::OnDestroy() {
    // The death counter may outlive this component (a component destroyed on its own).
    if (auto* enemy = _enemy.Get()) enemy->DeathTrigger().RemoveAll(this);
}

void NotifyBossOfAddDeath::Notify() {
    if (auto* enemy = _enemy.Get()) enemy->DeathTrigger().Clear();
    if (auto* mechanic = _spawnEnemies.Get()) mechanic->NotificationOfDeath(ID);
}
