#pragma once

// EnemyDeathCountGen: the death count of any enemy whose death event the scene binds to CountDeath:
// it counts the enemy down at the level hub (when the scene has one), bursts _cubesSpawned cubes
// from it (a failure there is written to the engine log and does not stop the rest) and destroys
// the enemy's object, so it runs at most once. Main thread only.

#include "Root/Player/Core/ICubePickupManager.h"
#include "Root/Player/Core/IEnemyDeathCount.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldsForward.h"
#include "platform/engine/ObjectRef.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace ZQ::Scripts::Root::Player {

class EnemyDeathCountGen final : public platform::engine::Behaviour, public IEnemyDeathCount {
public:
    platform::engine::ObjectRef<platform::render::SkinnedMeshRenderer> _renderer;  // authored
    platform::engine::ObjectRef<ICubePickupManager> _pickupManager;                // found at start
    int _cubesSpawned = 10;

    void Start() override;
    void CountDeath() override;

    static void DescribeFields(platform::engine::ComponentTypeBuilder<EnemyDeathCountGen>& f);

private:
    bool _counted = false;
};

}  // namespace ZQ::Scripts::Root::Player
