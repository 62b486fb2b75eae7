#pragma once

// VirtualCameraBase: a candidate view for the camera brain (see CameraBrain). The brain shows the
// live candidate: the highest Priority among the enabled candidates on active objects; among equal
// priorities the one activated last (enabled last, or Prioritize()d last) wins.

#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/engine/Behaviour.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Transform.h"

namespace platform::render {

struct LensSettings {
    float FieldOfView = 60.0f;      // degrees, vertical
    float OrthographicSize = 5.0f;  // world units
    float NearClipPlane = 0.1f;     // world units
    float FarClipPlane = 5000.0f;   // world units
};

// What a camera shows: where it is, where it looks and its lens.
struct CameraState {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    LensSettings lens;
};

class VirtualCameraBase : public engine::Behaviour {
public:
    int Priority = 10;
    // Follow and LookAt are the targets those rules use; either may be empty or gone.
    engine::ObjectRef<engine::Transform> Follow;
    engine::ObjectRef<engine::Transform> LookAt;
    LensSettings Lens;

    // Makes this camera the latest activated one, so it wins ties of priority.
    void Prioritize();
    // Order of activation: larger is later (0 before the first activation).
    std::uint64_t ActivationSequence() const { return _activation; }

    // Places the camera by its rules and answers its view; the brain calls it once a frame for
    // the cameras it shows. `deltaTime` is the brain's clock step in seconds.
    //
    // A candidate's view (its CameraState) is its object's world position and rotation after its own
    // rules have placed it (see VirtualCamera, FreeLookCamera), with its Lens.
    virtual CameraState UpdateState(float deltaTime);

    void OnEnable() override;
    void OnDisable() override;

protected:
    VirtualCameraBase() = default;
    CameraState StateFromTransform() const;

private:
    std::uint64_t _activation = 0;
};

}  // namespace platform::render
