#pragma once

// StateMachineBehaviour: code attached to a state by name in the controller data ("behaviours").
// Each animator that takes a controller makes its own instance per state and entry, from the
// world's StateMachineBehaviourRegistry; the instance lives as long as the animator keeps that
// controller.

namespace platform::animation {

class Animator;
struct AnimatorStateInfo;

// Every callback comes inside the animator's step (see Animator.h for the step's order), on the loop
// thread. The state info passed is the state's, taken at the call. A callback may set parameters and
// call Play (which applies at the next step); an exception it throws is reported (engine log and loop
// sink) and the step goes on.
class StateMachineBehaviour {
public:
    virtual ~StateMachineBehaviour() = default;

    // When the layer starts playing the state: at the animator's first step for the default state, when
    // a Play applies, when a transition to it begins.
    virtual void OnStateEnter(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex) {
        (void)animator, (void)stateInfo, (void)layerIndex;
    }
    // Once per step for each state the layer plays in that step (both states while a transition runs),
    // after its time advanced and not in the step it is entered by a transition.
    virtual void OnStateUpdate(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex) {
        (void)animator, (void)stateInfo, (void)layerIndex;
    }
    // When the layer stops playing the state: when a Play replaces it, when a transition from it ends.
    virtual void OnStateExit(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex) {
        (void)animator, (void)stateInfo, (void)layerIndex;
    }
};

}  // namespace platform::animation
