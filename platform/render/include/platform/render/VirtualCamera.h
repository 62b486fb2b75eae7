#pragma once

// VirtualCamera: a candidate view placed by two simple rules, each applied only when its target
// is set and alive.

#include <glm/glm.hpp>

#include "platform/render/VirtualCameraBase.h"

namespace platform::render {

enum class CameraBody { DoNothing = 0, FollowOffset = 1 };
enum class CameraAim { DoNothing = 0, LookAtTarget = 1 };

class VirtualCamera final : public VirtualCameraBase {
public:
    CameraBody body = CameraBody::DoNothing;
    glm::vec3 followOffset{0.0f, 0.0f, -10.0f};
    CameraAim aim = CameraAim::LookAtTarget;

    // The rules, applied when the brain asks for its view, write the camera object's own transform:
    //   body FollowOffset   the camera sits at Follow's world position + followOffset (world axes);
    //                       DoNothing leaves the position to whoever moves the object
    //   aim  LookAtTarget   the camera turns to look at LookAt's world position (up = world up);
    //                       DoNothing leaves the rotation alone
    CameraState UpdateState(float deltaTime) override;
};

}  // namespace platform::render
