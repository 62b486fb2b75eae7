#pragma once

// The shared rules of the row and column layout groups.

#include "platform/ui/LayoutGroup.h"

namespace platform::ui {

// Lays children out along the main axis (x for a row, y for a column, children from left to right
// or top to bottom) and the cross axis:
//   main axis   each child takes its size (its preferred size when childControl is set for that
//               axis); with childForceExpand the free space is shared out equally between the
//               children's slots (and, when the size is controlled, the children fill their slots);
//               otherwise the children as a block are placed by childAlignment
//   cross axis  a child takes its size (controlled: the full inner size with childForceExpand, else
//               its preferred size) and is placed in the inner space by childAlignment
// spacing goes between neighbours along the main axis.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0.0f;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;

protected:
    void Arrange(bool vertical);
    glm::vec2 Preferred(bool vertical) const;
};

}  // namespace platform::ui
