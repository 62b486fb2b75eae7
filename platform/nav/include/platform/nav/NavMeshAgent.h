#pragma once

// NavMeshAgent: moves its object over the navigation mesh towards a destination.

#include <glm/glm.hpp>
#include <memory>

#include "platform/engine/Behaviour.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshTypes.h"

namespace platform::engine {
class ComponentRegistry;
}

namespace platform::nav {

// Once per frame (see NavMesh for the order) the agent steers towards the next corner of
// its path at up to `speed`, changing velocity by at most `acceleration` per second, slowing down
// so that it stops where its remaining distance equals `stoppingDistance` (at the end of the path
// when 0); once there its velocity is exactly zero. It stays on walkable polygons of its areaMask,
// sliding along edges. With updateRotation it turns about the vertical axis towards its direction
// of travel at up to `angularSpeed` degrees per second. With updatePosition its Transform follows
// nextPosition every frame; without, only nextPosition moves. Without a path, or while isStopped,
// the agent stands still (velocity zero at once).
// Cost per move: a few polygon look-ups; the path's corners are recomputed only when the agent
// reaches a corner, enters another polygon or gets a new path.
// Units: metres, seconds, degrees. Negative or non-finite settings count as 0 when used.
// Loop thread only.
class NavMeshAgent final : public engine::Behaviour {
public:
    NavMeshAgent();
    ~NavMeshAgent() override;

    // ---- authored / settable at any time
    float speed = 3.5f;             // metres per second
    float angularSpeed = 120.0f;    // degrees per second
    float acceleration = 8.0f;      // metres per second squared
    float stoppingDistance = 0.0f;  // metres
    bool isStopped = false;
    int areaMask = AllAreas;
    bool updatePosition = true;
    bool updateRotation = true;

    void OnEnable() override;
    void OnDisable() override;

    // Plans a path to the target (found on the mesh within the endpoint search) and follows it.
    // Answers false, keeping nothing of the old path, when the agent is disabled or off the mesh,
    // or the target is non-finite or not near the mesh.
    //
    // Paths are computed at once inside SetDestination, so PathPending() is never true after it
    // returns. A destination that cannot be reached gives a partial path to the nearest reachable
    // point (PathStatus() PathPartial); one that is not near the mesh at all gives no path.
    bool SetDestination(const glm::vec3& target);
    // The end of the current path (the target as placed on the mesh); the agent's own position
    // when it has no path.
    glm::vec3 Destination() const;
    void ResetPath();
    // Moves the agent to the mesh point nearest `position` (within the endpoint search), dropping
    // its path; answers false and changes nothing when no mesh is there or the point is non-finite.
    bool Warp(const glm::vec3& position);

    bool PathPending() const { return false; }
    bool HasPath() const { return _hasPath; }
    NavMeshPathStatus PathStatus() const { return _pathStatus; }
    // Along the path from the agent to its end; 0 without a path.
    float RemainingDistance() const;
    glm::vec3 Velocity() const { return _velocity; }
    // The velocity the agent steers towards this frame (its speed along the path, slowed for the stop).
    glm::vec3 DesiredVelocity() const { return _desiredVelocity; }
    // The simulated position on the mesh (what the Transform follows with updatePosition).
    glm::vec3 NextPosition() const;
    // An enabled agent puts itself on the mesh nearest its object's position (within the
    // endpoint search of NavMesh) when it needs to: at its first move, at SetDestination, at Warp.
    // Until a mesh is found under it, it is off the mesh: it does not move, SetDestination answers
    // false, and it tries again every frame. Moving the Transform by hand (with updatePosition) places
    // it anew there at its next move and plans again to the same destination (Warp says so explicitly
    // and drops the path).
    bool IsOnNavMesh() const;
    // The corners of the path still ahead, from the agent's position to the end.
    NavMeshPath GetPath() const;

    // Engine use: one step of `dt` seconds (NavMesh calls it; see the order there).
    void Step(float dt);

    // Registers the type "NavMeshAgent" with its authored fields.
    static void RegisterComponent(engine::ComponentRegistry& registry);

private:
    struct Impl;
    bool EnsurePlaced();
    bool PlaceAt(const glm::vec3& position);
    void WriteTransform(float dt);

    std::unique_ptr<Impl> _impl;
    glm::vec3 _velocity{0.0f};
    glm::vec3 _desiredVelocity{0.0f};
    NavMeshPathStatus _pathStatus = NavMeshPathStatus::PathInvalid;
    bool _hasPath = false;
    bool _registered = false;
};

}  // namespace platform::nav
