#pragma once

// The mission side of a collectible, key or button: handing it over sends GiveKeyToPlayer for a
// key (point kind Key) or CollectObject otherwise, with `spawnObjectData.collectibleID`, and lights
// the key icon of the mission panel.

#include "Root/Player/SpawnObjectData.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/ObjectRef.h"

namespace ZQ::Scripts::Root::Player {

class LevelManager;

class ObjectMissionDispatcher final : public platform::engine::Behaviour {
public:
    SpawnObjectData spawnObjectData;  // authored, or filled by the spawn manager when placed
    platform::engine::ObjectRef<LevelManager> _levelManager;

    void Start() override;
    void SendObjectCollectedSignal();
};

}  // namespace ZQ::Scripts::Root::Player
