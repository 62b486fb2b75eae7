// The state machine's transitions, their order and the class-keyed lists.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Root/BossSystem/Utils/StateMachine.h"
#include "platform/engine/EngineLog.h"

namespace corvel::testing::ai {
namespace {

using UIScripts::Utils::IState;
using UIScripts::Utils::StateMachine;

// States in a test write into one shared list, so calls on different objects keep their true
// order.
struct Trace {
    std::vector<std::string> lines;
};

// Writes one line per callback, with the state's name in front. It keeps a pointer to the trace,
// so the trace must outlive the state; the tests declare it first and it is destroyed last.
class Recorded : public IState {
public:
    Recorded(std::string name, Trace& trace) : _name(std::move(name)), _trace(&trace) {}
    void Tick() override { _trace->lines.push_back(_name + ".tick"); }
    void OnEnter() override { _trace->lines.push_back(_name + ".enter"); }
    void OnExit() override { _trace->lines.push_back(_name + ".exit"); }
    void UpdateMe() override { _trace->lines.push_back(_name + ".updateMe"); }

private:
    std::string _name;
    Trace* _trace;
};

// The three subclasses add no behaviour. They exist because the machine keys its transitions by
// class, so one shared class would give all the states a single list.
class Idle final : public Recorded {
    using Recorded::Recorded;
};
class Attack final : public Recorded {
    using Recorded::Recorded;
};
class Shield final : public Recorded {
    using Recorded::Recorded;
};

TEST(StateMachine, BeforeTheFirstStateATickChecksTheAnyTransitionsAndTicksNothing) {
    Trace t;
    Idle idle("idle", t);
    StateMachine m;
    int asked = 0;
    m.AddAnyTransition(idle, [&] {
        ++asked;
        return false;
    });
    // The any-transition is asked once even with no current state; as it refuses, there is nothing
    // to tick.
    m.Tick();
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(t.lines.empty());
    EXPECT_EQ(m.CurrentState(), nullptr);
}

TEST(StateMachine, ATransitionToTheCurrentStateNeitherExitsNorEntersButTicks) {
    Trace t;
    Idle idle("idle", t);
    StateMachine m;
    m.AddTransition(idle, idle, [] { return true; });
    m.SetState(idle);
    // Drops the enter line written by SetState, so the list below shows the tick alone.
    t.lines.clear();
    m.Tick();
    EXPECT_EQ(t.lines, (std::vector<std::string>{"idle.tick"}));
}

TEST(StateMachine, AnAnyTransitionThatHoldsKeepsItsTargetAndHidesTheTargetsOwnTransitions) {
    Trace t;
    Idle idle("idle", t);
    Shield shield("shield", t);
    StateMachine m;
    bool shielded = true;
    int ownAsked = 0;
    m.AddAnyTransition(shield, [&] { return shielded; });
    m.AddTransition(shield, idle, [&] {
        ++ownAsked;
        return true;
    });
    m.SetState(idle);
    m.Tick();
    // The first tick enters the shield. On this one the any-transition still holds and is looked
    // at first, so the shield's own condition is not reached and the counter stays at 0.
    m.Tick();
    EXPECT_EQ(m.CurrentState(), &shield);
    EXPECT_EQ(ownAsked, 0);
    shielded = false;
    // Once the any-transition lapses, the shield's own transition is asked for the first time and
    // leads back to idle.
    m.Tick();
    EXPECT_EQ(m.CurrentState(), &idle);
    EXPECT_EQ(ownAsked, 1);
}

TEST(StateMachine, TheFirstRegisteredTransitionThatHoldsWinsAndLaterConditionsAreNotAsked) {
    Trace t;
    Idle idle("idle", t);
    Attack attack("attack", t);
    Shield shield("shield", t);
    StateMachine m;
    bool laterAsked = false;
    m.AddTransition(idle, attack, [] { return true; });
    m.AddTransition(idle, shield, [&] {
        laterAsked = true;
        return true;
    });
    m.SetState(idle);
    t.lines.clear();
    m.Tick();
    // A change and a tick happen in the same call: the old state leaves, the new one enters, and
    // the new one is ticked at once.
    EXPECT_EQ(t.lines, (std::vector<std::string>{"idle.exit", "attack.enter", "attack.tick"}));
    EXPECT_FALSE(laterAsked);
}

TEST(StateMachine, TransitionsAreKeyedByTheSourceClassAndLoggedOncePerClass) {
    Trace t;
    platform::engine::EngineLog log;
    Idle idle("idle", t);
    Idle otherIdle("other", t);
    Attack attack("attack", t);
    StateMachine m(&log);
    m.AddTransition(idle, attack, [] { return true; });
    m.AddTransition(otherIdle, attack, [] { return false; });
    const auto entries = log.Entries();
    // The second registration comes from another object of the same class, so it joins the
    // existing list and logs nothing.
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].text, "Adding transition from corvel.testing.ai.(anonymous namespace).Idle");
    m.SetState(otherIdle);  // another object of the class shares the list
    m.Tick();
    // The condition registered with this very object is false. Reaching the attack shows that the
    // one registered through the first idle object was used.
    EXPECT_EQ(m.CurrentState(), &attack);
}

TEST(StateMachine, AClassThatGainsItsFirstTransitionAfterEnteringKeepsTheEmptyListUntilTheNextSetState) {
    Trace t;
    Idle idle("idle", t);
    Attack attack("attack", t);
    Shield shield("shield", t);
    StateMachine m;
    m.SetState(attack);
    // The list was looked up when the attack state was set, before its class had one, so this
    // transition is not seen yet although its condition holds.
    m.AddTransition(attack, idle, [] { return true; });
    m.Tick();
    EXPECT_EQ(m.CurrentState(), &attack);  // still the shared empty list

    // A class that already had a list sees later additions at once.
    m.AddTransition(idle, shield, [] { return false; });
    m.SetState(idle);
    // Added after idle became current, but to a list that the machine already holds. The earlier
    // entry refuses, so this one decides.
    m.AddTransition(idle, attack, [] { return true; });
    m.Tick();
    EXPECT_EQ(m.CurrentState(), &attack);
}

TEST(StateMachine, UpdateMeReachesOnlyTheCurrentState) {
    Trace t;
    Idle idle("idle", t);
    StateMachine m;
    // With no current state the call does nothing, so the trace starts with the enter line.
    m.UpdateMe();
    m.SetState(idle);
    m.UpdateMe();
    EXPECT_EQ(t.lines, (std::vector<std::string>{"idle.enter", "idle.updateMe"}));
}

}  // namespace
}  // namespace corvel::testing::ai
