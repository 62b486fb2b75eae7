#pragma once

// LightmapBlender: blends the baked lighting from one set to the next. Setting `startBlend`
// begins a blend at the next Update: BlendFactor runs from 0 to 1, linearly, over blendLength
// seconds of game time (at once for a length of 0 or less), then blendFinishedEvent is raised.
// Setting startBlend again during a blend starts it over. A disabled blender does not advance.

#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"

namespace platform::render {

class LightmapBlender final : public engine::Behaviour {
public:
    float blendLength = 1.0f;  // seconds
    bool startBlend = false;

    float BlendFactor() const { return _factor; }
    bool IsBlending() const { return _blending; }

    engine::Event<> blendFinishedEvent;

    void Update() override;

private:
    float _factor = 0.0f;
    float _elapsed = 0.0f;
    bool _blending = false;
};

}  // namespace platform::render
