/*
 * Moves a capsule through the scene by sweeping it against solid objects instead of simulating it
 * as a body. Move checks the request and hands it to MoveController, which first pushes the
 * capsule out of overlaps, then sweeps, climbs a step or slides along what it meets, and finally
 * writes the same pose to the Bullet object, the Transform and the kept state. The flags it
 * returns give Move the grounded state, and the distance really covered gives the velocity. The
 * size setters refresh the scene's shape, while slope limit and step offset are read afresh by
 * each move.
 */
#include "platform/physics/CharacterController.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "Internal.h"
#include "platform/engine/World.h"

namespace platform::physics {

using detail::ColliderState;
using detail::ObjectInfo;
using detail::StateAccess;
using detail::ToBt;
using detail::ToGlm;

namespace {

// The gap kept between the capsule and what it touches, so the next sweep starts clear of it.
constexpr float Gap = 0.002f;
// Bounds both loops of a move: at most four push-outs before it and four sweeps along it. Motion
// still left after the fourth touch is dropped.
constexpr int MaxTouches = 4;

// The defaults describe a free path: no hit and the whole distance, fraction 1, travelled.
struct Touch {
    bool hit = false;
    float fraction = 1.0f;
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
};

// Closest solid surface the capsule runs into on its way from `from` to `to`, itself excluded.
struct ControllerSweep final : btCollisionWorld::ConvexResultCallback {
    ControllerSweep(const btCollisionObject* self, const btVector3& dir) : _self(self), _dir(dir) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (object == _self) return false;
        const auto* info = static_cast<const ObjectInfo*>(object->getUserPointer());
        return info != nullptr && !info->trigger;
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        const btVector3 n = normalInWorldSpace
                                ? r.m_hitNormalLocal
                                : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        // Surfaces the motion leaves or runs along do not stop it.
        if (n.dot(_dir) > btScalar(-1e-4)) return m_closestHitFraction;
        if (r.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
        m_closestHitFraction = r.m_hitFraction;
        touch.hit = true;
        touch.fraction = r.m_hitFraction;
        touch.point = ToGlm(r.m_hitPointLocal);
        touch.normal = ToGlm(n.normalized());
        return m_closestHitFraction;
    }
    Touch touch;

private:
    const btCollisionObject* _self;
    btVector3 _dir;
};

// Pushes out of solid objects the capsule overlaps.
struct Penetrations final : btCollisionWorld::ContactResultCallback {
    explicit Penetrations(const btCollisionObject* self) : _self(self) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (object == _self) return false;
        const auto* info = static_cast<const ObjectInfo*>(object->getUserPointer());
        return info != nullptr && !info->trigger;
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        // Bullet reports overlap as a negative distance, so -0.03 becomes a depth of 0.03. Just
        // the deepest contact is kept; the caller applies it and tests again, since one push can
        // cause or cure other overlaps.
        const float depth = -cp.getDistance();
        if (depth <= 0.0f) return 0;
        // The normal points from object 1 to object 0: toward us when we are object 0.
        const glm::vec3 n = ToGlm(cp.m_normalWorldOnB) * (w0->getCollisionObject() == _self ? 1.0f : -1.0f);
        if (depth > deepest) {
            deepest = depth;
            push = n * depth;
        }
        return 0;
    }
    float deepest = 0.0f;
    glm::vec3 push{0.0f};

private:
    const btCollisionObject* _self;
};

}  // namespace

