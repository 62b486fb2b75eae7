#pragma once

// Flight, life time, contact damage, grenade throw and explosion of one pooled projectile.

#include <glm/glm.hpp>

#include "platform/async/RoutineOwner.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/FieldsForward.h"
#include "platform/engine/ObjectRef.h"
#include "platform/physics/CollisionReceiver.h"

namespace platform::physics {
class Rigidbody;
}

namespace ZQ::Scripts::Root::Player {

class ProjectileAbility;
class ExplosionHolePoolManager;

class ProjectileController final : public platform::engine::Behaviour,
                                   public platform::physics::ICollisionReceiver {
public:
    glm::vec3 speed{0.0f, 0.0f, 1.0f};  // units per second, own axes
    float life = 5;                     // seconds; only whole seconds count
    int damage = 10;
    platform::engine::ObjectRef<platform::engine::Transform> origin;  // the attacker
    bool isUsingRaycast = false;                                      // the damage went by ray hit already
    float granadeThrowForce = 30;                                     // impulse, N*s
    float granadeAreaRadius = 5;                                      // metres: the blast sphere
    float granadePower = 10;                                          // newtons: the blast's push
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

    static void DescribeFields(platform::engine::ComponentTypeBuilder<ProjectileController>& f);

private:
    void Explosion();

    platform::engine::ObjectRef<platform::physics::Rigidbody> _rigidbody;
    platform::engine::ObjectRef<ExplosionHolePoolManager> _explosionHolePoolManager;
    platform::async::RoutineHandle _lifeTimer{};
    bool _hasLifeTimer = false;
    platform::engine::ObjectRef<ProjectileAbility> _projectileAbility;
};

}  // namespace ZQ::Scripts::Root::Player
