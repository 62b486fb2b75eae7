/*
 * Keeps the player's projectiles in a pool and prepares each one as it is taken. Pool() builds the
 * pool on first use and wires it to the four callbacks here: create, take, return and destroy. The
 * current damage and projectile mode are stamped on at every take, so a reused projectile follows
 * the weapon's present settings. PoolNode closes the circle by releasing a projectile when its end
 * event fires.
 */
#include "Root/Player/Projectiles/ProjectilePoolManager.h"

#include "Root/Player/Core/PoolKit.h"
#include "Root/Player/Projectiles/PoolNode.h"
#include "Root/Player/Projectiles/ProjectileAbility.h"
#include "Root/Player/Projectiles/ProjectileController.h"
#include "Root/Player/Weapons/WeaponManager.h"
#include "platform/engine/ComponentFields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/physics/Rigidbody.h"

namespace ZQ::Scripts::Root::Player {

using platform::engine::GameObject;
using platform::engine::Transform;
using PoolKit::Show;

// Returns null for any pool type but Normal, so callers must check the result.
ProjectilePool* ProjectilePoolManager::Pool() {
    if (poolType != PoolType::Normal) return nullptr;
    if (!m_Pool) {
        m_Pool = std::make_unique<ProjectilePool>(
            [this] { return CreatePooledItem(); }, [this](ProjectileController*& p) { OnTakeFromPool(p); },
            [this](ProjectileController*& p) { OnReturnedToPool(p); },
            [this](ProjectileController*& p) { OnDestroyPoolObject(p); }, collectionChecks, 10,
            PoolKit::MaxIdle(maxPoolSize));
    }
    return m_Pool.get();
}

ProjectileController* ProjectilePoolManager::CreatePooledItem() {
    if (!_weaponManager) _weaponManager = FindObjectOfType<WeaponManager>();
    GameObject& item = GetWorld().Instantiate(projectileTemplate);
    // Missing components are added, so a bare template works too. The controller comes before the
    // node, whose OnEnable looks it up.
    auto* controller = item.GetComponent<ProjectileController>();
    if (controller == nullptr) controller = &item.AddComponent<ProjectileController>();
    if (item.GetComponent<ProjectileAbility>() == nullptr) item.AddComponent<ProjectileAbility>();
    auto* node = item.GetComponent<PoolNode>();
    if (node == nullptr) node = &item.AddComponent<PoolNode>();
    node->controller = controller;
    // A plain pointer: the manager owns the pool, and the node only uses it to release its
    // projectile.
    node->Pool = m_Pool.get();
    return controller;
}

void ProjectilePoolManager::OnTakeFromPool(ProjectileController* p) {
    Transform* origin = _fireOrigin.Get();
    // The weapon manager's fire origin steps in when this manager has none of its own. If both are
    // missing, the projectile has no parent and no attacker.
    if (origin == nullptr && _weaponManager) origin = _weaponManager->weaponFireOrigin.Get();
    Transform& t = p->GetTransform();
    t.SetParent(origin);
    t.SetPositionAndRotation(glm::vec3(0.0f), glm::quat(1, 0, 0, 0));
    p->origin = origin;
    p->damage = currentDamage;
    // Parent, attacker and damage are set before this call because it may already activate the
    // projectile and start its timer or throw.
    if (ProjectileAbility* ability = p->Ability()) ability->SetProjectile(projectileMode);
    // A laser beam stays attached and moves with the fire origin; the other types are set free so
    // that the weapon's later movement does not drag them along.
    if (projectileMode != ProjectileType::LaserBeam) t.SetParent(nullptr);
    if (ProjectileAbility* ability = p->Ability())
        Show(ability->beamFX, projectileMode == ProjectileType::LaserBeam);
    // SetProjectile does not activate laser beams or melee projectiles, so they depend on this
    // line.
    p->GetGameObject().SetActive(true);
}

void ProjectilePoolManager::OnReturnedToPool(ProjectileController* p) {
    PoolKit::ParkUnder(p->GetGameObject(), GetTransform());
    if (auto* body = p->Body()) {
        // Frozen and weightless, a parked body stays put; a grenade lifts both settings itself
        // when it is thrown.
        body->SetUseGravity(false);
        body->SetConstraints(platform::physics::RigidbodyConstraints::FreezeAll);
    }
    if (ProjectileAbility* ability = p->Ability()) {
        ability->ResetProjectile();
        Show(ability->fx, false);
    }
    // Deactivating also runs PoolNode's OnDisable, which ends its subscription until the next
    // take.
    p->GetGameObject().SetActive(false);
}

void ProjectilePoolManager::OnDestroyPoolObject(ProjectileController* p) {
    Destroy(p->GetGameObject());
}

void ProjectilePoolManager::DescribeFields(platform::engine::ComponentTypeBuilder<ProjectilePoolManager>& f) {
    f.Field("currentDamage", &ProjectilePoolManager::currentDamage)
        .Field("poolType", &ProjectilePoolManager::poolType)
        .Field("projectileTemplate", &ProjectilePoolManager::projectileTemplate)
        .Field("collectionChecks", &ProjectilePoolManager::collectionChecks)
        .Field("maxPoolSize", &ProjectilePoolManager::maxPoolSize);
}

}  // namespace ZQ::Scripts::Root::Player
