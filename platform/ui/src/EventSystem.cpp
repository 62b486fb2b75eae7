/*
 * Turns fed pointer downs, moves and ups into handler calls on UI objects. Feed queues each one
 * and runs the queue in order; Process finds the topmost object under the point, then updates
 * hover, press, drag and release in that pointer's entry of _pointers. The target comes from
 * RaycastAll, which walks each root canvas with Visit and returns hits topmost first. Pointer
 * state refers to objects through ObjectRef, and Refresh copies it into the event data around
 * handler calls, since a handler may destroy an object the pointer refers to.
 */
#include "platform/ui/EventSystem.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

namespace platform::ui {

namespace {

// State shared by the walk of one canvas. depth numbers the active objects in visiting order, and
// out collects the hits bottom first.
struct Walk {
    glm::vec2 point;
    Canvas* canvas;
    int sortingOrder;
    int depth = 0;
    std::vector<RaycastResult>* out;
};

// The canvas groups of one object: whether raycasts pass below it, given whether they passed above.
bool GroupsBlock(const engine::GameObject& go, bool above) {
    bool blocks = above;
    for (std::size_t i = 0, n = go.ComponentCount(); i < n; ++i) {
        auto* g = dynamic_cast<const CanvasGroup*>(&go.GetComponentAt(i));
        if (g == nullptr || g->IsDestroyed() || !g->IsEnabled()) continue;
        // A group that ignores its parents replaces the inherited answer, so it can block again
        // below a group that does not. With above false, such a group with blocksRaycasts set
        // gives true; an ordinary one stays false.
        blocks = g->ignoreParentGroups ? g->blocksRaycasts : (blocks && g->blocksRaycasts);
    }
    return blocks;
}

// Carries the point down the tree in each object's own space, and each object's rectangle, so a
// walk costs one small inverse transform per object instead of a walk up the chain per graphic.
void Visit(engine::Transform& t, Walk& w, bool blocks, glm::vec3 parentPoint, const Rect& parentRect) {
    engine::GameObject& go = t.GetGameObject();
    if (!go.ActiveInHierarchy() || go.IsDestroyed()) return;
    blocks = GroupsBlock(go, blocks);
    const int depth = w.depth++;
    const glm::vec3 scale = t.LocalScale();
    // This also keeps the division below from dividing by zero.
    if (scale.x == 0.0f || scale.y == 0.0f || scale.z == 0.0f) return;  // flattened: nothing below shows
    // Undoes position, then rotation, then scale. With position (100, 0), no rotation and scale 2,
    // the parent point (140, 0) becomes (20, 0).
    const glm::vec3 point = (glm::conjugate(t.LocalRotation()) * (parentPoint - t.LocalPosition())) / scale;
    const RectTransform* rt = RectTransform::Of(go);
    const Rect rect = rt != nullptr ? rt->RectUnder(parentRect) : Rect{};
    const glm::vec2 p{point.x, point.y};
    bool clipped = false;
    bool hit = false;
    for (std::size_t i = 0, n = go.ComponentCount(); i < n; ++i) {
        engine::Component& c = go.GetComponentAt(i);
        if (c.IsDestroyed() || !c.IsBehaviour()) continue;
        if (auto* mask = dynamic_cast<Mask*>(&c)) {
            // The mask tests the same rectangle as the object's graphics, so an object that clips
            // here records no hit of its own either.
            if (mask->IsActiveAndEnabled() && rt != nullptr && !rect.Contains(p)) clipped = true;
        } else if (auto* g = dynamic_cast<Graphic*>(&c); g != nullptr && !hit && blocks) {
            if (g->raycastTarget && g->IsActiveAndEnabled() && rt != nullptr && rect.Contains(p)) {
                w.out->push_back(RaycastResult{&go, g, w.canvas, w.sortingOrder, depth, w.point});
                // One hit per object, however many graphics it carries; the loop still goes on to
                // look for a mask.
                hit = true;
            }
        }
    }
    // A mask that does not hold the point hides everything below it.
    if (clipped) return;
    // Children come after their parent and in sibling order, which makes the hit list run from
    // bottom to top.
    for (engine::Transform* child : t.Children())
        Visit(*child, w, blocks, point, rect);
}

}  // namespace

EventSystem::EventSystem(engine::World& world) : _world(&world) {}

std::vector<RaycastResult> EventSystem::RaycastAll(glm::vec2 screenPosition) const {
    std::vector<RaycastResult> hits;
    const std::vector<Canvas*> canvases = _world->Module<CanvasSystem>().RootCanvasesInDrawOrder();
    // Drawn bottom first: later canvases and later objects end up on top.
    for (std::size_t k = 0; k < canvases.size(); ++k) {
        Canvas* c = canvases[k];
        Walk w{screenPosition, c, c->sortingOrder, 0, &hits};
        // Hits before this index belong to earlier canvases and are already reversed.
        const std::size_t before = hits.size();
        engine::Transform& top = c->GetTransform();
        const glm::vec3 screen{screenPosition.x, screenPosition.y, 0.0f};
        // The root canvas's parent space is the world (the canvas has no parent: it is a root).
        const glm::vec3 above =
            top.Parent() != nullptr ? top.Parent()->InverseTransformPoint(screen) : screen;
        Visit(top, w, true, above, RectTransform::Ensure(c->GetGameObject()).ParentRect());
        std::reverse(hits.begin() + static_cast<std::ptrdiff_t>(before), hits.end());
    }
    // Each canvas's hits are topmost first now; canvases drawn later come first.
    std::vector<RaycastResult> out;
    out.reserve(hits.size());
    std::size_t end = hits.size();
    // Takes the canvases' runs of hits from last to first. If canvas A was hit at a1 then a2 and
    // the later canvas B at b1, hits is a2, a1, b1 and out becomes b1, a2, a1. A canvas without
    // hits has an empty run.
    for (std::size_t k = canvases.size(); k-- > 0;) {
        std::size_t begin = end;
        while (begin > 0 && hits[begin - 1].canvas == canvases[k])
            --begin;
        out.insert(out.end(), hits.begin() + static_cast<std::ptrdiff_t>(begin),
                   hits.begin() + static_cast<std::ptrdiff_t>(end));
        end = begin;
    }
    return out;
}

engine::GameObject* EventSystem::TopHit(glm::vec2 position) const {
    const std::vector<RaycastResult> hits = RaycastAll(position);
    return hits.empty() ? nullptr : hits.front().gameObject;
}

bool EventSystem::IsPointerOverGameObject() const {
    // Asks about the pointer processed last; false until there has been one.
    return _anyPointer && IsPointerOverGameObject(_lastPointer);
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    const auto it = _pointers.find(pointerId);
    if (it == _pointers.end()) return false;
    // A touch that has been lifted is over nothing.
    if (pointerId >= 0 && !it->second.down) return false;
    // Casts again at the last known position, so objects that moved or appeared since the last
    // event are taken into account. Negative ids get here even when not down.
    return TopHit(it->second.data.position) != nullptr;
}

void EventSystem::SetSelectedGameObject(engine::GameObject* object) {
    engine::GameObject* old = _selected.Get();
    if (old == object) return;
    // Stored before the tints are refreshed, so a tint that reads the selection sees the new one.
    _selected = object;
    for (engine::GameObject* go : {old, object}) {
        if (go == nullptr) continue;
        for (auto* s : go->GetComponents<Selectable>())
            s->RefreshTint();
    }
}

const PointerEventData* EventSystem::PointerState(int pointerId) const {
    const auto it = _pointers.find(pointerId);
    return it == _pointers.end() ? nullptr : &it->second.data;
}

bool EventSystem::IsPointerDown(int pointerId) const {
    const auto it = _pointers.find(pointerId);
    return it != _pointers.end() && it->second.down;
}

void EventSystem::PointerDown(int pointerId, glm::vec2 screenPosition) {
    Feed(Kind::Down, pointerId, screenPosition);
}
void EventSystem::PointerMove(int pointerId, glm::vec2 screenPosition) {
    Feed(Kind::Move, pointerId, screenPosition);
}
void EventSystem::PointerUp(int pointerId, glm::vec2 screenPosition) {
    Feed(Kind::Up, pointerId, screenPosition);
}

void EventSystem::Feed(Kind kind, int pointerId, glm::vec2 position) {
    // A stored NaN position would make the next delta NaN as well.
    if (!std::isfinite(position.x) || !std::isfinite(position.y)) return;
    _queue.push_back(Pending{kind, pointerId, position});
    // A handler is feeding: the loop of the outer call will reach the new entry, so no event
    // starts in the middle of another.
    if (_delivering) return;
    _delivering = true;
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{_delivering};
    // Calls made by handlers join the queue and run here, in order.
    for (std::size_t i = 0; i < _queue.size(); ++i) {
        // Copied, and reached by index, because a handler that feeds more events may make the
        // vector reallocate.
        const Pending p = _queue[i];
        Process(p);
    }
    _queue.clear();
}

EventSystem::Pointer& EventSystem::PointerFor(int pointerId) {
    // Touch ids are handed out afresh by some devices: lifted touches whose double-click window has
    // passed are forgotten, so the table stays small whatever ids arrive.
    if (_pointers.size() >= MaxTrackedPointers && _pointers.find(pointerId) == _pointers.end()) {
        const double now = _world->Loop().RealTime();
        std::erase_if(_pointers, [&](const auto& entry) {
            const Pointer& p = entry.second;
            return entry.first >= 0 && !p.down && p.enter.Get() == nullptr &&
                   now - p.data.clickTime >= DoubleClickTime;
        });
    }
    auto [it, added] = _pointers.try_emplace(pointerId);
    if (added) it->second.data.pointerId = pointerId;
    return it->second;
}

// Copies the current references into the raw pointers handlers see, so an object destroyed since
// the last call shows as null instead of dangling. It also clears used, so a mark left by an
// earlier handler does not carry over.
void EventSystem::Refresh(Pointer& p) const {
    p.data.pointerEnter = p.enter.Get();
    p.data.pointerPress = p.press.Get();
    p.data.pointerDrag = p.drag.Get();
    p.data.used = false;
}

void EventSystem::ReportError(engine::Component& where, const char* callback) const {
    _world->ReportCallbackError(&where, callback);
}

void EventSystem::Process(const Pending& pending) {
    // The entry is not erased while handlers run, since a feed they make only joins the queue.
    Pointer& p = PointerFor(pending.pointerId);
    _lastPointer = pending.pointerId;
    _anyPointer = true;
    const glm::vec2 position = pending.position;
    p.data.delta = position - p.data.position;
    p.data.position = position;
    p.data.button = PointerButton::Left;
    // Found once, before any handler runs; hover, press and release of this event all use it.
    engine::GameObject* target = TopHit(position);

    // The position is already the new one, so the closing release, and a click if the handler
    // matches, happens there.
    if (pending.kind == Kind::Down && p.down) {
        // A second press without a release: the first one ends here.
        ProcessRelease(p, target);
    }
    UpdateHover(p, target);
    switch (pending.kind) {
        case Kind::Down:
            ProcessPress(p, target);
            break;
        case Kind::Move:
            if (p.down && p.data.delta != glm::vec2(0.0f)) ProcessDrag(p);
            break;
        case Kind::Up:
            if (!p.down) break;
            // A release at a new position first counts as a move, so a pointer that jumps straight
            // from press to release can still drag.
            if (p.data.delta != glm::vec2(0.0f)) ProcessDrag(p);
            ProcessRelease(p, target);
            // A lifted touch hovers over nothing, so its exits are sent now, which also lets
            // PointerFor forget it later. Negative ids keep their hover.
            if (pending.pointerId >= 0) UpdateHover(p, nullptr);
            break;
    }
    Refresh(p);
}

void EventSystem::UpdateHover(Pointer& p, engine::GameObject* newEnter) {
    engine::GameObject* oldEnter = p.enter.Get();
    std::erase_if(p.hovered,
                  [](const engine::ObjectRef<engine::GameObject>& r) { return r.Get() == nullptr; });
    // With null on both sides the work goes on: the entered object may have been destroyed while
    // its ancestors, still in hovered, are owed an exit.
    if (oldEnter == newEnter && newEnter != nullptr) return;
    // The new target and all its ancestors count as hovered. Moving from Root/A to Root/B exits A
    // and enters B, while Root, in both chains, gets neither call.
    std::vector<engine::GameObject*> chain;
    for (engine::GameObject* go = newEnter; go != nullptr;) {
        chain.push_back(go);
        engine::Transform* parent = go->GetTransform().Parent();
        go = parent == nullptr ? nullptr : &parent->GetGameObject();
    }
    auto inChain = [&](engine::GameObject* go) {
        return std::find(chain.begin(), chain.end(), go) != chain.end();
    };
    // Taken out before handlers run, so hovered can be rebuilt while the old list is compared.
    // Exits are sent before enters.
    std::vector<engine::ObjectRef<engine::GameObject>> old = std::move(p.hovered);
    p.hovered.clear();
    p.enter = newEnter;
    Refresh(p);
    for (const auto& ref : old) {
        engine::GameObject* go = ref.Get();
        if (go == nullptr) continue;
        if (inChain(go)) continue;
        Execute<IPointerExitHandler>(go, [&](IPointerExitHandler& h) { h.OnPointerExit(p.data); });
    }
    for (engine::GameObject* go : chain) {
        const bool wasHovered =
            std::any_of(old.begin(), old.end(), [&](const auto& r) { return r.Get() == go; });
        p.hovered.emplace_back(go);
        if (wasHovered) continue;
        Execute<IPointerEnterHandler>(go, [&](IPointerEnterHandler& h) { h.OnPointerEnter(p.data); });
    }
}

void EventSystem::ProcessPress(Pointer& p, engine::GameObject* target) {
    PointerEventData& d = p.data;
    p.down = true;
    d.eligibleForClick = true;
    // The jump from the last position to the press point is not drag movement.
    d.delta = glm::vec2(0.0f);
    d.dragging = false;
    // Set anew for each press, so a handler that turns it off in OnInitializePotentialDrag does so
    // for this gesture alone.
    d.useDragThreshold = true;
    d.pressPosition = d.position;

    // Comes before the down handlers, so a selection they make is kept.
    if (GetEventHandler<Selectable>(target) != CurrentSelectedGameObject()) SetSelectedGameObject(nullptr);

    // The object that takes the press is the down handler or, without one, the click handler. So
    // an object that only handles clicks can still be pressed and clicked.
    engine::GameObject* handler = GetEventHandler<IPointerDownHandler>(target);
    Refresh(p);
    if (handler != nullptr)
        Execute<IPointerDownHandler>(handler, [&](IPointerDownHandler& h) { h.OnPointerDown(d); });
    else
        handler = GetEventHandler<IPointerClickHandler>(target);

    const double now = _world->Loop().RealTime();
    // clickTime still holds the previous press here. If DoubleClickTime were 0.3, presses on one
    // handler at 1.0, 1.2 and 1.4 would count 1, 2 and 3, and one at 2.0 would start again at 1.
    if (handler != nullptr && handler == p.lastPress.Get() && now - d.clickTime < DoubleClickTime)
        ++d.clickCount;
    else
        d.clickCount = 1;
    d.clickTime = now;
    p.press = handler;
    p.rawPress = target;
    // Outlives the release, which clears press, so the next press can be compared with it.
    p.lastPress = handler;
    // Looked up on its own, so the dragged object may differ from the pressed one, as with a
    // button inside a scrolling area.
    p.drag = GetEventHandler<IDragHandler>(target);
    Refresh(p);
    if (engine::GameObject* drag = p.drag.Get())
        Execute<IInitializePotentialDragHandler>(
            drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(d); });
    Refresh(p);
}

