/*
 * Works out what the canvas groups on an object and its ancestors add up to. Alpha is multiplied,
 * while interaction and raycast blocking hold only if each visited group allows them. The queries
 * share one upward walk and differ in the visitor; with no enabled group they give 1 and true.
 */
#include "platform/ui/CanvasGroup.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace platform::ui {

namespace {

// Walks the enabled groups from the object upwards until one ignores its parents.
template <typename F>
void WalkGroups(const engine::GameObject& object, F&& visit) {
    for (const engine::Transform* t = &object.GetTransform(); t != nullptr; t = t->Parent()) {
        const engine::GameObject& go = t->GetGameObject();
        bool stop = false;
        for (std::size_t i = 0, n = go.ComponentCount(); i < n; ++i) {
            auto* group = dynamic_cast<const CanvasGroup*>(&go.GetComponentAt(i));
            if (group == nullptr || group->IsDestroyed() || !group->IsEnabled()) continue;
            if (!visit(*group)) return;
            stop = stop || group->ignoreParentGroups;
        }
        // Tested after the whole object is scanned, so its other groups still count and only its
        // ancestors are skipped.
        if (stop) return;
    }
}

}  // namespace

float CanvasGroup::CombinedAlpha(const engine::GameObject& object) {
    float alpha = 1.0f;
    WalkGroups(object, [&](const CanvasGroup& g) {
        // Two groups at 0.5 give 0.25.
        alpha *= std::clamp(g.alpha, 0.0f, 1.0f);
        return true;
    });
    return alpha;
}

bool CanvasGroup::AllowsInteraction(const engine::GameObject& object) {
    bool allowed = true;
    WalkGroups(object, [&](const CanvasGroup& g) {
        allowed = g.interactable;
        // One refusal settles the answer, so false ends the walk.
        return allowed;
    });
    return allowed;
}

bool CanvasGroup::BlocksRaycasts(const engine::GameObject& object) {
    bool blocks = true;
    WalkGroups(object, [&](const CanvasGroup& g) {
        blocks = g.blocksRaycasts;
        return blocks;
    });
    return blocks;
}

}  // namespace platform::ui
