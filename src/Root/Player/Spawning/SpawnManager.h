#pragma once

// Places the enemies and mission objects that the mission runner asks for at the level's spawn
// points.

#include <vector>

#include "Domain/Services/Debug/IDebugService.h"
#include "Root/Player/Spawning/SpawnObjectData.h"
#include "Shared/EnemyIDs.h"
#include "Shared/ObjectIDs.h"
#include "platform/di/Inject.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldsForward.h"
#include "platform/engine/ObjectRef.h"

namespace ZQ::Scripts::Root::Player {

class LevelManager;

// A spawn-point marker of the scene.
// A point carries a group letter and a kind.
class SpawnPoint final : public platform::engine::Behaviour, public SpawnManagerTypes {
public:
    SpawnPointType spawnPointType = SpawnPointType::Generic;
    SpawnPointGroup spawnPointGroup = SpawnPointGroup::A;
    bool spawnWasUsed = false;  // from a placement until its reset

    static void DescribeFields(platform::engine::ComponentTypeBuilder<SpawnPoint>& f);
};

// A request takes the free points of its group in the order found, places one item on each, parents
// it under the level hub's root for its kind, and frees the point again `timeToResetSpawn` seconds
// later (cut to whole seconds, real time). Enemies are either copies of templates (template mode) or
// scene enemies that stand hidden until called (scene-object mode, `spawnFromSceneObjects`). After an
// enemy request the hub is told how many enemies were actually placed. Main thread only.
class SpawnManager final : public platform::engine::Behaviour, public SpawnManagerTypes {
public:
    platform::engine::ObjectRef<LevelManager> _levelManager;
    std::vector<platform::engine::ObjectRef<SpawnPoint>> _spawnPoints;
    std::vector<SpawnPointData> spawnPointsData;
    std::vector<SpawnObjectData> spawnObjectsData;  // authored in template mode
    float timeToResetSpawn = 5.0f;                  // seconds, cut to whole seconds
    bool spawnSystemReady = false;
    bool spawnFromSceneObjects = false;  // authored: scene-object mode
    Corvel::Domain::Services::Debug::IDebugService* _debugService = nullptr;

    void Configure(Corvel::Domain::Services::Debug::IDebugService& debugService) {
        _debugService = &debugService;
    }
    // In scene-object mode the enemy list is taken from the enemy mission dispatchers of the scene
    // 1000 ms after start. Requests that arrive earlier wait, checking once a frame, and run in their
    // order once the list is ready.
    void Start() override;
    void OnDisable() override;

    void SpawnObjectWithID(Corvel::Shared::ObjectIDs objectID, int group, int amount);
    void SpawnEnemiesWithID(int group, int amount);
    void SpawnEnemyWithType(Corvel::Shared::EnemyIDs id, int amount);
    void SpawningObjects();

    std::vector<SpawnObjectData> GetEnemiesWithID(Corvel::Shared::EnemyIDs id) const;
    std::vector<SpawnObjectData> GetEnemiesOnTheGroup(SpawnPointGroup group) const;
    std::vector<SpawnObjectData> GetObjectsOnTheGroup(SpawnPointGroup group,
                                                      Corvel::Shared::ObjectIDs objectID) const;

    // Each places one item and answers whether it found a free matching point.
    bool SpawnObject(SpawnPointGroup group, SpawnPointType type,
                     const platform::engine::ObjectTemplate& templ, int collectibleID);
    bool SpawnEnemy(SpawnPointGroup group, SpawnPointType type,
                    const platform::engine::ObjectTemplate& object);
    void AddObjectToProperParent(SpawnPointType type, platform::engine::GameObject& object);
    void ResetSpawnPoint(SpawnPoint& point, float seconds);
    void HideAllSpawnObjects();
    std::vector<SpawnPoint*> GetAllSpawnPoints() const;
    void GetSpawnPointsData();

    static void DescribeFields(platform::engine::ComponentTypeBuilder<SpawnManager>& f);

private:
    SpawnPoint* FreePoint(SpawnPointGroup group, SpawnPointType type, bool genericPointTakesAll) const;
    void Log(const std::string& line) const;
    void LogError(const std::string& line) const;
    bool _listening = false;
};

}  // namespace ZQ::Scripts::Root::Player

template <>
struct platform::di::Inject<ZQ::Scripts::Root::Player::SpawnManager> {
    using ConfigureArgs = platform::di::Args<Corvel::Domain::Services::Debug::IDebugService>;
};
