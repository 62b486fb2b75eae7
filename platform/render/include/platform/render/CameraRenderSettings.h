#pragma once

// CameraRenderSettings: the per-camera rendering switches that sit beside a Camera on its object:
// whether the camera's image goes through post-processing, and which anti-aliasing it uses. Plain
// values; a headless world renders nothing, so they are read back by whoever asks.

#include "platform/engine/Component.h"

namespace platform::render {

enum class AntialiasingMode { None = 0, FastApproximate = 1, SubpixelMorphological = 2 };

class CameraRenderSettings final : public engine::Component {
public:
    bool renderPostProcessing = false;
    AntialiasingMode antialiasing = AntialiasingMode::None;
};

}  // namespace platform::render
