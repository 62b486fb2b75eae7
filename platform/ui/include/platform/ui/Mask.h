#pragma once

// Mask: clips its object's children to its rectangle, for drawing and for the event system's
// raycasts, while enabled. showMaskGraphic tells a renderer whether the mask's own graphic shows.

#include "platform/engine/Behaviour.h"

namespace platform::engine {
template <typename T>
class ComponentTypeBuilder;
}

namespace platform::ui {

class Mask final : public engine::Behaviour {
public:
    bool showMaskGraphic = true;

    void Awake() override;

    static void DescribeFields(engine::ComponentTypeBuilder<Mask>& f);
};

}  // namespace platform::ui
