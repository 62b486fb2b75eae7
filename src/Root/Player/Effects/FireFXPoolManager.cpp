#include "Root/Player/Effects/FireFXPoolManager.h"

#include "Root/Player/Effects/BulletHolePoolNode.h"
#include "Root/Player/Effects/ExplosionHolePoolNode.h"
#include "Root/Player/Effects/FireFXPoolNode.h"
#include "platform/async/Waits.h"
#include "platform/engine/ComponentFields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/particles/ParticleSystem.h"

namespace ZQ::Scripts::Root::Player {

namespace {

[[maybe_unused]] constexpr float ItemLife = 10.0f;  // seconds of game time

[[maybe_unused]] void ParkUnder(platform::engine::GameObject& item, platform::engine::Transform& manager) {
    item.GetTransform().SetParent(&manager);
    item.GetTransform().SetPositionAndRotation(glm::vec3(0.0f), glm::quat(1, 0, 0, 0));
}

}  // namespace

FireFXPool* FireFXPoolManager::Pool() {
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

void FireFXPoolManager::DescribeFields(platform::engine::ComponentTypeBuilder<FireFXPoolManager>& f) {
    f.Field("poolType", &FireFXPoolManager::poolType)
        .Field("fireFXTemplate", &FireFXPoolManager::fireFXTemplate)
        .Field("collectionChecks", &FireFXPoolManager::collectionChecks)
        .Field("maxPoolSize", &FireFXPoolManager::maxPoolSize);
}

}  // namespace ZQ::Scripts::Root::Player
