/*
 * Plays a bound controller layer by layer. Binding builds per-layer run state and behaviour
 * instances and resets parameter values; the setters and Play then only record values and
 * requests, which Step reads. A step moves each layer's time, notifies the state behaviours, picks
 * transitions and gathers the events passed, then sends those events in time order once the layers
 * are done. All layers share one set of parameter values, so a trigger used by one layer is gone
 * for the layers after it. A controller swap asked for during a step waits until that step ends,
 * because the step holds references into the layers.
 */
#include "platform/animation/Animator.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/animation/AnimatorControllerError.h"
#include "platform/animation/AnimatorSystem.h"
#include "platform/animation/StringToHash.h"
#include "platform/core/Assert.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

namespace platform::animation {

namespace {

using Type = AnimatorControllerParameterType;

// Most cycles whose events one step delivers: a very short looping state under a long frame would
// otherwise make one step deliver an unbounded number of events.
constexpr double MaxCyclesPerStep = 64.0;
// Where a state's time stops growing (in lengths): far beyond any play, and still exact to a
// millionth in a double and representable in the float of the state info.
constexpr double MaxTime = 1e9;

// Turns negative, infinite and NaN factors into 0, so a bad speed stops time instead of running it
// backwards or spoiling it.
double NonNegative(double v) {
    return std::isfinite(v) && v > 0.0 ? v : 0.0;
}

// Whether `point` lies in the step's interval: (from, to], or [from, to] on a fresh state.
bool Crossed(double point, double from, double to, bool inclusive) {
    // The open lower end keeps a point from counting twice: a step from 0.4 to 0.5 takes the point
    // 0.5, and the next one, starting at 0.5, does not. A fresh state includes its start, or an
    // event at time 0 would be lost.
    return (inclusive ? point >= from : point > from) && point <= to;
}

// Used for the wording of type mismatch warnings in Param.
const char* ParameterTypeName(Type type) {
    switch (type) {
        case Type::Float:
            return "float";
        case Type::Int:
            return "int";
        case Type::Bool:
            return "bool";
        case Type::Trigger:
            return "trigger";
    }
    // Reached only by a value outside the enumerators.
    return "?";
}

}  // namespace

Animator::Animator() = default;

// The system is known only after Awake, so an animator that never woke has nothing to leave.
Animator::~Animator() {
    if (_system != nullptr) _system->Remove(*this);
}

// Registers first, then takes the controller read from the component's field, unless code already
// set one before waking; that one is kept with its parameter values.
void Animator::Awake() {
    _system = &GetWorld().Module<AnimatorSystem>();
    _system->Add(*this);
    if (_controller == nullptr && controller.controller != nullptr)
        SetRuntimeAnimatorController(controller.controller);
}

// ---- controller

void Animator::SetRuntimeAnimatorController(std::shared_ptr<const AnimatorController> next) {
    // Bind would replace the layers, values and behaviour instances that the running step is
    // using, so the request is parked and Step applies it at its end. Of several requests in one
    // step the last wins; a null one is kept too, hence the separate flag.
    if (_stepping) {
        _swapPending = true;
        _pendingController = std::move(next);
        return;
    }
    Bind(std::move(next));
}

// Builds everything that can fail in a local list and commits to the members afterwards, so a
// throw keeps the old controller playing. A null controller leaves no layers and no values.
void Animator::Bind(std::shared_ptr<const AnimatorController> next) {
    std::vector<LayerRun> layers;
    if (next != nullptr) {
        // Instances first: a missing behaviour type leaves the animator as it was.
        AnimatorSystem& system = _system != nullptr ? *_system : GetWorld().Module<AnimatorSystem>();
        const StateMachineBehaviourRegistry& registry = system.StateBehaviours();
        layers.resize(next->Layers().size());
        for (std::size_t l = 0; l < next->Layers().size(); ++l) {
            const auto& layer = next->Layers()[l];
            LayerRun& run = layers[l];
            run.weight = layer.defaultWeight;
            // Starts the default state at time 0 and marked fresh; its enter callback comes from
            // the first step, not from here.
            run.current = Playing{layer.defaultState, 0.0, true};
            run.behaviours.resize(layer.states.size());
            for (std::size_t s = 0; s < layer.states.size(); ++s) {
                for (std::size_t b = 0; b < layer.states[s].behaviours.size(); ++b) {
                    const std::string& name = layer.states[s].behaviours[b];
                    auto instance = registry.Create(name);
                    if (instance == nullptr)
                        throw AnimatorControllerError(
                            next->File(),
                            "layers[" + std::to_string(l) + "].states[" + std::to_string(s) +
                                "].behaviours[" + std::to_string(b) + "]",
                            "the state behaviour type '" + name + "' is not registered");
                    // Instances are stored by state index and in document order, which is the
                    // order Notify calls them in.
                    run.behaviours[s].push_back(std::move(instance));
                }
            }
        }
    }
    _controller = std::move(next);
    _layers = std::move(layers);
    // Values are rebuilt from the new controller's defaults, one slot per parameter at the same
    // index; values set under the previous controller are not carried over, even for equal names.
    _values.clear();
    if (_controller != nullptr) {
        _values.reserve(_controller->Parameters().size());
        for (const auto& p : _controller->Parameters()) {
            Value v{};
            switch (p.type) {
                case Type::Float:
                    v.f = p.defaultFloat;
                    break;
                case Type::Int:
                    v.i = p.defaultInt;
                    break;
                case Type::Bool:
                case Type::Trigger:
                    v.b = p.defaultBool;
                    break;
            }
            _values.push_back(v);
        }
    }
    // Makes the next step enter the states anew. The old states get no exit callback, since their
    // instances were dropped above.
    _started = false;
    _warned.clear();
}

// ---- parameters

void Animator::Warn(int id, std::string_view what) const {
    // One warning per id until the next Bind, so a bad call made every frame does not flood the
    // log. The id is the only key: a second problem with the same id stays silent.
    if (!_warned.insert(id).second) return;
    GetWorld().Log().LogWarning("Animator on '" + Name() + "': " + std::string(what));
}

// Shared lookup of the parameter calls: gives the index into _values, or -1 after a warning when
// the parameter is missing or of another type. An empty label means the caller passed an id, so
// there is no name to compare.
int Animator::Param(int id, Type type, std::string_view label) const {
    const int index = _controller != nullptr ? _controller->FindParameter(id) : -1;
    auto describe = [&] {
        return label.empty() ? "with id " + std::to_string(id) : "'" + std::string(label) + "'";
    };
    // By name, the id must also be that name's (two names may share an id by chance).
    if (index < 0 ||
        (!label.empty() && _controller->Parameters()[static_cast<std::size_t>(index)].name != label)) {
        Warn(id, "no parameter " + describe());
        return -1;
    }
    const Type actual = _controller->Parameters()[static_cast<std::size_t>(index)].type;
    // Bools and triggers share a value slot but not their meaning: each keeps to its own calls.
    if (actual != type) {
        Warn(id, "the parameter " + describe() + " is a " + ParameterTypeName(actual) + ", not a " +
                     ParameterTypeName(type));
        return -1;
    }
    return index;
}

// A failed lookup changes nothing and returns false; the other setters behave the same way. The
// value is stored as given, without a check for NaN or range.
bool Animator::SetFloat(int id, float value) {
    const int i = Param(id, Type::Float, {});
    if (i < 0) return false;
    _values[static_cast<std::size_t>(i)].f = value;
    return true;
}
bool Animator::SetFloat(std::string_view name, float value) {
    const int i = Param(StringToHash(name), Type::Float, name);
    if (i < 0) return false;
    _values[static_cast<std::size_t>(i)].f = value;
    return true;
}
// A missing or mistyped parameter reads as 0, which the result alone cannot tell from a real 0.
// The other getters likewise fall back to 0 or false.
float Animator::GetFloat(int id) const {
    const int i = Param(id, Type::Float, {});
    return i < 0 ? 0.0f : _values[static_cast<std::size_t>(i)].f;
}
float Animator::GetFloat(std::string_view name) const {
    const int i = Param(StringToHash(name), Type::Float, name);
    return i < 0 ? 0.0f : _values[static_cast<std::size_t>(i)].f;
}

bool Animator::SetInteger(int id, int value) {
    const int i = Param(id, Type::Int, {});
    if (i < 0) return false;
    _values[static_cast<std::size_t>(i)].i = value;
    return true;
}
bool Animator::SetInteger(std::string_view name, int value) {
    const int i = Param(StringToHash(name), Type::Int, name);
    if (i < 0) return false;
    _values[static_cast<std::size_t>(i)].i = value;
    return true;
}
int Animator::GetInteger(int id) const {
    const int i = Param(id, Type::Int, {});
    return i < 0 ? 0 : _values[static_cast<std::size_t>(i)].i;
}
int Animator::GetInteger(std::string_view name) const {
    const int i = Param(StringToHash(name), Type::Int, name);
    return i < 0 ? 0 : _values[static_cast<std::size_t>(i)].i;
}

// Refuses triggers even though they are stored in the same field; those go through SetTrigger and
// ResetTrigger.
bool Animator::SetBool(int id, bool value) {
    const int i = Param(id, Type::Bool, {});
    if (i < 0) return false;
    _values[static_cast<std::size_t>(i)].b = value;
    return true;
}
bool Animator::SetBool(std::string_view name, bool value) {
    const int i = Param(StringToHash(name), Type::Bool, name);
    if (i < 0) return false;
    _values[static_cast<std::size_t>(i)].b = value;
    return true;
}
bool Animator::GetBool(int id) const {
    const int i = Param(id, Type::Bool, {});
    return i < 0 ? false : _values[static_cast<std::size_t>(i)].b;
}
bool Animator::GetBool(std::string_view name) const {
    const int i = Param(StringToHash(name), Type::Bool, name);
    return i < 0 ? false : _values[static_cast<std::size_t>(i)].b;
}

// The trigger stays set over any number of steps until a transition that tests it fires,
// ResetTrigger clears it or a controller is bound. Setting it twice before then counts once.
bool Animator::SetTrigger(int id) {
    const int i = Param(id, Type::Trigger, {});
    if (i < 0) return false;
    _values[static_cast<std::size_t>(i)].b = true;
    return true;
}
bool Animator::SetTrigger(std::string_view name) {
    const int i = Param(StringToHash(name), Type::Trigger, name);
    if (i < 0) return false;
    _values[static_cast<std::size_t>(i)].b = true;
    return true;
}
bool Animator::ResetTrigger(int id) {
    const int i = Param(id, Type::Trigger, {});
    if (i < 0) return false;
    _values[static_cast<std::size_t>(i)].b = false;
    return true;
}
bool Animator::ResetTrigger(std::string_view name) {
    const int i = Param(StringToHash(name), Type::Trigger, name);
    if (i < 0) return false;
    _values[static_cast<std::size_t>(i)].b = false;
    return true;
}

// Looks up the parameter without Param, so asking for an absent one logs nothing, and any type
// counts. The name is compared as well because two names can share a hash.
bool Animator::HasParameter(std::string_view name) const {
    if (_controller == nullptr) return false;
    const int i = _controller->FindParameter(StringToHash(name));
    return i >= 0 && _controller->Parameters()[static_cast<std::size_t>(i)].name == name;
}

// ---- states

bool Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    return RequestPlay(StringToHash(stateName), stateName, layer, normalizedTime);
}

