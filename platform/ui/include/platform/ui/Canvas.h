#pragma once

// Canvas: the root of a UI tree. Every canvas is drawn over the screen (no camera); a root canvas
// (one with no canvas above it) covers the whole screen: its rectangle is the screen size from
// CanvasSystem, its lower-left corner at the screen's origin, so canvas units are screen pixels.
// A canvas under another canvas is part of that canvas's tree and is drawn and hit in its order.

#include "platform/engine/Behaviour.h"

namespace platform::engine {
class World;
template <typename T>
class ComponentTypeBuilder;
}  // namespace platform::engine

namespace platform::ui {

class RectTransform;

class Canvas final : public engine::Behaviour {
public:
    // Draw and hit order: root canvases by sortingOrder (higher on top), at equal orders the one made
    // later on top; inside a canvas, depth first in sibling order, a later object on top of an earlier.
    int sortingOrder = 0;

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    // No canvas above this one.
    bool IsRootCanvas() const;
    // The root canvas this canvas belongs to (itself when it is one).
    Canvas& RootCanvas();
    RectTransform& GetRectTransform();

    // Runs the layout pass of every canvas of the world now (see CanvasSystem).
    static void ForceUpdateCanvases(engine::World& world);
    // The root canvas above an object (itself included), or nullptr when it lies under none.
    static Canvas* RootCanvasOf(const engine::GameObject& object);

    static void DescribeFields(engine::ComponentTypeBuilder<Canvas>& f);
};

}  // namespace platform::ui
