#include "Root/Player/Level/FaceUp.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "platform/engine/Transform.h"

void FaceUp::LateUpdate() {
    auto& t = GetTransform();
    glm::vec3 forward = t.Forward();
    // Looking straight up or down the heading is the one the object's up axis leans towards.
    if (std::abs(forward.x) < 1e-6f && std::abs(forward.z) < 1e-6f) forward = -t.Up() * forward.y;
    const float yaw = std::atan2(forward.x, forward.z);
    t.SetRotation(glm::angleAxis(yaw, glm::vec3(0.0f, 1.0f, 0.0f)));
}