bool Animator::Play(int stateHash, int layer, float normalizedTime) {
    return RequestPlay(stateHash, {}, layer, normalizedTime);
}

// Only records the request; StepLayer carries it out. The label serves the warnings and is empty
// when the caller gave a hash.
bool Animator::RequestPlay(int stateHash, std::string_view label, int layer, float normalizedTime) {
    const std::string what =
        label.empty() ? "with id " + std::to_string(stateHash) : "'" + std::string(label) + "'";
    if (_controller == nullptr) {
        GetWorld().Log().LogWarning("Animator on '" + Name() + "': Play of the state " + what +
                                    " without a controller");
        return false;
    }
    int target = -1;
    // Layer -1 searches the layers in order and takes the first that has the state; the layer
    // variable is then set to that index for the write below.
    if (layer == -1) {
        for (int l = 0; l < LayerCount() && target < 0; ++l) {
            target = _controller->FindState(l, stateHash);
            if (target >= 0) layer = l;
        }
    } else {
        target = _controller->FindState(layer, stateHash);
    }
    if (target < 0) {
        GetWorld().Log().LogWarning(
            "Animator on '" + Name() + "': no state " + what +
            (layer == -1 ? std::string(" in any layer") : " in layer " + std::to_string(layer)));
        return false;
    }
    // Each layer has one slot, so a later Play on the same layer replaces one still waiting.
    PendingPlay& play = _layers[static_cast<std::size_t>(layer)].play;
    play.pending = true;
    play.state = target;
    // NaN would pass through the clamp in StepLayer unchanged, so it becomes 0 here. Negative
    // infinity is left alone because it has a meaning there.
    play.normalizedTime = std::isnan(normalizedTime) ? 0.0f : normalizedTime;
    return true;
}

