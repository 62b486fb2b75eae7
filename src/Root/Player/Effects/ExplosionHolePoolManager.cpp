#include "Root/Player/Effects/ExplosionHolePoolManager.h"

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

void ExplosionHolePoolManager::AttachNode(platform::engine::GameObject& item) {
    auto* node = item.GetComponent<ExplosionHolePoolNode>();
    if (node == nullptr) node = &item.AddComponent<ExplosionHolePoolNode>();
    node->Pool = &Pool();
}

void ExplosionHolePoolManager::DescribeFields(
    platform::engine::ComponentTypeBuilder<ExplosionHolePoolManager>& f) {
    f.Field("holeTemplate", &ExplosionHolePoolManager::holeTemplate)
        .Field("collectionChecks", &ExplosionHolePoolManager::collectionChecks)
        .Field("maxPoolSize", &ExplosionHolePoolManager::maxPoolSize);
}

}  // namespace ZQ::Scripts::Root::Player
