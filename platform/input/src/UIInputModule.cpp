/*
 * Passes the pointer changes gathered by the input system on to the UI event system, once per
 * Input phase and in their original order. The callback captures this object, so the destructor
 * removes it from the loop.
 */
#include "platform/input/UIInputModule.h"

#include "platform/engine/World.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/EventSystem.h"

namespace platform::input {

UIInputModule::UIInputModule(engine::World& world) : _world(&world) {
    world.Module<InputSystem>();  // made first, so its step runs before this one
    _handle = world.Loop().Add(
        loop::Phase::Input, [this] { Forward(); }, UpdateOrder);
}

UIInputModule::~UIInputModule() {
    _world->Loop().Remove(_handle);
}

void UIInputModule::Forward() {
    InputSystem& input = _world->Module<InputSystem>();
    // A copy: the event system's handlers may queue input or make modules while we walk.
    const std::vector<PointerChange> changes = input.PointerChangesThisFrame();
    // Leaving here on a quiet frame avoids asking the world for the event system at all.
    if (changes.empty()) return;
    auto& events = _world->Module<ui::EventSystem>();
    const bool simulating = input.TouchSimulation();
    for (const PointerChange& change : changes) {
        // While the mouse drives a touch, negative pointer ids are dropped so that one press does
        // not arrive twice.
        if (change.pointerId < 0 && simulating) continue;
        switch (change.kind) {
            case PointerChange::Kind::Down:
                events.PointerDown(change.pointerId, change.position);
                break;
            case PointerChange::Kind::Move:
                events.PointerMove(change.pointerId, change.position);
                break;
            case PointerChange::Kind::Up:
                events.PointerUp(change.pointerId, change.position);
                break;
        }
    }
}

}  // namespace platform::input
