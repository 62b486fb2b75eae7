#pragma once

// EventSystem: the world's UI pointer handling (world.Module<EventSystem>()): raycasts from screen
// points, the hovered, pressed and dragged object of each pointer, the selected object, and the
// delivery of pointer events to the handler interfaces of PointerEvents.h.

#include <functional>
#include <glm/vec2.hpp>
#include <map>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/PointerEvents.h"

namespace platform::ui {

class Graphic;
class Canvas;

struct RaycastResult {
    engine::GameObject* gameObject = nullptr;
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;  // the root canvas
    int sortingOrder = 0;
    int depth = 0;  // draw position inside its canvas (later = higher)
    glm::vec2 screenPosition{0.0f};
};

// Loop thread only.
class EventSystem {
public:
    static constexpr double DoubleClickTime = 0.3;  // seconds of real time
    // Past this many pointers, lifted touches older than DoubleClickTime are forgotten.
    static constexpr std::size_t MaxTrackedPointers = 32;

    explicit EventSystem(engine::World& world);
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    // Pixels a pressed pointer must move before a drag begins (default 10; negative counts as 0).
    int dragThreshold = 10;

    // The input devices call PointerDown, PointerMove and PointerUp with a pointer id (-1 the
    // mouse's left button, 0, 1, ... touches) and a screen position. Events are delivered at once,
    // inside the call, on the loop thread. A feeding call made from inside a handler is queued and
    // runs when the delivery in progress has finished, in call order. A call with a position that is
    // not finite (NaN, infinite) is dropped: no event comes of it and the pointer keeps its state.
    //
    // What comes out of them, for each pointer:
    //   enter / exit  on every feeding call the topmost hit becomes the pointer's hovered object; the
    //                 objects of the old hovered chain (it and its parents) that are not in the new one
    //                 receive OnPointerExit, deepest first, then those of the new chain not in the old
    //                 one OnPointerEnter, also deepest first. A touch stops hovering at its release.
    //   down          the topmost hit's handler chain (first object upwards with an IPointerDownHandler)
    //                 receives OnPointerDown; that object, or when none handles it the first with an
    //                 IPointerClickHandler, is the pressed object. A press outside every selectable
    //                 clears the selection. Click count: a press of the same object within
    //                 DoubleClickTime (real time) of that pointer's last press counts on, else is 1.
    //                 The first object upwards with an IDragHandler is the potential drag object; its
    //                 IInitializePotentialDragHandler components are told.
    //   move          while down, once the pointer has moved dragThreshold pixels from the press (or at
    //                 the first move when the potential-drag handler turned the threshold off) the drag
    //                 object receives OnBeginDrag; while dragging it receives OnDrag on each move. When a
    //                 drag begins on another object than the pressed one, the pressed object receives
    //                 OnPointerUp at once and can no longer be clicked.
    //   up            the pressed object receives OnPointerUp; when the release's handler chain for
    //                 clicks gives the pressed object and no drag took it away, it receives
    //                 OnPointerClick; a drag in progress ends with OnEndDrag.
    // A handler sees only components that are active and enabled; a component that throws is reported
    // (world error report) and the others still run. Objects destroyed during a delivery are dropped
    // from the pointer's state.
    void PointerDown(int pointerId, glm::vec2 screenPosition);
    void PointerMove(int pointerId, glm::vec2 screenPosition);
    void PointerUp(int pointerId, glm::vec2 screenPosition);

    // Hits every Graphic that is enabled, on an active object, a raycast target, under canvas
    // groups that block raycasts, inside every enabled Mask above it, whose rectangle holds the point;
    // topmost first (Canvas.h gives the order).
    std::vector<RaycastResult> RaycastAll(glm::vec2 screenPosition) const;

    // Whether the pointer's last position is over a raycast target now. Without an id: the pointer
    // fed last (false before any).
    bool IsPointerOverGameObject() const;
    bool IsPointerOverGameObject(int pointerId) const;

    engine::GameObject* CurrentSelectedGameObject() const { return _selected.Get(); }
    // Selecting the object already selected changes nothing; nullptr clears the selection.
    void SetSelectedGameObject(engine::GameObject* object);

