#pragma once

// InputAction: one action of an action map: its bindings' controls, interactions and processors
// turned into phases and callbacks.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/input/InputBinding.h"
#include "platform/input/InputCallbackContext.h"
#include "platform/input/InputControl.h"
#include "platform/input/InputTypes.h"

namespace platform::input {

class InputActionMap;

namespace detail {
struct ActionImpl;
struct AssetData;
class Core;
}  // namespace detail

class InputAction {
public:
    ~InputAction();
    InputAction(const InputAction&) = delete;
    InputAction& operator=(const InputAction&) = delete;

    const std::string& Name() const;
    const std::string& Id() const;
    // Without interactions, the phases follow the type:
    //   Button       started when any bound control leaves rest, performed when the most actuated one
    //                reaches the press point (both in one change for a digital button), canceled when
    //                it is back at rest (below the release point it returns to Started while partly
    //                pressed).
    //   Value        started and performed when the most actuated control leaves rest, performed on
    //                every change of its value (or a switch to another, more actuated, control),
    //                canceled when it is back at rest.
    //   PassThrough  performed on every change of any bound control (also a change to rest); it
    //                stays Performed and is canceled only by disabling.
    InputActionType Type() const;
    const std::string& ExpectedControlType() const;  // as authored: "Vector2", "Button", "" (any)
    bool InitialStateCheck() const;
    // With interactions (per binding; the action's own interactions apply to each binding after the
    // binding's): the first interaction that starts (or performs) drives the action; the others are
    // ignored meanwhile and start over once it is canceled or completes (a press the action did not
    // see cannot complete it later).
    //   Press(pressPoint, behavior)    0 press-only: started+performed at the press, canceled at the
    //                                  release; 1 release-only: started at the press, performed then
    //                                  canceled at the release; 2 press-and-release: started+performed
    //                                  at the press, performed then canceled at the release.
    //   Hold(duration, pressPoint)     started at the press, performed once held for `duration`
    //                                  (default 0.4 s), canceled at the release (also before then).
    //   MultiTap(tapTime, tapDelay, tapCount, pressPoint)
    //                                  started at the first press; each release within tapTime of
    //                                  its press (default 0.2 s) counts a tap, the next press must
    //                                  come within tapDelay of it (default 2 x tapTime); at tapCount
    //                                  taps (default 2) performed, then Waiting with no cancel; a
    //                                  press held too long or a gap too long cancels.
    const std::string& Interactions() const;
    // Processors (binding's, then the action's) apply to the value before anything else looks at it:
    //   AxisDeadzone(min, max)   |v| < min gives 0, |v| > max gives +-1, between scaled to 0..1;
    //                            a 2-vector gets it per component.
    //   StickDeadzone(min, max)  the same on a 2-vector's length, keeping its direction.
    //   min and max default to 0.125 and 0.925 (InputSettings).
    const std::string& Processors() const;
    InputActionMap& ActionMap() const { return *_map; }
    // This action's entries of the map's bindings (composite heads and parts included), in order.
    std::vector<InputBinding> Bindings() const;

    // Enabling a disabled action makes it Waiting; with InitialStateCheck a control already
    // actuated then acts as a change at the next Input-phase step. Enabling an enabled action
    // does nothing. Throws InputError when the asset's InputSystem has ended.
    void Enable();
    // Disabling an action that is Started or Performed fires canceled first (time: the loop's real time
    // now).
    void Disable();
    bool Enabled() const;

    // Disabled until enabled; then Waiting -> Started -> Performed -> Canceled -> Waiting.
    // Each change of phase fires the matching event (started, performed, canceled) at once, inside the
    // InputSystem's Input-phase step (see InputSystem.h for the order within a frame and the clock).
    InputActionPhase Phase() const;
    bool InProgress() const;  // Started or Performed

    // The current value of the action's active binding (processors applied): the most actuated
    // one for Button and Value actions without interactions, the last one that changed for
    // PassThrough, otherwise the one whose interaction drives the action (while it waits: the
    // last one that changed); zero while disabled or before any control drove it. float, bool or glm::vec2
    // (InputValueTypeError otherwise).
    template <typename T>
    T ReadValue() const {
        return detail::ConvertValue<T>(CurrentKind(), CurrentValue(), PressPoint());
    }
    // The active binding's control (the composite's last changed part for composites).
    InputControl ActiveControl() const;

    // By the action's actuation (the greatest over its bindings) in this frame's Input phase.
    bool IsPressed() const;
    bool WasPressedThisFrame() const;
    bool WasReleasedThisFrame() const;
    bool WasPerformedThisFrame() const;
    bool Triggered() const { return WasPerformedThisFrame(); }

    // A handler may enable or disable any action, queue input, add or remove handlers; an exception from
    // a handler goes to the loop's unhandled-error sink and processing goes on. Loop thread only.
    engine::Event<const InputCallbackContext&> started;
    engine::Event<const InputCallbackContext&> performed;
    engine::Event<const InputCallbackContext&> canceled;

private:
    friend class InputActionMap;
    friend class InputActionAsset;
    friend class detail::Core;
    friend struct detail::ActionImpl;
    friend struct detail::AssetData;
    InputAction(InputActionMap& map, std::unique_ptr<detail::ActionImpl> impl);

    detail::ValueKind CurrentKind() const;
    glm::vec2 CurrentValue() const;
    float PressPoint() const;

    InputActionMap* _map;
    std::unique_ptr<detail::ActionImpl> _impl;
};

}  // namespace platform::input
