#pragma once

// The three pools of short-lived marks: fires (FireFXPoolManager), bullet holes
// (BulletHolePoolManager) and scorch decals (ExplosionHolePoolManager). Each item hands itself back
// 10 s (game time) after it was enabled; an item handed back when `maxPoolSize` items already idle
// is destroyed. Idle items are inactive children of their manager at the world origin. A decal's
// user places it after the take and parents it to what it marks, so a decal whose object is
// destroyed first goes with it and never comes back.

#include <glm/glm.hpp>
#include <memory>

#include "platform/engine/Behaviour.h"
#include "platform/engine/ObjectPool.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ObjectTemplate.h"

namespace platform::particles {
class ParticleSystem;
}

namespace ZQ::Scripts::Root::Player {

using DecalPool = platform::engine::ObjectPool<platform::engine::ObjectRef<platform::engine::GameObject>>;

// The shared body of the two decal pools (start capacity 30, made on the first read of Pool()).
class DecalPoolManager : public platform::engine::Behaviour {
public:
    platform::engine::ObjectTemplate holeTemplate;
    bool collectionChecks = true;
    int maxPoolSize = 100;

    DecalPool& Pool();
    // Takes a decal: active at the world origin with no rotation, its parent unchanged.
    platform::engine::GameObject* Take();

protected:
    // Adds the node that hands the new decal back.
    virtual void AttachNode(platform::engine::GameObject& item) = 0;

private:
    std::unique_ptr<DecalPool> m_Pool;
};

}  // namespace ZQ::Scripts::Root::Player
