/*
 * Puts the bot's touches on the touch screen and answers where UI objects lie and what a point
 * would hit. Down, Move and Up queue events and keep two records in step with them: the set of
 * fingers now down and the last point of each. A finger has to go Down first, as Move and Up
 * ignore one that is not down.
 */
#include "Fingers.h"

#include <cstdio>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"

namespace corvel::bot {

std::optional<ScreenRect> ScreenRectOf(const platform::engine::GameObject& object) {
    const platform::ui::RectTransform* rt = platform::ui::RectTransform::Of(object);
    if (rt == nullptr) return std::nullopt;
    const platform::ui::Rect r = rt->GetRect();
    const glm::vec2 a = rt->LocalToScreen(r.Min());
    const glm::vec2 b = rt->LocalToScreen(r.Max());
    // A mirrored object can swap its corners on screen; taking the smaller and larger value per
    // axis keeps min below max.
    return ScreenRect{glm::min(a, b), glm::max(a, b)};
}

bool IsShown(const platform::engine::GameObject* object) {
    if (object == nullptr || object->IsDestroyed() || !object->ActiveInHierarchy()) return false;
    const auto* group = object->GetComponent<platform::ui::CanvasGroup>();
    return group == nullptr || group->alpha > 0.0f;
}

std::string Describe(glm::vec2 point) {
    char text[48];
    std::snprintf(text, sizeof text, "(%.0f, %.0f)", point.x, point.y);
    return text;
}

Fingers::Fingers(platform::engine::World& world)
    : _world(world), _screen(world.Module<platform::input::InputSystem>().GetTouchscreen()) {}

void Fingers::Down(int finger, glm::vec2 point) {
    _screen.QueueBegin(finger, point);
    _down.insert(finger);
    _last[finger] = point;
}

void Fingers::Move(int finger, glm::vec2 point) {
    if (!IsDown(finger)) return;
    _screen.QueueMove(finger, point);
    _last[finger] = point;
}

void Fingers::Up(int finger, glm::vec2 point) {
    if (!IsDown(finger)) return;
    _screen.QueueEnd(finger, point);
    _down.erase(finger);
    _last[finger] = point;
}

void Fingers::LiftAll() {
    // Works on a copy, because Up erases from _down and would pull the element out from under the
    // loop.
    const std::set<int> down = _down;
    for (int finger : down)
        Up(finger, _last[finger]);
}

platform::engine::GameObject* Fingers::TopHit(glm::vec2 point) const {
    const auto hits = _world.Module<platform::ui::EventSystem>().RaycastAll(point);
    return hits.empty() ? nullptr : hits.front().gameObject;
}

bool Fingers::Reaches(const platform::engine::GameObject& target, glm::vec2 point) const {
    for (platform::engine::GameObject* go = TopHit(point); go != nullptr;) {
        // The walk goes from the hit object up through its parents, so a label at any depth inside
        // a button counts as the button.
        if (go == &target) return true;
        platform::engine::Transform* parent = go->GetTransform().Parent();
        go = parent == nullptr ? nullptr : &parent->GetGameObject();
    }
    return false;
}

}  // namespace corvel::bot
