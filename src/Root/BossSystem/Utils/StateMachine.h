#pragma once

// StateMachine: a finite-state machine with guarded transitions.

#include <functional>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "Root/BossSystem/Utils/IState.h"

namespace platform::engine {
class EngineLog;
}

namespace UIScripts::Utils {

// Its owner registers transitions, picks the initial state with SetState, then calls Tick once per
// frame. Transitions are keyed by the source state's run-time class, not by the object: two states
// of one class share one list. States and conditions are borrowed: they must outlive the machine.
// Main thread only.
class StateMachine {
public:
    class Transition {
    public:
        Transition(IState& to, std::function<bool()> condition)
            : _to(&to), _condition(std::move(condition)) {}
        const std::function<bool()>& Condition() const { return _condition; }
        IState& To() const { return *_to; }

    private:
        IState* _to;
        std::function<bool()> _condition;
    };

    // `log`: the engine log the first transition of each class is reported to (optional).
    explicit StateMachine(platform::engine::EngineLog* log = nullptr) : m_log(log) {}
    StateMachine(const StateMachine&) = delete;
    StateMachine& operator=(const StateMachine&) = delete;

    // The first any-transition whose condition holds wins (in insertion order; later conditions are not
    // called), else the first such transition of the current state's class; the winner's target becomes
    // current (SetState), then the current state, if any, is ticked. While an any-transition holds, the
    // current state's own transitions are not consulted. An exception from a condition or a state's
    // OnExit, OnEnter or Tick reaches the caller; a change already begun stays half done. Allocates
    // nothing.
    void Tick();
    // The current object again does nothing (no exit, no enter); otherwise the old state exits, the new
    // one becomes current and takes its class's list (or the shared empty one: a class that gains its
    // first transition later is seen from the next SetState on), then it is entered.
    void SetState(IState& state);
    // The first transition registered for a class writes "Adding transition from <class>" to the engine
    // log, when the machine has one.
    void AddTransition(IState& from, IState& to, std::function<bool()> predicate);
    void AddAnyTransition(IState& state, std::function<bool()> predicate);
    // Calls UpdateMe on the current state; before the first SetState it does nothing.
    void UpdateMe();

    IState* CurrentState() const { return m_currentState; }

private:
    const Transition* GetTransition() const;

    platform::engine::EngineLog* m_log;
    IState* m_currentState = nullptr;
    // Node-based: a list's address stays put while other classes are added.
    std::unordered_map<std::type_index, std::vector<Transition>> m_transitions;
    std::vector<Transition> m_ownTransitions;  // the empty list of its own at construction
    const std::vector<Transition>* m_currentTransitions = &m_ownTransitions;
    std::vector<Transition> m_anyTransitions;
    static const std::vector<Transition> m_emptyTransitions;
};

}  // namespace UIScripts::Utils
