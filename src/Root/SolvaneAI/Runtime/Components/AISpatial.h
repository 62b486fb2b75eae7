#pragma once

// AISpatial: makes an enemy take cover from a target.

#include <array>

#include "platform/async/RoutineOwner.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldsForward.h"
#include "platform/engine/Layers.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Transform.h"
#include "platform/physics/TriggerReceiver.h"

namespace platform::physics {
class Collider;
class SphereCollider;
}  // namespace platform::physics

namespace platform::nav {
class NavMeshAgent;
}

namespace SolvaneAI::Runtime::Components {

// Its object carries a sphere trigger volume (_collider) whose radius is the reach of the sight ray
// and of the cover search. Any collider leaving the volume stops both routines (the watch and the
// hiding). Navigation-mesh misses are written to the engine log as errors and the pass goes on.
// Without its sphere collider or agent the component does nothing. Buffers are fixed: a pass
// allocates nothing of its own. Main thread only.
class AISpatial final : public platform::engine::Behaviour, public platform::physics::ITriggerReceiver {
public:
    static constexpr std::size_t MaxCandidates = 20;

    // Something entering the volume that is not yet in sight is watched: a sight test at once, then
    // every 0.5 s of game time until it passes.
    void OnTriggerEnter(platform::physics::Collider& other) override;
    void OnTriggerExit(platform::physics::Collider& other) override;

    // The sight test; when it passes it starts hiding (HandleGainSight) and answers true.
    // The sight test passes when the target is within the cone of cos(_fieldOfView taken as radians)
    // around the facing, and the ray toward it, the volume's radius long, hits something on
    // _lineOfSightLayers.
    bool CheckLineOfSight(platform::engine::Transform& Target);
    // Stops the running hiding routine, if any, and starts a new one for Target.
    void HandleGainSight(platform::engine::Transform& Target);
    // Stops the running hiding routine, if any.
    void HandleLoseSight(platform::engine::Transform& Target);
    // The candidates' order: filled slots before empty ones, nearer to the agent first.
    int ColliderArraySortComparer(const platform::physics::Collider* A,
                                  const platform::physics::Collider* B) const;

    // One pass of the hiding routine (steps 1 to 7), for tests and the routine.
    // The hiding routine runs every _updateFrequency seconds of game time. A pass turns the enemy toward
    // the target (about the vertical axis), gathers the obstacles on _coverLayers within the radius of
    // the agent (at most 20), drops those nearer than _minPlayerDistance to the target or lower than
    // _minObstacleHeight, and, nearest obstacle first, looks for a navigation-mesh edge point beside it,
    // then behind it (2 further from the target), whose edge normal faces away from the target (dot with
    // the direction to the target below _coverSensitivity); the first found becomes the agent's
    // destination (none found: the destination stays).
    void HidePass(platform::engine::Transform& Target);

    bool IsHiding() const { return IsRoutineRunning(_movementRoutine); }
    bool IsWatching() const { return IsRoutineRunning(_checkForLineOfSightRoutine); }

    platform::engine::ObjectRef<platform::physics::SphereCollider> _collider;  // authored
    float _fieldOfView = 90.0f;  // authored: radians, the sight cone is cos(_fieldOfView) wide
    platform::engine::LayerMask _lineOfSightLayers = 0;              // authored
    platform::engine::LayerMask _coverLayers = 0;                    // authored
    platform::engine::ObjectRef<platform::nav::NavMeshAgent> Agent;  // authored
    float _minPlayerDistance = 5.0f;                                 // authored, 1 to 10 metres
    float _minObstacleHeight = 1.25f;                                // authored, 0 to 5 metres
    float _updateFrequency = 0.25f;  // authored, 0.01 to 1: seconds of game time between passes
    float _coverSensitivity = 0.0f;  // authored, -1 to 1: lower is a better hiding spot

    static void DescribeFields(platform::engine::ComponentTypeBuilder<AISpatial>& f);

private:
    float Radius() const;
    void StartWatch(platform::engine::Transform& target);

    std::array<platform::physics::Collider*, MaxCandidates> _colliders{};  // run time
    platform::async::RoutineHandle _movementRoutine{};                     // run time
    platform::async::RoutineHandle _checkForLineOfSightRoutine{};          // run time
};

}  // namespace SolvaneAI::Runtime::Components
