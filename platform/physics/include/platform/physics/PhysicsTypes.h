#pragma once

// The small value types of the physics layer: rays, hits, contacts and the enumerations of queries,
// forces and the character controller. Units are metres, seconds and kilograms; directions are in
// world space.

#include <cstdint>
#include <glm/glm.hpp>
#include <limits>
#include <vector>

#include "platform/engine/Layers.h"

namespace platform::engine {
class GameObject;
class Transform;
}  // namespace platform::engine

namespace platform::physics {

class Collider;
class Rigidbody;

// Every layer but "Ignore Raycast" (layer 2): what a query sees unless told otherwise.
inline constexpr engine::LayerMask DefaultRaycastLayers = ~(engine::LayerMask{1} << 2);
inline constexpr engine::LayerMask AllLayers = ~engine::LayerMask{0};
// A query's "unlimited" length.
inline constexpr float Infinity = std::numeric_limits<float>::infinity();

// A half line: origin and a direction (normalised by the queries; a zero one finds nothing).
struct Ray {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};
};

// Whether a query reports trigger colliders.
enum class QueryTriggerInteraction : std::uint8_t {
    UseGlobal,  // PhysicsScene::QueriesHitTriggers decides (true by default)
    Ignore,
    Collide,
};

// How AddForce reads its vector (for a body of mass m over a step of dt):
enum class ForceMode : std::uint8_t {
    Force,           // newtons, spread over the next step: velocity += F * dt / m
    Acceleration,    // m/s^2 over the next step, mass ignored: velocity += F * dt
    Impulse,         // N*s, at once: velocity += F / m
    VelocityChange,  // m/s, at once, mass ignored: velocity += F
};

// Axes a body may not move along or turn about (world axes); a set of bits.
enum class RigidbodyConstraints : std::uint32_t {
    None = 0,
    FreezePositionX = 2,
    FreezePositionY = 4,
    FreezePositionZ = 8,
    FreezeRotationX = 16,
    FreezeRotationY = 32,
    FreezeRotationZ = 64,
    FreezePosition = 14,
    FreezeRotation = 112,
    FreezeAll = 126,
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}
constexpr bool HasConstraint(RigidbodyConstraints set, RigidbodyConstraints flag) {
    return (static_cast<std::uint32_t>(set) & static_cast<std::uint32_t>(flag)) ==
           static_cast<std::uint32_t>(flag);
}

// Which parts of a character controller's capsule touched something during its last Move.
enum class CollisionFlags : std::uint8_t {
    None = 0,
    Sides = 1,
    Above = 2,
    Below = 4,
};
constexpr CollisionFlags operator|(CollisionFlags a, CollisionFlags b) {
    return static_cast<CollisionFlags>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}
constexpr bool HasFlag(CollisionFlags set, CollisionFlags flag) {
    return (static_cast<std::uint8_t>(set) & static_cast<std::uint8_t>(flag)) != 0;
}

// One hit of a ray, sphere or box query. The pointers are borrowed: valid while the collider
// lives (hold an engine::ObjectRef to keep one across frames).
struct RaycastHit {
    glm::vec3 point{0.0f};   // where the surface was struck
    glm::vec3 normal{0.0f};  // the struck surface's normal there, unit length
    float distance = 0.0f;   // from the query's origin along its direction (how far a cast shape moved)
    Collider* collider = nullptr;
    // The body the collider belongs to, if any.
    Rigidbody* rigidbody = nullptr;
    // The body's transform when the collider belongs to one, else the collider's own.
    engine::Transform* transform = nullptr;
};

// One point of a contact between two solid colliders.
struct ContactPoint {
    glm::vec3 point{0.0f};
    // Points away from the other collider, toward the receiving one.
    glm::vec3 normal{0.0f};
    float separation = 0.0f;  // negative while the two overlap
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
};

// What a collision's receiver is told about the other side. Pointers are borrowed for the call.
struct Collision {
    Collider* collider = nullptr;              // the other collider
    Rigidbody* rigidbody = nullptr;            // the other collider's body, if any
    engine::Transform* transform = nullptr;    // the other body's transform, else the other collider's
    engine::GameObject* gameObject = nullptr;  // the other collider's object
    // The other side's velocity minus the receiver's, both as they were before the step.
    glm::vec3 relativeVelocity{0.0f};
    std::vector<ContactPoint> contacts;
};

}  // namespace platform::physics
