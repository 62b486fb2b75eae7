#pragma once

// The player's projectiles: one pool per level scene (ProjectilePoolManager), and on each pooled
// projectile ProjectileController (flight, life time, contact damage, grenade throw and explosion),
// ProjectileAbility (which visuals show for the type) and PoolNode (hands it back when done).

#include <memory>

#include "Root/Player/Core/WeaponEnums.h"
#include "Root/Player/Projectiles/ProjectilePool.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldsForward.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ObjectTemplate.h"

namespace ZQ::Scripts::Root::Player {

class WeaponManager;

// A projectile's life: idle (inactive, under the manager, at the origin, body frozen without gravity)
// -> taken (look set, placed at the fire origin) -> flying (life timer, whole seconds of game time) or
// thrown (a grenade: 100 ms still, then physics; no life timer) -> ended by contact or by the timer ->
// returned, or destroyed when `maxPoolSize` projectiles already idle. There is no limit on
// projectiles in flight.
class ProjectilePoolManager final : public platform::engine::Behaviour {
public:
    enum class PoolType : int { Normal = 0, SpecialA = 1 };

    int currentDamage = 10;  // stamped on the next projectile taken
    PoolType poolType = PoolType::Normal;
    platform::engine::ObjectTemplate projectileTemplate;
    ProjectileType projectileMode = ProjectileType::Bullet;
    bool collectionChecks = true;
    int maxPoolSize = 50;

    // Made on the first read; only a `Normal` manager makes one (nullptr otherwise).
    ProjectilePool* Pool();
    void SetProjectileMode(ProjectileType type) { projectileMode = type; }
    // The transform new projectiles are placed on: the weapon manager's fire origin when known.
    void SetFireOrigin(platform::engine::Transform* origin) { _fireOrigin = origin; }

    static void DescribeFields(platform::engine::ComponentTypeBuilder<ProjectilePoolManager>& f);

private:
    ProjectileController* CreatePooledItem();
    void OnTakeFromPool(ProjectileController* p);
    void OnReturnedToPool(ProjectileController* p);
    void OnDestroyPoolObject(ProjectileController* p);

    platform::engine::ObjectRef<WeaponManager> _weaponManager;
    platform::engine::ObjectRef<platform::engine::Transform> _fireOrigin;
    std::unique_ptr<ProjectilePool> m_Pool;
};

}  // namespace ZQ::Scripts::Root::Player
