#pragma once

// Collider: the base of the shapes that take part in physics (BoxCollider, SphereCollider,
// CapsuleCollider, CharacterController). A collider follows its object's Transform: world position
// and rotation, and the world scale (the product of the local scales) applied to its size.

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>

#include "platform/engine/Behaviour.h"

namespace platform::physics {

class Rigidbody;
class PhysicsScene;

namespace detail {
struct ColliderState;
struct FieldAccess;
struct StateAccess;
}  // namespace detail

// The geometry a collider asks for, in its object's local space (before scale).
//
// Swept shapes and contacts see a box's edges rounded by a collision margin of up to 4 cm (less
// for thin boxes); rays see sharp faces and edges.
struct ColliderShape {
    enum class Kind : std::uint8_t { Box, Sphere, Capsule };
    Kind kind = Kind::Box;
    glm::vec3 center{0.0f};
    glm::vec3 size{1.0f};  // box: full edge lengths
    float radius = 0.5f;   // metres; sphere, capsule
    float height = 2.0f;   // metres; capsule: end to end, caps included
    int direction = 1;     // capsule axis: 0 x, 1 y, 2 z
};

// Moving the Transform of a static collider, of a trigger or of a kinematic body reaches the
// physics scene before the next step (PhysicsScene::SyncTransforms does it at once); queries in
// between see the poses of the last step.
// Sizes are metres before scale, finite and not negative; setters throw
// std::invalid_argument otherwise, and scene data with such values is refused when read.
// Loop thread only.
class Collider : public engine::Behaviour {
public:
    ~Collider() override;

    const glm::vec3& Center() const { return _center; }
    void SetCenter(const glm::vec3& center);  // local space; finite
    bool IsTrigger() const { return _isTrigger; }
    // Changing it takes the collider out of its pairs (exits) and puts it back as the other kind.
    void SetIsTrigger(bool isTrigger);

    // The body this collider belongs to while it is in the scene, else nullptr.
    //
    // A collider belongs to the nearest Rigidbody on its object or its parents (found when the
    // collider or the body joins the scene); without one it is static scene geometry. Solid colliders
    // of a body make up its shape; a trigger collider of a body moves with it but pushes nothing.
    Rigidbody* AttachedRigidbody() const;
    // Whether the collider is in the physics scene now.
    //
    // A collider is in the physics scene while it is enabled and its object is active in
    // the hierarchy: it joins in OnEnable and leaves in OnDisable (so also on deactivation and on
    // destruction, at the end of the frame). Leaving ends its trigger pairs with their exits at once.
    bool IsInScene() const;

    virtual ColliderShape Shape() const = 0;

    void OnEnable() override;
    void OnDisable() override;

protected:
    Collider();
    // Call after a change of the shape's values: the scene rebuilds the shape at once.
    void ShapeChanged();
    static float CheckedLength(float value, const char* what);
    static glm::vec3 CheckedSize(const glm::vec3& value, const char* what);

private:
    friend class PhysicsScene;
    friend struct detail::FieldAccess;
    friend struct detail::StateAccess;

    glm::vec3 _center{0.0f};
    bool _isTrigger = false;
    std::unique_ptr<detail::ColliderState> _state;  // set while in the scene
};

}  // namespace platform::physics
