#pragma once

// The third-person cameras: a free-look orbit ("TPVCam") or a fixed chase camera ("TPV2Cam") that
// turns toward the follow point's heading by dt x damping each frame (after the frame's updates).
// Aiming switches the view to first person; releasing aim switches back.

#include <glm/glm.hpp>

#include "Root/Player/Core/CharacterInterfaces.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldsForward.h"
#include "platform/engine/ObjectRef.h"

namespace platform::render {
class VirtualCameraBase;
}

namespace ZQ::Scripts::Root::Player {

class PlayerController;
class ThirdPersonMovement;

class ThirdPersonCamera final : public platform::engine::Behaviour, public ICharacterCamera {
public:
    glm::vec2 lookData{0.0f};
    platform::engine::ObjectRef<platform::engine::Transform> followTransform;
    glm::vec3 offset{0.0f};
    float damping = 1;  // per second: the share of the turn taken, times the frame time

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void OnLook(glm::vec2 look) override;
    void AimChange(bool isAiming, bool haveScope);

    static void DescribeFields(platform::engine::ComponentTypeBuilder<ThirdPersonCamera>& f);

private:
    platform::engine::ObjectRef<PlayerController> _controller;
    platform::engine::ObjectRef<platform::render::VirtualCameraBase> vCamSettings;
    platform::engine::ObjectRef<platform::render::VirtualCameraBase> vCamFixedSettings;
    platform::engine::ObjectRef<platform::render::VirtualCameraBase> vCamFPSettings;
    platform::engine::ObjectRef<platform::engine::GameObject> tpvFixedCamera;
};

}  // namespace ZQ::Scripts::Root::Player
