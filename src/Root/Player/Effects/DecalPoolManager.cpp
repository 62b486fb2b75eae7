/*
 * Builds the decal pool on first use and hands decals out of it. The four callbacks create, hand
 * out, park and destroy an item; creation goes through AttachNode, so each kind of decal gets its
 * own returning node.
 */
#include "Root/Player/Effects/DecalPoolManager.h"

#include "Root/Player/Core/PoolKit.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"

namespace ZQ::Scripts::Root::Player {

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
                // The handle tests false once its object is gone.
                if (!item) return;
                item->GetTransform().SetPositionAndRotation(glm::vec3(0.0f), glm::quat(1, 0, 0, 0));
                // For an idle decal, this switch is what starts its node's next ten seconds.
                item->SetActive(true);
            },
            [this](Ref& item) {
                if (!item) return;
                PoolKit::ParkUnder(*item, GetTransform());
                item->SetActive(false);
            },
            [this](Ref& item) {
                if (item) Destroy(*item);
            },
            collectionChecks, 30, PoolKit::MaxIdle(maxPoolSize));
    }
    return *m_Pool;
}

platform::engine::GameObject* DecalPoolManager::Take() {
    return Pool().Get().Get();
}

}  // namespace ZQ::Scripts::Root::Player
