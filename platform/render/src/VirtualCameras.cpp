/*
 * Keeps virtual cameras registered with the CameraSystem while enabled and works out their state.
 * Each UpdateState moves the camera's own transform where needed, then takes position, rotation
 * and lens from it.
 */
#include <cmath>

#include "platform/engine/World.h"
#include "platform/render/CameraSystem.h"
#include "platform/render/FreeLookCamera.h"
#include "platform/render/VirtualCamera.h"

namespace platform::render {

void VirtualCameraBase::Prioritize() {
    if (!IsActiveAndEnabled()) return;  // only a candidate can be brought forward
    // Activating again refreshes the stored activation value without a disable and enable.
    _activation = GetWorld().Module<CameraSystem>().Activate(*this);
}

void VirtualCameraBase::OnEnable() {
    _activation = GetWorld().Module<CameraSystem>().Activate(*this);
}

void VirtualCameraBase::OnDisable() {
    // FindModule may give null, in which case there is nothing to leave.
    if (auto* system = GetWorld().FindModule<CameraSystem>()) system->Deactivate(*this);
}

CameraState VirtualCameraBase::StateFromTransform() const {
    CameraState s;
    s.position = GetTransform().Position();
    s.rotation = GetTransform().Rotation();
    s.lens = Lens;
    return s;
}

CameraState VirtualCameraBase::UpdateState(float) {
    return StateFromTransform();
}

CameraState VirtualCamera::UpdateState(float) {
    engine::Transform& self = GetTransform();
    // Position comes first, because the aim below depends on where the camera stands. Without a
    // target, that step leaves the transform alone.
    if (body == CameraBody::FollowOffset) {
        if (engine::Transform* target = Follow.Get()) self.SetPosition(target->Position() + followOffset);
    }
    if (aim == CameraAim::LookAtTarget) {
        if (engine::Transform* target = LookAt.Get()) self.LookAt(target->Position());
    }
    return StateFromTransform();
}

CameraState FreeLookCamera::UpdateState(float) {
    engine::Transform& self = GetTransform();
    if (engine::Transform* target = Follow.Get()) {
        const float yaw = glm::radians(xAxisValue);
        // Yaw 0 gives (0, height, -radius); 90 degrees gives about (-radius, height, 0).
        const glm::vec3 behind{-std::sin(yaw) * radius, height, -std::cos(yaw) * radius};
        self.SetPosition(target->Position() + behind);
        // Without a LookAt target, the camera faces the one it follows.
        engine::Transform* look = LookAt.Get() != nullptr ? LookAt.Get() : target;
        self.LookAt(look->Position());
    }
    return StateFromTransform();
}

}  // namespace platform::render
