#pragma once

// CapsuleCollider: a capsule along a local axis (`direction` 0 x, 1 y, 2 z) around `center`;
// `height` runs end to end, caps included (a height below twice the radius gives a sphere). The
// radius scales with the larger of the two other axes' scale, the height with its own axis.

#include "platform/physics/Collider.h"

namespace platform::physics {

class CapsuleCollider : public Collider {
public:
    float Radius() const { return _radius; }
    void SetRadius(float radius);  // finite and >= 0
    float Height() const { return _height; }
    void SetHeight(float height);  // finite and >= 0
    int Direction() const { return _direction; }
    void SetDirection(int direction);  // 0, 1 or 2

    ColliderShape Shape() const override;

private:
    friend struct detail::FieldAccess;
    float _radius = 0.5f;
    float _height = 2.0f;
    int _direction = 1;
};

}  // namespace platform::physics
