/*
 * Carries one projectile from launch to its end event. InitBullet starts either a grenade's
 * delayed throw or a life timer; after that Update moves everything but grenades, which are left
 * to physics. A contact deals direct damage or sets off the blast, and each ending raises
 * ProjectileLifeEndEvent, on which PoolNode takes the projectile back. Because the object is
 * reused, the timer and the ray-hit flag must be cleared by the end of a use.
 */
#include "Root/Player/Projectiles/ProjectileController.h"

#include "Root/Player/Core/HitTargets.h"
#include "Root/Player/Effects/ExplosionHolePoolManager.h"
#include "Root/Player/Projectiles/GrenadeBlast.h"
#include "Root/Player/Projectiles/ProjectileAbility.h"
#include "Root/SolvaneAI/Runtime/Components/AIHealth.h"
#include "platform/async/Waits.h"
#include "platform/engine/ComponentFields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/npcai/NpcHealth.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsScene.h"
#include "platform/physics/Rigidbody.h"

namespace ZQ::Scripts::Root::Player {

using platform::engine::GameObject;

ProjectileAbility* ProjectileController::Ability() {
    if (!_projectileAbility) _projectileAbility = GetComponent<ProjectileAbility>();
    return _projectileAbility.Get();
}

platform::physics::Rigidbody* ProjectileController::Body() {
    if (!_rigidbody) _rigidbody = GetComponent<platform::physics::Rigidbody>();
    return _rigidbody.Get();
}

void ProjectileController::Awake() {
    _rigidbody = GetComponent<platform::physics::Rigidbody>();
    _projectileAbility = GetComponent<ProjectileAbility>();
}

void ProjectileController::OnEnable() {
    _explosionHolePoolManager = FindObjectOfType<ExplosionHolePoolManager>();
    if (!_projectileAbility) _projectileAbility = GetComponent<ProjectileAbility>();
    if (!_rigidbody) _rigidbody = GetComponent<platform::physics::Rigidbody>();
}

void ProjectileController::Update() {
    if (_projectileAbility && _projectileAbility->type == ProjectileType::Grenade) return;
    // The step is scaled by frame time and taken along the projectile's own axes: speed (0, 0, 20)
    // in a 0.02 s frame moves it 0.4 units.
    GetTransform().Translate(speed * GetWorld().Loop().DeltaTime(), platform::engine::Space::Self);
}

void ProjectileController::InitBullet() {
    GetGameObject().SetActive(true);
    const bool grenade = Ability() != nullptr && Ability()->type == ProjectileType::Grenade;
    if (grenade) {
        SetGranade();
    } else if (GetGameObject().ActiveInHierarchy()) {
        SetProjectileLife();
    }
}

// Restarts the life time, dropping a timer that still runs. The cast cuts off the fraction: a life
// of 5.9 lasts 5 seconds, and 0.9 becomes 0 and ends on the next frame.
void ProjectileController::SetProjectileLife() {
    StopLifeTimer();
    const int wholeSeconds = static_cast<int>(life);
    _lifeTimer = StartRoutine([this, wholeSeconds]() -> platform::async::Task<> {
        if (wholeSeconds <= 0)
            co_await platform::async::NextFrame();
        else
            co_await platform::async::WaitForSeconds(static_cast<float>(wholeSeconds));
        // Cleared before KillBullet, because the end event leads back through PoolNode into
        // StopLifeTimer, which would otherwise stop this routine from inside itself.
        _hasLifeTimer = false;
        KillBullet(0);
    });
    _hasLifeTimer = true;
}

void ProjectileController::StopLifeTimer() {
    if (_hasLifeTimer) StopRoutine(_lifeTimer);
    _hasLifeTimer = false;
}

void ProjectileController::SetGranade() {
    StartRoutine([this]() -> platform::async::Task<> {
        // The throw waits 100 ms, by which time the pool has finished placing and detaching the
        // grenade. The direction is read after the wait, so it is the one the grenade has then.
        co_await platform::async::Delay(100);
        if (auto* body = Body()) {
            body->SetUseGravity(true);
            // The pool parks bodies frozen and without gravity; unless both are undone first, the
            // impulse could not move the grenade. An impulse of 30 gives a 1 kg body 30 m/s.
            body->SetConstraints(platform::physics::RigidbodyConstraints::None);
            body->AddForce(GetTransform().Forward() * granadeThrowForce,
                           platform::physics::ForceMode::Impulse);
        }
    });
}

void ProjectileController::OnCollisionEnter(const platform::physics::Collision& collision) {
    StopLifeTimer();
    const bool grenade = _projectileAbility && _projectileAbility->type == ProjectileType::Grenade;
    GameObject* struck = collision.gameObject;
    // A projectile whose damage went by ray hit deals none on contact, or the target would pay
    // twice. Grenades leave all damage to the blast.
    if (!isUsingRaycast && !grenade && struck != nullptr) {
        const HitTargets::Target target = HitTargets::Find(*struck, HitTargets::Reach::Contact);
        // Package health comes first and the behaviour-tree health is only the fallback, so a
        // target with both is hurt once.
        if (auto* health = target.package)
            health->Damage(damage, origin.Get(), 400, false);
        else if (auto* ai = target.behaviourTree)
            ai->TakeDamage(static_cast<float>(damage), GetTransform().Position());
    }
    if (grenade) {
        if (_projectileAbility) _projectileAbility->Explode();
        ExplosionDecal(collision);
        Explosion();
        // Comes last because it waits for the particles that Explode has started.
        KillBulletAfterExplosion();
    } else {
        KillBullet(0);
    }
}

void ProjectileController::Explosion() {
    // The blast takes its centre and figures once, so every object found is struck from the same
    // point.
    const GrenadeBlast blast = GrenadeBlast::Of(*this, GrenadeBlast::Kind::Launched);
    auto& physics = platform::physics::PhysicsScene::Of(GetWorld());
    for (platform::physics::Collider* c : physics.OverlapSphere(blast.centre, blast.radius))
        if (c != nullptr) blast.Strike(c->GetGameObject());
}

void ProjectileController::ExplosionDecal(const platform::physics::Collision& collision) {
    PlaceScorch(_explosionHolePoolManager, *this, collision);
}

// A delay of zero or less raises the event before returning, so the projectile may already be
// parked and inactive when the caller goes on. A positive value is in milliseconds: 250 waits a
// quarter of a second. The ray-hit flag is reset at once so that it does not carry over to the
// next shot.
void ProjectileController::KillBullet(int timeToComply) {
    isUsingRaycast = false;
    if (timeToComply <= 0) {
        ProjectileLifeEndEvent.Raise();
        return;
    }
    StartRoutine([this, timeToComply]() -> platform::async::Task<> {
        co_await platform::async::Delay(timeToComply);
        ProjectileLifeEndEvent.Raise();
    });
}

void ProjectileController::KillBulletAfterExplosion() {
    isUsingRaycast = false;
    StartRoutine([this]() -> platform::async::Task<> {
        // Parking hides the projectile's children and would cut the explosion short, so the end
        // waits until the particles stop. With no ability, explosion object or particle system
        // there is nothing to wait for and the condition holds at once.
        co_await platform::async::WaitUntil([this] {
            auto* ability = _projectileAbility.Get();
            if (ability == nullptr || !ability->explosionObj) return true;
            auto* ps = ability->explosionObj->GetComponentInChildren<platform::particles::ParticleSystem>();
            return ps == nullptr || !ps->IsPlaying();
        });
        ProjectileLifeEndEvent.Raise();
    });
}

void ProjectileController::DescribeFields(platform::engine::ComponentTypeBuilder<ProjectileController>& f) {
    f.Field("speed", &ProjectileController::speed)
        .Field("life", &ProjectileController::life)
        .Field("damage", &ProjectileController::damage)
        .Field("granadeThrowForce", &ProjectileController::granadeThrowForce)
        .Field("granadeAreaRadius", &ProjectileController::granadeAreaRadius)
        .Field("granadePower", &ProjectileController::granadePower)
        .Field("isGranadeDamagingPlayer", &ProjectileController::isGranadeDamagingPlayer);
}

}  // namespace ZQ::Scripts::Root::Player
