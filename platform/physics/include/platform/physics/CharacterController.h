#pragma once

// CharacterController: an upright capsule moved by Move, which slides along what it meets instead
// of going through it; it is not pushed by anything and ignores gravity (callers apply their own).
// It is a collider: queries hit it, it pushes dynamic bodies, triggers hear it.

#include <glm/glm.hpp>

#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsTypes.h"

namespace platform::physics {

class CharacterController : public Collider {
public:
    // One displacement in metres. The capsule first backs out of anything it overlaps,
    // then sweeps along the motion; at each touch it stops short by a small gap, keeps the rest of the
    // motion along the touched surface, and tries again (at most four touches). A surface steeper than
    // `slopeLimit` degrees is treated as a wall: the motion along it may not climb. When a wall stops
    // a horizontal step and the obstacle's top lies within `stepOffset` above the capsule's bottom,
    // the capsule steps up onto it. Answers which parts touched (also Flags()); IsGrounded()
    // is whether the last Move touched below. Triggers never stop it. A disabled or inactive controller
    // does not move and answers None; a non-finite motion, or one longer than 100 km, is refused with
    // an engine error. Move delivers no events (the next step does), so it may be called from any
    // callback, receivers included. Loop thread only.
    // Cost: a handful of convex sweeps and one contact test per call.
    physics::CollisionFlags Move(const glm::vec3& motion);

    bool IsGrounded() const { return _isGrounded; }
    physics::CollisionFlags Flags() const { return _flags; }
    // Displacement of the last Move divided by the frame's delta time (zero when it is zero).
    const glm::vec3& Velocity() const { return _velocity; }

    // The capsule: `height` end to end (caps included), `radius`, centred at the object's position plus
    // `center` (world axes; the object's rotation and scale do not turn or grow it). Moving the
    // Transform directly takes effect at once: the next Move starts from there.
    float Height() const { return _height; }
    void SetHeight(float height);  // finite, >= 0
    float Radius() const { return _radius; }
    void SetRadius(float radius);  // finite, >= 0
    float SlopeLimit() const { return _slopeLimit; }
    void SetSlopeLimit(float degrees);  // 0..180
    // Taller obstacles are walls; 0 turns stepping off.
    float StepOffset() const { return _stepOffset; }
    void SetStepOffset(float metres);  // finite, >= 0

    ColliderShape Shape() const override;

private:
    friend struct detail::FieldAccess;

    float _height = 2.0f;
    float _radius = 0.5f;
    float _slopeLimit = 45.0f;
    float _stepOffset = 0.3f;
    bool _isGrounded = false;
    physics::CollisionFlags _flags = physics::CollisionFlags::None;
    glm::vec3 _velocity{0.0f};
};

}  // namespace platform::physics