// The time is a separate argument so that the same code describes the current state and the one
// being blended in. Without a controller or state the result keeps its defaults, with ids of 0.
AnimatorStateInfo Animator::InfoFor(int layerIndex, int state, double time) const {
    AnimatorStateInfo info;
    if (_controller == nullptr || state < 0) return info;
    const AnimatorState& s =
        _controller->Layers()[static_cast<std::size_t>(layerIndex)].states[static_cast<std::size_t>(state)];
    info.shortNameHash = s.shortNameHash;
    info.fullPathHash = s.fullPathHash;
    info.nameHash = s.nameHash;
    info.normalizedTime = static_cast<float>(time);
    info.length = s.length;
    info.speed = s.speed;
    // The parameter's value is reported as it was set, while Rate counts a negative or non-finite
    // one as 0.
    info.speedMultiplier =
        s.speedParameter >= 0 ? _values[static_cast<std::size_t>(s.speedParameter)].f : 1.0f;
    info.loop = s.loop;
    return info;
}

// While a transition runs this is still the state being left; the destination becomes current only
// when the transition ends.
AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    if (layer < 0 || layer >= LayerCount()) return {};
    const LayerRun& run = _layers[static_cast<std::size_t>(layer)];
    return InfoFor(layer, run.current.state, run.current.time);
}

