/*
 * Keeps a capsule's radius, height and axis, refreshes the scene's shape after each accepted
 * change, and describes the unscaled capsule on request.
 */
#include "platform/physics/CapsuleCollider.h"

#include <stdexcept>
#include <string>

namespace platform::physics {

void CapsuleCollider::SetRadius(float radius) {
    _radius = CheckedLength(radius, "a capsule collider's radius");
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    _height = CheckedLength(height, "a capsule collider's height");
    ShapeChanged();
}

void CapsuleCollider::SetDirection(int direction) {
    // Checked before it is stored, so a rejected axis leaves the old one and the scene's shape as
    // they were.
    if (direction < 0 || direction > 2)
        throw std::invalid_argument("a capsule collider's direction must be 0 (x), 1 (y) or 2 (z), got " +
                                    std::to_string(direction));
    _direction = direction;
    ShapeChanged();
}

ColliderShape CapsuleCollider::Shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Capsule;
    s.center = Center();
    s.radius = _radius;
    s.height = _height;
    s.direction = _direction;
    return s;
}

}  // namespace platform::physics
