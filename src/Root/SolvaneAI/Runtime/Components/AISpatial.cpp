/*
 * Runs two routines: a watch that repeats the sight test on a target, and a hiding routine that
 * keeps sending the agent to cover. OnTriggerEnter tests sight at once; success goes through
 * HandleGainSight into hiding, failure starts the watch, whose later success takes the same path.
 * A hiding pass fills the candidate buffer, nulls rejected slots, sorts, then walks the survivors,
 * and each step relies on the one before. Both routines hold their target by ObjectRef and end
 * once it no longer resolves.
 */
#include "Root/SolvaneAI/Runtime/Components/AISpatial.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <glm/gtc/quaternion.hpp>
#include <string>

#include "platform/async/Waits.h"
#include "platform/engine/ComponentFields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsScene.h"
#include "platform/physics/SphereCollider.h"

namespace SolvaneAI::Runtime::Components {

namespace {

constexpr float SightWatchSeconds = 0.5f;

glm::vec3 DirectionOrZero(const glm::vec3& from, const glm::vec3& to) {
    // Points closer than 1e-5 give the zero vector instead of a division by almost nothing; its
    // dot product with any normal is then 0.
    const glm::vec3 d = to - from;
    const float length = std::sqrt(glm::dot(d, d));
    return length > 1e-5f ? d / length : glm::vec3(0.0f);
}

std::string PositionText(const glm::vec3& p) {
    char buffer[96];
    // snprintf cuts text that does not fit, so huge coordinates shorten the message rather than
    // overrun the buffer.
    std::snprintf(buffer, sizeof buffer, "(%.2f, %.2f, %.2f)", static_cast<double>(p.x),
                  static_cast<double>(p.y), static_cast<double>(p.z));
    return buffer;
}

// The height of the collider's world bounding box.
float BoundsHeight(const platform::physics::Collider& collider) {
    const platform::physics::ColliderShape shape = collider.Shape();
    const platform::engine::Transform& t = collider.GetTransform();
    // A mirrored object has a negative scale; without abs its extents would shrink or turn
    // negative.
    const glm::vec3 scale = glm::abs(t.LossyScale());
    const glm::mat3 rotation = glm::mat3_cast(t.Rotation());
    // glm stores columns, so element 1 of each column tells how far that local axis points up in
    // the world.
    const glm::vec3 up(rotation[0][1], rotation[1][1], rotation[2][1]);  // the world y row
    using Kind = platform::physics::ColliderShape::Kind;
    switch (shape.kind) {
        case Kind::Box: {
            const glm::vec3 half = shape.size * scale * 0.5f;
            // Each half extent counts by how far its axis points up. A unit cube turned 45 degrees
            // about z gives 2 * (0.707 * 0.5 + 0.707 * 0.5) = 1.41.
            return 2.0f * (std::fabs(up.x) * half.x + std::fabs(up.y) * half.y + std::fabs(up.z) * half.z);
        }
        case Kind::Sphere:
            return 2.0f * shape.radius * std::max({scale.x, scale.y, scale.z});
        case Kind::Capsule: {
            const int axis = std::clamp(shape.direction, 0, 2);
            const float other = axis == 0   ? std::max(scale.y, scale.z)
                                : axis == 1 ? std::max(scale.x, scale.z)
                                            : std::max(scale.x, scale.y);
            const float radius = shape.radius * other;
            // Half the straight part, without the round caps; the clamp turns a capsule shorter
            // than its width into a sphere. With height 2 and radius 0.5, standing gives 2 * (0.5
            // + 0.5) = 2 and lying gives 2 * (0 + 0.5) = 1.
            const float half = std::max(shape.height * scale[axis] * 0.5f - radius, 0.0f);
            return 2.0f * (std::fabs(up[axis]) * half + radius);
        }
    }
    // A shape kind not handled above counts as height 0, so HidePass drops it whenever
    // _minObstacleHeight is above 0.
    return 0.0f;
}

}  // namespace

float AISpatial::Radius() const {
    const platform::physics::SphereCollider* sphere = _collider.Get();
    return sphere != nullptr ? sphere->Radius() : 0.0f;
}

void AISpatial::OnTriggerEnter(platform::physics::Collider& other) {
    if (!_collider) return;
    platform::engine::Transform& target = other.GetTransform();
    if (!CheckLineOfSight(target)) StartWatch(target);
}

// The agent itself is not touched here, so it keeps the last destination a pass gave it.
void AISpatial::OnTriggerExit(platform::physics::Collider&) {
    if (_movementRoutine != platform::async::RoutineHandle{}) StopRoutine(_movementRoutine);
    if (_checkForLineOfSightRoutine != platform::async::RoutineHandle{})
        StopRoutine(_checkForLineOfSightRoutine);
}

bool AISpatial::CheckLineOfSight(platform::engine::Transform& Target) {
    const platform::engine::Transform& self = GetTransform();
    const glm::vec3 dir = DirectionOrZero(self.Position(), Target.Position());
    // Both vectors have unit length, so the dot product is the cosine of the angle off the facing.
    // The default 90, taken as radians, gives about -0.45, which admits targets up to roughly 117
    // degrees off.
    if (glm::dot(dir, self.Forward()) >= std::cos(_fieldOfView)) {
        platform::physics::Ray ray;
        ray.origin = self.Position();
        ray.direction = dir;
        const auto& physics = platform::physics::PhysicsScene::Of(GetWorld());
        if (physics.Raycast(ray, Radius(), _lineOfSightLayers)) {
            HandleGainSight(Target);
            return true;
        }
    }
    return false;
}

void AISpatial::StartWatch(platform::engine::Transform& target) {
    platform::engine::ObjectRef<platform::engine::Transform> watched(&target);
    _checkForLineOfSightRoutine = StartRoutine([this, watched]() -> platform::async::Task<> {
        auto& loop = GetWorld().Loop();
        for (;;) {
            platform::engine::Transform* t = watched.Get();
            // A passing test has already started the hiding routine, so the watch has nothing left
            // to do and ends.
            if (t == nullptr || CheckLineOfSight(*t)) co_return;
            platform::async::Task<> wait = platform::async::WaitForSeconds(SightWatchSeconds, loop);
            co_await wait;
        }
    });
}

void AISpatial::HandleGainSight(platform::engine::Transform& Target) {
    // Stopping the former routine first keeps two of them from steering the agent to different
    // targets.
    if (_movementRoutine != platform::async::RoutineHandle{}) StopRoutine(_movementRoutine);
    platform::engine::ObjectRef<platform::engine::Transform> target(&Target);
    const float every = _updateFrequency;  // fixed for the routine's life
    _movementRoutine = StartRoutine([this, target, every]() -> platform::async::Task<> {
        auto& loop = GetWorld().Loop();
        for (;;) {
            // Resolved anew on each round, because the target may be destroyed during the wait.
            platform::engine::Transform* t = target.Get();
            if (t == nullptr) co_return;
            HidePass(*t);
            platform::async::Task<> wait = platform::async::WaitForSeconds(every, loop);
            co_await wait;
        }
    });
}

void AISpatial::HandleLoseSight(platform::engine::Transform&) {
    if (_movementRoutine != platform::async::RoutineHandle{}) StopRoutine(_movementRoutine);
}

// Two empty slots or two equal distances give 0, which the sort reads as "not before"; std::sort
// needs that strict ordering. Without an agent, distances are taken from this object instead.
int AISpatial::ColliderArraySortComparer(const platform::physics::Collider* A,
                                         const platform::physics::Collider* B) const {
    if (A == nullptr && B != nullptr) return 1;
    if (A != nullptr && B == nullptr) return -1;
    if (A == nullptr && B == nullptr) return 0;
    const platform::nav::NavMeshAgent* agent = Agent.Get();
    const glm::vec3 from = agent != nullptr ? agent->GetTransform().Position() : GetTransform().Position();
    const float a = glm::distance(from, A->GetTransform().Position());
    const float b = glm::distance(from, B->GetTransform().Position());
    return a < b ? -1 : (a > b ? 1 : 0);
}

void AISpatial::HidePass(platform::engine::Transform& Target) {
    platform::nav::NavMeshAgent* agent = Agent.Get();
    if (agent == nullptr || !_collider) return;
    platform::engine::Transform& self = GetTransform();
    const glm::vec3 targetPosition = Target.Position();
    self.LookAt(glm::vec3(targetPosition.x, self.Position().y, targetPosition.z));

    // The sort below covers the whole array, so a pointer left from an earlier pass would mix with
    // this pass's hits.
    _colliders.fill(nullptr);
    const auto& physics = platform::physics::PhysicsScene::Of(GetWorld());
    const glm::vec3 agentPosition = agent->GetTransform().Position();
    const auto hits =
        static_cast<int>(physics.OverlapSphereNonAlloc(agentPosition, Radius(), _colliders, _coverLayers));
    int removed = 0;
    for (int i = 0; i < hits; ++i) {
        platform::physics::Collider*& slot = _colliders[static_cast<std::size_t>(i)];
        if (slot == nullptr) continue;
        // The distance is taken to the obstacle's transform position, not to its surface.
        if (glm::distance(slot->GetTransform().Position(), targetPosition) < _minPlayerDistance ||
            BoundsHeight(*slot) < _minObstacleHeight) {
            slot = nullptr;
            ++removed;
        }
    }
    // Sorting moves the nulled slots to the end, so the survivors fill the first hits - removed
    // places: 7 hits with 2 removed leave indices 0 to 4, and the loop below can use them without
    // a null test.
    std::sort(_colliders.begin(), _colliders.end(),
              [this](const platform::physics::Collider* a, const platform::physics::Collider* b) {
                  return ColliderArraySortComparer(a, b) < 0;
              });

    const auto& mesh = GetWorld().Module<platform::nav::NavMesh>();
    const int mask = agent->areaMask;
    auto& log = GetWorld().Log();
    for (int i = 0; i < hits - removed; ++i) {
        const platform::physics::Collider* candidate = _colliders[static_cast<std::size_t>(i)];
        const glm::vec3 obstacle = candidate->GetTransform().Position();
        platform::nav::NavMeshHit hit;
        if (!mesh.SamplePosition(obstacle, hit, 2.0f, mask)) {
            log.LogError("Unable to find NavMesh near object " + candidate->Name() + " at " +
                         PositionText(obstacle));
            continue;
        }
        // The query clears its result first: it is given the point by value.
        const glm::vec3 near = hit.position;
        if (!mesh.FindClosestEdge(near, hit, mask))
            log.LogError("Unable to find edge close to " + PositionText(near));
        glm::vec3 toTarget = DirectionOrZero(hit.position, targetPosition);
        // With the default sensitivity of 0, a normal pointing straight away from the target gives
        // -1 and is taken; one facing it gives 1 and is refused, as is a sideways one at 0.
        if (glm::dot(hit.normal, toTarget) < _coverSensitivity) {
            agent->SetDestination(hit.position);
            return;
        }
        // Behind the obstacle, seen from the target.
        platform::nav::NavMeshHit behind;
        // toTarget has unit length, so this steps 2 units away from the target: with the target at
        // the origin and the obstacle at (0, 0, 10), a direction of (0, 0, -1) probes (0, 0, 12).
        // A miss here is not logged; the next candidate is tried.
        if (mesh.SamplePosition(obstacle - toTarget * 2.0f, behind, 2.0f, mask)) {
            const glm::vec3 second = behind.position;
            if (!mesh.FindClosestEdge(second, behind, mask))
                log.LogError("Unable to find edge close to " + PositionText(second) + " (second attempt)");
            toTarget = DirectionOrZero(behind.position, targetPosition);
            if (glm::dot(behind.normal, toTarget) < _coverSensitivity) {
                agent->SetDestination(behind.position);
                return;
            }
        }
    }
}

void AISpatial::DescribeFields(platform::engine::ComponentTypeBuilder<AISpatial>& f) {
    // The candidate buffer and the routine handles are left out because they are run-time state.
    f.Field("_collider", &AISpatial::_collider)
        .Field("_fieldOfView", &AISpatial::_fieldOfView)
        .Field("_lineOfSightLayers", &AISpatial::_lineOfSightLayers)
        .Field("_coverLayers", &AISpatial::_coverLayers)
        .Field("Agent", &AISpatial::Agent)
        .Field("_minPlayerDistance", &AISpatial::_minPlayerDistance)
        .Field("_minObstacleHeight", &AISpatial::_minObstacleHeight)
        .Field("_updateFrequency", &AISpatial::_updateFrequency)
        .Field("_coverSensitivity", &AISpatial::_coverSensitivity);
}

}  // namespace SolvaneAI::Runtime::Components