CollisionFlags PhysicsScene::Impl::MoveController(CharacterController& cc, const glm::vec3& motion,
                                                  float radius, float height, float slopeLimit,
                                                  float stepOffset) {
    ColliderState& s = *StateAccess::Get(cc);
    btCollisionObject& self = *s.object;
    // A height below twice the radius gives a sphere. Height 2 and radius 0.5 give half 1,
    // cylinderHalf 0.5 and a Bullet capsule of height 1, because Bullet counts the distance
    // between the cap centres; height 0.6 gives half 0.5 and no cylinder.
    const float half = std::max(height * 0.5f, radius);
    const float cylinderHalf = half - radius;
    const btCapsuleShape capsule(radius, 2.0f * cylinderHalf);
    // A surface is walkable when its unit normal's y reaches this cosine: a limit of 45 degrees
    // gives about 0.707.
    const float minWalkableY = std::cos(glm::radians(slopeLimit));

    engine::Transform& t = cc.GetTransform();
    glm::vec3 p = t.Position() + cc.Center();

    // contactTest works from the object's own pose and bounds, so both follow each trial position.
    auto place = [&](const glm::vec3& at) {
        self.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(at)));
        dynamics.updateSingleAabb(&self);
    };
    auto sweep = [&](const glm::vec3& from, const glm::vec3& delta) {
        const glm::vec3 to = from + delta;
        ControllerSweep cb(&self, ToBt(delta));
        dynamics.convexSweepTest(&capsule, btTransform(btQuaternion::getIdentity(), ToBt(from)),
                                 btTransform(btQuaternion::getIdentity(), ToBt(to)), cb, 0.0f);
        return cb.touch;
    };
    // For a capsule centred at y 1 with cylinderHalf 0.5, a touch at y 0.5 or lower is Below, at
    // 1.5 or higher Above, between them Sides.
    auto classify = [&](const glm::vec3& at, const Touch& touch) {
        if (touch.point.y <= at.y - cylinderHalf) return CollisionFlags::Below;
        if (touch.point.y >= at.y + cylinderHalf) return CollisionFlags::Above;
        return CollisionFlags::Sides;
    };

    // Back out of whatever the capsule was put into (a teleport, a body that moved onto it).
    for (int i = 0; i < MaxTouches; ++i) {
        place(p);
        Penetrations cb(&self);
        dynamics.contactTest(&self, cb);
        if (cb.deepest <= 1e-4f) break;
        p += cb.push;
    }

    CollisionFlags flags = CollisionFlags::None;
    glm::vec3 remaining = motion;
    const bool horizontalMove = std::abs(motion.y) < 1e-6f;
    for (int i = 0; i < MaxTouches; ++i) {
        const float len = glm::length(remaining);
        if (!(len > 1e-6f)) break;
        const Touch touch = sweep(p, remaining);
        if (!touch.hit) {
            p += remaining;
            break;
        }
        const glm::vec3 dir = remaining / len;
        // Stops Gap short of the surface: fraction 0.5 of a 1 m move travels 0.498 m. A touch
        // nearer than Gap gives 0, not a step backwards.
        const float travel = std::max(0.0f, touch.fraction * len - Gap);
        const CollisionFlags part = classify(p + dir * (touch.fraction * len), touch);
        // A step: something too steep to walk met while walking, whose top the capsule can climb onto.
        if (touch.normal.y < minWalkableY && horizontalMove && stepOffset > 0.0f) {
            // Up, across, down: the rise is cut short by a ceiling, the rest of the move must then
            // be free, and the way down must end on walkable ground. With stepOffset 0.3 and a
            // landing at fraction 0.5 the capsule sinks 0.148 and ends 0.152 higher. If a part
            // fails, the move slides as for a wall.
            const Touch up = sweep(p, glm::vec3(0.0f, stepOffset, 0.0f));
            const float rise = up.hit ? std::max(0.0f, up.fraction * stepOffset - Gap) : stepOffset;
            const glm::vec3 raised = p + glm::vec3(0.0f, rise, 0.0f);
            const Touch across = sweep(raised, remaining);
            if (rise > 0.0f && !across.hit) {
                const glm::vec3 over = raised + remaining;
                const Touch down = sweep(over, glm::vec3(0.0f, -rise, 0.0f));
                if (down.hit && down.normal.y >= minWalkableY) {
                    p = over + glm::vec3(0.0f, -std::max(0.0f, down.fraction * rise - Gap), 0.0f);
                    flags = flags | CollisionFlags::Below;
                    remaining = glm::vec3(0.0f);
                    break;
                }
            }
        }
        p += dir * travel;
        flags = flags | part;
        remaining -= dir * travel;
        glm::vec3 n = touch.normal;
        const bool steep = n.y < minWalkableY && n.y > -0.01f;
        if (steep) {
            // Too steep to walk: a wall whose slope the motion may slide down but not up.
            const glm::vec3 flat(n.x, 0.0f, n.z);
            const float flatLen = glm::length(flat);
            if (flatLen > 1e-6f) n = flat / flatLen;
        }
        // Removes the part of the motion that points into the surface: (1, 0, 1) against a wall
        // with normal (-1, 0, 0) leaves (0, 0, 1) for the next sweep.
        remaining -= n * glm::dot(remaining, n);
        if (steep && remaining.y > 0.0f) remaining.y = 0.0f;
    }
    place(p);
    s.position = p - cc.Center();
    t.SetPosition(s.position);
    // What the Transform answers (rounded through its parents) is the pose the scene now holds.
    s.position = t.Position();
    s.rotation = t.Rotation();
    return flags;
}

CollisionFlags CharacterController::Move(const glm::vec3& motion) {
    ColliderState* s = StateAccess::Get(*this);
    if (s == nullptr || s->scene == nullptr) return CollisionFlags::None;
    // Far beyond any level: Bullet's bounds would lose all precision on such a sweep.
    constexpr float LongestMove = 100000.0f;
    if (!detail::IsFinite(motion) || glm::length(motion) > LongestMove) {
        Log().LogError("CharacterController on '" + Name() + "': a move must be finite and at most " +
                       std::to_string(LongestMove) + " m");
        return CollisionFlags::None;
    }
    if (!detail::IsFinite(GetTransform().Position())) {
        Log().LogError("CharacterController on '" + Name() + "': its position is not finite");
        return CollisionFlags::None;
    }
    const glm::vec3 before = GetTransform().Position();
    _flags = s->scene->Internals().MoveController(*this, motion, _radius, _height, _slopeLimit, _stepOffset);
    // Rejected moves return earlier and so leave the flags, grounded state and velocity of the
    // last accepted move.
    _isGrounded = HasFlag(_flags, CollisionFlags::Below);
    const float dt = GetWorld().Loop().DeltaTime();
    // Measured from where the controller ended, not from the motion asked for: 0.1 m covered in
    // 0.02 s is 5 m/s, and a move that leaves it in place gives 0.
    _velocity = dt > 0.0f ? (GetTransform().Position() - before) / dt : glm::vec3(0.0f);
    return _flags;
}

void CharacterController::SetHeight(float height) {
    _height = CheckedLength(height, "a character controller's height");
    ShapeChanged();
}

void CharacterController::SetRadius(float radius) {
    _radius = CheckedLength(radius, "a character controller's radius");
    ShapeChanged();
}

void CharacterController::SetSlopeLimit(float degrees) {
    if (!std::isfinite(degrees) || degrees < 0.0f || degrees > 180.0f)
        throw std::invalid_argument("a character controller's slope limit must lie in 0..180 degrees, got " +
                                    std::to_string(degrees));
    // No ShapeChanged here: the limit is no part of the shape and takes effect at the next Move.
    _slopeLimit = degrees;
}

void CharacterController::SetStepOffset(float metres) {
    _stepOffset = CheckedLength(metres, "a character controller's step offset");
}

ColliderShape CharacterController::Shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Capsule;
    s.center = Center();
    s.radius = _radius;
    s.height = _height;
    s.direction = 1;
    return s;
}

}  // namespace platform::physics
