#include "Root/Player/Effects/ExplosionHolePoolManager.h"

#include "Root/Player/Effects/ExplosionHolePoolNode.h"
#include "platform/engine/GameObject.h"

namespace ZQ::Scripts::Root::Player {

void ExplosionHolePoolManager::AttachNode(platform::engine::GameObject& item) {
    auto* node = item.GetComponent<ExplosionHolePoolNode>();
    if (node == nullptr) node = &item.AddComponent<ExplosionHolePoolNode>();
    node->Pool = &Pool();
}

}  // namespace ZQ::Scripts::Root::Player
