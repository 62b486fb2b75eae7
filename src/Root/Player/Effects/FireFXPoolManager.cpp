/*
 * Builds a pool of fires on first use and places each one as it is handed out. The position
 * travels through flamePosition, not an argument, so a caller sets it and then calls Take before
 * anything else changes it. Items are handled as particle systems, while parenting, switching and
 * destroying act on their game objects.
 */
#include "Root/Player/Effects/FireFXPoolManager.h"

#include "Root/Player/Core/PoolKit.h"
#include "Root/Player/Effects/FireFXPoolNode.h"
#include "platform/engine/ComponentFields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/particles/ParticleSystem.h"

namespace ZQ::Scripts::Root::Player {

FireFXPool* FireFXPoolManager::Pool() {
    // The type is checked on each call, before any pool is made, so callers must expect nullptr.
    if (poolType != PoolType::Normal) return nullptr;
    if (!m_Pool) {
        using Ref = platform::engine::ObjectRef<platform::particles::ParticleSystem>;
        m_Pool = std::make_unique<FireFXPool>(
            [this]() -> Ref {
                auto& item = GetWorld().Instantiate(fireFXTemplate);
                auto* node = item.GetComponent<FireFXPoolNode>();
                if (node == nullptr) node = &item.AddComponent<FireFXPoolNode>();
                // Read when a fire is created, not when the callbacks are built, because m_Pool is
                // still empty at that moment.
                node->Pool = m_Pool.get();
                auto* ps = item.GetComponent<platform::particles::ParticleSystem>();
                if (ps == nullptr) ps = &item.AddComponent<platform::particles::ParticleSystem>();
                return Ref(ps);
            },
            [this](Ref& item) {
                if (!item) return;
                auto& go = item->GetGameObject();
                go.GetTransform().SetParent(&GetTransform());
                // A flamePosition of (2, 1.5, 3) puts the fire at (2, 1, 3). The parent is set
                // first, so this placement has the last word.
                go.GetTransform().SetPositionAndRotation(flamePosition - glm::vec3(0.0f, 0.5f, 0.0f),
                                                         glm::quat(1, 0, 0, 0));
                go.SetActive(true);
            },
            [this](Ref& item) {
                if (!item) return;
                PoolKit::ParkUnder(item->GetGameObject(), GetTransform());
                item->GetGameObject().SetActive(false);
            },
            [this](Ref& item) {
                // Destroys the whole object; removing only the particle system would leave the
                // rest behind.
                if (item) Destroy(item->GetGameObject());
            },
            collectionChecks, 10, PoolKit::MaxIdle(maxPoolSize));
    }
    return m_Pool.get();
}

platform::particles::ParticleSystem* FireFXPoolManager::Take() {
    FireFXPool* pool = Pool();
    return pool != nullptr ? pool->Get().Get() : nullptr;
}

void FireFXPoolManager::DescribeFields(platform::engine::ComponentTypeBuilder<FireFXPoolManager>& f) {
    f.Field("poolType", &FireFXPoolManager::poolType)
        .Field("fireFXTemplate", &FireFXPoolManager::fireFXTemplate)
        .Field("collectionChecks", &FireFXPoolManager::collectionChecks)
        .Field("maxPoolSize", &FireFXPoolManager::maxPoolSize);
}

}  // namespace ZQ::Scripts::Root::Player
