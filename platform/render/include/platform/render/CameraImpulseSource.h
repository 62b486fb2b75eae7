#pragma once

// CameraImpulseSource: makes a camera shake. Each generated impulse moves the listening cameras
// (CameraImpulseListener) back and forth along its velocity, at `frequency` oscillations per
// second, with an amplitude that falls from |velocity| x amplitudeGain to 0 over
// impulseDuration seconds of game time; after that the impulse is gone. Impulses add up.

#include <glm/glm.hpp>

#include "platform/engine/Behaviour.h"

namespace platform::render {

class CameraImpulseSource final : public engine::Behaviour {
public:
    glm::vec3 defaultVelocity{0.0f, -1.0f, 0.0f};  // world units
    float amplitudeGain = 1.0f;
    float frequency = 10.0f;       // oscillations per second
    float impulseDuration = 0.2f;  // seconds

    void GenerateImpulse() { GenerateImpulse(defaultVelocity); }
    // defaultVelocity x force.
    void GenerateImpulseWithForce(float force) { GenerateImpulse(defaultVelocity * force); }
    void GenerateImpulse(const glm::vec3& velocity);
};

}  // namespace platform::render
