#pragma once

// BossSpawner: places copies of authored templates at authored spawn points, for the tree node
// SpawnAction. Spawn(id) copies the template of entry `id` at a uniformly chosen spawn point of that
// entry (its position and rotation), at the scene's top level. An id outside the list, or an entry
// without spawn points or template, spawns nothing and says so in the engine log.

#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldsForward.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ObjectTemplate.h"

namespace SolvaneAI::Runtime::Components {

class BossSpawner final : public platform::engine::Behaviour {
public:
    struct SpawnerData {
        std::vector<platform::engine::ObjectRef<platform::engine::GameObject>> SpawnPoints;
        platform::engine::ObjectTemplate spawnTemplate;
    };

    void Spawn(int id);

    std::vector<SpawnerData> _spawnerData;  // authored

    static void DescribeFields(platform::engine::ComponentTypeBuilder<BossSpawner>& f);
};

}  // namespace SolvaneAI::Runtime::Components

// Read and written as a record of its members where a component field holds one.
namespace platform::engine {

template <>
struct FieldCodec<SolvaneAI::Runtime::Components::BossSpawner::SpawnerData> {
    static void Describe(RecordFields<SolvaneAI::Runtime::Components::BossSpawner::SpawnerData>& f);
};

}  // namespace platform::engine
