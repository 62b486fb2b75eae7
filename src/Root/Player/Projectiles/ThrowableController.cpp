#include "Root/Player/Projectiles/ThrowableController.h"

#include <random>
#include <string>

#include "Root/Player/Character/PlayerController.h"
#include "Root/Player/Character/PlayerHealth.h"
#include "Root/Player/Core/DamageRules.h"
#include "Root/Player/Core/EnemyHitReceivers.h"
#include "Root/Player/Effects/HitEffectPools.h"
#include "Root/Player/Pickups/ThrowablePickup.h"
#include "Root/SolvaneAI/Runtime/Components/AIHealth.h"
#include "Shared/RandomSeeds.h"
#include "platform/async/Waits.h"
#include "platform/engine/ComponentFields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/npcai/NpcHealth.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsScene.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"

namespace ZQ::Scripts::Root::Player {

namespace {
using platform::engine::GameObject;
bool TagHas(const GameObject& go, const char* text) {
    return go.Tag().find(text) != std::string::npos;
}
}  // namespace

void ThrowableController::OnEnable() {
    _explosionHolePoolManager = FindObjectOfType<ExplosionHolePoolManager>();
    if (!_grenadeCollider) _grenadeCollider = GetComponent<platform::physics::BoxCollider>();
    if (_grenadeCollider) _grenadeCollider->SetEnabled(true);
    auto* body = GetComponent<platform::physics::Rigidbody>();
    if (body == nullptr) body = &GetGameObject().AddComponent<platform::physics::Rigidbody>();
    body->SetUseGravity(false);
    _rigidbody = body;
    if (auto* player = FindObjectOfType<PlayerController>()) origin = &player->GetTransform();
    SetGranade();
    _throwablePickup = GetComponent<ThrowablePickup>();
}

void ThrowableController::SetGranade() {
    StartRoutine([this]() -> platform::async::Task<> {
        co_await platform::async::Delay(100);
        auto& t = GetTransform();
        if (auto* body = _rigidbody.Get()) {
            body->SetUseGravity(true);
            body->SetConstraints(platform::physics::RigidbodyConstraints::None);
        }
        if (t.Parent() != nullptr) t.SetParent(nullptr, true);
        if (auto* camera = platform::render::Camera::Main(GetWorld()))
            t.LookAt(t.Position() + camera->GetTransform().Forward());
        t.SetPosition(t.Position() + glm::vec3(0.0f, grenadeThrowHeightOffset, 0.0f));
        glm::vec3 euler = t.EulerAngles();
        euler.x -= grenadeThrowAngleOffset;
        t.SetEulerAngles(euler);
        if (auto* body = _rigidbody.Get())
            body->AddForce(t.Forward() * granadeThrowForce, platform::physics::ForceMode::Impulse);
        co_await platform::async::Delay(50);
        isActive = true;
    });
}

void ThrowableController::OnCollisionEnter(const platform::physics::Collision& collision) {
    if (!isActive) return;
    Explode();
    ExplosionDecal(collision);
    Blast();
    if (_grenadeMeshRenderer) _grenadeMeshRenderer->SetEnabled(false);
    DeactivateGrenade(2000);
}

bool ThrowableController::CheckProbability(float probability) {
    static std::mt19937 engine{Corvel::Shared::RandomSeeds::Next()};
    std::uniform_real_distribution<float> draw(0.0f, 1.0f);
    return draw(engine) < probability;
}

void ThrowableController::FireChance(GameObject& at) {
    if (!CheckProbability(desiredProbability)) return;
    auto* pool = FindObjectOfType<FireFXPoolManager>();
    if (pool == nullptr) return;
    pool->flamePosition = at.GetTransform().Position();
    pool->Take();
}

void ThrowableController::Blast() {
    const glm::vec3 centre = GetTransform().Position();
    const bool onlyFire = _throwablePickup &&
                          _throwablePickup->throwableID == Corvel::Shared::WeaponID::ThrowableID::Molotov &&
                          !isExplosiveMolotov;
    auto& physics = platform::physics::PhysicsScene::Of(GetWorld());
    for (platform::physics::Collider* c : physics.OverlapSphere(centre, granadeAreaRadius)) {
        if (c == nullptr) continue;
        GameObject& go = c->GetGameObject();
        FireChance(go);
        if (onlyFire) continue;
        const float distance = glm::length(centre - go.GetTransform().Position());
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
            const float exact = DamageRules::ExplosionFalloffExact(damage, distance, granadeAreaRadius);
            if (auto* health = go.GetComponent<platform::npcai::NpcHealth>()) {
                Log().Log("Grenade Damage on Enemy " + go.Name() + " is " + std::to_string(exact));
                health->Damage(static_cast<int>(exact), origin.Get(), 400, false);
            } else if (TagHas(go, "EnemyBoss")) {
                if (auto* ai = go.GetComponent<SolvaneAI::Runtime::Components::AIHealth>())
                    ai->TakeDamage(static_cast<float>(damage), centre);
            } else if (auto* boss = go.GetComponent<IBossController>()) {
                boss->TakeDamage(static_cast<int>(exact));
            }
        }
        if (isGranadeDamagingPlayer && TagHas(go, "Player")) {
            if (auto* player = go.GetComponent<PlayerHealth>())
                player->GetDamage(DamageRules::ExplosionFalloff(damage, distance, granadeAreaRadius),
                                  &GetTransform());
        }
    }
}

void ThrowableController::Explode() {
    if (explosionObj) {
        explosionObj->SetActive(true);
        if (auto* ps = explosionObj->GetComponentInChildren<platform::particles::ParticleSystem>())
            ps->Play();
    }
}

void ThrowableController::ExplosionDecal(const platform::physics::Collision& collision) {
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

void ThrowableController::DeactivateGrenade(int timeToComply) {
    StartRoutine([this, timeToComply]() -> platform::async::Task<> {
        co_await platform::async::Delay(timeToComply);
        if (auto* body = _rigidbody.Get()) {
            body->SetVelocity(glm::vec3(0.0f));
            body->SetIsKinematic(true);
        }
        if (_grenadeCollider) {
            _grenadeCollider->SetEnabled(false);
            for (auto* child :
                 std::vector<platform::engine::Transform*>(_grenadeCollider->GetTransform().Children()))
                if (child->GetGameObject().ActiveSelf()) child->GetGameObject().SetActive(false);
        }
        isActive = false;
    });
}

void ThrowableController::DescribeFields(platform::engine::ComponentTypeBuilder<ThrowableController>& f) {
    f.Field("damage", &ThrowableController::damage)
        .Field("_grenadeCollider", &ThrowableController::_grenadeCollider)
        .Field("_grenadeMeshRenderer", &ThrowableController::_grenadeMeshRenderer)
        .Field("granadeThrowForce", &ThrowableController::granadeThrowForce)
        .Field("granadeAreaRadius", &ThrowableController::granadeAreaRadius)
        .Field("granadePower", &ThrowableController::granadePower)
        .Field("grenadeThrowHeightOffset", &ThrowableController::grenadeThrowHeightOffset)
        .Field("grenadeThrowAngleOffset", &ThrowableController::grenadeThrowAngleOffset)
        .Field("isGranadeDamagingPlayer", &ThrowableController::isGranadeDamagingPlayer)
        .Field("explosionObj", &ThrowableController::explosionObj)
        .Field("desiredProbability", &ThrowableController::desiredProbability)
        .Field("isExplosiveMolotov", &ThrowableController::isExplosiveMolotov);
}

}  // namespace ZQ::Scripts::Root::Player
