/*
 * Ties each new scorch decal to the pool it must return to and registers the pool's authored
 * settings; the pooling itself is inherited.
 */
#include "Root/Player/Effects/ExplosionHolePoolManager.h"

#include "Root/Player/Effects/ExplosionHolePoolNode.h"
#include "platform/engine/ComponentFields.h"
#include "platform/engine/GameObject.h"

namespace ZQ::Scripts::Root::Player {

void ExplosionHolePoolManager::AttachNode(platform::engine::GameObject& item) {
    auto* node = item.GetComponent<ExplosionHolePoolNode>();
    if (node == nullptr) node = &item.AddComponent<ExplosionHolePoolNode>();
    // The field comes from the bullet-hole node, whose timer uses it to release the decal into
    // this pool.
    node->Pool = &Pool();
}

void ExplosionHolePoolManager::DescribeFields(
    platform::engine::ComponentTypeBuilder<ExplosionHolePoolManager>& f) {
    f.Field("holeTemplate", &ExplosionHolePoolManager::holeTemplate)
        .Field("collectionChecks", &ExplosionHolePoolManager::collectionChecks)
        .Field("maxPoolSize", &ExplosionHolePoolManager::maxPoolSize);
}

}  // namespace ZQ::Scripts::Root::Player
