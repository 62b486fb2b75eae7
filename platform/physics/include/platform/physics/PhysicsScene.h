#pragma once

// PhysicsScene: a world's physics: its colliders and bodies, the fixed step, the queries and the
// delivery of trigger, collision and pointer events. One per world, made on first use:
//   PhysicsScene& physics = PhysicsScene::Of(world);   // world.Module<PhysicsScene>()

#include <cstddef>
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <span>
#include <vector>

#include "platform/engine/Layers.h"
#include "platform/loop/MainLoop.h"
#include "platform/physics/PhysicsTypes.h"

namespace platform::engine {
class World;
}

namespace platform::physics {

class Collider;
class Rigidbody;
class CharacterController;

// Loop thread only. Queries may be run from any callback, event receivers included.
class PhysicsScene {
public:
    // Where the step runs within FixedUpdate: after the behaviours' walk.
    //
    // The scene adds a handler to the loop's FixedUpdate phase at StepOrder, after the
    // behaviours' FixedUpdate walk: each fixed step (FixedDeltaTime, 0.02 s by default) pushes moved
    // Transforms to the simulation (SyncTransforms), advances it by one step, writes the bodies' poses
    // back to their Transforms, then delivers the step's events (see ITriggerReceiver,
    // ICollisionReceiver). At time scale 0 the loop runs no fixed steps, so nothing moves and no event
    // comes. Simulate runs the same step by hand.
    static constexpr int StepOrder = loop::HandlerOrder::Behaviours + 10;

    explicit PhysicsScene(engine::World& world);
    ~PhysicsScene();
    PhysicsScene(const PhysicsScene&) = delete;
    PhysicsScene& operator=(const PhysicsScene&) = delete;

    static PhysicsScene& Of(engine::World& world);

    engine::World& GetWorld() const;

    glm::vec3 Gravity() const;
    void SetGravity(const glm::vec3& gravity);  // m/s^2, finite; default (0, -9.81, 0)
    // What QueryTriggerInteraction::UseGlobal means; true by default.
    bool QueriesHitTriggers() const;
    void SetQueriesHitTriggers(bool hit);

    // One step of dt seconds (> 0 and finite, else nothing happens), with its events.
    void Simulate(float dt);
    // Pushes the Transforms of colliders and bodies to the simulation now.
    void SyncTransforms();
    // Steps run so far.
    std::uint64_t StepCount() const;

    // ---- rays
    //
    // Query results come in a fixed order: by distance along the query, then by the collider's
    // instance id; overlaps by instance id. A query sees colliders on layers in `layerMask` (default:
    // all but "Ignore Raycast"), triggers as `triggers` says, never destroyed ones. A ray or cast that
    // starts inside a collider does not report that collider. Bad arguments (non-finite values, a zero
    // direction, a negative radius or distance) find nothing. Poses are those of the last step or
    // SyncTransforms. Cost: one broadphase walk plus the narrow tests of the candidates; the *All and
    // allocating forms allocate their result, the rest allocate nothing.
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Infinity,
                 engine::LayerMask layerMask = DefaultRaycastLayers,
                 QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) const;
    bool Raycast(const Ray& ray, float maxDistance = Infinity,
                 engine::LayerMask layerMask = DefaultRaycastLayers,
                 QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) const;
    std::vector<RaycastHit> RaycastAll(
        const Ray& ray, float maxDistance = Infinity, engine::LayerMask layerMask = DefaultRaycastLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) const;

    // ---- swept shapes (distance: how far the shape travels to the first touch)
    bool SphereCast(const Ray& ray, float radius, RaycastHit& hit, float maxDistance = Infinity,
                    engine::LayerMask layerMask = DefaultRaycastLayers,
                    QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) const;
    std::vector<RaycastHit> SphereCastAll(
        const Ray& ray, float radius, float maxDistance = Infinity,
        engine::LayerMask layerMask = DefaultRaycastLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) const;
    // A box of halfExtents turned by orientation, swept from center along direction.
    bool BoxCast(const glm::vec3& center, const glm::vec3& halfExtents, const glm::vec3& direction,
                 RaycastHit& hit, const glm::quat& orientation = glm::quat(1, 0, 0, 0),
                 float maxDistance = Infinity, engine::LayerMask layerMask = DefaultRaycastLayers,
                 QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) const;

    // ---- overlaps
    //
    // What the sphere touches, counted as Bullet's contact test of the sphere counts it: touching
    // counts, and a collider whose broadphase box meets the sphere's (what has moved is in the
    // broadphase with a 2 cm margin round its bounds) may count a little beyond touch: a capsule or
    // box within the pair's contact breaking threshold (2% of the smaller shape's bounding radius),
    // a box as far as Bullet's distance query still reports it; spheres count only up to touch.
    // Cost: the broadphase's candidates (on layers that hold few colliders, their boxes one by one)
    // and a shape test for each one the filter takes; nothing is allocated but the result.
    bool CheckSphere(const glm::vec3& position, float radius,
                     engine::LayerMask layerMask = DefaultRaycastLayers,
                     QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) const;
    // Fills `results` with the first results.size() colliders in order; answers how many it stored.
    std::size_t OverlapSphereNonAlloc(
        const glm::vec3& position, float radius, std::span<Collider*> results,
        engine::LayerMask layerMask = AllLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) const;
    std::vector<Collider*> OverlapSphere(
        const glm::vec3& position, float radius, engine::LayerMask layerMask = AllLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) const;

    // ---- pointer
    // A press along `ray` (a screen point turned into a ray by the camera): the first solid
    // collider hit on the default layers gets OnMouseDown on its object's receivers
    // (IPointerDownReceiver). Answers that collider, or nullptr.
    Collider* PointerDown(const Ray& ray, float maxDistance = Infinity);

    // ---- engine use (the components call these from their life cycle)
    void AddCollider(Collider& collider);
    void RemoveCollider(Collider& collider);
    void RefreshCollider(Collider& collider);
    void AddBody(Rigidbody& body);
    void RemoveBody(Rigidbody& body);
    void RefreshBody(Rigidbody& body);
    struct Impl;
    Impl& Internals() const { return *_impl; }

private:
    std::unique_ptr<Impl> _impl;
};

}  // namespace platform::physics
