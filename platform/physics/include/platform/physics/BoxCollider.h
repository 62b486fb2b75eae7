#pragma once

// BoxCollider: a box of `size` (full edge lengths, local space) around `center`.

#include "platform/physics/Collider.h"

namespace platform::physics {

class BoxCollider : public Collider {
public:
    const glm::vec3& Size() const { return _size; }
    void SetSize(const glm::vec3& size);  // each edge finite and >= 0

    ColliderShape Shape() const override;

private:
    friend struct detail::FieldAccess;
    glm::vec3 _size{1.0f};
};

}  // namespace platform::physics
