#pragma once

// UIInputModule: feeds the world's UI event system from the pointer devices. One per world
// (world.Module<UIInputModule>()).

#include "platform/loop/MainLoop.h"

namespace platform::engine {
class World;
}

namespace platform::input {

// In every frame's Input phase, right after the InputSystem has applied the frame's changes (order
// UpdateOrder), it hands each pointer transition of that step to the event system, in the order
// applied: a touch or the mouse's left button going down as PointerDown, a move as PointerMove, a
// release as PointerUp. Touches are pointers 0.. (their slot), the mouse is -1; while touch
// simulation is on the mouse is left out, since the touch it drives already carries the same
// pointer. Loop thread only.
class UIInputModule {
public:
    static constexpr int UpdateOrder = -900;  // after InputSystem::UpdateOrder

    explicit UIInputModule(engine::World& world);
    ~UIInputModule();
    UIInputModule(const UIInputModule&) = delete;
    UIInputModule& operator=(const UIInputModule&) = delete;

private:
    void Forward();
    engine::World* _world;
    loop::PhaseHandle _handle;
};

}  // namespace platform::input
