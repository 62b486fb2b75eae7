#pragma once

// The pool of scorch decals of explosions (start capacity 30, at most 100 idle).

#include <glm/glm.hpp>
#include <memory>

#include "Root/Player/Effects/DecalPoolManager.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/ObjectPool.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ObjectTemplate.h"

namespace platform::engine {
template <typename T>
class ComponentTypeBuilder;
}

namespace platform::particles {
class ParticleSystem;
}

namespace ZQ::Scripts::Root::Player {

class ExplosionHolePoolManager final : public DecalPoolManager {
protected:
    void AttachNode(platform::engine::GameObject& item) override;

public:
    static void DescribeFields(platform::engine::ComponentTypeBuilder<ExplosionHolePoolManager>& f);
};

}  // namespace ZQ::Scripts::Root::Player
