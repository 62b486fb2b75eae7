#pragma once

// UiTestDriver: drives a world's UI the way a player would, through the event system's feeding
// calls (so what is on top of a widget gets the touch, as it would on a device). For tests and
// bots. Screen points are canvas units of root canvases (pixels, origin bottom left).

#include <glm/vec2.hpp>
#include <string_view>

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

namespace platform::ui {

class EventSystem;

// Every gesture is delivered at once (no frame is stepped); a drag of n steps makes n moves.
class UiTestDriver {
public:
    explicit UiTestDriver(engine::World& world, int pointerId = 0);

    int PointerId() const { return _pointerId; }
    void SetPointerId(int pointerId) { _pointerId = pointerId; }

    // The screen point at the centre of the object's rectangle (its Transform's position without one).
    glm::vec2 ScreenCenter(const engine::GameObject& object) const;
    // A point given in the rectangle's normalized space ((0, 0) lower left, (1, 1) upper right).
    glm::vec2 ScreenPoint(const engine::GameObject& object, glm::vec2 normalized) const;

    void Click(const engine::GameObject& object);
    void ClickAt(glm::vec2 screenPoint);
    void Press(glm::vec2 screenPoint);
    void MoveTo(glm::vec2 screenPoint);
    void Release(glm::vec2 screenPoint);
    // From and to in the object's normalized rectangle space; steps >= 1 moves (fewer count as 1).
    void Drag(const engine::GameObject& object, glm::vec2 from, glm::vec2 to, int steps = 10);
    void DragScreen(glm::vec2 from, glm::vec2 to, int steps = 10);

    // A path "Root/Child/Grandchild" names a root object of the active or the persistent
    // scene, then descendants by name (inactive ones too); the first match in creation order wins.
    engine::GameObject* Find(std::string_view path) const;
    template <typename T>
    T* Find(std::string_view path) const {
        engine::GameObject* go = Find(path);
        return go == nullptr ? nullptr : go->GetComponent<T>();
    }
    // The first object with this name anywhere (inactive ones too), creation order.
    engine::GameObject* FindByName(std::string_view name) const;

private:
    EventSystem& Events() const;

    engine::World* _world;
    int _pointerId;
    glm::vec2 _last{0.0f};
};

}  // namespace platform::ui
