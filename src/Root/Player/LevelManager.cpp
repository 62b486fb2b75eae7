/*
 * Keeps pairs of enemy and anchor in the order they were added and finds an anchor by its enemy.
 */
#include "Root/Player/LevelManager.h"

#include "platform/engine/Transform.h"

namespace ZQ::Scripts::Root::Player {

platform::engine::Transform* LevelManager::GetIndicatorHelper(platform::engine::Transform* enemy) const {
    // An empty target reference would otherwise match a null enemy.
    if (enemy == nullptr) return nullptr;
    // The first match decides, even when its anchor is empty.
    for (const auto& [target, anchor] : _damageIndicators)
        if (target.Get() == enemy) return anchor.Get();
    return nullptr;
}

void LevelManager::AddIndicatorHelper(platform::engine::Transform& enemy, platform::engine::Transform& anchor) {
    _damageIndicators.emplace_back(platform::engine::ObjectRef<platform::engine::Transform>(&enemy),
                                   platform::engine::ObjectRef<platform::engine::Transform>(&anchor));
}

}  // namespace ZQ::Scripts::Root::Player
