/*
 * Fills a group of spawn points and refills it once the spawned objects are gone. Start collects
 * the points before the first SpawnSet because copies are parented to the same transform and would
 * otherwise be taken for points.
 */
#include "Root/DungeonStuff/MiniSpawner.h"

#include <algorithm>

#include "platform/engine/ComponentFields.h"
#include "platform/engine/World.h"

namespace ZQ::Scripts::Root::DungeonStuff {

void MiniSpawner::Start() {
    spawnPoints.clear();
    for (auto* t : GetComponentsInChildren<platform::engine::Transform>()) {
        // The search can return the spawner's own transform, which is not a point.
        if (t == &GetTransform()) continue;
        const platform::engine::ObjectRef<platform::engine::Transform> ref(t);
        if (std::find(spawnPoints.begin(), spawnPoints.end(), ref) == spawnPoints.end())
            spawnPoints.push_back(ref);
    }
    SpawnSet();
}

void MiniSpawner::Update() {
    timer += GetWorld().Loop().DeltaTime();
    if (timer < timeToSpawn) return;
    timer = 0.0f;
    std::size_t living = 0;
    for (const auto* child : GetTransform().Children())
        if (!child->GetGameObject().IsDestroyed()) ++living;
    // With three points as direct children, a full set gives six children; once the three copies
    // are destroyed, three remain and a new set appears.
    if (living == spawnPoints.size()) SpawnSet();
}

void MiniSpawner::SpawnSet() {
    if (!objectToSpawm) return;
    for (const auto& point : spawnPoints) {
        const auto* p = point.Get();
        if (p == nullptr) continue;
        GetWorld().Instantiate(objectToSpawm, p->Position(), p->Rotation(), &GetTransform());
    }
}

void MiniSpawner::DescribeFields(platform::engine::ComponentTypeBuilder<MiniSpawner>& f) {
    f.Field("objectToSpawm", &MiniSpawner::objectToSpawm).Field("timeToSpawn", &MiniSpawner::timeToSpawn);
}

}  // namespace ZQ::Scripts::Root::DungeonStuff
