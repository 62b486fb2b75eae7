#pragma once

// Pointer events of the UI event system and the handler interfaces a component implements to
// receive them.

#include <glm/vec2.hpp>

namespace platform::engine {
class GameObject;
}

namespace platform::ui {

enum class PointerButton { Left, Right, Middle };

// The event system finds the topmost raycast target under a pointer and delivers each event to the
// first object, from the target up through its parents, that has a component implementing the
// handler; every such component of that object receives it, in component order.
//
// Enter and exit are the exception: every object of the hovered chain receives them (see EventSystem).
// Positions are screen pixels, origin at the bottom left, y up. Delivery happens on the loop's
// thread, inside the event system's feeding calls (PointerDown, PointerMove, PointerUp), which the
// input devices make in the Input phase of the frame.
struct PointerEventData {
    int pointerId = -1;  // -1: the mouse's left button; touches are 0, 1, ...
    PointerButton button = PointerButton::Left;
    glm::vec2 position{0.0f};       // now
    glm::vec2 pressPosition{0.0f};  // where the press began
    glm::vec2 delta{0.0f};          // since the last event of this pointer
    int clickCount = 0;             // consecutive clicks within the double-click time
    double clickTime = 0.0;         // real time of the last click, seconds
    bool dragging = false;
    bool eligibleForClick = false;
    engine::GameObject* pointerEnter = nullptr;  // the object the pointer is over
    engine::GameObject* pointerPress = nullptr;  // the object that took the press
    engine::GameObject* pointerDrag = nullptr;   // the object that takes the drag
    bool used = false;                           // a handler may mark the event used
    bool useDragThreshold = true;                // a potential-drag handler may start drags at once
};

// Told when a press may turn into a drag of this object (before any drag begins).
class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};

class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};

class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& eventData) = 0;
};

class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& eventData) = 0;
};

class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& eventData) = 0;
};

class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

}  // namespace platform::ui