bool Animator::IsInTransition(int layer) const {
    if (layer < 0 || layer >= LayerCount()) return false;
    return _layers[static_cast<std::size_t>(layer)].inTransition;
}

// ---- layers

int Animator::LayerCount() const {
    // Follows the bound run state, so it is 0 without a controller and serves as the range check
    // elsewhere.
    return static_cast<int>(_layers.size());
}

int Animator::GetLayerIndex(std::string_view name) const {
    return _controller != nullptr ? _controller->FindLayer(name) : -1;
}

std::string Animator::GetLayerName(int layer) const {
    if (layer < 0 || layer >= LayerCount()) return {};
    return _controller->Layers()[static_cast<std::size_t>(layer)].name;
}

float Animator::GetLayerWeight(int layer) const {
    if (layer < 0 || layer >= LayerCount()) return 0.0f;
    return _layers[static_cast<std::size_t>(layer)].weight;
}

bool Animator::SetLayerWeight(int layer, float weight) {
    if (layer < 0 || layer >= LayerCount() || std::isnan(weight)) {
        GetWorld().Log().LogWarning("Animator on '" + Name() + "': no layer weight set for layer " +
                                    std::to_string(layer));
        return false;
    }
    _layers[static_cast<std::size_t>(layer)].weight = std::clamp(weight, 0.0f, 1.0f);
    return true;
}

// ---- events

void Animator::FireEvent(std::string_view function, const std::any& argument) {
    // Events reach the object's components by function name, with the argument the controller
    // document gave.
    GetGameObject().SendMessage(function, argument, engine::SendMessageOptions::RequireReceiver);
}

// ---- the step

void Animator::Notify(int layerIndex, int state, double time, Callback which) {
    if (state < 0) return;
    auto& list = _layers[static_cast<std::size_t>(layerIndex)].behaviours[static_cast<std::size_t>(state)];
    if (list.empty()) return;
    // Taken once before the loop, so each behaviour of the state sees the same values even if an
    // earlier one changes a parameter.
    const AnimatorStateInfo info = InfoFor(layerIndex, state, time);
    // Indexed by the Callback value, so the order here must match the enumerators.
    static const char* const names[] = {"OnStateEnter", "OnStateUpdate", "OnStateExit"};
    for (auto& b : list) {
        // The try sits inside the loop so that one throwing behaviour does not keep the rest from
        // being called.
        try {
            switch (which) {
                case Callback::Enter:
                    b->OnStateEnter(*this, info, layerIndex);
                    break;
                case Callback::Update:
                    b->OnStateUpdate(*this, info, layerIndex);
                    break;
                case Callback::Exit:
                    b->OnStateExit(*this, info, layerIndex);
                    break;
            }
        } catch (...) {
            GetWorld().ReportCallbackError(this, names[static_cast<int>(which)]);
        }
    }
}

