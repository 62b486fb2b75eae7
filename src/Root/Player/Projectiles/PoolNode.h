#pragma once

// Hands a projectile back to its pool when it is done.

#include "Root/Player/Projectiles/ProjectilePool.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldsForward.h"
#include "platform/engine/ObjectRef.h"

namespace ZQ::Scripts::Root::Player {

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
