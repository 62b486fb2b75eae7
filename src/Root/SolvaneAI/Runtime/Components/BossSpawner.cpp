/*
 * Turns an entry number into a placed copy of a template. Spawn works through its checks in order:
 * the id, then the entry's content, then the chosen point, and each failure logs its own message
 * and returns before anything is created. The random pick comes from the world's shared AIRandom
 * module.
 */
#include "Root/SolvaneAI/Runtime/Components/BossSpawner.h"

#include <string>

#include "Root/SolvaneAI/Runtime/AIRandom.h"
#include "platform/engine/ComponentFields.h"
#include "platform/engine/World.h"

namespace SolvaneAI::Runtime::Components {

void BossSpawner::Spawn(int id) {
    // With 3 entries, ids 0 to 2 pass, while -1 and 3 are logged and dropped.
    if (id < 0 || static_cast<std::size_t>(id) >= _spawnerData.size()) {
        Log().LogError("BossSpawner on '" + Name() + "' has no spawner entry " + std::to_string(id));
        return;
    }
    const SpawnerData& data = _spawnerData[static_cast<std::size_t>(id)];
    // An empty list must stop here, since the pick below needs at least one index to choose from.
    if (data.SpawnPoints.empty() || data.spawnTemplate.IsEmpty()) {
        Log().LogError("BossSpawner on '" + Name() + "': spawner entry " + std::to_string(id) +
                       " has no spawn point or template");
        return;
    }
    // The result is used directly as an index, so with 4 points it has to lie between 0 and 3.
    const int pick = GetWorld().Module<AIRandom>().Range(0, static_cast<int>(data.SpawnPoints.size()));
    platform::engine::GameObject* point = data.SpawnPoints[static_cast<std::size_t>(pick)].Get();
    // The list can hold a reference whose object no longer exists; no other point is tried then.
    if (point == nullptr) {
        Log().LogError("BossSpawner on '" + Name() + "': a spawn point of entry " + std::to_string(id) +
                       " is gone");
        return;
    }
    const platform::engine::Transform& at = point->GetTransform();
    GetWorld().Instantiate(data.spawnTemplate, at.Position(), at.Rotation());
}

void BossSpawner::DescribeFields(platform::engine::ComponentTypeBuilder<BossSpawner>& f) {
    f.Field("_spawnerData", &BossSpawner::_spawnerData).Method("Spawn", &BossSpawner::Spawn);
}

}  // namespace SolvaneAI::Runtime::Components

namespace platform::engine {

void FieldCodec<SolvaneAI::Runtime::Components::BossSpawner::SpawnerData>::Describe(
    RecordFields<SolvaneAI::Runtime::Components::BossSpawner::SpawnerData>& f) {
    using R = SolvaneAI::Runtime::Components::BossSpawner::SpawnerData;
    f.Field("SpawnPoints", &R::SpawnPoints).Field("spawnTemplate", &R::spawnTemplate);
}

}  // namespace platform::engine
