#pragma once

// The player's projectiles: one pool per level scene (ProjectilePoolManager), and on each pooled
// projectile ProjectileController (flight, life time, contact damage, grenade throw and explosion),
// ProjectileAbility (which visuals show for the type) and PoolNode (hands it back when done).
//
// Life: idle (inactive, under the manager, at the origin, body frozen without gravity) -> taken
// (look set, placed at the fire origin) -> flying (life timer, whole seconds of game time) or thrown
// (a grenade: 100 ms still, then physics; no life timer) -> ended by contact or by the timer ->
// returned, or destroyed when `maxPoolSize` projectiles already idle. There is no limit on
// projectiles in flight.

#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "Root/Player/WeaponEnums.h"
#include "platform/async/RoutineOwner.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/ObjectPool.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ObjectTemplate.h"
#include "platform/physics/CollisionReceiver.h"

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

class ProjectileController;
class ProjectileAbility;
class ExplosionHolePoolManager;
class WeaponManager;

using ProjectilePool = platform::engine::ObjectPool<ProjectileController*>;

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

private:
    ProjectileController* CreatePooledItem();
    void OnTakeFromPool(ProjectileController* p);
    void OnReturnedToPool(ProjectileController* p);
    void OnDestroyPoolObject(ProjectileController* p);

    platform::engine::ObjectRef<WeaponManager> _weaponManager;
    platform::engine::ObjectRef<platform::engine::Transform> _fireOrigin;
    std::unique_ptr<ProjectilePool> m_Pool;
};

class ProjectileController final : public platform::engine::Behaviour, public platform::physics::ICollisionReceiver {
public:
    glm::vec3 speed{0.0f, 0.0f, 1.0f};  // units per second, own axes
    float life = 5;                     // seconds; only whole seconds count
    int damage = 10;
    platform::engine::ObjectRef<platform::engine::Transform> origin;  // the attacker
    bool isUsingRaycast = false;  // the damage went by ray hit already
    float granadeThrowForce = 30;
    float granadeAreaRadius = 5;
    float granadePower = 10;
    bool isGranadeDamagingPlayer = false;
    platform::engine::Event<> ProjectileLifeEndEvent;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnCollisionEnter(const platform::physics::Collision& collision) override;

    void InitBullet();
    void SetProjectileLife();
    void SetGranade();
    void ExplosionDecal(const platform::physics::Collision& collision);
    void KillBullet(int timeToComply);
    void KillBulletAfterExplosion();
    void StopLifeTimer();
    // Looked up on demand: the pool sets a projectile up before its object first wakes.
    ProjectileAbility* Ability();
    platform::physics::Rigidbody* Body();

private:
    void Explosion();

    platform::engine::ObjectRef<platform::physics::Rigidbody> _rigidbody;
    platform::engine::ObjectRef<ExplosionHolePoolManager> _explosionHolePoolManager;
    platform::async::RoutineHandle _lifeTimer{};
    bool _hasLifeTimer = false;
    platform::engine::ObjectRef<ProjectileAbility> _projectileAbility;
};

class ProjectileAbility final : public platform::engine::Behaviour {
public:
    ProjectileType type = ProjectileType::Bullet;
    platform::engine::ObjectTemplate projectileFX;  // the plasma effect, made once into `fx`
    platform::engine::ObjectRef<platform::engine::GameObject> fx;
    platform::engine::ObjectRef<platform::engine::GameObject> beamFX;  // the laser's beam effect
    platform::engine::ObjectRef<platform::engine::GameObject> explosionObj;
    platform::engine::ObjectRef<platform::engine::GameObject> plasmaObj;
    platform::engine::ObjectRef<platform::engine::GameObject> fireFX;
    std::vector<platform::engine::ObjectRef<platform::engine::GameObject>> MeshObj;

    void OnEnable() override { Init(); }
    void SetProjectile(ProjectileType t);
    void Init();
    void ResetProjectile();
    void Explode();

private:
    platform::engine::ObjectRef<ProjectileController> _controller;
};

class PoolNode final : public platform::engine::Behaviour {
public:
    platform::engine::ObjectRef<ProjectileController> controller;
    ProjectilePool* Pool = nullptr;

    void OnEnable() override;
    void OnDisable() override;
    void OnProjectileLifeEnd();
};

}  // namespace ZQ::Scripts::Root::Player
