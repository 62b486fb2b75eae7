#pragma once

// CanvasGroup: alpha, interaction and hit-testing of a whole subtree. Groups nest: the alpha of a
// graphic is the product of the alphas of the enabled groups on it and above it; interactable and
// blocksRaycasts hold only when every such group allows it. A group with ignoreParentGroups ends
// the walk upwards (its own values still count). A disabled group counts for nothing.

#include "platform/engine/Behaviour.h"

namespace platform::engine {
class GameObject;
template <typename T>
class ComponentTypeBuilder;
}  // namespace platform::engine

namespace platform::ui {

class CanvasGroup final : public engine::Behaviour {
public:
    float alpha = 1.0f;  // 0..1 (values outside are clamped where they are combined)
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // The combined values for an object (its own groups and those above it).
    static float CombinedAlpha(const engine::GameObject& object);
    static bool AllowsInteraction(const engine::GameObject& object);
    static bool BlocksRaycasts(const engine::GameObject& object);

    static void DescribeFields(engine::ComponentTypeBuilder<CanvasGroup>& f);
};

}  // namespace platform::ui
