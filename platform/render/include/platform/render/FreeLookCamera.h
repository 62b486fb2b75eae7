#pragma once

// FreeLookCamera: an orbit camera around Follow. It sits `radius` behind and `height` above the
// target, turned `xAxisValue` degrees about the world's up axis (0: behind along -z), and looks at
// LookAt (or at Follow without one). Without a live Follow it stays where it is.

#include "platform/render/VirtualCameraBase.h"

namespace platform::render {

class FreeLookCamera final : public VirtualCameraBase {
public:
    float radius = 5.0f;      // world units
    float height = 2.0f;      // world units
    float xAxisValue = 0.0f;  // degrees about the up axis

    CameraState UpdateState(float deltaTime) override;
};

}  // namespace platform::render
