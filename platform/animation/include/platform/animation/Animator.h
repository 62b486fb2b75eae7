#pragma once

// Animator: plays an AnimatorController on its object: parameter values, one playing state per
// layer (and the state it blends into while a transition runs), state times, transitions, animation
// events and state behaviours. Headless: there is no pose; what the game sees is the state machine.

#include <any>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "platform/animation/AnimatorController.h"
#include "platform/animation/AnimatorStateInfo.h"
#include "platform/animation/StateMachineBehaviour.h"
#include "platform/engine/Behaviour.h"

namespace platform::animation {

class AnimatorSystem;

// The authored "controller" field: a controller document's path relative to the content folder
// (read and checked when the field is read; documents are shared per world by path).
struct AnimatorControllerFile {
    std::string path;
    std::shared_ptr<const AnimatorController> controller;  // what the path gave; null when empty
};

// Every active and enabled animator with a controller is stepped once per frame by
// the world's AnimatorSystem, on game time (the loop's scaled delta, times `speed`), after the
// frame's Update, task continuations and end-of-update waits and before any LateUpdate; animators
// step in the order they first woke. While the time scale is 0 the step still runs with no time,
// so transitions whose conditions hold still fire. A disabled animator, or one on an inactive
// object, keeps its parameters, states and times and goes on from them when it runs again.
// Threading: loop thread only.
class Animator final : public engine::Behaviour {
public:
    // Play's normalizedTime default: keep the state's time when the layer already plays that state
    // as its current one, otherwise start it at 0.
    static constexpr float KeepTime = -std::numeric_limits<float>::infinity();

    AnimatorControllerFile controller;  // authored; taken at Awake
    float speed = 1.0f;                 // authored; factor on every layer's time (negative: 0)

    Animator();
    ~Animator() override;

    void Awake() override;

    // ---- controller
    // Takes a controller (null: none): every parameter goes back to its default and every layer to
    // its default weight and default state at time 0, entered at the next step; a pending Play is
    // dropped, and the states the old controller played get no OnStateExit. Throws
    // AnimatorControllerError when a state names a behaviour type the world's registry lacks (the
    // animator then keeps what it had). Called inside this animator's step (by a callback or an
    // event receiver), the change applies when the step ends.
    void SetRuntimeAnimatorController(std::shared_ptr<const AnimatorController> controller);
    const std::shared_ptr<const AnimatorController>& RuntimeAnimatorController() const { return _controller; }

    // ---- parameters
    //
    // Setters and getters by name or by id (StringToHash of the name). An unknown name or
    // a parameter of another type changes nothing: setters answer false, getters answer 0 / false, and
    // the animator writes one warning per name to the engine log. A trigger stays set until a
    // transition consumes it or ResetTrigger clears it.
    bool SetFloat(std::string_view name, float value);
    bool SetFloat(int id, float value);
    float GetFloat(std::string_view name) const;
    float GetFloat(int id) const;
    bool SetInteger(std::string_view name, int value);
    bool SetInteger(int id, int value);
    int GetInteger(std::string_view name) const;
    int GetInteger(int id) const;
    bool SetBool(std::string_view name, bool value);
    bool SetBool(int id, bool value);
    bool GetBool(std::string_view name) const;
    bool GetBool(int id) const;
    bool SetTrigger(std::string_view name);
    bool SetTrigger(int id);
    bool ResetTrigger(std::string_view name);
    bool ResetTrigger(int id);
    bool HasParameter(std::string_view name) const;

    // ---- states
    // Asks `layer` (-1: the first layer that has the state) to play the state named `stateName`, or
    // whose id is `stateHash` (shortNameHash or fullPathHash), from `normalizedTime` (clamped to
    // 0..1e9; NaN counts as 0). Applies at the start of the next step (this frame's, when called
    // before it); until then the state info answers the old state. Ends a running transition. An
    // unknown state or layer changes nothing, answers false and writes a warning to the engine log.
    bool Play(std::string_view stateName, int layer = -1, float normalizedTime = KeepTime);
    bool Play(int stateHash, int layer = -1, float normalizedTime = KeepTime);

    // The state `layer` plays (the source while a transition runs); an empty info (hashes 0) without
    // a controller or for a layer that does not exist.
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    bool IsInTransition(int layer) const;

    // ---- layers
    int LayerCount() const;
    int GetLayerIndex(std::string_view name) const;  // -1 when there is none
    std::string GetLayerName(int layer) const;       // empty when there is none
    float GetLayerWeight(int layer) const;           // 0 when there is none
    // 0..1 (clamped; NaN refused). Recorded and answered back; it does not gate events (a headless
    // animator has no pose to blend).
    bool SetLayerWeight(int layer, float weight);

