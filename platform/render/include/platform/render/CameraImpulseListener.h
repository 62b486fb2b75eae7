#pragma once

// CameraImpulseListener: on a camera brain's object, offsets the shown position by the sum of the
// impulses running now (see CameraImpulseSource), times `gain`.

#include <glm/glm.hpp>

#include "platform/engine/Behaviour.h"

namespace platform::render {

class CameraImpulseListener final : public engine::Behaviour {
public:
    float gain = 1.0f;

    // The offset at the current game time (zero when disabled or without impulses).
    glm::vec3 CurrentOffset() const;
};

}  // namespace platform::render
