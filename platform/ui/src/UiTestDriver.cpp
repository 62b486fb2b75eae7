/*
 * Turns gestures on objects into pointer events for the world's EventSystem. A click or drag is
 * first resolved to screen points, then sent as down, move and up under the single pointer id
 * given at construction. Press, MoveTo and Release are the primitives the composite gestures are
 * built from, and each records its point in _last. The finders search the world's live objects for
 * something to aim at.
 */
#include "platform/ui/UiTestDriver.h"

#include <algorithm>

#include "platform/engine/Scene.h"
#include "platform/engine/Transform.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"

namespace platform::ui {

UiTestDriver::UiTestDriver(engine::World& world, int pointerId) : _world(&world), _pointerId(pointerId) {}

EventSystem& UiTestDriver::Events() const {
    return _world->Module<EventSystem>();
}

// With a RectTransform, normalized runs from (0,0) at the rect's Min to (1,1) at its far corner:
// Min (10,20) and Size (100,40) with (0.5,0.5) give the local point (60,40), which is then mapped
// to the screen. Without one, normalized is ignored and the position's x and y are taken as screen
// coordinates.
glm::vec2 UiTestDriver::ScreenPoint(const engine::GameObject& object, glm::vec2 normalized) const {
    if (const RectTransform* rt = RectTransform::Of(object)) {
        const Rect r = rt->GetRect();
        return rt->LocalToScreen(r.Min() + r.Size() * normalized);
    }
    const glm::vec3 p = object.GetTransform().Position();
    return {p.x, p.y};
}

glm::vec2 UiTestDriver::ScreenCenter(const engine::GameObject& object) const {
    return ScreenPoint(object, glm::vec2(0.5f));
}

void UiTestDriver::Press(glm::vec2 screenPoint) {
    _last = screenPoint;
    Events().PointerDown(_pointerId, screenPoint);
}

void UiTestDriver::MoveTo(glm::vec2 screenPoint) {
    _last = screenPoint;
    Events().PointerMove(_pointerId, screenPoint);
}

void UiTestDriver::Release(glm::vec2 screenPoint) {
    _last = screenPoint;
    Events().PointerUp(_pointerId, screenPoint);
}

void UiTestDriver::ClickAt(glm::vec2 screenPoint) {
    Press(screenPoint);
    Release(screenPoint);
}

void UiTestDriver::Click(const engine::GameObject& object) {
    ClickAt(ScreenCenter(object));
}

void UiTestDriver::DragScreen(glm::vec2 from, glm::vec2 to, int steps) {
    // A count of zero or less would skip the loop, and the release would come with no move before
    // it.
    steps = std::max(steps, 1);
    Press(from);
    for (int i = 1; i <= steps; ++i) {
        // Counting from 1 leaves out the start, which Press has already sent, and ends at t = 1: 4
        // steps give 0.25, 0.5, 0.75 and 1, so the last move lands on the release point.
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        MoveTo(from + (to - from) * t);
    }
    Release(to);
}

// Here from and to are normalized positions in the object's rect. Both are resolved before the
// press, so an object that follows the pointer does not shift the path.
void UiTestDriver::Drag(const engine::GameObject& object, glm::vec2 from, glm::vec2 to, int steps) {
    DragScreen(ScreenPoint(object, from), ScreenPoint(object, to), steps);
}

// The part before the first slash must name a live object without a parent; the remainder is
// looked up below it. "A/B/C" splits into "A" and "B/C", while "A" and "A/" both give the root
// itself. Roots may share a name: when one lacks the child, the search goes on to the next.
engine::GameObject* UiTestDriver::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    const std::string_view rest =
        slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    for (const auto& owned : _world->Objects()) {
        engine::GameObject& go = *owned;
        if (go.IsDestroyed() || go.GetTransform().Parent() != nullptr || go.Name() != rootName) continue;
        if (rest.empty()) return &go;
        if (engine::Transform* t = go.GetTransform().Find(rest)) return &t->GetGameObject();
    }
    return nullptr;
}

// Matches at any depth, and the first live object in the world's order wins when names repeat.
// Null when there is none.
engine::GameObject* UiTestDriver::FindByName(std::string_view name) const {
    for (const auto& owned : _world->Objects())
        if (!owned->IsDestroyed() && owned->Name() == name) return owned.get();
    return nullptr;
}

}  // namespace platform::ui
