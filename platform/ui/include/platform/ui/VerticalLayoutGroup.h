#pragma once

// A column of children, top to bottom (see HorizontalOrVerticalLayoutGroup).

#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"

namespace platform::engine {
template <typename T>
class ComponentTypeBuilder;
}

namespace platform::ui {

class VerticalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
public:
    void SetLayout() override { Arrange(true); }
    glm::vec2 PreferredSize() const override { return Preferred(true); }

    static void DescribeFields(engine::ComponentTypeBuilder<VerticalLayoutGroup>& f);
};

}  // namespace platform::ui
