#include "Root/Player/Projectiles/ProjectileController.h"

#include <string>

#include "Root/Player/Character/PlayerHealth.h"
#include "Root/Player/Core/DamageRules.h"
#include "Root/Player/Core/EnemyHitReceivers.h"
#include "Root/Player/Effects/HitEffectPools.h"
#include "Root/Player/Projectiles/Projectiles.h"
#include "Root/Player/Weapons/WeaponManager.h"
#include "Root/SolvaneAI/Runtime/Components/AIHealth.h"
#include "platform/async/Waits.h"
#include "platform/engine/ComponentFields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/npcai/NpcHealth.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsScene.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"

namespace ZQ::Scripts::Root::Player {

namespace {

using platform::engine::GameObject;
using platform::engine::Transform;

[[maybe_unused]] bool TagHas(const GameObject& go, const char* text) {
    return go.Tag().find(text) != std::string::npos;
}

[[maybe_unused]] void Show(const platform::engine::ObjectRef<GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

}  // namespace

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

void ProjectileController::SetProjectileLife() {
    StopLifeTimer();
    const int wholeSeconds = static_cast<int>(life);
    _lifeTimer = StartRoutine([this, wholeSeconds]() -> platform::async::Task<> {
        if (wholeSeconds <= 0)
            co_await platform::async::NextFrame();
        else
            co_await platform::async::WaitForSeconds(static_cast<float>(wholeSeconds));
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
        co_await platform::async::Delay(100);
        if (auto* body = Body()) {
            body->SetUseGravity(true);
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
    if (!isUsingRaycast && !grenade && struck != nullptr && TagHas(*struck, "Enemy")) {
        if (auto* health = struck->GetComponent<platform::npcai::NpcHealth>()) {
            health->Damage(damage, origin.Get(), 400, false);
        } else if (TagHas(*struck, "EnemyBoss")) {
            if (auto* ai = struck->GetComponent<SolvaneAI::Runtime::Components::AIHealth>())
                ai->TakeDamage(static_cast<float>(damage), GetTransform().Position());
        }
    }
    if (grenade) {
        if (_projectileAbility) _projectileAbility->Explode();
        ExplosionDecal(collision);
        Explosion();
        KillBulletAfterExplosion();
    } else {
        KillBullet(0);
    }
}

void ProjectileController::Explosion() {
    const glm::vec3 centre = GetTransform().Position();
    auto& physics = platform::physics::PhysicsScene::Of(GetWorld());
    for (platform::physics::Collider* c : physics.OverlapSphere(centre, granadeAreaRadius)) {
        if (c == nullptr) continue;
        GameObject& go = c->GetGameObject();
        if (TagHas(go, "Breakable")) {
            if (auto* box = go.GetComponent<platform::physics::BoxCollider>()) Destroy(*box);
            for (auto* childBox : go.GetComponentsInChildren<platform::physics::BoxCollider>(true))
                if (&childBox->GetGameObject() != &go) childBox->SetEnabled(true);
            for (auto* body : go.GetComponentsInChildren<platform::physics::Rigidbody>(true)) {
                if (&body->GetGameObject() == &go) continue;
                body->SetIsKinematic(false);
                body->SetUseGravity(true);
                body->AddExplosionForce(granadePower, centre, granadeAreaRadius, 3.0f);
            }
        }
        if (TagHas(go, "Debris")) {
            if (auto* debris = go.GetComponent<IDebrisController>()) debris->SetLife();
            if (auto* box = go.GetComponent<platform::physics::BoxCollider>()) box->SetEnabled(true);
            if (auto* body = go.GetComponent<platform::physics::Rigidbody>()) {
                body->SetIsKinematic(false);
                body->SetUseGravity(true);
                body->AddExplosionForce(granadePower * 10.0f, centre, granadeAreaRadius, 3.0f);
            }
        }
        if (TagHas(go, "Enemy")) {
            if (auto* body = go.GetComponent<platform::physics::Rigidbody>())
                body->AddExplosionForce(granadePower, centre, granadeAreaRadius, 3.0f);
            const float distance = glm::length(centre - go.GetTransform().Position());
            if (auto* health = go.GetComponent<platform::npcai::NpcHealth>()) {
                health->Damage(DamageRules::ExplosionFalloff(damage, distance, granadeAreaRadius),
                               origin.Get(), 400, false);
            } else if (TagHas(go, "EnemyBoss")) {
                if (auto* ai = go.GetComponent<SolvaneAI::Runtime::Components::AIHealth>())
                    ai->TakeDamage(static_cast<float>(damage), centre);
            } else if (auto* boss = go.GetComponent<IBossController>()) {
                boss->TakeDamage(damage);
            }
        }
        if (isGranadeDamagingPlayer && TagHas(go, "Player")) {
            if (auto* player = go.GetComponent<PlayerHealth>()) {
                const float distance = glm::length(centre - go.GetTransform().Position());
                player->GetDamage(DamageRules::ExplosionFalloff(damage, distance, granadeAreaRadius),
                                  &GetTransform());
            }
        }
    }
}

void ProjectileController::ExplosionDecal(const platform::physics::Collision& collision) {
    if (collision.gameObject == nullptr || collision.gameObject->Tag() != "Interactable") return;
    if (!_explosionHolePoolManager) _explosionHolePoolManager = FindObjectOfType<ExplosionHolePoolManager>();
    if (!_explosionHolePoolManager || collision.contacts.empty()) return;
    GameObject* decal = _explosionHolePoolManager->Take();
    if (decal == nullptr) return;
    const auto& contact = collision.contacts.front();
    decal->GetTransform().SetPosition(contact.point);
    decal->GetTransform().LookAt(contact.point - contact.normal);
    decal->GetTransform().SetParent(&collision.gameObject->GetTransform());
}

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
