#pragma once

// SphereCollider: a sphere of `radius` around `center`; a non-uniform scale uses its largest axis.

#include "platform/physics/Collider.h"

namespace platform::physics {

class SphereCollider : public Collider {
public:
    float Radius() const { return _radius; }
    void SetRadius(float radius);  // finite and >= 0

    ColliderShape Shape() const override;

private:
    friend struct detail::FieldAccess;
    float _radius = 0.5f;
};

}  // namespace platform::physics
