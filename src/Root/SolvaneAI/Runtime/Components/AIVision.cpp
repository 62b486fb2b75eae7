/*
 * Scans a sphere on a timer and keeps the objects that pass a height, an angle and a sight-line
 * test. Update adds up frame time and calls Scan, which refills the collider buffer and rebuilds
 * the visible list. Filter only reads that list, so its answer is as old as the last scan.
 */
#include "Root/SolvaneAI/Runtime/Components/AIVision.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

#include "platform/engine/ComponentFields.h"
#include "platform/engine/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsScene.h"

namespace SolvaneAI::Runtime::Components {

AIVision::AIVision() {
    _visibleObjects.reserve(MaxColliders);
}

void AIVision::Start() {
    // A frequency of 4 gives 0.25 s. It is worked out only here, so a later change of
    // ScanFrequency has no effect until Start runs again.
    _scanInterval = 1.0f / static_cast<float>(ScanFrequency);
}

void AIVision::Update() {
    _scanTimer = _scanTimer + GetWorld().Loop().DeltaTime();
    if (_scanTimer >= _scanInterval) {
        // Overshoot is dropped, not carried over: an interval of 0.1 s with frames of 0.04 s scans
        // every 0.12 s.
        _scanTimer = 0.0f;
        Scan();
    }
}

void AIVision::Scan() {
    auto& physics = platform::physics::PhysicsScene::Of(GetWorld());
    _colliders.fill(nullptr);
    _count = static_cast<int>(
        physics.OverlapSphereNonAlloc(GetTransform().Position(), VisionRange, _colliders, VisionLayerMask,
                                      platform::physics::QueryTriggerInteraction::Collide));
    _visibleObjects.clear();
    for (int i = 0; i < _count; ++i) {
        platform::physics::Collider* collider = _colliders[static_cast<std::size_t>(i)];
        if (collider == nullptr || collider->IsDestroyed()) continue;
        platform::engine::GameObject& object = collider->GetGameObject();
        // Entries are made per collider, so an object with two colliders in range is listed twice.
        if (IsVisible(object)) _visibleObjects.emplace_back(&object);
    }
}

bool AIVision::IsVisible(const platform::engine::GameObject& target) const {
    const glm::vec3 origin = GetTransform().Position();
    const glm::vec3 dest = target.GetTransform().Position();
    const float dy = dest.y - origin.y;
    if (dy < 0.0f || dy > VisionHeight) return false;

    const glm::vec3 dir(dest.x - origin.x, 0.0f, dest.z - origin.z);
    const glm::vec3 forward = GetTransform().Forward();
    const float denominator = std::sqrt(glm::dot(dir, dir) * glm::dot(forward, forward));
    float angle = 0.0f;
    // A target straight above has no horizontal direction; its angle stays 0 and counts as dead
    // ahead.
    if (denominator >= 1e-15f) {
        // Rounding can push the quotient just past 1, where acos gives NaN; NaN > VisionAngle is
        // false and would let the target pass.
        const float cosine = std::clamp(glm::dot(dir, forward) / denominator, -1.0f, 1.0f);
        angle = std::acos(cosine) * (180.0f / glm::pi<float>());
    }
    // Measured to either side of the facing, so 45 covers a sector 90 degrees wide.
    if (angle > VisionAngle) return false;

    // The sight line runs at a fixed world height, not from the sensor's own.
    const float height = VisionHeight * 0.5f;
    const glm::vec3 from(origin.x, height, origin.z);
    const glm::vec3 to(dest.x, height, dest.z);
    const glm::vec3 line = to - from;
    const float length = std::sqrt(glm::dot(line, line));
    // Returning here avoids a division by zero when both points coincide.
    if (length <= 0.0f) return true;
    platform::physics::Ray ray;
    ray.origin = from;
    ray.direction = line / length;
    auto& physics = platform::physics::PhysicsScene::Of(GetWorld());
    return !physics.Raycast(ray, length, VisionOcclusionLayerMask);
}

int AIVision::Filter(std::span<platform::engine::GameObject*> buffer, std::string_view layerName) const {
    // The loop writes before it tests for a full buffer, so an empty one must be turned away
    // first.
    if (buffer.empty()) return 0;
    const int layer = GetWorld().Layers().NameToLayer(layerName);
    if (layer < 0) return 0;
    std::size_t n = 0;
    for (const auto& seen : _visibleObjects) {
        platform::engine::GameObject* object = seen.Get();
        // An object destroyed since the last scan resolves to null and is skipped.
        if (object == nullptr || object->Layer() != layer) continue;
        buffer[n] = object;
        ++n;
        if (n == buffer.size()) break;
    }
    return static_cast<int>(n);
}

void AIVision::DescribeFields(platform::engine::ComponentTypeBuilder<AIVision>& f) {
    f.Field("VisionRange", &AIVision::VisionRange)
        .Field("VisionAngle", &AIVision::VisionAngle)
        .Field("VisionHeight", &AIVision::VisionHeight)
        .Field("VisionLayerMask", &AIVision::VisionLayerMask)
        .Field("VisionOcclusionLayerMask", &AIVision::VisionOcclusionLayerMask)
        .Field("ScanFrequency", &AIVision::ScanFrequency);
}

}  // namespace SolvaneAI::Runtime::Components
