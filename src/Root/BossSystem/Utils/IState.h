#pragma once

namespace UIScripts::Utils {

// A state of a StateMachine.
class IState {
public:
    virtual ~IState() = default;
    // Once per machine tick, on the current state, after the transition check.
    virtual void Tick() = 0;
    // When the state becomes the current one.
    virtual void OnEnter() = 0;
    // When the state stops being the current one.
    virtual void OnExit() = 0;
    // Only through StateMachine::UpdateMe (a hook nothing calls by itself).
    virtual void UpdateMe() = 0;
};

}  // namespace UIScripts::Utils
