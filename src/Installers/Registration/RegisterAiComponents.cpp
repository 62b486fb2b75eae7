#include "Installers/Registration/RegisterAiComponents.h"

#include "Root/SolvaneAI/Runtime/BehaviorTreeLibrary.h"
#include "Root/SolvaneAI/Runtime/BehaviorTreeRunner.h"
#include "Root/SolvaneAI/Runtime/Components/AIAwakeStatus.h"
#include "Root/SolvaneAI/Runtime/Components/AIHealth.h"
#include "Root/SolvaneAI/Runtime/Components/AISpatial.h"
#include "Root/SolvaneAI/Runtime/Components/AIVision.h"
#include "Root/SolvaneAI/Runtime/Components/BossSpawner.h"
#include "Root/SolvaneAI/Runtime/Components/UIBossHP.h"
#include "Root/SolvaneAI/Runtime/TreeFileError.h"
#include "platform/engine/ComponentFields.h"
#include "platform/engine/World.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/physics/SphereCollider.h"
#include "platform/ui/Scrollbar.h"

namespace platform::engine {

// The tree field is read as its file: a scene that names a bad tree fails to load with the object
// and field named, instead of an enemy that stands still.
template <>
struct FieldCodec<SolvaneAI::Runtime::BehaviorTreeFile> {
    static void Read(const Json& j, SolvaneAI::Runtime::BehaviorTreeFile& out, FieldReadContext& ctx) {
        if (j.is_null()) {
            out = {};
            return;
        }
        if (!j.is_string()) ctx.Fail("expected a behaviour-tree file path string");
        SolvaneAI::Runtime::BehaviorTreeFile value;
        value.path = j.get<std::string>();
        try {
            value.tree = ctx.GetWorld().Module<SolvaneAI::Runtime::BehaviorTreeLibrary>().Load(value.path);
        } catch (const SolvaneAI::Runtime::TreeFileError& e) {
            ctx.Fail(e.what());
        }
        out = std::move(value);
    }
    static void Write(const SolvaneAI::Runtime::BehaviorTreeFile& v, Json& out, FieldWriteContext&) {
        out = v.path;
    }
};

template <>
struct FieldCodec<SolvaneAI::Runtime::Components::BossSpawner::SpawnerData> {
    static void Describe(RecordFields<SolvaneAI::Runtime::Components::BossSpawner::SpawnerData>& f) {
        using Data = SolvaneAI::Runtime::Components::BossSpawner::SpawnerData;
        f.Field("SpawnPoints", &Data::SpawnPoints).Field("spawnTemplate", &Data::spawnTemplate);
    }
};

}  // namespace platform::engine

namespace Corvel::Root::Installers {

void RegisterAiComponents(platform::engine::ComponentRegistry& registry) {
    using namespace SolvaneAI::Runtime;
    using namespace SolvaneAI::Runtime::Components;

    registry.Register<BehaviorTreeRunner>("BehaviorTreeRunner").Field("_tree", &BehaviorTreeRunner::_tree);
    registry.Register<AIAwakeStatus>("AIAwakeStatus").Field("_isAwake", &AIAwakeStatus::_isAwake);
    registry.Register<AIHealth>("AIHealth")
        .Field("_health", &AIHealth::_health)
        .Field("_lives", &AIHealth::_lives)
        .Field("OnDeath", &AIHealth::OnDeath)
        .Field("OnLiveLost", &AIHealth::OnLiveLost)
        .Field("OnDamage", &AIHealth::OnDamage)
        .Field("OnHPChange", &AIHealth::OnHPChange)
        .Field("healthValues", &AIHealth::healthValues);
    registry.Register<UIBossHP>("UIBossHP")
        .Field("_slider", &UIBossHP::_slider)
        .Field("_hearts", &UIBossHP::_hearts)
        .Method("SetMaxHealth", &UIBossHP::SetMaxHealth)
        .Method("SetHearts", &UIBossHP::SetHearts);
    registry.Register<AIVision>("AIVision")
        .Field("VisionRange", &AIVision::VisionRange)
        .Field("VisionAngle", &AIVision::VisionAngle)
        .Field("VisionHeight", &AIVision::VisionHeight)
        .Field("VisionLayerMask", &AIVision::VisionLayerMask)
        .Field("VisionOcclusionLayerMask", &AIVision::VisionOcclusionLayerMask)
        .Field("ScanFrequency", &AIVision::ScanFrequency);
    registry.Register<AISpatial>("AISpatial")
        .Field("_collider", &AISpatial::_collider)
        .Field("_fieldOfView", &AISpatial::_fieldOfView)
        .Field("_lineOfSightLayers", &AISpatial::_lineOfSightLayers)
        .Field("_coverLayers", &AISpatial::_coverLayers)
        .Field("Agent", &AISpatial::Agent)
        .Field("_minPlayerDistance", &AISpatial::_minPlayerDistance)
        .Field("_minObstacleHeight", &AISpatial::_minObstacleHeight)
        .Field("_updateFrequency", &AISpatial::_updateFrequency)
        .Field("_coverSensitivity", &AISpatial::_coverSensitivity);
    registry.Register<BossSpawner>("BossSpawner")
        .Field("_spawnerData", &BossSpawner::_spawnerData)
        .Method("Spawn", &BossSpawner::Spawn);
}

}  // namespace Corvel::Root::Installers
