/*
 * Stores a checked radius, calls ShapeChanged after each change, and describes the sphere through
 * Shape as a ColliderShape.
 */
#include "platform/physics/SphereCollider.h"

namespace platform::physics {

void SphereCollider::SetRadius(float radius) {
    _radius = CheckedLength(radius, "a sphere collider's radius");
    ShapeChanged();
}

ColliderShape SphereCollider::Shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Sphere;
    s.center = Center();
    s.radius = _radius;
    return s;
}

}  // namespace platform::physics