// Gives state lengths per second. With animator speed 2, state speed 1, multiplier 0.5 and a
// length of 4 seconds the rate is 0.25, so the state needs 4 seconds for a cycle. The division
// relies on the reader's rule that a length is above 0.
double Animator::Rate(const AnimatorState& state) const {
    double multiplier = 1.0;
    if (state.speedParameter >= 0) multiplier = _values[static_cast<std::size_t>(state.speedParameter)].f;
    return NonNegative(speed) * NonNegative(state.speed) * NonNegative(multiplier) / state.length;
}

// Moves one state's time and gathers the events it passed; nothing is sent from here. The order
// argument is 0 for the current state and 1 for a transition's destination.
void Animator::Advance(int layerIndex, Playing& playing, double delta, int order) {
    const AnimatorState& state = _controller->Layers()[static_cast<std::size_t>(layerIndex)]
                                     .states[static_cast<std::size_t>(playing.state)];
    const double from = playing.time;
    const double to = from + delta * Rate(state);
    const bool inclusive = playing.fresh;
    // Past the limit the time stays where it was, so the interval is empty and later steps cross
    // no more events.
    playing.time = to <= MaxTime ? to : from;  // also refuses NaN
    playing.fresh = false;
    if (state.events.empty()) return;
    const double span = playing.time - from;
    auto gather = [&](double point, const AnimationEvent& e, int seq) {
        // The moment is the fraction of this step at which the point was reached, which makes
        // events of states with different rates comparable. Going from 0.9 to 1.2, an event at 1.0
        // has the moment 1/3. A span of 0 must not be divided by.
        const double moment = span > 0.0 ? (point - from) / span : 0.0;
        // The factor keeps the current state's events ahead of the destination's when moments tie,
        // as long as seq stays below a million. The stored event pointer is valid only while the
        // controller lives, which Step ensures.
        _gathered.push_back(Gathered{moment, layerIndex, order * 1000000 + seq, &e});
    };
    // Event times end at 1 while the state's time goes on growing, so without looping each event
    // comes at most once per entry.
    if (!state.loop) {
        int seq = 0;
        for (const auto& e : state.events) {
            if (Crossed(e.time, from, playing.time, inclusive)) gather(e.time, e, seq);
            ++seq;
        }
        return;
    }
    const double last = std::floor(playing.time);
    // When a step spans too many cycles the earliest are dropped. From 0 to 200.5, last is 200 and
    // first becomes 137, which leaves 64 cycles.
    const double first = std::max(std::floor(from), last - (MaxCyclesPerStep - 1.0));
    const int cycles = static_cast<int>(last - first) + 1;  // 1..64: both are whole and close
    int seq = 0;
    for (int k = 0; k < cycles; ++k) {
        const double c = first + k;
        for (const auto& e : state.events) {
            // The event's time is shifted into the cycle being looked at: 0.25 in cycle 3 lies at
            // 3.25.
            const double point = c + static_cast<double>(e.time);
            if (Crossed(point, from, playing.time, inclusive)) gather(point, e, seq);
            // Counts skipped events too, so the number follows cycle and document order.
            ++seq;
        }
    }
}

