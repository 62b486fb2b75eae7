#pragma once

// MiniSpawner: a small respawning spawner. At start every transform below it (each once, not its
// own) is a spawn point and one copy of objectToSpawm is placed at each, as a direct child of the
// spawner. Every timeToSpawn game seconds, when its number of direct children equals the number of
// spawn points (the points alone: every copy is gone), it places another set. Main thread only.

#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldsForward.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ObjectTemplate.h"
#include "platform/engine/Transform.h"

namespace ZQ::Scripts::Root::DungeonStuff {

class MiniSpawner final : public platform::engine::Behaviour {
public:
    platform::engine::ObjectTemplate objectToSpawm;                                     // authored
    std::vector<platform::engine::ObjectRef<platform::engine::Transform>> spawnPoints;  // at start
    float timeToSpawn = 1.0f;                                                           // game seconds
    float timer = 0.0f;  // game seconds since the last spawn

    void Start() override;
    void Update() override;

    static void DescribeFields(platform::engine::ComponentTypeBuilder<MiniSpawner>& f);

private:
    void SpawnSet();
};

}  // namespace ZQ::Scripts::Root::DungeonStuff
