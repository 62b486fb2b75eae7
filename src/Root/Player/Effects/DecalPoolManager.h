#pragma once

// The decal pools of bullet holes and scorch marks (HitEffectPools.h tells the life of a mark).

#include <memory>

#include "platform/engine/Behaviour.h"
#include "platform/engine/ObjectPool.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ObjectTemplate.h"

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
