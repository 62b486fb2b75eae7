/*
 * Checks and stores a box's size, has the scene rebuild its shape, and describes the unscaled box
 * on request.
 */
#include "platform/physics/BoxCollider.h"

namespace platform::physics {

void BoxCollider::SetSize(const glm::vec3& size) {
    _size = CheckedSize(size, "a box collider's size");
    ShapeChanged();
}

ColliderShape BoxCollider::Shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Box;
    s.center = Center();
    s.size = _size;
    return s;
}

}  // namespace platform::physics