// True when all conditions hold for the present values and, if there is an exit time, this step
// passed it. A condition that turns true after the exit point has to wait for the next crossing.
// Nothing is consumed here; StepLayer clears triggers only for the transition chosen.
bool Animator::Holds(const AnimatorStateTransition& t, double from, double to, bool inclusive) const {
    for (const auto& c : t.conditions) {
        const Value& v = _values[static_cast<std::size_t>(c.parameter)];
        const Type type = _controller->Parameters()[static_cast<std::size_t>(c.parameter)].type;
        bool ok = false;
        switch (c.mode) {
            case AnimatorConditionMode::If:
                ok = v.b;
                break;
            case AnimatorConditionMode::IfNot:
                ok = !v.b;
                break;
            case AnimatorConditionMode::Greater:
                ok = type == Type::Int ? static_cast<float>(v.i) > c.threshold : v.f > c.threshold;
                break;
            case AnimatorConditionMode::Less:
                ok = type == Type::Int ? static_cast<float>(v.i) < c.threshold : v.f < c.threshold;
                break;
            case AnimatorConditionMode::Equals:
                // The threshold loses its fraction, so 2.9 compares as 2.
                ok = v.i == static_cast<int>(c.threshold);
                break;
            case AnimatorConditionMode::NotEqual:
                ok = v.i != static_cast<int>(c.threshold);
                break;
        }
        if (!ok) return false;
    }
    if (!t.hasExitTime) return true;
    const double e = t.exitTime;
    // From 1 up the exit time is a single point in total time: 2.5 is met once, halfway through
    // the third cycle. Below 1 it recurs in every cycle, whether or not the state loops.
    if (e >= 1.0) return Crossed(e, from, to, inclusive);
    // Only the last two cycles can hold the latest exit point of the interval.
    const double last = std::floor(to);
    // With exit time 0.9 and a step from 0.5 to 3.2, last is 3 and first is 2; 3.9 is not reached
    // yet, but 2.9 is, so the exit counts as crossed.
    const double first = std::max(std::floor(from), last - 1.0);
    return Crossed(first + e, from, to, inclusive) || Crossed(last + e, from, to, inclusive);
}

// One layer's step: apply a waiting Play or the first entry, advance time, send updates, then
// either carry on the running transition or look for a new one. At most one transition starts per
// layer and step.
void Animator::StepLayer(int layerIndex, double delta) {
    LayerRun& run = _layers[static_cast<std::size_t>(layerIndex)];
    const AnimatorControllerLayer& layer = _controller->Layers()[static_cast<std::size_t>(layerIndex)];

    if (run.play.pending) {
        // Copied and cleared before any callback runs, so a Play requested by one of them is kept
        // and not wiped.
        const PendingPlay play = run.play;
        run.play = PendingPlay{};
        // Must be read before the run state changes below. A layer in transition never counts as
        // the same state, even if the target is the one it is leaving.
        const bool same = !run.inTransition && run.current.state == play.state;
        if (!_started) {
            // The default state was never entered: the Play's state is the first one played.
        } else {
            // Both states of a running transition have been entered, so both are told they end,
            // before the new state's enter callback.
            Notify(layerIndex, run.current.state, run.current.time, Callback::Exit);
            if (run.inTransition) Notify(layerIndex, run.next.state, run.next.time, Callback::Exit);
        }
        double time = 0.0;
        // Negative infinity means no start time was asked for: a state already playing keeps its
        // time, another one starts at 0. Other values are clamped, so -2 starts at 0.
        if (std::isinf(play.normalizedTime) && play.normalizedTime < 0.0f) {
            if (same) time = run.current.time;
        } else {
            time = std::clamp(static_cast<double>(play.normalizedTime), 0.0, MaxTime);
        }
        run.inTransition = false;
        run.current = Playing{play.state, time, true};
        Notify(layerIndex, run.current.state, run.current.time, Callback::Enter);
    } else if (!_started) {
        Notify(layerIndex, run.current.state, run.current.time, Callback::Enter);
    }

    // Saved before Advance, which moves the time and clears the fresh mark; the exit time checks
    // below need the interval of this step.
    const double from = run.current.time;
    const bool inclusive = run.current.fresh;
    Advance(layerIndex, run.current, delta, 0);
    if (run.inTransition) Advance(layerIndex, run.next, delta, 1);
    Notify(layerIndex, run.current.state, run.current.time, Callback::Update);
    if (run.inTransition) Notify(layerIndex, run.next.state, run.next.time, Callback::Update);

    if (run.inTransition) {
        // Blending follows the animator's speed but not the states' own, so at speed 0 a
        // transition stands still.
        run.transitionElapsed += delta * NonNegative(speed);
        // The small tolerance keeps rounding in the summed deltas from costing an extra step when
        // the sum should just reach the duration.
        if (run.transitionElapsed + 1e-9 >= run.transitionDuration) {
            Notify(layerIndex, run.current.state, run.current.time, Callback::Exit);
            // The destination keeps the time it gained while blending.
            run.current = run.next;
            run.inTransition = false;
        }
        // No transition is looked for while one runs, nor in the step it ends; the new current
        // state's are first tested in the next step.
        return;
    }

    const AnimatorStateTransition* fired = nullptr;
    for (const auto& t : layer.anyStateTransitions) {
        // Without this an any-state transition whose condition stays true would restart its own
        // destination again and again.
        if (t.destination == run.current.state) continue;
        if (Holds(t, from, run.current.time, inclusive)) {
            fired = &t;
            break;
        }
    }
    if (fired == nullptr) {
        // The first transition that holds wins, so document order is priority.
        for (const auto& t : layer.states[static_cast<std::size_t>(run.current.state)].transitions) {
            if (Holds(t, from, run.current.time, inclusive)) {
                fired = &t;
                break;
            }
        }
    }
    if (fired == nullptr) return;
    // Uses up only the triggers the chosen transition tests. Bools keep their value, and so do
    // triggers tested by transitions that were not taken.
    for (const auto& c : fired->conditions)
        if (_controller->Parameters()[static_cast<std::size_t>(c.parameter)].type == Type::Trigger)
            _values[static_cast<std::size_t>(c.parameter)].b = false;
    // The destination starts at 0 and is first advanced in the next step; the fresh mark lets that
    // step deliver its event at time 0.
    run.next = Playing{fired->destination, 0.0, true};
    run.transitionElapsed = 0.0;
    run.transitionDuration = fired->duration;
    // On a transition the new state is entered before the old one is left, unlike Play, which
    // exits first.
    Notify(layerIndex, run.next.state, run.next.time, Callback::Enter);
    // Without a duration the switch is complete in this step, and IsInTransition never becomes
    // true for it.
    if (fired->duration <= 0.0f) {
        Notify(layerIndex, run.current.state, run.current.time, Callback::Exit);
        run.current = run.next;
    } else {
        run.inTransition = true;
    }
}

