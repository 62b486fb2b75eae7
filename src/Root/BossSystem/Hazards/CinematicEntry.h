#pragma once

// CinematicEntry: the opening shot of a boss fight and the camera shake of impacts. At start the
// cinematic camera is detached (keeping its world place), shakes once and, 3 s later (game time),
// drops to priority 0 so the gameplay camera takes over. While a shake lasts, the camera sits at
// its resting place plus a random point in the unit sphere times shakeIntensity; ShakeCamera
// restarts the shake at its full duration.

#include <glm/glm.hpp>

#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldsForward.h"
#include "platform/engine/ObjectRef.h"
#include "platform/render/VirtualCameraBase.h"

class CinematicEntry final : public platform::engine::Behaviour {
public:
    void Start() override;
    void Update() override;
    void ShakeCamera() { currentShakeDuration = shakeDuration; }

    platform::engine::ObjectRef<platform::render::VirtualCameraBase> cinematicCamera;  // authored
    float shakeDuration = 0.5f;                                                        // authored: seconds
    float shakeIntensity = 0.1f;  // authored: world units
    float decreaseFactor = 1.0f;  // authored: multiplier, seconds of shake used up per second of frame time

    float CurrentShakeDuration() const { return currentShakeDuration; }
    const glm::vec3& OriginalPosition() const { return originalPosition; }

    static void DescribeFields(platform::engine::ComponentTypeBuilder<CinematicEntry>& f);

private:
    glm::vec3 originalPosition{0.0f};
    float currentShakeDuration = 0.0f;  // seconds of shake left
};
