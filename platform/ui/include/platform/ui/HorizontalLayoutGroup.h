#pragma once

// A row of children, left to right (see HorizontalOrVerticalLayoutGroup).

#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"

namespace platform::engine {
template <typename T>
class ComponentTypeBuilder;
}

namespace platform::ui {

class HorizontalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
public:
    void SetLayout() override { Arrange(false); }
    glm::vec2 PreferredSize() const override { return Preferred(false); }

    static void DescribeFields(engine::ComponentTypeBuilder<HorizontalLayoutGroup>& f);
};

}  // namespace platform::ui
