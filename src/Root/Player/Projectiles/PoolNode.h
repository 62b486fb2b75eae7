#pragma once

// Hands a projectile back to its pool when it is done.

#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "Root/Player/Core/WeaponEnums.h"
#include "Root/Player/Projectiles/ProjectilePool.h"
#include "platform/async/RoutineOwner.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/ObjectPool.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ObjectTemplate.h"
#include "platform/physics/CollisionReceiver.h"

namespace platform::engine {
template <typename T>
class ComponentTypeBuilder;
}

namespace platform::physics {
class Rigidbody;
}
namespace platform::audio {
class AudioSource;
}
namespace platform::render {
class MeshRenderer;
}

namespace ZQ::Scripts::Root::Player {

class ProjectileAbility;
class ExplosionHolePoolManager;
class WeaponManager;

class PoolNode final : public platform::engine::Behaviour {
public:
    platform::engine::ObjectRef<ProjectileController> controller;
    ProjectilePool* Pool = nullptr;

    void OnEnable() override;
    void OnDisable() override;
    void OnProjectileLifeEnd();

    static void DescribeFields(platform::engine::ComponentTypeBuilder<PoolNode>& f);
};

}  // namespace ZQ::Scripts::Root::Player
