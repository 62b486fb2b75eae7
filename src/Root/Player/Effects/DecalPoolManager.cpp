#include "Root/Player/Effects/DecalPoolManager.h"

#include "Root/Player/Effects/BulletHolePoolNode.h"
#include "Root/Player/Effects/ExplosionHolePoolNode.h"
#include "Root/Player/Effects/FireFXPoolNode.h"
#include "platform/async/Waits.h"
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

DecalPool& DecalPoolManager::Pool() {
    if (!m_Pool) {
        using Ref = platform::engine::ObjectRef<platform::engine::GameObject>;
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

platform::engine::GameObject* DecalPoolManager::Take() {
    return Pool().Get().Get();
}

}  // namespace ZQ::Scripts::Root::Player
