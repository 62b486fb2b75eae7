#pragma once

// Small value types of UI layout: rectangles, axes, edges, anchors of content, paddings.
//
// Units are canvas units. A root canvas is as large as the screen and sits at the screen's origin,
// so a canvas unit is a screen pixel there: origin at the bottom left, x right, y up.

#include <glm/vec2.hpp>

namespace platform::ui {

enum class Axis { Horizontal = 0, Vertical = 1 };

enum class Edge { Left = 0, Right = 1, Top = 2, Bottom = 3 };

// Where content sits inside the space it is given (text in its rect, children in a layout group).
enum class TextAnchor {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8,
};

// The fraction (0 = left/top, 0.5 = centre, 1 = right/bottom) of the free space that goes before
// the content along an axis. An anchor value outside the enumeration counts as UpperLeft.
float AlignmentFraction(TextAnchor anchor, Axis axis);

// An axis-aligned rectangle: x, y its lower-left corner.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    glm::vec2 Min() const { return {x, y}; }
    glm::vec2 Max() const { return {x + width, y + height}; }
    glm::vec2 Size() const { return {width, height}; }
    glm::vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // Edges included: a point on the border is inside.
    bool Contains(glm::vec2 p) const { return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height; }
    bool operator==(const Rect&) const = default;
};

// Padding inside a layout group, in canvas units.
struct RectOffset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
    int Horizontal() const { return left + right; }
    int Vertical() const { return top + bottom; }
    bool operator==(const RectOffset&) const = default;
};

}  // namespace platform::ui