void EventSystem::ProcessDrag(Pointer& p) {
    PointerEventData& d = p.data;
    engine::GameObject* drag = p.drag.Get();
    if (drag == nullptr) return;
    if (!d.dragging) {
        const float threshold = static_cast<float>(std::max(dragThreshold, 0));
        // With a threshold of 10 and a press at (0, 0), a move to (6, 0) does nothing yet, while
        // (6, 8) is exactly 10 away and begins the drag.
        const bool moved = glm::length(d.pressPosition - d.position) >= threshold;
        if (d.useDragThreshold && !moved) return;
        if (!d.useDragThreshold && d.position == d.pressPosition) return;
        Refresh(p);
        Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
        // Set after the call, so OnBeginDrag still sees dragging as false.
        d.dragging = true;
    }
    // A drag that belongs to another object takes the gesture over: the pressed one gets its
    // pointer up now and loses its click. When both are the same object, the press stays and a
    // click can still follow.
    if (p.press.Get() != nullptr && p.press.Get() != drag) {
        engine::GameObject* press = p.press.Get();
        Refresh(p);
        Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
        d.eligibleForClick = false;
        p.press.Reset();
    }
    // Read again, as the handlers above may have destroyed the object.
    drag = p.drag.Get();
    if (drag == nullptr) return;
    Refresh(p);
    Execute<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(d); });
}

void EventSystem::ProcessRelease(Pointer& p, engine::GameObject* target) {
    PointerEventData& d = p.data;
    // Cleared first, so IsPointerDown is already false for the handlers called below.
    p.down = false;
    engine::GameObject* press = p.press.Get();
    Refresh(p);
    if (press != nullptr) Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
    // Read again because OnPointerUp may have destroyed the object.
    press = p.press.Get();
    engine::GameObject* clickHandler = GetEventHandler<IPointerClickHandler>(target);
    // A click needs the release to resolve to the object that took the press: pressing A and
    // letting go over B clicks neither.
    if (press != nullptr && press == clickHandler && d.eligibleForClick) {
        Refresh(p);
        Execute<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
    }
    d.eligibleForClick = false;
    p.press.Reset();
    p.rawPress.Reset();
    engine::GameObject* drag = p.drag.Get();
    // Sent after the click and only if a drag had begun. dragging is still true during OnEndDrag
    // and is cleared afterwards.
    if (d.dragging && drag != nullptr) {
        Refresh(p);
        Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(d); });
    }
    d.dragging = false;
    p.drag.Reset();
    Refresh(p);
}

}  // namespace platform::ui
