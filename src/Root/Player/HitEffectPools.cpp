/*
 * Hands out pooled hit marks and flames and takes them back after a fixed life. A manager builds
 * its pool on first use, and the pool's callbacks create, activate, park and destroy the items.
 * Each created item carries a node that points back to the pool. Activating a bullet hole or a
 * flame runs its node's OnEnable, which waits out the life and then releases the item, so it can
 * be taken again.
 */
#include "Root/Player/HitEffectPools.h"

#include "platform/async/Waits.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/particles/ParticleSystem.h"

namespace ZQ::Scripts::Root::Player {

namespace {

constexpr float ItemLife = 10.0f;  // seconds of game time

void ParkUnder(platform::engine::GameObject& item, platform::engine::Transform& manager) {
    item.GetTransform().SetParent(&manager);
    // glm::quat takes w first, so (1, 0, 0, 0) is the identity, meaning no rotation.
    item.GetTransform().SetPositionAndRotation(glm::vec3(0.0f), glm::quat(1, 0, 0, 0));
}

}  // namespace

DecalPool& DecalPoolManager::Pool() {
    if (!m_Pool) {
        using Ref = platform::engine::ObjectRef<platform::engine::GameObject>;
        // The callbacks are, in order: make an item, prepare it for use, put it away, destroy it.
        // Each of the last three checks the reference, because an item can be destroyed while the
        // pool still holds it.
        m_Pool = std::make_unique<DecalPool>(
            [this]() -> Ref {
                auto& item = GetWorld().Instantiate(holeTemplate);
                AttachNode(item);
                return Ref(&item);
            },
            [](Ref& item) {
                if (!item) return;
                item->GetTransform().SetPositionAndRotation(glm::vec3(0.0f), glm::quat(1, 0, 0, 0));
                item->SetActive(true);
            },
            [this](Ref& item) {
                if (!item) return;
                ParkUnder(*item, GetTransform());
                item->SetActive(false);
            },
            [this](Ref& item) {
                if (item) Destroy(*item);
            },
            collectionChecks, 30, static_cast<std::size_t>(maxPoolSize > 0 ? maxPoolSize : 1));
    }
    return *m_Pool;
}

// The first Get takes a reference from the pool and the second turns it into a pointer, which is
// null when the item is gone.
platform::engine::GameObject* DecalPoolManager::Take() { return Pool().Get().Get(); }

void BulletHolePoolManager::AttachNode(platform::engine::GameObject& item) {
    auto* node = item.GetComponent<BulletHolePoolNode>();
    if (node == nullptr) node = &item.AddComponent<BulletHolePoolNode>();
    // Runs inside the create callback and relies on m_Pool being set by then; otherwise Pool()
    // would begin building another pool.
    node->Pool = &Pool();
}

void ExplosionHolePoolManager::AttachNode(platform::engine::GameObject& item) {
    auto* node = item.GetComponent<ExplosionHolePoolNode>();
    if (node == nullptr) node = &item.AddComponent<ExplosionHolePoolNode>();
    node->Pool = &Pool();
}

void BulletHolePoolNode::OnEnable() {
    StartRoutine([this]() -> platform::async::Task<> {
        co_await platform::async::WaitForSeconds(ItemLife);
        OnBulletHoleLifeEnd();
    });
}

void BulletHolePoolNode::OnBulletHoleLifeEnd() {
    // Without a pool, as on an object that no manager created, the mark simply stays.
    if (Pool != nullptr) Pool->Release(platform::engine::ObjectRef<platform::engine::GameObject>(&GetGameObject()));
}

FireFXPool* FireFXPoolManager::Pool() {
    // Other pool types get no pool at all, and Take then returns null.
    if (poolType != PoolType::Normal) return nullptr;
    if (!m_Pool) {
        using Ref = platform::engine::ObjectRef<platform::particles::ParticleSystem>;
        m_Pool = std::make_unique<FireFXPool>(
            [this]() -> Ref {
                auto& item = GetWorld().Instantiate(fireFXTemplate);
                auto* node = item.GetComponent<FireFXPoolNode>();
                if (node == nullptr) node = &item.AddComponent<FireFXPoolNode>();
                node->Pool = m_Pool.get();
                auto* ps = item.GetComponent<platform::particles::ParticleSystem>();
                if (ps == nullptr) ps = &item.AddComponent<platform::particles::ParticleSystem>();
                return Ref(ps);
            },
            [this](Ref& item) {
                if (!item) return;
                auto& go = item->GetGameObject();
                go.GetTransform().SetParent(&GetTransform());
                // flamePosition has to be set before Take, since it is read here. The flame starts
                // half a unit lower: (2, 1, 3) becomes (2, 0.5, 3).
                go.GetTransform().SetPositionAndRotation(flamePosition - glm::vec3(0.0f, 0.5f, 0.0f),
                                                         glm::quat(1, 0, 0, 0));
                go.SetActive(true);
            },
            [this](Ref& item) {
                if (!item) return;
                ParkUnder(item->GetGameObject(), GetTransform());
                item->GetGameObject().SetActive(false);
            },
            [this](Ref& item) {
                if (item) Destroy(item->GetGameObject());
            },
            collectionChecks, 10, static_cast<std::size_t>(maxPoolSize > 0 ? maxPoolSize : 1));
    }
    return m_Pool.get();
}

platform::particles::ParticleSystem* FireFXPoolManager::Take() {
    FireFXPool* pool = Pool();
    return pool != nullptr ? pool->Get().Get() : nullptr;
}

void FireFXPoolNode::OnEnable() {
    _particleSystem = GetComponent<platform::particles::ParticleSystem>();
    StartRoutine([this]() -> platform::async::Task<> {
        co_await platform::async::WaitForSeconds(ItemLife);
        OnFireFXLifeEnd();
    });
}

void FireFXPoolNode::OnFireFXLifeEnd() {
    if (Pool != nullptr && _particleSystem) Pool->Release(_particleSystem);
}

}  // namespace ZQ::Scripts::Root::Player
