#pragma once

// Rigidbody: makes its object (and the colliders on it and its children, see Collider) a body that
// the physics scene moves: gravity, forces, contacts.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>

#include "platform/engine/Behaviour.h"
#include "platform/physics/PhysicsTypes.h"

namespace platform::physics {

class PhysicsScene;

namespace detail {
struct BodyState;
struct FieldAccess;
struct StateAccess;
}  // namespace detail

// After every step the body's pose is written to the Transform; a Transform changed by anyone else
// between steps moves the body there before the next one (a teleport that keeps the velocity). The
// body's centre of mass is its object's origin.
//
// The body is in the scene while the component is enabled and its object active. Values set while
// it is out of the scene are kept and apply when it joins (velocities included).
// Units: kilograms, metres, seconds, radians per second. Loop thread only.
class Rigidbody : public engine::Behaviour {
public:
    Rigidbody();
    ~Rigidbody() override;

    float Mass() const { return _mass; }
    void SetMass(float mass);  // finite and > 0, else std::invalid_argument
    bool UseGravity() const { return _useGravity; }
    void SetUseGravity(bool useGravity);
    // Kinematic bodies are moved only by their Transform or by MovePosition / MoveRotation; they push
    // dynamic bodies and feel nothing. Forces and velocities do nothing on them.
    bool IsKinematic() const { return _isKinematic; }
    // Switching to dynamic starts from rest.
    void SetIsKinematic(bool isKinematic);
    RigidbodyConstraints Constraints() const { return _constraints; }
    void SetConstraints(RigidbodyConstraints constraints);  // only the bits of RigidbodyConstraints

    glm::vec3 Velocity() const;
    void SetVelocity(const glm::vec3& velocity);  // constrained axes stay 0; wakes the body
    glm::vec3 AngularVelocity() const;
    void SetAngularVelocity(const glm::vec3& angularVelocity);

    // See ForceMode. Non-finite vectors are refused (std::invalid_argument). Wakes the body.
    void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
    // A push away from `position`: the direction runs from `position` lowered by `upwardsModifier`
    // (metres along world down) to the body's centre; the strength falls off linearly from
    // `explosionForce` at the centre to 0 at `explosionRadius`, measured from the unmodified
    // `position` to the nearest point of the body's bounds (radius 0: no fall-off). A body wholly
    // outside the radius, or centred exactly on the (lowered) position, gets nothing.
    void AddExplosionForce(float explosionForce, const glm::vec3& position, float explosionRadius,
                           float upwardsModifier = 0.0f, ForceMode mode = ForceMode::Force);

    // Kinematic bodies: the pose the body reaches by the end of the next step (moving through the
    // way, so it pushes what it meets). Dynamic bodies: a teleport to it before the next step.
    void MovePosition(const glm::vec3& position);
    void MoveRotation(const glm::quat& rotation);

    void Sleep();
    void WakeUp();
    bool IsSleeping() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsScene;
    friend struct detail::FieldAccess;
    friend struct detail::StateAccess;

    float _mass = 1.0f;
    bool _useGravity = true;
    bool _isKinematic = false;
    RigidbodyConstraints _constraints = RigidbodyConstraints::None;
    // Kept while the body is out of the scene.
    glm::vec3 _velocity{0.0f};
    glm::vec3 _angularVelocity{0.0f};
    std::unique_ptr<detail::BodyState> _state;  // set while in the scene
};

}  // namespace platform::physics
