/*
 * Turns changes of device controls into an action's started, performed and canceled callbacks.
 * Enable resolves the authored bindings to controls and registers with the core; OnChanged,
 * OnTimeouts and InitialCheck then feed RunBinding or RunInteraction, which decide what happened
 * and pass a step to Drive, the phase machine that raises events through Fire. One driver at a
 * time, an interaction or the default behaviour, owns the phase. Handlers may enable or disable
 * the action while it runs, so a generation counter tells each caller to stop once its bindings
 * and interactions may have been rebuilt.
 */
#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "ActionImpl.h"
#include "Core.h"
#include "platform/input/InputErrors.h"

namespace platform::input {

namespace detail {

namespace {

// Rescales what lies between min and max to 0..1 and keeps the sign, so the output rises from 0
// without a jump at min. With 0.125 and 0.925, -0.525 becomes -(0.4 / 0.8) = -0.5.
float Deadzone(float v, float min, float max) {
    const float a = std::fabs(v);
    if (a < min) return 0.0f;
    if (a > max) return v < 0 ? -1.0f : 1.0f;
    const float scaled = (a - min) / (max - min);
    return v < 0 ? -scaled : scaled;
}

}  // namespace

// Null when the action has no asset or the core has ended. A non-null result therefore also proves
// that `asset` can be dereferenced.
std::shared_ptr<Core> ActionImpl::LockCore() const {
    return asset ? asset->core.lock() : nullptr;
}

// Refreshes the binding's cached value, kind and actuation from the controls' present state. Other
// bindings keep what their own last evaluation gave, which is what RunDefault and UpdatePressed
// compare.
void ActionImpl::Evaluate(Core& core, BindingRuntime& b) const {
    const BindingDef& d = defs[static_cast<std::size_t>(b.def)];
    if (d.composite) {
        float dir[4] = {0, 0, 0, 0};
        // Several parts may share a direction; the one pressed furthest counts, so releasing one
        // of two held keys leaves the direction on.
        for (const auto& p : b.parts)
            dir[p.direction] = std::max(dir[p.direction], core.Magnitude(p.control));
        // Every mode but 2 turns each direction into 0 or 1 at the press point; mode 2 keeps the
        // analog magnitudes.
        if (d.mode != 2)
            for (float& v : dir)
                v = v >= core.PressPoint() && v > 0.0f ? 1.0f : 0.0f;
        // Directions 0 and 1 are +y and -y, 2 and 3 are -x and +x; opposite directions held
        // equally cancel out.
        glm::vec2 v(dir[3] - dir[2], dir[0] - dir[1]);
        // Mode 0 gives diagonals length 1: (1, 1) becomes about (0.707, 0.707). The zero vector is
        // skipped because normalizing it would divide by zero.
        if (d.mode == 0 && v != glm::vec2(0.0f)) v = glm::normalize(v);
        b.value = v;
        b.kind = ValueKind::Vector2;
    } else {
        const ControlState& c = core.controls[static_cast<std::size_t>(b.control)];
        if (c.kind == ControlKind::Button || c.kind == ControlKind::Axis) {
            b.value = glm::vec2(c.value.x, 0.0f);
            b.kind = ValueKind::Scalar;
        } else {
            b.value = c.value;
            b.kind = ValueKind::Vector2;
        }
    }
    // Processors run in authored order, each on the result of the one before. A min or max of 0
    // falls back to the settings.
    for (const ProcessorParams& p : d.processors) {
        const float min = p.min > 0 ? p.min : core.settings.defaultDeadzoneMin;
        const float max = p.max > 0 ? p.max : core.settings.defaultDeadzoneMax;
        if (p.kind == ProcessorKind::AxisDeadzone || b.kind == ValueKind::Scalar) {
            b.value.x = Deadzone(b.value.x, min, max);
            if (b.kind == ValueKind::Vector2) b.value.y = Deadzone(b.value.y, min, max);
        } else {
            // The deadzone is applied to the length, so the direction is kept: (0.3, 0.4) with the
            // default limits has length 0.5, scaled to 0.46875, giving about (0.281, 0.375).
            // Testing `scaled` first also keeps a zero length out of the division.
            const float len = glm::length(b.value);
            const float scaled = Deadzone(len, min, max);
            b.value = scaled == 0.0f ? glm::vec2(0.0f) : b.value / len * scaled;
        }
    }
    // A touch's value is a screen position, whose length says nothing about pressing, so its press
    // is used. Everything else is measured after the processors, so a stick inside its deadzone
    // counts as at rest.
    if (!d.composite && core.controls[static_cast<std::size_t>(b.control)].kind == ControlKind::Touch)
        b.actuation = core.Magnitude(b.control);
    else
        b.actuation = b.kind == ValueKind::Scalar ? std::fabs(b.value.x) : glm::length(b.value);
}

void ActionImpl::AdoptValue(int binding) {
    if (binding < 0) return;
    value = bindings[static_cast<std::size_t>(binding)].value;
    kind = bindings[static_cast<std::size_t>(binding)].kind;
}

// Raises one event with a snapshot of the action's state. Returns false when a handler disabled or
// re-enabled the action; the caller must then return without touching phase, bindings or
// interactions, which may have been cleared or rebuilt. A negative source means no interaction,
// and the context then names none.
bool ActionImpl::Fire(Core& core, engine::Event<const InputCallbackContext&>& event, int source,
                      int binding) {
    InputCallbackContext ctx;
    ctx.action = owner;
    ctx.phase = phase;
    ctx.time = core.Now();
    ctx.startTime = startTime;
    if (source >= 0) ctx.interaction = interactions[static_cast<std::size_t>(source)].params.name;
    if (binding >= 0) {
        const int control = bindings[static_cast<std::size_t>(binding)].lastControl;
        if (control >= 0) ctx.controlPath = core.controls[static_cast<std::size_t>(control)].path;
    }
    ctx.valueKind = kind;
    ctx.value = value;
    ctx.pressPoint = core.PressPoint();
    const std::uint64_t gen = generation;
    try {
        event.Raise(ctx);
    } catch (...) {
        // A throwing handler is reported to the loop instead of unwinding, so the phase change in
        // progress is still finished.
        core.loop->ReportUnhandled(std::current_exception(), "input action '" + name + "' handler");
    }
    return gen == generation;
}

// An interaction that moved while another drove the action was ignored; once the action is free
// again it starts over, so a press the action never saw cannot complete it later.
void ActionImpl::ResetOthers(int source) {
    for (std::size_t i = 0; i < interactions.size(); ++i) {
        if (static_cast<int>(i) == source) continue;
        InteractionRuntime& it = interactions[i];
        it.state = InteractionRuntime::State::Waiting;
        it.waitingForRelease = false;
        it.tapPhase = 0;
        it.taps = 0;
        it.deadline = -1.0;
    }
}

// Moves the phase and raises the matching events. Steps from a source that does not own the action
// are dropped with true, since nothing went wrong; false means only that a handler changed the
// action, as in Fire.
bool ActionImpl::Drive(Core& core, int source, Step step, int binding) {
    switch (step) {
        case Step::Started:
            if (phase != InputActionPhase::Waiting) return true;
            driver = source;
            startTime = core.Now();
            activeBinding = binding;
            AdoptValue(binding);
            phase = InputActionPhase::Started;
            return Fire(core, owner->started, source, binding);
        case Step::Performed:
        case Step::PerformedStay:
            // Performing straight from Waiting raises started first, so handlers see started
            // before performed even when the source skipped that step.
            if (phase == InputActionPhase::Waiting) {
                driver = source;
                startTime = core.Now();
                activeBinding = binding;
                AdoptValue(binding);
                phase = InputActionPhase::Started;
                if (!Fire(core, owner->started, source, binding)) return false;
            } else if (driver != source) {
                return true;
            }
            phase = InputActionPhase::Performed;
            performedFrame = core.Frame();
            if (!Fire(core, owner->performed, source, binding)) return false;
            // Performed ends the interaction at once, back to Waiting with no canceled event.
            // PerformedStay keeps the driver and the Performed phase until that driver sends
            // Canceled.
            if (step == Step::Performed) {
                phase = InputActionPhase::Waiting;
                driver = NoDriver;
                ResetOthers(source);
            }
            return true;
        case Step::Canceled:
            if (phase == InputActionPhase::Waiting || driver != source) return true;
            phase = InputActionPhase::Canceled;
            if (!Fire(core, owner->canceled, source, binding)) return false;
            phase = InputActionPhase::Waiting;
            driver = NoDriver;
            ResetOthers(source);
            return true;
    }
    return true;
}

// Advances one interaction, either for a changed value or, with `timeout`, for a reached deadline.
// A handler can clear `interactions` and leave `it` dangling, so all state is written before Drive
// is called and only locals are used afterwards.
bool ActionImpl::RunInteraction(Core& core, int index, bool timeout) {
    InteractionRuntime& it = interactions[static_cast<std::size_t>(index)];
    const int binding = it.binding;
    const float a = bindings[static_cast<std::size_t>(binding)].actuation;
    const double now = core.Now();
    const float pp = it.params.pressPoint > 0 ? it.params.pressPoint : core.PressPoint();
    // Two thresholds stop a value that hovers near the press point from flickering: with 0.5 and
    // 0.75, it presses at 0.5 and releases at 0.375 or below, and between them nothing changes.
    const float rp = pp * core.settings.buttonReleaseThreshold;
    const bool actuated = a >= pp && a > 0.0f;
    const bool released = a <= rp;
    auto reset = [&] {
        it.state = InteractionRuntime::State::Waiting;
        it.tapPhase = 0;
        it.taps = 0;
        it.deadline = -1.0;
        it.waitingForRelease = false;
    };
    switch (it.params.kind) {
        case InteractionKind::Press: {
            if (timeout) return true;
            const int behavior = it.params.behavior;
            if (!it.waitingForRelease) {
                if (!actuated) return true;
                it.waitingForRelease = true;
                // Behavior 0 performs at the press and cancels at the release. Behavior 1 only
                // starts at the press and performs at the release. Other values perform at both
                // ends.
                return Drive(core, index, behavior == 1 ? Step::Started : Step::PerformedStay, binding);
            }
            if (!released) return true;
            it.waitingForRelease = false;
            if (behavior == 0) return Drive(core, index, Step::Canceled, binding);
            return Drive(core, index, Step::PerformedStay, binding) &&
                   Drive(core, index, Step::Canceled, binding);
        }
        case InteractionKind::Hold: {
            const double duration =
                it.params.duration > 0 ? it.params.duration : core.settings.defaultHoldTime;
            // The deadline passing is the success case here. A press at 1.0 s with a duration of
            // 0.4 s performs at the first frame reaching 1.4 s and stays performed until release.
            if (timeout) {
                if (it.state != InteractionRuntime::State::Started) return true;
                it.state = InteractionRuntime::State::Performed;
                it.deadline = -1.0;
                return Drive(core, index, Step::PerformedStay, binding);
            }
            if (it.state == InteractionRuntime::State::Waiting) {
                if (!actuated) return true;
                it.state = InteractionRuntime::State::Started;
                it.deadline = now + duration;
                return Drive(core, index, Step::Started, binding);
            }
            // A release before the deadline cancels with no performed event; after it, the same
            // path ends the hold. The reset also drops the pending deadline, which would otherwise
            // fire later.
            if (!released) return true;
            reset();
            return Drive(core, index, Step::Canceled, binding);
        }
        // tapPhase is 0 when idle, 1 while pressed and 2 between taps. With tapCount 2 and tapTime
        // 0.2: press at 1.0, release at 1.1 (next press due by 1.5), press at 1.3 (release due by
        // 1.5), release at 1.4 performs.
        case InteractionKind::MultiTap: {
            const double tapTime = it.params.tapTime > 0 ? it.params.tapTime : core.settings.defaultTapTime;
            const double tapDelay =
                it.params.tapDelay > 0 ? static_cast<double>(it.params.tapDelay) : 2.0 * tapTime;
            // Unlike Hold, a deadline here means failure: the press lasted too long or the next
            // tap did not come in time.
            if (timeout) {
                if (it.tapPhase == 0) return true;
                reset();
                return Drive(core, index, Step::Canceled, binding);
            }
            if (it.tapPhase == 0) {
                if (!actuated) return true;
                it.tapPhase = 1;
                it.taps = 0;
                it.tapStart = now;
                it.deadline = now + tapTime;
                return Drive(core, index, Step::Started, binding);
            }
            if (it.tapPhase == 1) {
                if (!released) return true;
                if (now - it.tapStart > tapTime + loop::TimeEpsilon) {
                    reset();
                    return Drive(core, index, Step::Canceled, binding);
                }
                // The final release performs without waiting out the delay, and Step::Performed
                // frees the action right away, so a new series can begin with the next press.
                if (++it.taps >= it.params.tapCount) {
                    reset();
                    return Drive(core, index, Step::Performed, binding);
                }
                it.tapPhase = 2;
                it.lastRelease = now;
                it.deadline = now + tapDelay;
                return true;
            }
            if (!actuated) return true;
            if (now - it.lastRelease > tapDelay + loop::TimeEpsilon) {
                reset();
                return Drive(core, index, Step::Canceled, binding);
            }
            it.tapPhase = 1;
            it.tapStart = now;
            it.deadline = now + tapTime;
            return true;
        }
    }
    return true;
}

// The behaviour for bindings without interactions. PassThrough reports each change of whichever
// binding changed; the other types let the most actuated binding speak for the action.
bool ActionImpl::RunDefault(Core& core, int changed) {
    if (type == InputActionType::PassThrough) {
        activeBinding = changed;
        AdoptValue(changed);
        // The phase stays Performed after the first change, with no started event and no cancel at
        // rest, so startTime remains that of the first change until the action is disabled.
        if (phase == InputActionPhase::Waiting) {
            driver = DefaultDriver;
            startTime = core.Now();
        } else if (driver != DefaultDriver) {
            return true;
        }
        phase = InputActionPhase::Performed;
        performedFrame = core.Frame();
        return Fire(core, owner->performed, -1, changed);
    }
    // The highest actuation wins. A tie goes to the binding already active, so a second key
    // pressed just as far does not take over; with none active, the earlier binding wins. Starting
    // from -1 lets a binding at rest be chosen, which is how a release reaches the cancel below.
    int best = -1;
    float bestActuation = -1.0f;
    for (std::size_t i = 0; i < bindings.size(); ++i) {
        const BindingRuntime& b = bindings[i];
        if (b.hasInteractions) continue;
        const bool better = b.actuation > bestActuation ||
                            (b.actuation == bestActuation && static_cast<int>(i) == activeBinding);
        if (better) {
            best = static_cast<int>(i);
            bestActuation = b.actuation;
        }
    }
    if (best < 0) return true;
    const BindingRuntime& b = bindings[static_cast<std::size_t>(best)];
    const float act = b.actuation;
    if (phase == InputActionPhase::Waiting) {
        if (type == InputActionType::Value) {
            if (act <= 0.0f) return true;
            return Drive(core, DefaultDriver, Step::Started, best) &&
                   Drive(core, DefaultDriver, Step::PerformedStay, best);
        }
        if (act >= core.PressPoint() && act > 0.0f)
            return Drive(core, DefaultDriver, Step::Started, best) &&
                   Drive(core, DefaultDriver, Step::PerformedStay, best);
        // A partly pressed button is started but not performed. With a press point of 0.5, a
        // trigger at 0.3 raises started and going on to 0.6 raises performed.
        if (act > 0.0f) return Drive(core, DefaultDriver, Step::Started, best);
        return true;
    }
    if (driver != DefaultDriver) return true;
    // Compared before AdoptValue overwrites the old value; it keeps a Value action from performing
    // again when a losing binding changes.
    const bool moved = best != activeBinding || b.value != value || b.kind != kind;
    activeBinding = best;
    AdoptValue(best);
    if (type == InputActionType::Value) {
        if (act <= 0.0f) return Drive(core, DefaultDriver, Step::Canceled, best);
        if (!moved) return true;
        return Drive(core, DefaultDriver, Step::PerformedStay, best);
    }
    if (phase == InputActionPhase::Started) {
        if (act >= core.PressPoint() && act > 0.0f)
            return Drive(core, DefaultDriver, Step::PerformedStay, best);
        if (act <= 0.0f) return Drive(core, DefaultDriver, Step::Canceled, best);
        return true;
    }
    if (act > core.ReleasePoint()) return true;
    if (act <= 0.0f) return Drive(core, DefaultDriver, Step::Canceled, best);
    // A button that falls to the release point without reaching rest goes back to Started. Fire is
    // called directly because Drive ignores Started outside Waiting; startTime stays that of the
    // original press.
    phase = InputActionPhase::Started;
    return Fire(core, owner->started, -1, best);
}

bool ActionImpl::RunBinding(Core& core, int index) {
    BindingRuntime& b = bindings[static_cast<std::size_t>(index)];
    Evaluate(core, b);
    if (!b.hasInteractions) return RunDefault(core, index);
    // While another binding is active, this one's value must not replace the value that the
    // running interaction reports.
    if (phase == InputActionPhase::Waiting || activeBinding == index) {
        activeBinding = index;
        AdoptValue(index);
    }
    for (std::size_t i = 0; i < interactions.size(); ++i) {
        if (interactions[i].binding != index) continue;
        if (!RunInteraction(core, static_cast<int>(i), false)) return false;
    }
    return true;
}

// Tracks pressing apart from the phase, over all bindings, with or without interactions. The frame
// numbers are stored only on a transition, so WasPressedThisFrame is true for one frame, however
// long the press lasts.
void ActionImpl::UpdatePressed(Core& core) {
    float act = 0.0f;
    for (const BindingRuntime& b : bindings)
        act = std::max(act, b.actuation);
    if (!pressed && act >= core.PressPoint() && act > 0.0f) {
        pressed = true;
        pressedFrame = core.Frame();
    } else if (pressed && act <= core.ReleasePoint()) {
        pressed = false;
        releasedFrame = core.Frame();
    }
}

void ActionImpl::OnChanged(Core& core) {
    if (!enabled) return;
    const std::uint64_t gen = generation;
    for (std::size_t i = 0; i < bindings.size(); ++i) {
        BindingRuntime& b = bindings[i];
        int hit = -1;
        if (b.parts.empty()) {
            if (core.Changed(b.control)) hit = b.control;
        } else {
            // When several parts of a composite changed together, the last of them is reported as
            // the control behind the change.
            for (const auto& p : b.parts)
                if (core.Changed(p.control)) hit = p.control;
        }
        if (hit < 0) continue;
        b.lastControl = hit;
        // After a generation change `bindings` may be empty or new, so neither the loop nor
        // UpdatePressed may go on.
        if (!RunBinding(core, static_cast<int>(i)) || gen != generation) return;
    }
    UpdatePressed(core);
}

void ActionImpl::OnTimeouts(Core& core) {
    if (!enabled) return;
    const std::uint64_t gen = generation;
    const double now = core.Now();
    for (std::size_t i = 0; i < interactions.size(); ++i) {
        const double deadline = interactions[i].deadline;
        // A negative deadline means none is pending. The tolerance makes a frame that lands on the
        // deadline count as reaching it despite rounding.
        if (deadline < 0 || now + loop::TimeEpsilon < deadline) continue;
        // Cleared before running so it fires once; the interaction may set a new one.
        interactions[i].deadline = -1.0;
        if (!RunInteraction(core, static_cast<int>(i), true) || gen != generation) return;
    }
}

// Treats controls already held at enabling as if they had just changed. Bindings at rest are
// evaluated but not run, so they raise nothing.
void ActionImpl::InitialCheck(Core& core) {
    pendingInitialCheck = false;
    if (!enabled) return;
    const std::uint64_t gen = generation;
    for (std::size_t i = 0; i < bindings.size(); ++i) {
        BindingRuntime& b = bindings[i];
        Evaluate(core, b);
        if (b.actuation <= 0.0f) continue;
        b.lastControl = b.parts.empty() ? b.control : b.parts.front().control;
        if (!RunBinding(core, static_cast<int>(i)) || gen != generation) return;
    }
    UpdatePressed(core);
}

// Rebuilds the runtime lists from the definitions, leaving out controls that do not exist or that
// the asset's device list or binding mask excludes. Positions in `bindings` can thus differ from
// those in `defs`, and `def` links back. All earlier indices into the lists become invalid.
void ActionImpl::Resolve(Core& core) {
    bindings.clear();
    interactions.clear();
    const InputActionMap& map = *asset->maps[static_cast<std::size_t>(mapIndex)];
    auto allowed = [&](int control, int mapBinding) {
        if (control < 0) return false;
        if (asset->devices) {
            const DeviceKind d = core.controls[static_cast<std::size_t>(control)].device;
            if (std::find(asset->devices->begin(), asset->devices->end(), d) == asset->devices->end())
                return false;
        }
        return !asset->mask ||
               MaskMatches(*asset->mask, map.Bindings()[static_cast<std::size_t>(mapBinding)]);
    };
    for (std::size_t di = 0; di < defs.size(); ++di) {
        const BindingDef& d = defs[di];
        BindingRuntime b;
        b.def = static_cast<int>(di);
        if (d.composite) {
            for (const auto& p : d.parts) {
                const int c = core.Find(p.path);
                // Each part is filtered by its own authored binding, so a composite can work with
                // only some of its parts; it is dropped when none is left.
                if (allowed(c, p.mapIndex)) b.parts.push_back(BindingRuntime::Part{p.direction, c});
            }
            if (b.parts.empty()) continue;
        } else {
            b.control = core.Find(d.path);
            if (!allowed(b.control, d.mapIndex)) continue;
        }
        b.hasInteractions = !d.interactions.empty();
        const int index = static_cast<int>(bindings.size());
        bindings.push_back(std::move(b));
        for (const InteractionParams& params : d.interactions) {
            InteractionRuntime it;
            it.params = params;
            it.binding = index;
            interactions.push_back(std::move(it));
        }
    }
}

// Does nothing when already enabled, and throws before changing any state when the core is gone.
// The generation is raised here as well as in Disable, so a handler that does both is still
// noticed by the code that called it.
void ActionImpl::Enable() {
    if (enabled) return;
    auto core = LockCore();
    if (!core) throw InputError("the input system of action '" + name + "' has ended");
    enabled = true;
    ++generation;
    phase = InputActionPhase::Waiting;
    driver = NoDriver;
    activeBinding = -1;
    value = glm::vec2(0.0f);
    kind = ValueKind::None;
    pressed = false;
    Resolve(*core);
    pendingInitialCheck = initialStateCheck;
    // Packs asset, map and action into one sort key: seq 1, map 2, action 3 gives
    // 0x0000000100020003. The order holds while map and action indices stay below 65536.
    const std::uint64_t order = (asset->seq << 32) | (static_cast<std::uint64_t>(mapIndex) << 16) |
                                static_cast<std::uint64_t>(actionIndex);
    core->Register(this, asset->self, order);
}

// Stops the action and, unless `quietly`, raises canceled if it was in progress. The action is
// already disabled and unregistered when the handler runs, so a nested Disable returns at once and
// a handler may enable it again.
void ActionImpl::Disable(bool quietly) {
    if (!enabled) return;
    const bool inProgress = phase == InputActionPhase::Started || phase == InputActionPhase::Performed;
    enabled = false;
    ++generation;
    pendingInitialCheck = false;
    auto core = LockCore();
    if (core) core->Unregister(this);
    const int source = driver;
    // Copied now because the interactions are cleared before the event is raised. For the same
    // reason the context is built here and not by Fire, which would index the emptied lists.
    const std::string interaction =
        source >= 0 ? interactions[static_cast<std::size_t>(source)].params.name : std::string();
    bindings.clear();
    interactions.clear();
    driver = NoDriver;
    pressed = false;
    if (inProgress && !quietly && core) {
        phase = InputActionPhase::Canceled;
        InputCallbackContext ctx;
        ctx.action = owner;
        ctx.phase = phase;
        ctx.time = core->Now();
        ctx.startTime = startTime;
        ctx.interaction = interaction;
        ctx.valueKind = kind;
        ctx.value = value;
        ctx.pressPoint = core->PressPoint();
        const std::uint64_t gen = generation;
        try {
            owner->canceled.Raise(ctx);
        } catch (...) {
            core->loop->ReportUnhandled(std::current_exception(), "input action '" + name + "' handler");
        }
        // Going on would overwrite the fresh state that Enable has just set up.
        if (gen != generation) return;  // a handler enabled it again
    }
    phase = InputActionPhase::Disabled;
    activeBinding = -1;
    value = glm::vec2(0.0f);
    kind = ValueKind::None;
}

}  // namespace detail

// ---- InputAction

InputAction::InputAction(InputActionMap& map, std::unique_ptr<detail::ActionImpl> impl)
    : _map(&map), _impl(std::move(impl)) {
    // The back link must be set before the action is enabled, since events are raised through
    // `owner`.
    _impl->owner = this;
}
InputAction::~InputAction() = default;

const std::string& InputAction::Name() const {
    return _impl->name;
}
const std::string& InputAction::Id() const {
    return _impl->id;
}
InputActionType InputAction::Type() const {
    return _impl->type;
}
const std::string& InputAction::ExpectedControlType() const {
    return _impl->expectedControlType;
}
bool InputAction::InitialStateCheck() const {
    return _impl->initialStateCheck;
}
const std::string& InputAction::Interactions() const {
    return _impl->interactionsText;
}
const std::string& InputAction::Processors() const {
    return _impl->processorsText;
}

// Copies of the authored bindings, including those that Resolve left out for lack of a matching
// control.
std::vector<InputBinding> InputAction::Bindings() const {
    std::vector<InputBinding> out;
    for (int i : _impl->bindingIndices)
        out.push_back(_map->Bindings()[static_cast<std::size_t>(i)]);
    return out;
}

void InputAction::Enable() {
    _impl->Enable();
}
void InputAction::Disable() {
    _impl->Disable(false);
}
bool InputAction::Enabled() const {
    return _impl->enabled;
}
InputActionPhase InputAction::Phase() const {
    return _impl->phase;
}
bool InputAction::InProgress() const {
    // A PassThrough action without interactions answers true from its first change until it is
    // disabled, as its phase stays Performed.
    return _impl->phase == InputActionPhase::Started || _impl->phase == InputActionPhase::Performed;
}

detail::ValueKind InputAction::CurrentKind() const {
    return _impl->enabled ? _impl->kind : detail::ValueKind::None;
}
glm::vec2 InputAction::CurrentValue() const {
    // Zero once disabled, even inside the canceled handler that Disable raises; the last value is
    // in that handler's context.
    return _impl->enabled ? _impl->value : glm::vec2(0.0f);
}
float InputAction::PressPoint() const {
    auto core = _impl->LockCore();
    // With the core gone, the built-in default of 0.5 stands in for its settings.
    return core ? core->PressPoint() : InputSettings{}.defaultButtonPressPoint;
}

InputControl InputAction::ActiveControl() const {
    auto core = _impl->LockCore();
    if (!core || !_impl->enabled || _impl->activeBinding < 0) return InputControl();
    const int c = _impl->bindings[static_cast<std::size_t>(_impl->activeBinding)].lastControl;
    return c < 0 ? InputControl() : core->View(c);
}

bool InputAction::IsPressed() const {
    return _impl->enabled && _impl->pressed;
}
bool InputAction::WasPressedThisFrame() const {
    auto core = _impl->LockCore();
    // A frame number of 0 never counts as a match, whatever pressedFrame holds.
    return core && core->Frame() != 0 && _impl->pressedFrame == core->Frame();
}
bool InputAction::WasReleasedThisFrame() const {
    auto core = _impl->LockCore();
    return core && core->Frame() != 0 && _impl->releasedFrame == core->Frame();
}
bool InputAction::WasPerformedThisFrame() const {
    auto core = _impl->LockCore();
    return core && core->Frame() != 0 && _impl->performedFrame == core->Frame();
}

// ---- InputActionMap

InputActionMap::~InputActionMap() = default;

InputActionAsset* InputActionMap::Asset() const {
    return _asset ? _asset->owner : nullptr;
}

// Names match regardless of case, ids only exactly. The first match in map order wins; otherwise
// the result is null or, on request, InputNotFoundError.
InputAction* InputActionMap::FindAction(std::string_view nameOrId, bool throwIfNotFound) const {
    const std::string lower = detail::Lower(nameOrId);
    for (InputAction* a : _actionViews)
        if (detail::Lower(a->Name()) == lower || a->Id() == nameOrId) return a;
    if (throwIfNotFound)
        throw InputNotFoundError("map '" + _name + "' has no action '" + std::string(nameOrId) + "'");
    return nullptr;
}

void InputActionMap::Enable() {
    for (InputAction* a : _actionViews)
        a->Enable();
}
void InputActionMap::Disable() {
    for (InputAction* a : _actionViews)
        a->Disable();
}
bool InputActionMap::Enabled() const {
    // True as soon as one action is enabled, so it does not mean that the whole map is; false for
    // an empty map.
    return std::any_of(_actionViews.begin(), _actionViews.end(), [](InputAction* a) { return a->Enabled(); });
}

}  // namespace platform::input
