#pragma once

// InputSystem: the world's input devices and the engine of its action assets. One per world
// (world.Module<InputSystem>()), or made on a bare loop for tests of the layer alone.

#include <glm/vec2.hpp>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/input/Gamepad.h"
#include "platform/input/InputControl.h"
#include "platform/input/InputSettings.h"
#include "platform/input/InputTypes.h"
#include "platform/input/Keyboard.h"
#include "platform/input/Mouse.h"
#include "platform/input/Touchscreen.h"
#include "platform/loop/MainLoop.h"

namespace platform::engine {
class World;
}

namespace platform::input {

// Every change fed to a device is queued and applied in the Input phase of the next
// frame (the first phase, before fixed updates and Update), at order UpdateOrder, so everything a
// frame's behaviours read was settled before any of them runs. Within that step, in order:
//   1. deadlines of interactions (Hold's duration, MultiTap's tap time and delay) that the frame's
//      real time has reached, action by action;
//   2. touch taps of the previous frame back to 0;
//   3. initial-state checks of actions enabled since the last step;
//   4. the queued changes, one at a time in the order queued (a simulated touch right after the
//      mouse change that makes it); deltas and scroll add up from zero in each frame;
//   5. deltas and scroll that no change of this frame moved back to rest (so a drag that goes on
//      from frame to frame reads as one stream of values, with no rest between frames).
// After each of these changes, every enabled action bound to a changed control runs, in the order
// of their assets' creation, then map order, then action order; its callbacks fire at once.
// Every callback's time is the loop's real time of the frame (RealTime(), seconds, unscaled):
// changes are stamped with the frame that applies them, and a deadline fires at the first frame
// whose real time reaches it (within loop::TimeEpsilon), so a limit reached exactly counts as
// reached.
// Changes queued while the step runs (by a callback) apply in the next frame. Actions enabled by a
// callback take part from the next change after the step; those disabled stop at once.
// Cost per frame: O(queued changes x enabled actions x their bindings), plus one pass over the
// enabled actions for deadlines.
// The loop's thread only, feeding included.
class InputSystem {
public:
    // Before every other handler of the Input phase (the UI event system, its feeding adapter).
    static constexpr int UpdateOrder = -1000;

    explicit InputSystem(engine::World& world);
    // Throws InputError for settings SetSettings refuses.
    explicit InputSystem(loop::MainLoop& loop, InputSettings settings = {});
    ~InputSystem();
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    const InputSettings& Settings() const;
    // Takes effect for what happens from now on; an interaction already waiting keeps its deadline.
    // Throws InputError (and keeps the old settings) for a value that is not finite or negative, a
    // press point outside (0, 1], a release threshold outside (0, 1], or a deadzone min not below max.
    void SetSettings(const InputSettings& settings);

    Touchscreen& GetTouchscreen() { return _touchscreen; }
    Mouse& GetMouse() { return _mouse; }
    Keyboard& GetKeyboard() { return _keyboard; }
    Gamepad& GetGamepad() { return _gamepad; }

    // The control at a path ("<Gamepad>/buttonSouth"; device and control names match regardless
    // of case); an invalid view when no control of our devices has it.
    InputControl FindControl(std::string_view path) const;

    // Queues a write of a button, axis or 2-vector control by path (the on-screen controls do
    // this). Throws InputError for a path no control has, a touch or a control that is made from
    // others (anyKey, shift), a value of the wrong form (a float to a 2-vector), or one not finite.
    void QueueValue(std::string_view path, float value);
    void QueueValue(std::string_view path, glm::vec2 value);

    // Mouse as touch: while on, the mouse's left button and position drive a touch (its id is
    // SimulatedTouchId). Turning it off ends a simulated touch in progress.
    void SetTouchSimulation(bool enabled);
    bool TouchSimulation() const;
    static constexpr int SimulatedTouchId = 0x51A7;

    // The pointer transitions applied by the latest Input phase, in the order applied; emptied at
    // the start of each Input phase.
    const std::vector<PointerChange>& PointerChangesThisFrame() const;

    loop::MainLoop& Loop() const { return *_loop; }

    // For the module's own types.
    const std::shared_ptr<detail::Core>& CoreState() const { return _core; }

private:
    loop::MainLoop* _loop;
    std::shared_ptr<detail::Core> _core;
    Touchscreen _touchscreen;
    Mouse _mouse;
    Keyboard _keyboard;
    Gamepad _gamepad;
    loop::PhaseHandle _handle;
};

}  // namespace platform::input
