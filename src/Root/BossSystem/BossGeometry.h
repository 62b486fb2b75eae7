#pragma once

// Small geometry helpers of the scripted bosses (planar facing and turning).

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/engine/Transform.h"

namespace BossFight::BossSystem {

// The rotation that makes `self` look along `direction` (world up), without moving it; `self`'s
// rotation is left unchanged. A zero direction gives the current rotation.
glm::quat LookRotation(platform::engine::Transform& self, const glm::vec3& direction);

// The unsigned angle between two vectors in degrees, 0 for vectors too short to measure.
float VectorAngle(const glm::vec3& a, const glm::vec3& b);

// Turns `self` toward the horizontal direction to `target` by the spherical interpolation factor
// `factor` (clamped to [0, 1]).
void TurnToward(platform::engine::Transform& self, const glm::vec3& target, float factor);

}  // namespace BossFight::BossSystem
