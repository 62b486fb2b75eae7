/*
 * Summons adds in one burst and tracks them by kind in _spawnIdRelation. PlayMechanic fills that
 * map, NotificationOfDeath lowers a count when an add reports its death, and IsPlayingMechanic
 * sums the counts to tell whether the mechanic goes on. ExitMechanic raises the boss's awake flag
 * again.
 */
#include "Root/BossSystem/BossMechanics/SpawnEnemies.h"

#include "Root/BossSystem/BossMechanics/NotifyBossOfAddDeath.h"
#include "platform/async/Waits.h"
#include "platform/engine/ComponentFields.h"
#include "platform/engine/World.h"

namespace BossSystem::Bosses::States {

void SpawnEnemies::PlayMechanic() {
    BossFight::BossSystem::Boss* boss = _boss.Get();
    if (!_quickSpawn && boss != nullptr)
        if (auto* status = boss->AwakeStatus.Get()) status->SetAwake(false);
    _spawnIdRelation.clear();
    for (const SpawnData& data : _addsToSpawn) {
        for (int n = 0; n < data.AmountPerTick; ++n) {
            // A missing kind starts at zero here. Records with the same ID share one count: with
            // two records of AmountPerTick 2 and MaxAmount 3, the first makes 2 adds and the
            // second only 1.
            int& count = _spawnIdRelation[data.ID];
            if (count >= data.MaxAmount) {
                // A zero count is the entry the lookup above has just made, so it is removed to
                // keep kinds without adds out of the map. The count reference is dead after the
                // erase and must not be used.
                if (count == 0) _spawnIdRelation.erase(data.ID);
                continue;
            }
            const platform::engine::Transform* at = data.SpawnPosition.Get();
            if (data.Template.IsEmpty() || at == nullptr) {
                Log().LogError("SpawnEnemies on '" + Name() + "': add " + std::to_string(data.ID) +
                               " has no template or spawn position");
                if (count == 0) _spawnIdRelation.erase(data.ID);
                // The gap would be the same for the rest of this record, so it is dropped after
                // one log line and the loop moves on to the next record.
                break;
            }
            count += 1;
            platform::engine::GameObject& add =
                GetWorld().Instantiate(data.Template, at->Position(), glm::quat(1, 0, 0, 0));
            add.AddComponent<NotifyBossOfAddDeath>().SetUp(*this, data.ID);
        }
    }
    StartRoutine([this]() -> platform::async::Task<> {
        co_await platform::async::NextFrame();
        _OnSpawnAfter.Raise();
    });
}

bool SpawnEnemies::IsPlayingMechanic() {
    if (_quickSpawn) return false;
    int alive = 0;
    for (const auto& [id, count] : _spawnIdRelation)
        alive += count;
    return alive > 0;
}

// The awake flag is raised after a quick spawn too, though that play did not clear it. Only a
// phase-up mechanic also sets the clock to 0 and clears IsInMechanic here.
void SpawnEnemies::ExitMechanic() {
    if (BossFight::BossSystem::Boss* boss = _boss.Get()) {
        if (auto* status = boss->AwakeStatus.Get()) status->SetAwake(true);
        if (_phaseUpMechanic) {
            boss->SetCurrentTime(0.0f);
            boss->IsInMechanic = false;
        }
    }
}

void SpawnEnemies::NotificationOfDeath(int ID) {
    const auto found = _spawnIdRelation.find(ID);
    if (found == _spawnIdRelation.end()) return;
    // The entry stays in the map at zero, which AliveOf reports just like a missing kind.
    found->second -= 1;
}

int SpawnEnemies::AliveOf(int ID) const {
    const auto found = _spawnIdRelation.find(ID);
    return found == _spawnIdRelation.end() ? 0 : found->second;
}

void SpawnEnemies::DescribeFields(platform::engine::ComponentTypeBuilder<SpawnEnemies>& f) {
    f.Field("_boss", &SpawnEnemies::_boss)
        .Field("_addsToSpawn", &SpawnEnemies::_addsToSpawn)
        .Field("_quickSpawn", &SpawnEnemies::_quickSpawn)
        .Field("_phaseUpMechanic", &SpawnEnemies::_phaseUpMechanic)
        .Field("_OnSpawnAfter", &SpawnEnemies::_OnSpawnAfter);
}

}  // namespace BossSystem::Bosses::States
