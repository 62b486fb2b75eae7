/*
 * Places enemies and objects at free spawn points, on events from the level manager or for the
 * whole list at once through SpawningObjects. Start indexes the scene's points by group and, after
 * a delay, sets spawnSystemReady; the event handlers start routines that wait for that flag before
 * choosing entries from spawnObjectsData. SpawnEnemy and SpawnObject then take a point from
 * FreePoint, put the result under its root in the level and mark the point used. ResetSpawnPoint
 * frees the point again after a time, and the level manager is told once a batch is done.
 */
#include "Root/Player/Spawning/SpawnManager.h"

#include <algorithm>
#include <string>

#include "Root/Player/Level/LevelManager.h"
#include "Root/Player/Missions/EnemyMissionDispatcher.h"
#include "Root/Player/Missions/ObjectMissionDispatcher.h"
#include "Shared/EnumTraits.h"
#include "platform/async/Waits.h"
#include "platform/engine/ComponentFields.h"
#include "platform/engine/World.h"

namespace ZQ::Scripts::Root::Player {

namespace {

// Turns the group's number into a letter: 0 gives "A", 2 gives "C".
std::string GroupName(SpawnManagerTypes::SpawnPointGroup group) {
    return std::string(1, static_cast<char>('A' + static_cast<int>(group)));
}
// Point types and object IDs share their numbers, so the type is read as an ObjectIDs value to get
// its text. GetObjectsOnTheGroup relies on the same match, so the two enums must be kept in step.
std::string PointKindName(SpawnManagerTypes::SpawnPointType type) {
    return Corvel::Shared::EnumToText(static_cast<Corvel::Shared::ObjectIDs>(static_cast<int>(type)));
}

}  // namespace

// Does nothing when there is no debug service, so callers need no check of their own.
void SpawnManager::Log(const std::string& line) const {
    if (_debugService != nullptr) _debugService->Log(line);
}
void SpawnManager::LogError(const std::string& line) const {
    if (_debugService != nullptr) _debugService->LogError(line);
}

void SpawnManager::Start() {
    _levelManager = platform::engine::ObjectRef<LevelManager>(FindObjectOfType<LevelManager>());
    _spawnPoints.clear();
    for (SpawnPoint* p : GetAllSpawnPoints())
        _spawnPoints.emplace_back(p);
    // Reads _spawnPoints, so it has to come after the loop that fills it.
    GetSpawnPointsData();
    StartRoutine([this]() -> platform::async::Task<> {
        co_await platform::async::Delay(1000);
        // With scene objects, the authored list is replaced by the entries of the enemy
        // dispatchers found in the scene. They are collected before hiding, because
        // HideAllSpawnObjects works from this list.
        if (spawnFromSceneObjects) {
            spawnObjectsData.clear();
            for (EnemyMissionDispatcher* d : FindObjectsOfType<EnemyMissionDispatcher>())
                spawnObjectsData.push_back(d->spawnObjectData);
            HideAllSpawnObjects();
        }
        // Set last, so the waiting handlers find a finished list and objects that are already
        // hidden.
        spawnSystemReady = true;
    });
    // The events are used only when the level runs on missions. _listening remembers that the
    // handlers were added, so OnDisable knows whether there is anything to remove.
    if (LevelManager* hub = _levelManager.Get(); hub != nullptr && hub->isUsingMissionManager) {
        hub->spawnObjectByIDEvent.Add(this, &SpawnManager::SpawnObjectWithID);
        hub->spawnEnemyByIDEvent.Add(this, &SpawnManager::SpawnEnemiesWithID);
        hub->spawnEnemyByTypeEvent.Add(this, &SpawnManager::SpawnEnemyWithType);
        _listening = true;
    }
}

void SpawnManager::OnDisable() {
    if (!_listening) return;
    // The level manager may already be gone when this runs; its events then need no removal, and
    // the flag is cleared either way.
    if (LevelManager* hub = _levelManager.Get()) {
        hub->spawnObjectByIDEvent.Remove(this, &SpawnManager::SpawnObjectWithID);
        hub->spawnEnemyByIDEvent.Remove(this, &SpawnManager::SpawnEnemiesWithID);
        hub->spawnEnemyByTypeEvent.Remove(this, &SpawnManager::SpawnEnemyWithType);
    }
    _listening = false;
}

std::vector<SpawnPoint*> SpawnManager::GetAllSpawnPoints() const {
    return FindObjectsOfType<SpawnPoint>();
}

// Rebuilds the index from scratch, with one entry per group in the order the groups are first met.
// Points in groups A, B, A give two entries: A with two transforms and B with one. References
// whose point no longer exists are skipped.
void SpawnManager::GetSpawnPointsData() {
    spawnPointsData.clear();
    for (const auto& ref : _spawnPoints) {
        SpawnPoint* p = ref.Get();
        if (p == nullptr) continue;
        auto entry =
            std::find_if(spawnPointsData.begin(), spawnPointsData.end(),
                         [&](const SpawnPointData& d) { return d.spawnPointGroup == p->spawnPointGroup; });
        if (entry == spawnPointsData.end()) {
            spawnPointsData.push_back(SpawnPointData{p->spawnPointGroup, {}});
            // push_back may move the vector's storage and always invalidates the end iterator, so
            // the iterator is fetched again before use.
            entry = spawnPointsData.end() - 1;
        }
        entry->spawns.emplace_back(&p->GetGameObject().GetTransform());
    }
}

void SpawnManager::HideAllSpawnObjects() {
    // Entries whose template has no live scene object are passed over.
    for (const SpawnObjectData& d : spawnObjectsData)
        if (auto* live = d.template_.Live()) live->SetActive(false);
}

// Returns copies, which lets SpawnEnemyWithType erase entries from spawnObjectsData while it still
// reads its candidates. The log line is written for each entry before the test, so it also names
// entries that do not match.
std::vector<SpawnObjectData> SpawnManager::GetEnemiesWithID(Corvel::Shared::EnemyIDs id) const {
    std::vector<SpawnObjectData> out;
    for (const SpawnObjectData& d : spawnObjectsData) {
        GetWorld().Log().Log("Possible enemy with ID " + Corvel::Shared::EnumToText(id) + " to the list: " +
                             d.template_.Name() + ", " + Corvel::Shared::EnumToText(d.enemyType) + ", " +
                             PointKindName(d.spawnPointType) + ",  " + GroupName(d.spawnPointGroup));
        if (d.spawnPointType == SpawnPointType::Enemy && d.enemyType == id) out.push_back(d);
    }
    return out;
}

std::vector<SpawnObjectData> SpawnManager::GetEnemiesOnTheGroup(SpawnPointGroup group) const {
    std::vector<SpawnObjectData> out;
    for (const SpawnObjectData& d : spawnObjectsData)
        if (d.spawnPointType == SpawnPointType::Enemy && d.spawnPointGroup == group) out.push_back(d);
    return out;
}

std::vector<SpawnObjectData> SpawnManager::GetObjectsOnTheGroup(SpawnPointGroup group,
                                                                Corvel::Shared::ObjectIDs objectID) const {
    std::vector<SpawnObjectData> out;
    for (const SpawnObjectData& d : spawnObjectsData) {
        Log("OBJ ID: " + GroupName(group) + ", " + Corvel::Shared::EnumToText(objectID) +
            " == " + GroupName(d.spawnPointGroup) + "," + PointKindName(d.spawnPointType));
        // The two enums have no common type, so they are compared by number.
        if (d.spawnPointGroup == group && static_cast<int>(d.spawnPointType) == static_cast<int>(objectID))
            out.push_back(d);
    }
    return out;
}

// Places the first `amount` enemies listed for a group. The work is in a routine because a request
// can arrive before the system is ready; the arguments are captured by value, since the routine
// may outlive the call.
void SpawnManager::SpawnEnemiesWithID(int group, int amount) {
    StartRoutine([this, group, amount]() -> platform::async::Task<> {
        co_await platform::async::WaitUntil([this] { return spawnSystemReady; });
        Log("Spawning Enemies with ID");
        const auto g = static_cast<SpawnPointGroup>(group);
        const auto candidates = GetEnemiesOnTheGroup(g);
        // All or nothing: with 3 candidates and an amount of 5, none is spawned. An amount of 0
        // passes the test, places nothing and reports 0.
        if (static_cast<int>(candidates.size()) < amount) {
            LogError("Not enough enemies to spawn on the group " + GroupName(g) + "!, " +
                     std::to_string(candidates.size()) + " < " + std::to_string(amount));
            co_return;
        }
        int placed = 0;
        for (int i = 0; i < amount; ++i) {
            const auto& entry = candidates[static_cast<std::size_t>(i)];
            Log("Spawning Enemy: " + entry.template_.Name() + " " + GroupName(g));
            if (SpawnEnemy(g, SpawnPointType::Enemy, entry.template_)) ++placed;
        }
        // The hub counts the enemies actually placed: one that found no free point never dies.
        if (LevelManager* hub = _levelManager.Get()) hub->GetEnemiesOnLevel(true, placed);
    });
}

// Like SpawnEnemiesWithID, but it chooses by enemy ID across all groups, so each enemy goes to a
// point of its own entry's group.
void SpawnManager::SpawnEnemyWithType(Corvel::Shared::EnemyIDs id, int amount) {
    StartRoutine([this, id, amount]() -> platform::async::Task<> {
        co_await platform::async::WaitUntil([this] { return spawnSystemReady; });
        Log("Spawning Enemies with type");
        const auto candidates = GetEnemiesWithID(id);
        if (static_cast<int>(candidates.size()) < amount) {
            LogError("Not enough enemies to spawn with ID " + Corvel::Shared::EnumToText(id) + "!");
            co_return;
        }
        int placed = 0;
        for (int i = 0; i < amount; ++i) {
            const auto& entry = candidates[static_cast<std::size_t>(i)];
            Log("Spawning Enemy with ID: " + entry.template_.Name() + ", " +
                GroupName(entry.spawnPointGroup) + ", " + PointKindName(entry.spawnPointType));
            if (SpawnEnemy(entry.spawnPointGroup, entry.spawnPointType, entry.template_)) ++placed;
        }
        // A request by type uses up its entries, so a later one cannot pick them again. An entry
        // is recognised by template, enemy ID, group and point type together, and one match is
        // erased per candidate: of two identical entries, using one leaves the other.
        for (int i = 0; i < amount; ++i) {
            const auto& used = candidates[static_cast<std::size_t>(i)];
            const auto it =
                std::find_if(spawnObjectsData.begin(), spawnObjectsData.end(), [&](const SpawnObjectData& d) {
                    return d.template_ == used.template_ && d.enemyType == used.enemyType &&
                           d.spawnPointGroup == used.spawnPointGroup &&
                           d.spawnPointType == used.spawnPointType;
                });
            if (it != spawnObjectsData.end()) spawnObjectsData.erase(it);
        }
        if (LevelManager* hub = _levelManager.Get()) hub->GetEnemiesOnLevel(true, placed);
    });
}

// Here the object ID doubles as the point type, so it selects both the entries and the kind of
// point. As with enemies, too few candidates means that nothing is spawned.
void SpawnManager::SpawnObjectWithID(Corvel::Shared::ObjectIDs objectID, int group, int amount) {
    StartRoutine([this, objectID, group, amount]() -> platform::async::Task<> {
        co_await platform::async::WaitUntil([this] { return spawnSystemReady; });
        const auto g = static_cast<SpawnPointGroup>(group);
        Log("Spawning Objects with ID " + Corvel::Shared::EnumToText(objectID) + " on group " + GroupName(g) +
            " with amount " + std::to_string(amount));
        const auto candidates = GetObjectsOnTheGroup(g, objectID);
        if (static_cast<int>(candidates.size()) < amount) {
            LogError("Not enough objects to spawn with ID " + Corvel::Shared::EnumToText(objectID) + "!");
            co_return;
        }
        for (int i = 0; i < amount; ++i) {
            const auto& entry = candidates[static_cast<std::size_t>(i)];
            SpawnObject(entry.spawnPointGroup, entry.spawnPointType, entry.template_, entry.collectibleID);
        }
        // Called once, after the loop, when the new copies are already in the scene.
        if (LevelManager* hub = _levelManager.Get()) hub->GetCollectiblesOnLevel();
    });
}

// Runs at once instead of waiting for spawnSystemReady, so Start must have indexed the points
// first; with an empty index FreePoint finds nothing. Entries of every point type go through
// SpawnObject, enemies included.
void SpawnManager::SpawningObjects() {
    // The loop walks a copy, so code run by a new object may change spawnObjectsData without
    // breaking it.
    for (const SpawnObjectData& d : std::vector<SpawnObjectData>(spawnObjectsData))
        SpawnObject(d.spawnPointGroup, d.spawnPointType, d.template_, d.collectibleID);
    if (LevelManager* hub = _levelManager.Get()) {
        hub->GetEnemiesOnLevel(false, 0);
        hub->GetCollectiblesOnLevel();
    }
}

// Returns the first unused point of the group that suits the type, in index order, or nullptr. The
// flag decides what Generic means. When true, a Generic point accepts any request; when false, a
// Generic request accepts any point, but a Generic point serves only Generic requests. Example: an
// Enemy request meeting a Generic point matches with true and not with false.
SpawnPoint* SpawnManager::FreePoint(SpawnPointGroup group, SpawnPointType type,
                                    bool genericPointTakesAll) const {
    for (const SpawnPointData& d : spawnPointsData) {
        if (d.spawnPointGroup != group) continue;
        for (const auto& t : d.spawns) {
            platform::engine::Transform* tr = t.Get();
            if (tr == nullptr) continue;
            SpawnPoint* p = tr->GetGameObject().GetComponent<SpawnPoint>();
            if (p == nullptr || p->spawnWasUsed) continue;
            const bool matches =
                genericPointTakesAll
                    ? (p->spawnPointType == type || p->spawnPointType == SpawnPointType::Generic)
                    : (type == SpawnPointType::Generic || p->spawnPointType == type);
            if (matches) return p;
        }
    }
    return nullptr;
}

// Returns whether an enemy was really placed, which the callers count. The failing paths return
// before the point is marked, so it stays free for the next request.
bool SpawnManager::SpawnEnemy(SpawnPointGroup group, SpawnPointType type,
                              const platform::engine::ObjectTemplate& object) {
    SpawnPoint* point = FreePoint(group, type, false);
    if (point == nullptr) return false;
    Log("Almost there! " + object.Name() + "," + (point->spawnWasUsed ? "True" : "False") + "," +
        PointKindName(point->spawnPointType) + "=" + PointKindName(type));
    auto& at = point->GetGameObject().GetTransform();
    platform::engine::GameObject* placed = nullptr;
    if (spawnFromSceneObjects) {
        // In this mode the scene object itself is used, not a copy. It is moved before it is
        // activated, so code that runs on activation already sees the spawn position.
        placed = object.Live();
        if (placed == nullptr) return false;
        placed->GetTransform().SetPositionAndRotation(at.Position(), at.Rotation());
        placed->SetActive(true);
    } else {
        if (!object) return false;
        placed = &GetWorld().Instantiate(object, at.Position(), at.Rotation());
    }
    AddObjectToProperParent(type, *placed);
    point->spawnWasUsed = true;
    ResetSpawnPoint(*point, timeToResetSpawn);
    return true;
}

// Spawns a copy of the template and passes the entry's data on to it. A missing point or an empty
// template gives false and leaves the point unmarked.
bool SpawnManager::SpawnObject(SpawnPointGroup group, SpawnPointType type,
                               const platform::engine::ObjectTemplate& templ, int collectibleID) {
    Log("Spawn Object, spawnPointFound");
    SpawnPoint* point = FreePoint(group, type, true);
    if (point == nullptr || !templ) return false;
    Log("Spawn Object, spawnTypeFound");
    auto& at = point->GetGameObject().GetTransform();
    auto& copy = GetWorld().Instantiate(templ, at.Position(), at.Rotation());
    auto* dispatcher = copy.GetComponent<ObjectMissionDispatcher>();
    // A dispatcher on the copy itself is preferred; the children are searched only when it has
    // none.
    if (dispatcher == nullptr) dispatcher = copy.GetComponentInChildren<ObjectMissionDispatcher>(true);
    if (dispatcher != nullptr) {
        // These values overwrite what the template carried. The type is the requested one, even
        // when the point that was found is Generic.
        dispatcher->spawnObjectData.collectibleID = collectibleID;
        dispatcher->spawnObjectData.spawnPointGroup = group;
        dispatcher->spawnObjectData.spawnPointType = type;
    }
    AddObjectToProperParent(type, copy);
    point->spawnWasUsed = true;
    ResetSpawnPoint(*point, timeToResetSpawn);
    return true;
}

// Sorts spawned objects under the level's roots by the requested type. Without a level manager,
// without a root for the type, or for a type not listed, such as Generic, the object keeps the
// parent it has.
void SpawnManager::AddObjectToProperParent(SpawnPointType type, platform::engine::GameObject& object) {
    LevelManager* hub = _levelManager.Get();
    if (hub == nullptr) return;
    platform::engine::Transform* parent = nullptr;
    switch (type) {
        case SpawnPointType::Enemy:
            parent = hub->enemiesRoot.Get();
            break;
        case SpawnPointType::PowerUp:
            parent = hub->powerUpsRoot.Get();
            break;
        case SpawnPointType::Health:
            parent = hub->healthPickupsRoot.Get();
            break;
        case SpawnPointType::Weapon:
            parent = hub->weaponPickupsRoot.Get();
            break;
        case SpawnPointType::WeaponAmmo:
            parent = hub->ammoPickupsRoot.Get();
            break;
        case SpawnPointType::Collectible:
            parent = hub->collectiblesRoot.Get();
            break;
        case SpawnPointType::Throwable:
            parent = hub->throwablesRoot.Get();
            break;
        case SpawnPointType::Obstacle:
            parent = hub->obstaclesRoot.Get();
            break;
        case SpawnPointType::Key:
            parent = hub->keysRoot.Get();
            break;
        default:
            return;
    }
    if (parent != nullptr) object.GetTransform().SetParent(parent);
}

void SpawnManager::ResetSpawnPoint(SpawnPoint& point, float seconds) {
    // The time is cut to whole seconds before the conversion, so 2.9 waits 2000 ms.
    const int milliseconds = static_cast<int>(seconds) * 1000;
    // The routine holds a reference and not the raw pointer, because the point may be destroyed
    // during the wait; there is then nothing to free.
    platform::engine::ObjectRef<SpawnPoint> ref(&point);
    StartRoutine([ref, milliseconds]() -> platform::async::Task<> {
        co_await platform::async::Delay(milliseconds);
        if (SpawnPoint* p = ref.Get()) p->spawnWasUsed = false;
    });
}

// spawnWasUsed is left out because it is state of the running level, set and cleared by
// SpawnManager.
void SpawnPoint::DescribeFields(platform::engine::ComponentTypeBuilder<SpawnPoint>& f) {
    f.Field("spawnPointType", &SpawnPoint::spawnPointType)
        .Field("spawnPointGroup", &SpawnPoint::spawnPointGroup);
}

// The point index and the ready flag are missing here because Start builds them anew.
void SpawnManager::DescribeFields(platform::engine::ComponentTypeBuilder<SpawnManager>& f) {
    f.Field("spawnObjectsData", &SpawnManager::spawnObjectsData)
        .Field("timeToResetSpawn", &SpawnManager::timeToResetSpawn)
        .Field("spawnFromSceneObjects", &SpawnManager::spawnFromSceneObjects)
        .Method("SpawningObjects", &SpawnManager::SpawningObjects);
}

}  // namespace ZQ::Scripts::Root::Player