    // The pointer's current state (nullptr for a pointer never fed). Its object fields are
    // refreshed before each delivery and may point to destroyed objects between calls.
    const PointerEventData* PointerState(int pointerId) const;
    bool IsPointerDown(int pointerId) const;

    // The first object from `object` upwards with an active, enabled component implementing I.
    template <typename I>
    static engine::GameObject* GetEventHandler(engine::GameObject* object);
    // Calls f on every active, enabled component of `object` implementing I, in component order;
    // answers whether there was one.
    template <typename I>
    bool Execute(engine::GameObject* object, const std::function<void(I&)>& f);

private:
    struct Pointer {
        PointerEventData data;
        engine::ObjectRef<engine::GameObject> enter;
        engine::ObjectRef<engine::GameObject> press;
        engine::ObjectRef<engine::GameObject> rawPress;
        engine::ObjectRef<engine::GameObject> drag;
        engine::ObjectRef<engine::GameObject> lastPress;
        std::vector<engine::ObjectRef<engine::GameObject>> hovered;  // deepest first
        bool down = false;
    };
    enum class Kind { Down, Move, Up };
    struct Pending {
        Kind kind;
        int pointerId;
        glm::vec2 position;
    };

    void Feed(Kind kind, int pointerId, glm::vec2 position);
    void Process(const Pending& p);
    Pointer& PointerFor(int pointerId);
    void Refresh(Pointer& p) const;
    engine::GameObject* TopHit(glm::vec2 position) const;
    void UpdateHover(Pointer& p, engine::GameObject* newEnter);
    void ProcessDrag(Pointer& p);
    void ProcessPress(Pointer& p, engine::GameObject* target);
    void ProcessRelease(Pointer& p, engine::GameObject* target);
    void ReportError(engine::Component& where, const char* callback) const;

    engine::World* _world;
    std::map<int, Pointer> _pointers;
    engine::ObjectRef<engine::GameObject> _selected;
    int _lastPointer = 0;
    bool _anyPointer = false;
    bool _delivering = false;
    std::vector<Pending> _queue;
};

template <typename I>
engine::GameObject* EventSystem::GetEventHandler(engine::GameObject* object) {
    for (engine::GameObject* go = object; go != nullptr;) {
        if (!go->IsDestroyed() && go->ActiveInHierarchy()) {
            for (std::size_t i = 0, n = go->ComponentCount(); i < n; ++i) {
                engine::Component& c = go->GetComponentAt(i);
                if (c.IsDestroyed() || !c.IsBehaviour()) continue;
                if (!static_cast<engine::Behaviour&>(c).IsActiveAndEnabled()) continue;
                if (dynamic_cast<I*>(&c) != nullptr) return go;
            }
        }
        engine::Transform* parent = go->GetTransform().Parent();
        go = parent == nullptr ? nullptr : &parent->GetGameObject();
    }
    return nullptr;
}

template <typename I>
bool EventSystem::Execute(engine::GameObject* object, const std::function<void(I&)>& f) {
    if (object == nullptr || object->IsDestroyed() || !object->ActiveInHierarchy()) return false;
    std::vector<engine::ObjectRef<engine::Behaviour>> targets;
    for (std::size_t i = 0, n = object->ComponentCount(); i < n; ++i) {
        engine::Component& c = object->GetComponentAt(i);
        if (c.IsDestroyed() || !c.IsBehaviour()) continue;
        auto& b = static_cast<engine::Behaviour&>(c);
        if (b.IsActiveAndEnabled() && dynamic_cast<I*>(&c) != nullptr) targets.emplace_back(&b);
    }
    for (const auto& ref : targets) {
        engine::Behaviour* b = ref.Get();
        if (b == nullptr || !b->IsActiveAndEnabled()) continue;
        try {
            f(*dynamic_cast<I*>(b));
        } catch (...) {
            ReportError(*b, "pointer event");
        }
    }
    return !targets.empty();
}

}  // namespace platform::ui
