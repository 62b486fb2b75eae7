#pragma once

// LayoutGroup: places the active children of its object that have a RectTransform, in sibling
// order, inside its rectangle less the padding.

#include <glm/vec2.hpp>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/ui/Geometry.h"

namespace platform::engine {
template <typename T>
class ComponentTypeBuilder;
}

namespace platform::ui {

class RectTransform;

// It runs in the canvas layout pass (CanvasSystem): each placed child is anchored to the parent's
// top-left corner and gets its anchored position (and, where the group controls it, its size) from
// the group; values set by hand on a placed child last until the next pass.
class LayoutGroup : public engine::Behaviour {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    void Awake() override;

    // Places the children (the layout pass calls this).
    virtual void SetLayout() = 0;
    // The size the group needs for its children, padding included.
    virtual glm::vec2 PreferredSize() const = 0;

    // The preferred size of any UI object:
    //
    // Preferred sizes (what a ContentSizeFitter asks for, and what a controlling group gives a child
    // that is not stretched): a layout group's own preferred size; else a Text's preferred size; else
    // the rectangle's current size.
    static glm::vec2 PreferredSizeOf(const RectTransform& rect);

protected:
    LayoutGroup() = default;
    RectTransform& Self() const;
    std::vector<RectTransform*> LayoutChildren() const;
};

}  // namespace platform::ui
