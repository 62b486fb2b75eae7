/*
 * Applies a grenade's blast to one object at a time and leaves a scorch mark where it hit. Strike
 * works from the blast's own values (centre, radius, power, damage) and does not test whether the
 * object is in reach, so the caller chooses what to pass. PlaceScorch stands apart and needs only
 * the collision and a pool reference.
 */
#include "Root/Player/Projectiles/GrenadeBlast.h"

#include <string>

#include "Root/Player/Core/DamageRules.h"
#include "Root/Player/Core/EnemyHitReceivers.h"
#include "Root/Player/Core/HitTargets.h"
#include "Root/Player/Core/IPlayerHealth.h"
#include "Root/Player/Effects/ExplosionHolePoolManager.h"
#include "Root/SolvaneAI/Runtime/Components/AIHealth.h"
#include "platform/engine/Component.h"
#include "platform/engine/EngineLog.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/npcai/NpcHealth.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/physics/Rigidbody.h"

namespace ZQ::Scripts::Root::Player {

using HitTargets::TagHas;

void GrenadeBlast::Strike(platform::engine::GameObject& go) const {
    // Measured to the object's position, not to the nearest point of its collider, so a large
    // object can count as further away than its surface is.
    const float distance = glm::length(centre - go.GetTransform().Position());
    if (TagHas(go, "Breakable")) {
        if (auto* box = go.GetComponent<platform::physics::BoxCollider>()) grenade.Destroy(*box);
        // The pieces take over from the whole: their boxes go on and their bodies become movable
        // before the force, which a kinematic body would ignore.
        for (auto* childBox : go.GetComponentsInChildren<platform::physics::BoxCollider>(true))
            if (&childBox->GetGameObject() != &go) childBox->SetEnabled(true);
        for (auto* body : go.GetComponentsInChildren<platform::physics::Rigidbody>(true)) {
            if (&body->GetGameObject() == &go) continue;
            body->SetIsKinematic(false);
            body->SetUseGravity(true);
            body->AddExplosionForce(power, centre, radius, 3.0f);
        }
    }
    if (TagHas(go, "Debris")) {
        if (auto* debris = go.GetComponent<IDebrisController>()) debris->SetLife();
        if (auto* box = go.GetComponent<platform::physics::BoxCollider>()) box->SetEnabled(true);
        if (auto* body = go.GetComponent<platform::physics::Rigidbody>()) {
            body->SetIsKinematic(false);
            body->SetUseGravity(true);
            // Loose debris is thrown ten times as hard as anything else: a power of 50 pushes it
            // with 500.
            body->AddExplosionForce(power * 10.0f, centre, radius, 3.0f);
        }
    }
    if (TagHas(go, "Enemy")) {
        if (auto* body = go.GetComponent<platform::physics::Rigidbody>())
            body->AddExplosionForce(power, centre, radius, 3.0f);
        const float exact = DamageRules::ExplosionFalloffExact(damage, distance, radius);
        const HitTargets::Target target = HitTargets::Find(go, HitTargets::Reach::Blast);
        // At most one receiver is hurt, tried in this order. The first gets damage reduced by
        // distance, the second the full amount.
        if (auto* health = target.package) {
            if (kind == Kind::Thrown)
                grenade.Log().Log("Grenade Damage on Enemy " + go.Name() + " is " + std::to_string(exact));
            health->Damage(DamageRules::ExplosionFalloff(damage, distance, radius), attacker.Get(), 400,
                           false);
        } else if (auto* ai = target.behaviourTree) {
            ai->TakeDamage(static_cast<float>(damage), centre);
        } else if (auto* boss = target.dungeonBoss) {
            // A thrown grenade's reduced damage loses its fraction here, so 37.9 becomes 37; other
            // kinds deal full damage.
            boss->TakeDamage(kind == Kind::Thrown ? static_cast<int>(exact) : damage);
        }
    }
    if (damagesPlayer && TagHas(go, "Player")) {
        if (auto* player = go.GetComponent<IPlayerHealth>())
            player->GetDamage(DamageRules::ExplosionFalloff(damage, distance, radius),
                              &grenade.GetTransform());
    }
}

// The pool is passed by reference, so a lookup made here is kept by the caller for the next mark.
void PlaceScorch(platform::engine::ObjectRef<ExplosionHolePoolManager>& pool,
                 const platform::engine::Component& grenade, const platform::physics::Collision& collision) {
    if (collision.gameObject == nullptr || collision.gameObject->Tag() != "Interactable") return;
    if (!pool) pool = grenade.FindObjectOfType<ExplosionHolePoolManager>();
    if (!pool || collision.contacts.empty()) return;
    platform::engine::GameObject* decal = pool->Take();
    if (decal == nullptr) return;
    const auto& contact = collision.contacts.front();
    decal->GetTransform().SetPosition(contact.point);
    decal->GetTransform().LookAt(contact.point - contact.normal);
    // Parented to the struck object so that the mark moves along with it.
    decal->GetTransform().SetParent(&collision.gameObject->GetTransform());
}

}  // namespace ZQ::Scripts::Root::Player
