/*
 * Declares the component that maps a projectile's type to the objects shown for it. SetProjectile
 * is the way in for a new type, while enabling the object re-applies the stored one.
 */
#pragma once

// Which visual parts of a projectile show for its type.

#include <vector>

#include "Root/Player/Core/WeaponEnums.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldsForward.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ObjectTemplate.h"

namespace ZQ::Scripts::Root::Player {

class ProjectileController;

class ProjectileAbility final : public platform::engine::Behaviour {
public:
    ProjectileType type = ProjectileType::Bullet;
    platform::engine::ObjectTemplate projectileFX;  // the plasma effect, made once into `fx`
    // Empty until the first plasma setup that has a template; afterwards it is kept from one use
    // to the next.
    platform::engine::ObjectRef<platform::engine::GameObject> fx;
    platform::engine::ObjectRef<platform::engine::GameObject> beamFX;  // the laser's beam effect
    // A grenade returns to its pool only when the particle system in here has stopped.
    platform::engine::ObjectRef<platform::engine::GameObject> explosionObj;
    platform::engine::ObjectRef<platform::engine::GameObject> plasmaObj;
    platform::engine::ObjectRef<platform::engine::GameObject> fireFX;
    // Only entry 0 is shown, for bullets and grenades; the list may be empty.
    std::vector<platform::engine::ObjectRef<platform::engine::GameObject>> MeshObj;

    void OnEnable() override { Init(); }
    void SetProjectile(ProjectileType t);
    void Init();
    void ResetProjectile();
    void Explode();

    static void DescribeFields(platform::engine::ComponentTypeBuilder<ProjectileAbility>& f);

private:
    platform::engine::ObjectRef<ProjectileController> _controller;
};

}  // namespace ZQ::Scripts::Root::Player
