#pragma once

// NotifyBossOfAddDeath: put on each summoned add. At start it listens to the add's death counter
// (an IDeathTrigger on its object); the death removes every listener of that event and tells the
// summoning mechanic. An add without a death counter is never counted down.

#include "Root/BossSystem/BossMechanics/SpawnEnemies.h"
#include "Root/BossSystem/IDeathTrigger.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/ObjectRef.h"

class NotifyBossOfAddDeath final : public platform::engine::Behaviour {
public:
    void SetUp(BossSystem::Bosses::States::SpawnEnemies& se, int id);
    void Start() override;
    void Notify();
    void OnDestroy() override;

    int ID = 0;

private:
    platform::engine::ObjectRef<BossFight::BossSystem::IDeathTrigger> _enemy;
    platform::engine::ObjectRef<BossSystem::Bosses::States::SpawnEnemies> _spawnEnemies;
};
