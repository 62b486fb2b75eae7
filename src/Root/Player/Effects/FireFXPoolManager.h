#pragma once

// The pool of fires lit by throwables and flame hazards (start capacity 10, at most 50 idle).

#include <glm/glm.hpp>
#include <memory>

#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldsForward.h"
#include "platform/engine/ObjectPool.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ObjectTemplate.h"

namespace platform::particles {
class ParticleSystem;
}

namespace ZQ::Scripts::Root::Player {

using FireFXPool =
    platform::engine::ObjectPool<platform::engine::ObjectRef<platform::particles::ParticleSystem>>;

class FireFXPoolManager final : public platform::engine::Behaviour {
public:
    enum class PoolType : int { Normal = 0, SpecialA = 1 };
    PoolType poolType = PoolType::Normal;
    platform::engine::ObjectTemplate fireFXTemplate;
    bool collectionChecks = true;
    int maxPoolSize = 50;
    glm::vec3 flamePosition{0.0f};  // where the next fire taken is placed (0.5 lower)

    // Only a `Normal` manager makes a pool; a `SpecialA` one answers nullptr.
    FireFXPool* Pool();
    // Takes a fire at `flamePosition` - 0.5 up; nullptr when this manager makes no pool.
    platform::particles::ParticleSystem* Take();

    static void DescribeFields(platform::engine::ComponentTypeBuilder<FireFXPoolManager>& f);

private:
    std::unique_ptr<FireFXPool> m_Pool;
};

}  // namespace ZQ::Scripts::Root::Player