void Animator::Step(float deltaTime) {
    if (_controller == nullptr) return;
    // Held for the step: a swap asked by a callback must not free what the step reads.
    const std::shared_ptr<const AnimatorController> keep = _controller;
    CORVEL_ASSERT(!_stepping, "an animator's step was entered again from inside itself");
    _stepping = true;
    _gathered.clear();
    // A negative or non-finite delta counts as 0: time stands still, but entries, pending Plays,
    // updates and transitions are still handled.
    const double delta = std::isfinite(deltaTime) && deltaTime > 0.0f ? deltaTime : 0.0;
    for (int l = 0; l < LayerCount(); ++l)
        StepLayer(l, delta);
    // Set only after the loop, because each layer tests it to know whether its default state still
    // has to be entered.
    _started = true;
    if (!_gathered.empty()) {
        // Puts events of all layers in the order they happened within the step; ties go by layer,
        // then by the order number from Advance.
        std::stable_sort(_gathered.begin(), _gathered.end(), [](const Gathered& a, const Gathered& b) {
            if (a.moment != b.moment) return a.moment < b.moment;
            if (a.layer != b.layer) return a.layer < b.layer;
            return a.order < b.order;
        });
        // Receivers may step nothing here, but they may ask for a swap; the list is ours meanwhile.
        std::vector<Gathered> events;
        // Sending from a local list keeps the loop valid whatever receivers cause to happen to
        // _gathered.
        events.swap(_gathered);
        for (const Gathered& g : events)
            FireEvent(g.event->functionName, g.event->argument);
        events.clear();
        if (_gathered.empty()) _gathered.swap(events);  // keep the capacity
    }
    // Cleared only after the events are sent, so a swap asked for by a receiver is deferred as
    // well.
    _stepping = false;
    if (_swapPending) {
        // Flag and pointer are both cleared before binding, so a failed swap is not tried again
        // after the next step.
        _swapPending = false;
        auto next = std::move(_pendingController);
        _pendingController.reset();
        try {
            Bind(std::move(next));
        } catch (...) {
            // A missing behaviour type is reported here, since the caller who asked for the swap
            // has long returned; the previous controller stays bound.
            GetWorld().ReportCallbackError(this, "SetRuntimeAnimatorController");
        }
    }
}

}  // namespace platform::animation
