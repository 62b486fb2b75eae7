#pragma once

// Touchscreen: the virtual touch device. Feeders (tests, bots, a window) queue touch transitions;
// the InputSystem applies them in the next Input phase, in the order queued.

#include <glm/vec2.hpp>

#include "platform/input/InputControl.h"
#include "platform/input/InputTypes.h"

namespace platform::input {

// A read-only view of one touch slot (or of the primary touch).
//
// Per touch: position, delta (movement applied this frame; back to zero at the end of the next
// Input phase that brings none),
// press (1 while down), phase, startPosition, tapCount, and tap: a button that goes to 1 in the
// frame a touch ends within defaultTapTime of its start and within tapRadius of where it began,
// and back to 0 in the next frame's Input phase. tapCount counts taps that each began within
// multiTapDelayTime of the previous tap's end and within tapRadius of it; otherwise it restarts
// at 1.
class TouchControl {
public:
    InputControl Touch() const;  // the whole touch: position as value, press as actuation
    InputControl Position() const;
    InputControl Delta() const;
    InputControl Press() const;
    InputControl Tap() const;
    InputControl TapCount() const;
    InputControl StartPosition() const;
    TouchPhase Phase() const;
    int TouchId() const;        // the feeder's id of the touch now (or last) in the slot; -1 never used
    bool IsInProgress() const;  // down now
    double StartTime() const;   // real time at which it began

private:
    friend class Touchscreen;
    TouchControl(detail::Core* core, int slot) : _core(core), _slot(slot) {}
    detail::Core* _core;
    int _slot;  // -1: the primary touch
};

// Control paths: <Touchscreen>/primaryTouch[/position|delta|press|tap|tapCount|phase|startPosition],
// the same under touch0..touch9, and <Touchscreen>/position|delta|press for the primary touch.
//
// Loop thread only.
class Touchscreen {
public:
    static constexpr int MaxTouches = 10;

    // Queues a transition of touch `touchId` (any int the feeder picks) at `position` (screen
    // pixels). Stationary counts as Moved.
    //
    // A Moved or Ended for an id that is not down is ignored; a Began for an id already down is a move.
    // QueueTouch throws InputError for a position that is not finite; a phase outside the enumeration
    // (or None) is ignored when applied.
    void QueueTouch(int touchId, TouchPhase phase, glm::vec2 position);
    void QueueBegin(int touchId, glm::vec2 position) { QueueTouch(touchId, TouchPhase::Began, position); }
    void QueueMove(int touchId, glm::vec2 position) { QueueTouch(touchId, TouchPhase::Moved, position); }
    void QueueEnd(int touchId, glm::vec2 position) { QueueTouch(touchId, TouchPhase::Ended, position); }

    TouchControl PrimaryTouch() const { return TouchControl(_core, -1); }
    // Slot 0..MaxTouches-1; throws std::out_of_range otherwise.
    //
    // A new touch id takes the first free of MaxTouches slots (touch0..touch9 in control
    // paths); a touch beyond those is ignored until a slot frees. The primary touch is the first touch
    // that begins while no other is down; it stays primary until it ends (other fingers do not take
    // over), and its controls keep the ended state until the next primary begins.
    TouchControl Touch(int slot) const;

private:
    friend class InputSystem;
    explicit Touchscreen(detail::Core* core) : _core(core) {}
    detail::Core* _core;
};

}  // namespace platform::input
