/*
 * Ties each new bullet-hole decal to the pool it must return to and registers the pool's authored
 * settings; the pooling itself is inherited.
 */
#include "Root/Player/Effects/BulletHolePoolManager.h"

#include "Root/Player/Effects/BulletHolePoolNode.h"
#include "platform/engine/ComponentFields.h"
#include "platform/engine/GameObject.h"

namespace ZQ::Scripts::Root::Player {

void BulletHolePoolManager::AttachNode(platform::engine::GameObject& item) {
    auto* node = item.GetComponent<BulletHolePoolNode>();
    // A node that came with the template is reused, so a decal does not carry two timers that
    // would both release it.
    if (node == nullptr) node = &item.AddComponent<BulletHolePoolNode>();
    node->Pool = &Pool();
}

void BulletHolePoolManager::DescribeFields(platform::engine::ComponentTypeBuilder<BulletHolePoolManager>& f) {
    f.Field("holeTemplate", &BulletHolePoolManager::holeTemplate)
        .Field("collectionChecks", &BulletHolePoolManager::collectionChecks)
        .Field("maxPoolSize", &BulletHolePoolManager::maxPoolSize);
}

}  // namespace ZQ::Scripts::Root::Player
