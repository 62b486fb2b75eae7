#pragma once

// OffScreenIndicator: pointers toward targets, placed from the main camera (see Camera::Main).

#include <glm/glm.hpp>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Transform.h"

namespace platform::render {

struct IndicatorState {
    engine::ObjectRef<engine::Transform> target;
    int indicatorType = 0;
    bool onScreen = false;
    glm::vec2 screenPosition{0.0f};
    float angle = 0.0f;  // degrees
};

class OffScreenIndicator final : public engine::Behaviour {
public:
    float screenBoundOffset = 0.9f;  // 0..1

    // Adding a target that is already there changes its type.
    void AddIndicator(engine::Transform& target, int indicatorType);
    // Answers false when the target had no indicator.
    bool RemoveIndicator(engine::Transform& target);
    bool HasIndicator(const engine::Transform& target) const;
    const std::vector<IndicatorState>& Indicators() const { return _indicators; }

    // Places every registered target, after every LateUpdate walk reaches it (or on Refresh):
    //   on screen   in front of the camera and inside the screen: screenPosition is its screen point
    //   off screen  screenPosition is on the border of the screen shrunk by screenBoundOffset (a
    //               fraction of the half size, about the centre), in the target's direction from the
    //               centre (a target behind the camera keeps its side: the projection's mirror
    //               image is undone); `angle` is that direction, in
    //               degrees counter-clockwise from the screen's right
    // Screen positions are pixels with (0, 0) at the bottom left. Without a main camera every
    // indicator is off screen at the centre. Targets that are destroyed are dropped.
    void Refresh();
    void LateUpdate() override { Refresh(); }

private:
    std::vector<IndicatorState> _indicators;  // in the order added
};

}  // namespace platform::render
