#pragma once

// What the spawn manager can place, and the spawn points grouped by letter. The point kinds carry
// the numbers of the shared ObjectIDs, so an ObjectIDs value compares with a point kind by number.

#include <vector>

#include "Shared/EnemyIDs.h"
#include "platform/engine/FieldsForward.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ObjectTemplate.h"
#include "platform/engine/Transform.h"

namespace ZQ::Scripts::Root::Player {

// The spawn manager's nested enumerations (SpawnManager::SpawnPointType, SpawnManager::SpawnPointGroup).
struct SpawnManagerTypes {
    enum class SpawnPointType {
        Generic = 0,
        Player = 1,
        Enemy = 2,
        PowerUp = 3,
        Health = 4,
        Weapon = 5,
        WeaponAmmo = 6,
        Collectible = 7,
        Throwable = 8,
        Obstacle = 9,
        Key = 10,
        Banana = 11,
        Door = 12
    };
    // A..Z as 0..25.
    enum class SpawnPointGroup {
        A = 0,
        B,
        C,
        D,
        E,
        F,
        G,
        H,
        I,
        J,
        K,
        L,
        M,
        N,
        O,
        P,
        Q,
        R,
        S,
        T,
        U,
        V,
        W,
        X,
        Y,
        Z
    };
};

struct SpawnObjectData {
    SpawnManagerTypes::SpawnPointGroup spawnPointGroup = SpawnManagerTypes::SpawnPointGroup::A;
    SpawnManagerTypes::SpawnPointType spawnPointType = SpawnManagerTypes::SpawnPointType::Generic;
    Corvel::Shared::EnemyIDs enemyType = Corvel::Shared::EnemyIDs::Any;
    int collectibleID = 0;
    // The template copied, or in scene-object mode the enemy object itself.
    platform::engine::ObjectTemplate template_;
};

struct SpawnPointData {
    SpawnManagerTypes::SpawnPointGroup spawnPointGroup = SpawnManagerTypes::SpawnPointGroup::A;
    std::vector<platform::engine::ObjectRef<platform::engine::Transform>> spawns;
};

}  // namespace ZQ::Scripts::Root::Player

// The authored form: {"spawnPointGroup": n, "spawnPointType": n, "enemyType": n, "collectibleID": n,
// "template": null | {"prefab": ...} | {"ref": ...}}.
namespace platform::engine {

template <>
struct FieldCodec<ZQ::Scripts::Root::Player::SpawnObjectData> {
    static void Describe(RecordFields<ZQ::Scripts::Root::Player::SpawnObjectData>& f);
};

}  // namespace platform::engine
