/*
 * Runs one borrowed state at a time and moves between states when a registered condition holds.
 * Tick asks GetTransition for a winner, hands its target to SetState, then ticks whichever state
 * is current. SetState also picks the transition list that later ticks walk, so the lookup by
 * class happens on a change of state and not on every tick.
 */
#include "Root/BossSystem/Utils/StateMachine.h"

#include <string>

#include "platform/core/Assert.h"
#include "platform/engine/EngineLog.h"
#include "platform/engine/Object.h"

namespace UIScripts::Utils {

const std::vector<StateMachine::Transition> StateMachine::m_emptyTransitions{};

namespace {

// The class's full name with its namespaces joined by dots ("BossSystem.Bosses.States.Idle").
std::string DottedName(const std::type_info& type) {
    std::string name = platform::engine::DemangledTypeName(type.name());
    std::string dotted;
    dotted.reserve(name.size());
    for (std::size_t i = 0; i < name.size(); ++i) {
        // Each "::" becomes one dot and the second colon is skipped: "A::B" gives "A.B". A single
        // colon is copied as it is.
        if (name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':') {
            dotted += '.';
            ++i;
        } else {
            dotted += name[i];
        }
    }
    return dotted;
}

}  // namespace

void StateMachine::Tick() {
    // At most one change happens per tick, and the state just entered is ticked in the same call.
    if (const Transition* transition = GetTransition()) SetState(transition->To());
    if (m_currentState != nullptr) m_currentState->Tick();
}

void StateMachine::SetState(IState& state) {
    if (&state == m_currentState) return;
    // OnExit runs while m_currentState still points to the old state. OnEnter below runs after
    // both the state and its list have been switched.
    if (m_currentState != nullptr) m_currentState->OnExit();
    m_currentState = &state;
    const auto it = m_transitions.find(std::type_index(typeid(state)));
    m_currentTransitions = it != m_transitions.end() ? &it->second : &m_emptyTransitions;
    state.OnEnter();
}

void StateMachine::AddTransition(IState& from, IState& to, std::function<bool()> predicate) {
    CORVEL_ASSERT(static_cast<bool>(predicate), "a transition was added without a condition");
    const std::type_index key(typeid(from));
    auto it = m_transitions.find(key);
    if (it == m_transitions.end()) {
        if (m_log != nullptr) m_log->Log("Adding transition from " + DottedName(typeid(from)));
        it = m_transitions.emplace(key, std::vector<Transition>{}).first;
    }
    // Appending keeps insertion order, which is the priority order GetTransition uses.
    it->second.emplace_back(to, std::move(predicate));
}

void StateMachine::AddAnyTransition(IState& state, std::function<bool()> predicate) {
    CORVEL_ASSERT(static_cast<bool>(predicate), "a transition was added without a condition");
    m_anyTransitions.emplace_back(state, std::move(predicate));
}

void StateMachine::UpdateMe() {
    if (m_currentState != nullptr) m_currentState->UpdateMe();
}

const StateMachine::Transition* StateMachine::GetTransition() const {
    for (const Transition& transition : m_anyTransitions)
        if (transition.Condition()()) return &transition;
    // The pointer is never null: it starts at the machine's own empty list, so before the first
    // SetState only an any-transition can win. Conditions run inside these loops, so they must not
    // add transitions to the list being walked.
    for (const Transition& transition : *m_currentTransitions)
        if (transition.Condition()()) return &transition;
    return nullptr;
}

}  // namespace UIScripts::Utils
