#pragma once

// What the player's pools share: the projectile pool (Projectiles) and the pools of hit effects
// (Effects) park idle items the same way, bound their idle count the same way and switch the
// optional parts of an item the same way. Main loop only.

#include <cstddef>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Transform.h"

namespace ZQ::Scripts::Root::Player::PoolKit {

// How long a hit effect stays out before it hands itself back: seconds of game time.
inline constexpr float ItemLife = 10.0f;

// Switches an optional part of a pooled item on or off; an unset or gone part is left alone.
inline void Show(const platform::engine::ObjectRef<platform::engine::GameObject>& part, bool on) {
    if (part) part->SetActive(on);
}

// Puts an idle item under its manager, at the manager's origin and unrotated.
inline void ParkUnder(platform::engine::GameObject& item, platform::engine::Transform& manager) {
    item.GetTransform().SetParent(&manager);
    item.GetTransform().SetPositionAndRotation(glm::vec3(0.0f), glm::quat(1, 0, 0, 0));
}

// The most idle items a pool keeps: the authored figure, at least one.
inline std::size_t MaxIdle(int maxPoolSize) {
    return static_cast<std::size_t>(maxPoolSize > 0 ? maxPoolSize : 1);
}

}  // namespace ZQ::Scripts::Root::Player::PoolKit
