/*
 * Computes facings for the bosses, borrowing the transform's own LookAt so that results agree with
 * its axis convention.
 */
#include "Root/BossSystem/BossGeometry.h"

#include <algorithm>
#include <cmath>

namespace BossFight::BossSystem {

glm::quat LookRotation(platform::engine::Transform& self, const glm::vec3& direction) {
    const glm::quat saved = self.Rotation();
    if (glm::dot(direction, direction) < 1e-12f) return saved;
    self.LookAt(self.Position() + direction);
    const glm::quat result = self.Rotation();
    // LookAt has really turned self, so the saved rotation must be put back before returning.
    self.SetRotation(saved);
    return result;
}

float VectorAngle(const glm::vec3& a, const glm::vec3& b) {
    const float denominator = std::sqrt(glm::dot(a, a) * glm::dot(b, b));
    if (denominator < 1e-15f) return 0.0f;
    // Rounding can push the quotient slightly past 1, where acos would give NaN.
    const float cosine = std::clamp(glm::dot(a, b) / denominator, -1.0f, 1.0f);
    return glm::degrees(std::acos(cosine));
}

void TurnToward(platform::engine::Transform& self, const glm::vec3& target, float factor) {
    glm::vec3 direction = target - self.Position();
    // A target directly overhead leaves a zero direction, and the boss keeps its rotation.
    direction.y = 0.0f;
    const glm::quat goal = LookRotation(self, direction);
    self.SetRotation(glm::slerp(self.Rotation(), goal, std::clamp(factor, 0.0f, 1.0f)));
}

}  // namespace BossFight::BossSystem
