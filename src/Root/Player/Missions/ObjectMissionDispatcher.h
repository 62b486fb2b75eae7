#pragma once

// The mission side of a collectible, key or button: handing it over sends GiveKeyToPlayer for a
// key (point kind Key) or CollectObject otherwise, with `spawnObjectData.collectibleID`, and lights
// the key icon of the mission panel.

#include "Root/Player/Core/IObjectMissionDispatcher.h"
#include "Root/Player/Spawning/SpawnObjectData.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldsForward.h"
#include "platform/engine/ObjectRef.h"

namespace ZQ::Scripts::Root::Player {

class LevelManager;

class ObjectMissionDispatcher final : public platform::engine::Behaviour, public IObjectMissionDispatcher {
public:
    SpawnObjectData spawnObjectData;  // authored, or filled by the spawn manager when placed
    platform::engine::ObjectRef<LevelManager> _levelManager;

    void Start() override;
    void SendObjectCollectedSignal() override;
    // The group letter as a number (A is 0): a floor button takes it for its door's id.
    int SpawnPointGroup() const override { return static_cast<int>(spawnObjectData.spawnPointGroup); }

    static void DescribeFields(platform::engine::ComponentTypeBuilder<ObjectMissionDispatcher>& f);
};

}  // namespace ZQ::Scripts::Root::Player
