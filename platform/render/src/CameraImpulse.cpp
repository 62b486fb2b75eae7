/*
 * Records a shake in the world's CameraSystem, stamped with game time, and lets a listener read
 * the sum of running shakes scaled by its gain. A disabled listener, or a world without a
 * CameraSystem, yields a zero offset.
 */
#include "platform/engine/World.h"
#include "platform/render/CameraImpulseListener.h"
#include "platform/render/CameraImpulseSource.h"
#include "platform/render/CameraSystem.h"

namespace platform::render {

void CameraImpulseSource::GenerateImpulse(const glm::vec3& velocity) {
    CameraSystem::Impulse i;
    i.start = GetWorld().Loop().GameTime();
    i.duration = impulseDuration;
    i.velocity = velocity * amplitudeGain;
    i.frequency = frequency;
    GetWorld().Module<CameraSystem>().AddImpulse(i);
}

glm::vec3 CameraImpulseListener::CurrentOffset() const {
    if (!IsActiveAndEnabled()) return glm::vec3{0.0f};
    const auto* system = GetWorld().FindModule<CameraSystem>();
    return system != nullptr ? system->ImpulseOffset() * gain : glm::vec3{0.0f};
}

}  // namespace platform::render
