#pragma once

// AIVision: the sight sensor of behaviour-tree enemies and bosses.

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldsForward.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Layers.h"
#include "platform/engine/ObjectRef.h"

namespace platform::physics {
class Collider;
}

namespace SolvaneAI::Runtime::Components {

// Scans reuse fixed buffers: nothing is allocated per scan. Disabling the component freezes the last
// result. Main thread only.
class AIVision final : public platform::engine::Behaviour {
public:
    static constexpr std::size_t MaxColliders = 50;

    AIVision();

    void Start() override;
    // Scans at most ScanFrequency times a second (game time: the frame's scaled duration accumulates; a
    // scan resets the timer and drops the excess). ScanFrequency 0 never scans.
    void Update() override;

    // Collects the colliders of VisionLayerMask within VisionRange of the sensor (triggers included, at
    // most 50) and keeps, in query order, the objects that IsVisible. An object with several colliders in
    // range is kept once per collider.
    void Scan();
    // Not below the sensor and at most VisionHeight above it, at most VisionAngle degrees from its
    // facing (measured from the horizontal direction to the object), and with no collider of
    // VisionOcclusionLayerMask on the horizontal line between the two at the world height
    // VisionHeight * 0.5.
    bool IsVisible(const platform::engine::GameObject& target) const;
    // Copies the kept objects of that layer into the buffer, in order, and answers how many.
    // The kept objects on the named layer (a name of no layer matches nothing), up to the buffer's
    // length; slots beyond the answer keep what they held.
    int Filter(std::span<platform::engine::GameObject*> buffer, std::string_view layerName) const;

    const std::vector<platform::engine::ObjectRef<platform::engine::GameObject>>& VisibleObjects() const {
        return _visibleObjects;
    }
    int Count() const { return _count; }

    float GetVisionRange() const { return VisionRange; }
    void SetVisionRange(float value) { VisionRange = value; }
    float GetVisionAngle() const { return VisionAngle; }
    void SetVisionAngle(float value) { VisionAngle = value; }
    float GetVisionHeight() const { return VisionHeight; }
    void SetVisionHeight(float value) { VisionHeight = value; }
    platform::engine::LayerMask GetVisionLayerMask() const { return VisionLayerMask; }
    void SetVisionLayerMask(platform::engine::LayerMask value) { VisionLayerMask = value; }
    platform::engine::LayerMask GetVisionOcclusionLayerMask() const { return VisionOcclusionLayerMask; }
    void SetVisionOcclusionLayerMask(platform::engine::LayerMask value) { VisionOcclusionLayerMask = value; }
    int GetScanFrequency() const { return ScanFrequency; }
    void SetScanFrequency(int value) { ScanFrequency = value; }

    float VisionRange = 10.0f;                                 // authored: world units
    float VisionAngle = 90.0f;                                 // authored: degrees either side of the facing
    float VisionHeight = 1.0f;                                 // authored: world units above the sensor
    platform::engine::LayerMask VisionLayerMask = 0;           // authored
    platform::engine::LayerMask VisionOcclusionLayerMask = 0;  // authored
    int ScanFrequency = 30;                                    // authored: scans per second

    static void DescribeFields(platform::engine::ComponentTypeBuilder<AIVision>& f);

private:
    std::array<platform::physics::Collider*, MaxColliders> _colliders{};  // run time
    int _count = 0;                                                       // run time
    float _scanInterval = 0.0f;                                           // run time: seconds
    float _scanTimer = 0.0f;                                              // run time: seconds
    // Objects of the last scan (one entry per collider); an object destroyed since is skipped.
    std::vector<platform::engine::ObjectRef<platform::engine::GameObject>> _visibleObjects;
};

}  // namespace SolvaneAI::Runtime::Components
