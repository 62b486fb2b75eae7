/*
 * Keeps the world's canvases and lays them out in LateUpdate or on demand. A pass takes each
 * active root canvas, sets its rectangle to the screen, fits sizes from the leaves up, then
 * arranges children from the top down. The list holds canvases by ObjectRef, so readers skip
 * entries that have become null.
 */
#include "platform/ui/CanvasSystem.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"

namespace platform::ui {

CanvasSystem::CanvasSystem(engine::World& world) : _world(&world) {
    _layoutHandle = world.Loop().Add(
        loop::Phase::LateUpdate, [this] { ForceUpdateCanvases(); }, LayoutOrder);
}

CanvasSystem::~CanvasSystem() {
    // The callback captures this, so it must leave the loop before the system is gone.
    _world->Loop().Remove(_layoutHandle);
}

void CanvasSystem::SetScreenSize(glm::vec2 size) {
    // The isfinite tests also catch NaN, which would pass both comparisons with zero.
    if (!std::isfinite(size.x) || !std::isfinite(size.y) || size.x < 0.0f || size.y < 0.0f)
        throw std::invalid_argument("screen size must be finite and not negative");
    _screenSize = size;
    for (Canvas* c : RootCanvasesInDrawOrder())
        ApplyScreenRect(*c);
}

void CanvasSystem::Register(Canvas& canvas) {
    for (const auto& ref : _canvases)
        if (ref.Get() == &canvas) return;
    _canvases.emplace_back(&canvas);
}

void CanvasSystem::Unregister(Canvas& canvas) {
    std::erase_if(_canvases, [&](const engine::ObjectRef<Canvas>& ref) {
        return ref.Get() == nullptr || ref.Get() == &canvas;
    });
}

void CanvasSystem::ApplyScreenRect(Canvas& canvas) const {
    RectTransform& rt = canvas.GetRectTransform();
    // With both anchors on one point the size delta is the whole size. An 800 x 600 screen puts
    // the centre pivot at (400, 300) from that anchor.
    rt.SetAnchorMin(glm::vec2(0.0f));
    rt.SetAnchorMax(glm::vec2(0.0f));
    rt.SetPivot(glm::vec2(0.5f));
    rt.SetSizeDelta(_screenSize);
    rt.SetAnchoredPosition(_screenSize * 0.5f);
}

std::vector<Canvas*> CanvasSystem::RootCanvasesInDrawOrder() const {
    std::vector<Canvas*> roots;
    for (const auto& ref : _canvases) {
        Canvas* c = ref.Get();
        if (c == nullptr || !c->GetGameObject().ActiveInHierarchy() || !c->IsRootCanvas()) continue;
        roots.push_back(c);
    }
    // Creation order within equal sort orders (the list is in creation order already).
    std::stable_sort(roots.begin(), roots.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return roots;
}

void CanvasSystem::FitSizes(engine::Transform& t) {
    // Children go first, so a parent's fitter runs once the sizes below it are settled.
    for (engine::Transform* child : t.Children())
        if (child->GetGameObject().ActiveInHierarchy()) FitSizes(*child);
    if (auto* fitter = t.GetGameObject().GetComponent<ContentSizeFitter>();
        fitter != nullptr && fitter->IsActiveAndEnabled())
        fitter->Fit();
}

void CanvasSystem::ArrangeChildren(engine::Transform& t) {
    for (std::size_t i = 0, n = t.GetGameObject().ComponentCount(); i < n; ++i) {
        auto* group = dynamic_cast<LayoutGroup*>(&t.GetGameObject().GetComponentAt(i));
        if (group != nullptr && group->IsActiveAndEnabled()) {
            group->SetLayout();
            // The first active group on an object is the one that arranges it. This happens before
            // the children are visited, so a nested group works in the rectangle its parent has
            // just set.
            break;
        }
    }
    for (engine::Transform* child : t.Children())
        if (child->GetGameObject().ActiveInHierarchy()) ArrangeChildren(*child);
}

void CanvasSystem::ForceUpdateCanvases() {
    ++_passes;
    // Loops over a copy, as a canvas registered or removed during layout would change _canvases
    // under the loop.
    for (const auto& ref : std::vector<engine::ObjectRef<Canvas>>(_canvases)) {
        Canvas* c = ref.Get();
        if (c == nullptr || !c->GetGameObject().ActiveInHierarchy() || !c->IsRootCanvas()) continue;
        ApplyScreenRect(*c);
        FitSizes(c->GetTransform());
        ArrangeChildren(c->GetTransform());
    }
}

}  // namespace platform::ui