    // ---- events
    // Delivers an animation event now, as a crossing would: SendMessage(function, argument) to this
    // object, requiring a receiver. The argument is empty, an int, a float or a std::string.
    //
    // An event at normalized time t of a state is delivered when the state's time
    // crosses it in a step: once per cycle for a looping state (at c + t), once in all for one that
    // does not loop (at t). A step covers the interval (time before, time after]; the first step after
    // the state is entered covers [entry time, time after], so an event exactly at the entry time
    // (t = 0 for a transition or the default state, or the time a Play asked) is delivered in that
    // step. A Play that starts a state beyond an event skips it for that cycle. A step that spans more
    // than 64 cycles delivers the events of its last 64 only. Delivery is SendMessage(function,
    // argument) to the animator's own object, requiring a receiver (the engine reports an event without
    // one); receivers run synchronously and may set parameters or call Play (applied at the next step).
    void FireEvent(std::string_view function, const std::any& argument = {});

private:
    friend class AnimatorSystem;

    struct Playing {
        int state = -1;
        double time = 0.0;  // normalized
        bool fresh = true;  // no step has advanced it since it was entered
    };
    struct PendingPlay {
        bool pending = false;
        int state = -1;
        float normalizedTime = 0.0f;
    };
    struct LayerRun {
        Playing current;
        Playing next;
        bool inTransition = false;
        double transitionElapsed = 0.0;   // seconds of game time, scaled by speed
        double transitionDuration = 0.0;  // seconds
        float weight = 1.0f;
        PendingPlay play;
        // One list of behaviour instances per state of the layer.
        std::vector<std::vector<std::unique_ptr<StateMachineBehaviour>>> behaviours;
    };
    union Value {
        float f;
        int i;
        bool b;
    };
    struct Gathered {
        double moment;  // 0..1 within the step
        int layer;
        int order;
        const AnimationEvent* event;
    };
    enum class Callback : std::uint8_t { Enter, Update, Exit };

    // One step (game time in seconds, already scaled by the loop) runs each layer, in order:
    //   1. A pending Play applies (the last one asked since the previous step): OnStateExit of what the
    //      layer played (the transition's source, then its destination), then OnStateEnter of the new
    //      state at the time asked. At the animator's first step the default state is entered instead
    //      (OnStateEnter), unless a Play is pending.
    //   2. Time advances: state time += delta * speed * state speed * multiplier / length for the
    //      playing state and, during a transition, for its destination too (negative or non-finite
    //      factors count as 0: the state holds; a state's time stops growing at 1e9 lengths). Events
    //      are gathered (below). OnStateUpdate follows.
    //   3. During a transition: it ends once `duration` seconds (scaled by `speed`) have passed since
    //      it began: OnStateExit of the source, and the destination becomes the current state.
    //      Otherwise transitions are evaluated, any-state ones first, then the current state's, each
    //      list in data order; the first whose conditions all hold (and, with an exit time, whose exit
    //      point the state's time reached in this step) fires: the trigger parameters its conditions
    //      name are reset (consumed), the destination is entered at time 0 (OnStateEnter) and, with a
    //      duration of 0, the source exits at once (OnStateExit) in the same step. At most one
    //      transition fires per layer per step. While a transition runs no other one is evaluated. An
    //      any-state transition never fires into the state the layer already plays. A state entered
    //      by a transition starts advancing at the next step.
    //   Exit points: an exit time e below 1 recurs in each cycle (c + e for c = 0, 1, 2, ...); an exit
    //   time of 1 or more is the single point e.
    // Layers step in index order; after every layer has stepped, the events gathered in the step are
    // delivered in the order they were crossed within the step (equal moments: lower layer, then the
    // source state, then data order).
    void Step(float deltaTime);
    void StepLayer(int layerIndex, double delta);
    double Rate(const AnimatorState& state) const;
    void Advance(int layerIndex, Playing& playing, double delta, int order);
    bool Holds(const AnimatorStateTransition& t, double from, double to, bool inclusive) const;
    void Notify(int layerIndex, int state, double time, Callback which);
    AnimatorStateInfo InfoFor(int layerIndex, int state, double time) const;
    void Bind(std::shared_ptr<const AnimatorController> controller);
    bool RequestPlay(int stateHash, std::string_view label, int layer, float normalizedTime);
    int Param(int id, AnimatorControllerParameterType type, std::string_view label) const;
    void Warn(int id, std::string_view what) const;

    std::shared_ptr<const AnimatorController> _controller;
    std::vector<Value> _values;
    std::vector<LayerRun> _layers;
    std::vector<Gathered> _gathered;
    bool _started = false;  // the first step after the controller was taken ran
    bool _stepping = false;
    bool _swapPending = false;
    std::shared_ptr<const AnimatorController> _pendingController;
    AnimatorSystem* _system = nullptr;
    mutable std::unordered_set<int> _warned;
};

}  // namespace platform::animation
