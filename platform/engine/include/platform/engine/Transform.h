#pragma once

// Transform: position, rotation and scale of a game object relative to its parent, and the
// hierarchy (parent, ordered children). Every game object has exactly one, added first; it cannot
// be removed or destroyed on its own.

#include <cstddef>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"

namespace platform::engine {

enum class Space { Self, World };

// A rotation from Euler angles in degrees (z, then x, then y).
glm::quat EulerToQuat(const glm::vec3& eulerDegrees);
// Euler angles in degrees, each in [0, 360).
glm::vec3 QuatToEuler(const glm::quat& rotation);

// Conventions (those of the authored content): y is up, z is forward, x is right; units are metres;
// rotations are unit quaternions; Euler angles are degrees, applied z, then x, then y (roll, pitch,
// yaw) and read back in [0, 360). Scale is per axis; the world ("lossy") scale of a rotated,
// non-uniformly scaled hierarchy is approximated by the product of the local scales.
// All values are float32 (glm).
class Transform final : public Component {
public:
    Transform();
    ~Transform() override;

    // ---- local pose (relative to the parent)
    const glm::vec3& LocalPosition() const { return _localPosition; }
    void SetLocalPosition(const glm::vec3& position) { _localPosition = position; }
    const glm::quat& LocalRotation() const { return _localRotation; }
    void SetLocalRotation(const glm::quat& rotation);
    const glm::vec3& LocalScale() const { return _localScale; }
    void SetLocalScale(const glm::vec3& scale) { _localScale = scale; }
    glm::vec3 LocalEulerAngles() const { return QuatToEuler(_localRotation); }
    void SetLocalEulerAngles(const glm::vec3& degrees) { SetLocalRotation(EulerToQuat(degrees)); }

    // ---- world pose
    //
    // World values are computed from the chain of parents on each call (no cache), so they are always
    // current; hierarchies are shallow in practice.
    glm::vec3 Position() const;
    void SetPosition(const glm::vec3& position);
    glm::quat Rotation() const;
    void SetRotation(const glm::quat& rotation);
    void SetPositionAndRotation(const glm::vec3& position, const glm::quat& rotation);
    glm::vec3 EulerAngles() const { return QuatToEuler(Rotation()); }
    void SetEulerAngles(const glm::vec3& degrees) { SetRotation(EulerToQuat(degrees)); }
    glm::vec3 LossyScale() const;

    // ---- directions in world space (unit length)
    glm::vec3 Forward() const;
    glm::vec3 Right() const;
    glm::vec3 Up() const;

    // Turns the forward axis toward a world point, keeping the up axis as close to worldUp as it
    // can; a target at the object's own position changes nothing.
    void LookAt(const glm::vec3& worldPoint, const glm::vec3& worldUp = glm::vec3(0, 1, 0));
    void LookAt(const Transform& target, const glm::vec3& worldUp = glm::vec3(0, 1, 0));

    // Moves by `translation` along the object's own axes (Self) or the world axes.
    void Translate(const glm::vec3& translation, Space relativeTo = Space::Self);
    // Rotates by Euler angles (degrees) about the object's own axes (Self) or the world axes.
    void Rotate(const glm::vec3& eulerDegrees, Space relativeTo = Space::Self);

    // ---- conversions between this object's local space and world space
    glm::vec3 TransformPoint(const glm::vec3& localPoint) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& worldPoint) const;
    glm::vec3 TransformDirection(const glm::vec3& localDirection) const;  // rotation only
    glm::vec3 InverseTransformDirection(const glm::vec3& worldDirection) const;
    glm::vec3 TransformVector(const glm::vec3& localVector) const;  // rotation and scale
    glm::vec3 InverseTransformVector(const glm::vec3& worldVector) const;
    glm::mat4 LocalToWorldMatrix() const;
    glm::mat4 WorldToLocalMatrix() const;

    // ---- hierarchy
    Transform* Parent() const { return _parent; }
    // worldPositionStays: keep the world pose (true) or the local values (false).
    // Answers false (and changes nothing) when the move would make a cycle.
    //
    // Re-parenting may happen at any time, including from inside a callback; an object
    // moved under an inactive parent is deactivated in the hierarchy at once (OnDisable), and under an
    // active one activated. A parent in another scene moves the object (and its subtree) to that scene.
    // Making an object its own ancestor is refused with an engine error.
    bool SetParent(Transform* parent, bool worldPositionStays = true);
    Transform& Root();
    std::size_t ChildCount() const { return _children.size(); }
    Transform& GetChild(std::size_t index) const;  // throws std::out_of_range
    const std::vector<Transform*>& Children() const { return _children; }
    // Position among the parent's children (or among the scene's root objects).
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);  // clamped to the valid range
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // A descendant by name ("Child") or by path of names ("Child/Grandchild"); inactive ones too.
    Transform* Find(std::string_view path) const;
    // True when this transform is `other` or one of its descendants.
    bool IsChildOf(const Transform& other) const;

private:
    friend class World;
    friend class GameObject;

    glm::vec3 _localPosition{0.0f};
    glm::quat _localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 _localScale{1.0f};
    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
};

}  // namespace platform::engine
