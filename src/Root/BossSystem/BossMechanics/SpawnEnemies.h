#pragma once

// SpawnEnemies ("Brave Justice"): the boss summons adds. Unless _quickSpawn, the boss's awake flag
// is cleared (it takes no damage) and the mechanic plays until every add of this play's counts has
// died; with _quickSpawn it reports finished at once while the adds fight on. Each add gets a
// NotifyBossOfAddDeath that lowers its kind's count when the add's death counter fires.
// _OnSpawnAfter is raised one frame after the adds are made. Type 1 (in place) with
// _phaseUpMechanic, else 0 (walk to its own object first).

#include <map>
#include <vector>

#include "Root/BossSystem/Boss.h"
#include "Root/BossSystem/BossMechanic.h"
#include "Root/BossSystem/BossMechanics/SpawnData.h"
#include "platform/engine/Event.h"
#include "platform/engine/FieldsForward.h"

namespace BossSystem::Bosses::States {

class SpawnEnemies final : public BossFight::BossSystem::BossMechanic {
public:
    std::string MechanicName() override { return "Brave Justice"; }
    void PlayMechanic() override;
    bool IsPlayingMechanic() override;
    int MechanicType() override { return _phaseUpMechanic ? 1 : 0; }
    platform::engine::Transform* GetMarker() override { return &GetTransform(); }
    void Tick() override {}
    void ExitMechanic() override;
    void AnimationDone() override {}

    // An add of kind ID has died. A kind this play has no count for is ignored.
    void NotificationOfDeath(int ID);
    int AliveOf(int ID) const;

    // ---- authored
    platform::engine::ObjectRef<BossFight::BossSystem::Boss> _boss;
    std::vector<SpawnData> _addsToSpawn;
    bool _quickSpawn = false;
    bool _phaseUpMechanic = false;
    platform::engine::Event<> _OnSpawnAfter;

    static void DescribeFields(platform::engine::ComponentTypeBuilder<SpawnEnemies>& f);

private:
    std::map<int, int> _spawnIdRelation;  // kind -> adds alive
};

}  // namespace BossSystem::Bosses::States
