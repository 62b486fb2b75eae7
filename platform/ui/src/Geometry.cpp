/*
 * Turns a nine-way anchor into 0, 0.5 or 1: value 5 gives 1.0 horizontally, 0.5 vertically.
 */
#include "platform/ui/Geometry.h"

namespace platform::ui {

float AlignmentFraction(TextAnchor anchor, Axis axis) {
    const int value = static_cast<int>(anchor);
    if (value < 0 || value > 8) return 0.0f;
    const int index = axis == Axis::Horizontal ? value % 3 : value / 3;
    return static_cast<float>(index) * 0.5f;
}

}  // namespace platform::ui
