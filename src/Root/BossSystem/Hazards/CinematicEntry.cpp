/*
 * Detaches the cinematic camera, shakes it around a fixed rest position and lowers its priority
 * after the opening shot. Start records the rest position and arms the first shake; Update then
 * counts currentShakeDuration down, and ShakeCamera refills it.
 */
#include "Root/BossSystem/Hazards/CinematicEntry.h"

#include "Root/SolvaneAI/Runtime/AIRandom.h"
#include "platform/async/Waits.h"
#include "platform/engine/ComponentFields.h"
#include "platform/engine/World.h"

void CinematicEntry::Start() {
    platform::render::VirtualCameraBase* camera = cinematicCamera.Get();
    if (camera == nullptr) return;
    camera->GetTransform().SetParent(nullptr, true);
    // Read after detaching: the local position is now the world position. Read earlier, it would
    // be relative to the old parent.
    originalPosition = camera->GetTransform().LocalPosition();
    currentShakeDuration = shakeDuration;
    StartRoutine([this]() -> platform::async::Task<> {
        co_await platform::async::WaitForSeconds(3.0f);
        // Looked up again, because the camera may have gone during the wait.
        if (platform::render::VirtualCameraBase* c = cinematicCamera.Get()) c->Priority = 0;
    });
}

void CinematicEntry::Update() {
    platform::render::VirtualCameraBase* camera = cinematicCamera.Get();
    if (camera == nullptr) return;
    if (currentShakeDuration > 0.0f) {
        const glm::vec3 offset = GetWorld().Module<SolvaneAI::Runtime::AIRandom>().InsideUnitSphere();
        // Offsets start from the rest position, not the current one, so the shake cannot drift.
        camera->GetTransform().SetLocalPosition(originalPosition + offset * shakeIntensity);
        // With a duration of 0.5 and a factor of 2 the shake lasts 0.25 s.
        currentShakeDuration -= GetWorld().Loop().DeltaTime() * decreaseFactor;
    } else {
        currentShakeDuration = 0.0f;
        // Written on every frame without a shake, so a move made elsewhere is overwritten.
        camera->GetTransform().SetLocalPosition(originalPosition);
    }
}

void CinematicEntry::DescribeFields(platform::engine::ComponentTypeBuilder<CinematicEntry>& f) {
    f.Field("cinematicCamera", &CinematicEntry::cinematicCamera)
        .Field("shakeDuration", &CinematicEntry::shakeDuration)
        .Field("shakeIntensity", &CinematicEntry::shakeIntensity)
        .Field("decreaseFactor", &CinematicEntry::decreaseFactor)
        .Method("ShakeCamera", &CinematicEntry::ShakeCamera);
}
