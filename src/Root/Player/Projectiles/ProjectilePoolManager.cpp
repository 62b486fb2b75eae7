#include "Root/Player/Projectiles/ProjectilePoolManager.h"

#include <string>

#include "Root/Player/Character/PlayerHealth.h"
#include "Root/Player/Core/DamageRules.h"
#include "Root/Player/Core/EnemyHitReceivers.h"
#include "Root/Player/Effects/HitEffectPools.h"
#include "Root/Player/Projectiles/Projectiles.h"
#include "Root/Player/Weapons/WeaponManager.h"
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

ProjectilePool* ProjectilePoolManager::Pool() {
    if (poolType != PoolType::Normal) return nullptr;
    if (!m_Pool) {
        m_Pool = std::make_unique<ProjectilePool>(
            [this] { return CreatePooledItem(); }, [this](ProjectileController*& p) { OnTakeFromPool(p); },
            [this](ProjectileController*& p) { OnReturnedToPool(p); },
            [this](ProjectileController*& p) { OnDestroyPoolObject(p); }, collectionChecks, 10,
            static_cast<std::size_t>(maxPoolSize > 0 ? maxPoolSize : 1));
    }
    return m_Pool.get();
}

ProjectileController* ProjectilePoolManager::CreatePooledItem() {
    if (!_weaponManager) _weaponManager = FindObjectOfType<WeaponManager>();
    GameObject& item = GetWorld().Instantiate(projectileTemplate);
    auto* controller = item.GetComponent<ProjectileController>();
    if (controller == nullptr) controller = &item.AddComponent<ProjectileController>();
    if (item.GetComponent<ProjectileAbility>() == nullptr) item.AddComponent<ProjectileAbility>();
    auto* node = item.GetComponent<PoolNode>();
    if (node == nullptr) node = &item.AddComponent<PoolNode>();
    node->controller = controller;
    node->Pool = m_Pool.get();
    return controller;
}

void ProjectilePoolManager::OnTakeFromPool(ProjectileController* p) {
    Transform* origin = _fireOrigin.Get();
    if (origin == nullptr && _weaponManager) origin = _weaponManager->weaponFireOrigin.Get();
    Transform& t = p->GetTransform();
    t.SetParent(origin);
    t.SetPositionAndRotation(glm::vec3(0.0f), glm::quat(1, 0, 0, 0));
    p->origin = origin;
    p->damage = currentDamage;
    if (ProjectileAbility* ability = p->Ability()) ability->SetProjectile(projectileMode);
    if (projectileMode != ProjectileType::LaserBeam) t.SetParent(nullptr);
    if (ProjectileAbility* ability = p->Ability())
        Show(ability->beamFX, projectileMode == ProjectileType::LaserBeam);
    p->GetGameObject().SetActive(true);
}

void ProjectilePoolManager::OnReturnedToPool(ProjectileController* p) {
    Transform& t = p->GetTransform();
    t.SetParent(&GetTransform());
    t.SetPositionAndRotation(glm::vec3(0.0f), glm::quat(1, 0, 0, 0));
    if (auto* body = p->Body()) {
        body->SetUseGravity(false);
        body->SetConstraints(platform::physics::RigidbodyConstraints::FreezeAll);
    }
    if (ProjectileAbility* ability = p->Ability()) {
        ability->ResetProjectile();
        Show(ability->fx, false);
    }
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
