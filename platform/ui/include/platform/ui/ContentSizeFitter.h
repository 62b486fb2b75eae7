#pragma once

// ContentSizeFitter: sizes its object's rectangle to its preferred size (LayoutGroup::
// PreferredSizeOf) along the axes set to PreferredSize, in the canvas layout pass, before the
// parents' layout groups place it. The size is set under the current anchors.

#include "platform/engine/Behaviour.h"

namespace platform::engine {
template <typename T>
class ComponentTypeBuilder;
}

namespace platform::ui {

class ContentSizeFitter final : public engine::Behaviour {
public:
    // Any other value counts as Unconstrained.
    enum class FitMode { Unconstrained = 0, PreferredSize = 2 };

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void Awake() override;
    void Fit();

    static void DescribeFields(engine::ComponentTypeBuilder<ContentSizeFitter>& f);
};

}  // namespace platform::ui
