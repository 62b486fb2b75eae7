/*
 * Checks the rules of the animator's state machine: triggers, exit times, conditions, any-state
 * transitions, Play, speed, layers and refused calls. Tests change parameters or call Play, run
 * the world and then look at the state, since such changes only show after the next step. The
 * fixture runs each test at two frame lengths, so expected times are written in terms of dt() or
 * with a tolerance. Tests on state behaviours use a derived fixture with a journal of enter and
 * exit calls.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "AnimationTestKit.h"
#include "platform/animation/AnimatorControllerError.h"
#include "platform/animation/AnimatorSystem.h"
#include "platform/animation/StateMachineBehaviour.h"
#include "platform/animation/StringToHash.h"

namespace platform::animation::testing {
namespace {

using engine::testing::TestWorld;

// Every rule that depends on time is checked at two frame steps.
class StateMachine : public ::testing::TestWithParam<float> {
protected:
    // Built together with the fixture, so each test and each frame length gets a fresh world with
    // its own animators and log.
    TestWorld world{TestWorld::Options{.dt = GetParam()}};
    float dt() const { return GetParam(); }
};

// 1/60 s gives many small steps, while 0.1 s gives steps coarse enough to jump well past an event
// or exit point.
INSTANTIATE_TEST_SUITE_P(Steps, StateMachine, ::testing::Values(1.0f / 60.0f, 0.1f));

// True if the layer's current state has this name. During a blend the current state is still the
// source, so the target only answers true once the blend is over.
bool Plays(const Animator& a, const char* state, int layer = 0) {
    return a.GetCurrentAnimatorStateInfo(layer).IsName(state);
}

// Open has two ways to Close, the first on the trigger that led into Open. A trigger left set
// after use would therefore carry the machine straight on to Close. No transition has a duration,
// so each one completes in the step that fires it.
constexpr const char* DoorController = R"({
  "parameters": [{"name": "Open", "type": "trigger"}, {"name": "Close", "type": "trigger"}],
  "layers": [{"name": "Base Layer", "defaultState": "Idle", "states": [
    {"name": "Idle", "loop": true, "transitions": [{"to": "Open", "conditions": [{"parameter": "Open", "mode": "if"}]}]},
    {"name": "Open", "length": 1, "transitions": [{"to": "Close", "conditions": [{"parameter": "Open", "mode": "if"}]},
                                                  {"to": "Close", "conditions": [{"parameter": "Close", "mode": "if"}]}]},
    {"name": "Close", "length": 1}]}]
})";

TEST_P(StateMachine, ATriggerIsConsumedByTheTransitionItFires) {
    auto rig = MakeRig(world, DoorController);
    // The first step enters the default state.
    world.Step();
    EXPECT_TRUE(Plays(*rig.animator, "Idle"));

    rig.animator->SetTrigger("Open");
    world.Step();
    EXPECT_TRUE(Plays(*rig.animator, "Open"));
    // Consumed: the Open -> Close transition on the same trigger does not fire next frame.
    EXPECT_FALSE(rig.animator->GetBool(StringToHash("Open")));  // a trigger is not a bool
    // Several more frames in Open give a leftover trigger the chance to fire; Open must still be
    // playing after them.
    world.RunFor(0.5);
    EXPECT_TRUE(Plays(*rig.animator, "Open"));

    rig.animator->SetTrigger(StringToHash("Close"));
    world.Step();
    EXPECT_TRUE(Plays(*rig.animator, "Close"));
}

TEST_P(StateMachine, ATriggerWithoutATransitionStaysSetUntilReset) {
    auto rig = MakeRig(world, DoorController);
    world.Step();
    rig.animator->SetTrigger("Close");  // Idle has no transition on Close
    // The trigger has to last over many frames in a state that does not use it.
    world.RunFor(0.3);
    rig.animator->SetTrigger("Open");
    world.Step();
    ASSERT_TRUE(Plays(*rig.animator, "Open"));
    // Close was still set: it fires the second transition of Open now.
    world.Step();
    EXPECT_TRUE(Plays(*rig.animator, "Close"));

    // A second object in the same world, so the first rig's triggers cannot affect it. Here Close
    // is reset before Open is entered, and Open keeps playing.
    auto again = MakeRig(world, DoorController, "Other");
    world.Step();
    again.animator->SetTrigger("Close");
    EXPECT_TRUE(again.animator->ResetTrigger("Close"));
    again.animator->SetTrigger("Open");
    world.RunFor(0.3);
    EXPECT_TRUE(Plays(*again.animator, "Open"));
}

TEST_P(StateMachine, AnExitTimeTransitionWaitsForItsExitPoint) {
    auto rig = MakeRig(world, R"({"layers": [{"name": "L", "states": [
        {"name": "Swing", "length": 2, "transitions": [{"to": "Rest", "hasExitTime": true, "exitTime": 0.75}]},
        {"name": "Rest", "loop": true}]}]})");
    // Exit point: 0.75 of 2 s = 1.5 s of state time.
    double t = 0.0;
    // Runs up to the last step before the exit point. At 0.1 s that is 14 steps, ending at 1.4 s,
    // because 1.4 + 0.1 is no longer below 1.4999. The 1e-4 keeps rounding in the sum from adding
    // a step that already reaches 1.5 s.
    while (t + dt() < 1.5 - 1e-4) {
        world.Step();
        t += dt();
        ASSERT_TRUE(Plays(*rig.animator, "Swing")) << "left early at " << t;
    }
    world.Step();
    // A second step leaves room for the exit point being reached a rounding error late.
    world.Step();
    EXPECT_TRUE(Plays(*rig.animator, "Rest"));
}

// An exit time below 1 comes round in every cycle, here at 0.5, 1.5 and 2.5. One from 1 up is a
// single point, and if the condition is false when it passes, the chance is gone.
TEST_P(StateMachine, ExitTimeWithAConditionRecursEachCycleBelowOneButOnlyOnceFromOne) {
    const char* json =
        R"({"parameters": [{"name": "Go", "type": "bool"}], "layers": [{"name": "L", "states": [
        {"name": "Loop", "loop": true, "transitions": [{"to": "Out", "hasExitTime": true, "exitTime": %s,
                                                        "conditions": [{"parameter": "Go", "mode": "if"}]}]},
        {"name": "Out", "loop": true}]}]})";
    auto make = [&](const char* exitTime, const std::string& name) {
        // Works on a copy, so the "%s" is still in `json` for the second call.
        std::string text = json;
        text.replace(text.find("%s"), 2, exitTime);
        return MakeRig(world, text, name);
    };
    auto recurring = make("0.5", "Recurring");
    auto once = make("1.5", "Once");
    world.RunFor(2.0);  // both exit points passed while Go was false
    recurring.animator->SetBool("Go", true);
    once.animator->SetBool("Go", true);
    // Now at 2.4 s. Go is true, but the condition alone must not fire between exit points.
    world.RunFor(0.4);  // not yet at 2.5
    EXPECT_TRUE(Plays(*recurring.animator, "Loop"));
    // Now at 2.6 s, past the recurring exit point at 2.5.
    world.RunFor(0.2);
    EXPECT_TRUE(Plays(*recurring.animator, "Out"));
    // At 5.6 s the other rig still loops, although Go has been true for more than 3 s: its only
    // exit point was 1.5.
    world.RunFor(3.0);
    EXPECT_TRUE(Plays(*once.animator, "Loop"));
}

// Records state callbacks for the tests. Its members are static because the animator creates the
// instances from the registered name, which leaves the test no object to ask.
class CountingBehaviour final : public StateMachineBehaviour {
public:
    // Points at the running fixture's vector; null means nothing is recorded.
    static inline std::vector<std::string>* journal = nullptr;
    void OnStateEnter(Animator&, const AnimatorStateInfo& info, int layer) override {
        Write("enter", info, layer);
    }
    void OnStateExit(Animator&, const AnimatorStateInfo& info, int layer) override {
        Write("exit", info, layer);
    }
    void OnStateUpdate(Animator&, const AnimatorStateInfo& info, int layer) override {
        // Counts updates of Dead alone, the state that the any-state test stays in.
        if (journal != nullptr && info.IsName("Dead")) ++updates;
        (void)layer;
    }
    static inline int updates = 0;

private:
    static void Write(const char* what, const AnimatorStateInfo& info, int layer) {
        if (journal == nullptr) return;
        // The info answers whether it has a given name, so the known names are tried in turn;
        // another state would be written as "?". A new state in CharacterController that is to be
        // checked needs an entry here.
        const char* names[] = {"Idle", "Walk", "Dead", "Hit"};
        std::string state = "?";
        for (const char* n : names)
            if (info.IsName(n)) state = n;
        journal->push_back(std::string(what) + " " + state + "@" + std::to_string(layer));
    }
};

class Behaviours : public StateMachine {
protected:
    // Registration comes before a test assigns CharacterController, which would be refused while
    // "Counting" is unknown.
    void SetUp() override {
        CountingBehaviour::journal = &journal;
        CountingBehaviour::updates = 0;
        world->Module<AnimatorSystem>().StateBehaviours().Register<CountingBehaviour>("Counting");
    }
    // `journal` belongs to this class and is destroyed before the base's world. Clearing the
    // pointer keeps a callback during the world's teardown from writing into a dead vector.
    void TearDown() override { CountingBehaviour::journal = nullptr; }
    std::vector<std::string> journal;
};

// Parameters are bound to a fixture by name, so the derived fixture needs its own instantiation
// even though the values are the same.
INSTANTIATE_TEST_SUITE_P(Steps, Behaviours, ::testing::Values(1.0f / 60.0f, 0.1f));

// Walk is reached by a 0.25 s blend, Hit and Dead at once from any state. IsDead is a bool and
// stays true after firing, unlike the triggers, which is what makes re-entry into Dead a question.
constexpr const char* CharacterController = R"({
  "parameters": [{"name": "IsDead", "type": "bool"}, {"name": "Walk", "type": "trigger"}, {"name": "Hit", "type": "trigger"}],
  "layers": [{"name": "Base Layer", "states": [
    {"name": "Idle", "loop": true, "behaviours": ["Counting"],
     "transitions": [{"to": "Walk", "duration": 0.25, "conditions": [{"parameter": "Walk", "mode": "if"}]}]},
    {"name": "Walk", "loop": true, "behaviours": ["Counting"]},
    {"name": "Hit", "length": 0.5, "behaviours": ["Counting"], "transitions": [{"to": "Idle", "hasExitTime": true}]},
    {"name": "Dead", "behaviours": ["Counting"]}],
   "anyStateTransitions": [{"to": "Dead", "conditions": [{"parameter": "IsDead", "mode": "if"}]},
                           {"to": "Hit", "conditions": [{"parameter": "Hit", "mode": "if"}]}]}]
})";

TEST_P(Behaviours, AnAnyStateTransitionDoesNotFireIntoTheStateItPlays) {
    auto rig = MakeRig(world, CharacterController);
    world.Step();
    // The condition holds in each of the following frames, and only the rule against firing into
    // the playing state stops a restart.
    rig.animator->SetBool("IsDead", true);
    world.RunFor(2.0);
    EXPECT_TRUE(Plays(*rig.animator, "Dead"));
    // Entered once and not left over 2 s; a restart would add an exit and another enter.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "enter Dead@0"), 1);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "exit Dead@0"), 0);
    // The state keeps its time instead of restarting every frame.
    EXPECT_NEAR(rig.animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 2.0, 0.11);
    // Staying in the state must still bring updates, not just the enter call.
    EXPECT_GT(CountingBehaviour::updates, 0);
}

TEST_P(Behaviours, EnterAndExitComeAtTheEdgesOfATransition) {
    auto rig = MakeRig(world, CharacterController);
    world.Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"enter Idle@0"}));

    rig.animator->SetTrigger("Walk");
    world.Step();
    EXPECT_TRUE(rig.animator->IsInTransition(0));
    // With a blend, the target is entered at its start while the source goes on as the current
    // state until its end.
    EXPECT_TRUE(Plays(*rig.animator, "Idle"));  // the source, while blending
    EXPECT_EQ(journal.back(), "enter Walk@0");
    // Stops just short of the blend's end. With the step above, the time asked for is dt + 0.25 -
    // dt - 0.001 = 0.249 s. The next run brings it to 0.251 + dt, past the end at either frame
    // length.
    world.RunFor(0.25 - dt() - 1e-3);
    EXPECT_TRUE(rig.animator->IsInTransition(0));
    world.RunFor(dt() + 2e-3);
    EXPECT_FALSE(rig.animator->IsInTransition(0));
    EXPECT_TRUE(Plays(*rig.animator, "Walk"));
    // The exit of Idle comes last, when the blend is complete, so for 0.25 s both states have been
    // entered and neither left.
    EXPECT_EQ(journal, (std::vector<std::string>{"enter Idle@0", "enter Walk@0", "exit Idle@0"}));
}

TEST_P(Behaviours, APlayAppliesAtTheNextStepAndReplacesTheState) {
    auto rig = MakeRig(world, CharacterController);
    world.Step();
    EXPECT_TRUE(rig.animator->Play("Hit", 0, 0.0f));
    // Play only leaves a request, so code that reads the state in the same frame still sees the
    // old one.
    EXPECT_TRUE(Plays(*rig.animator, "Idle"));  // not yet
    world.Step();
    EXPECT_TRUE(Plays(*rig.animator, "Hit"));
    // Without a blend the order is the reverse of the blended case: the old state is left before
    // the new one is entered.
    EXPECT_EQ(journal, (std::vector<std::string>{"enter Idle@0", "exit Idle@0", "enter Hit@0"}));
    // Hit returns to Idle at its end (0.5 s).
    world.RunFor(0.6);
    EXPECT_TRUE(Plays(*rig.animator, "Idle"));
}

TEST_P(Behaviours, AStateBehaviourTypeThatIsNotRegisteredIsRefused) {
    engine::GameObject& go = world.Create("Bad");
    auto& animator = go.AddComponent<Animator>();
    const auto good = Controller(R"({"layers": [{"name": "L", "states": [{"name": "A"}]}]})");
    animator.SetRuntimeAnimatorController(good);
    // The refusal comes from the assignment and not from reading the document, because only the
    // animator's world knows which behaviours are registered.
    EXPECT_THROW(animator.SetRuntimeAnimatorController(Controller(
                     R"({"layers": [{"name": "L", "states": [{"name": "A", "behaviours": ["Nope"]}]}]})")),
                 AnimatorControllerError);
    // A refused assignment must leave the previous controller in place, not an animator with none.
    EXPECT_EQ(animator.RuntimeAnimatorController(), good);
}

TEST_P(StateMachine, ConditionsCompareParametersAsTheirModeSays) {
    struct Case {
        const char* type;
        const char* mode;
        float threshold;
        // Kept as a float for the table; ints are cast when set, and a bool is true for anything
        // but 0.
        float value;  // set as the parameter's type
        bool fires;
    };
    // The comparisons are strict, so equal values are listed as not firing for greater and less.
    const Case cases[] = {
        {"float", "greater", 0.5f, 0.6f, true},
        {"float", "greater", 0.5f, 0.5f, false},
        {"float", "less", 0.5f, 0.4f, true},
        {"float", "less", 0.5f, 0.5f, false},
        {"int", "greater", 2, 3, true},
        {"int", "greater", 2, 2, false},
        {"int", "less", 2, 1, true},
        {"int", "equals", 2, 2, true},
        {"int", "equals", 2, 3, false},
        {"int", "notEqual", 2, 3, true},
        {"int", "notEqual", 2, 2, false},
        {"bool", "if", 0, 1, true},
        {"bool", "if", 0, 0, false},
        {"bool", "ifNot", 0, 0, true},
        {"bool", "ifNot", 0, 1, false},
    };
    // Gives each case's object its own name, as all of them live in the same world.
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.mode + " " + std::to_string(c.value));
        // P starts at 0 or false, which already meets conditions such as "less than 0.5" or
        // "ifNot". The second condition on Arm holds the transition back until the value under
        // test is set; it also shows that both conditions of a transition must hold.
        const std::string json = std::string(R"({"parameters": [{"name": "P", "type": ")") + c.type +
                                 R"(", "default": )" + (std::string(c.type) == "bool" ? "false" : "0") +
                                 R"(}, {"name": "Arm", "type": "bool"}], "layers": [{"name": "L", "states": [
            {"name": "A", "loop": true, "transitions": [{"to": "B", "conditions": [{"parameter": "Arm", "mode": "if"},
                {"parameter": "P", "mode": ")" +
                                 c.mode + R"(", "threshold": )" + std::to_string(c.threshold) + R"(}]}]},
            {"name": "B", "loop": true}]}]})";
        auto rig = MakeRig(world, json, "Case" + std::to_string(n++));
        // Enters A before a parameter is touched, so the later step tests the transition alone.
        world.Step();
        if (std::string(c.type) == "float") rig.animator->SetFloat("P", c.value);
        if (std::string(c.type) == "int") rig.animator->SetInteger("P", static_cast<int>(c.value));
        if (std::string(c.type) == "bool") rig.animator->SetBool("P", c.value != 0);
        rig.animator->SetBool("Arm", true);
        world.Step();
        // Some cases expect false, so the outcome is compared instead of simply required.
        EXPECT_EQ(Plays(*rig.animator, "B"), c.fires);
    }
}

TEST_P(StateMachine, NormalizedTimeGrowsPastOneAndFollowsEverySpeedFactor) {
    auto rig = MakeRig(world, R"({"parameters": [{"name": "Mul", "type": "float", "default": 2}],
        "layers": [{"name": "L", "states": [{"name": "A", "length": 0.5, "speed": 1.5, "speedParameter": "Mul"}]}]})");
    rig.animator->speed = 0.5f;
    world.RunFor(1.0);
    // 1 s * 0.5 (animator) * 1.5 (state) * 2 (parameter) / 0.5 s = 3 lengths, on a state that does not loop.
    const auto info = rig.animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_NEAR(info.normalizedTime, 3.0, 1e-3);
    // Reports the parameter's factor alone, not the product with the state's 1.5 or the animator's
    // 0.5.
    EXPECT_FLOAT_EQ(info.speedMultiplier, 2.0f);
    EXPECT_FALSE(info.loop);

    // Game time: the time scale applies; at 0 the state holds.
    world.Loop().SetTimeScale(0.0f);
    world.RunFor(1.0);
    // A whole second with time scale 0 adds nothing to the 3 lengths.
    EXPECT_NEAR(rig.animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 3.0, 1e-3);
    world.Loop().SetTimeScale(2.0f);
    world.RunFor(0.5);
    // 0.5 s at scale 2 is 1 s of game time, which adds another 3 lengths: 3 + 3 = 6.
    EXPECT_NEAR(rig.animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 6.0, 1e-3);

    // Negative factors hold the state instead of running it backwards.
    rig.animator->SetFloat("Mul", -4.0f);
    world.RunFor(0.5);
    // The product is negative here, 0.5 * 1.5 * -4 = -3, and counts as 0.
    EXPECT_NEAR(rig.animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 6.0, 1e-3);
}

TEST_P(StateMachine, ADisabledOrInactiveAnimatorHoldsItsStateAndGoesOnFromIt) {
    auto rig = MakeRig(world, R"({"layers": [{"name": "L", "states": [{"name": "A", "loop": true}]}]})");
    world.RunFor(0.5);
    rig.animator->SetEnabled(false);
    world.RunFor(1.0);
    // The second spent disabled does not count, and the state can still be read meanwhile.
    EXPECT_NEAR(rig.animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5, 1e-3);
    rig.animator->SetEnabled(true);
    rig.animator->GetGameObject().SetActive(false);
    world.RunFor(1.0);
    rig.animator->GetGameObject().SetActive(true);
    world.RunFor(0.5);
    // 0.5 s before and 0.5 s after make 1.0; the 2 s spent disabled and inactive are not caught
    // up.
    EXPECT_NEAR(rig.animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.0, 1e-3);
}

TEST_P(StateMachine, PlayKeepsOrRestartsTimeAndFindsTheLayer) {
    auto rig = MakeRig(world, R"({"layers": [
        {"name": "Base Layer", "states": [{"name": "Run", "loop": true}, {"name": "Walk", "loop": true}]},
        {"name": "Weapon Layer", "states": [{"name": "Idle", "loop": true}, {"name": "Fire", "hash": 2067508392, "length": 0.5}]}]})");
    world.RunFor(0.5);
    // The default keeps the time of a state already playing...
    rig.animator->Play("Run");
    world.Step();
    // The step that applies the Play also advances the state, hence the extra dt: 0.6 at a step of
    // 0.1 s.
    EXPECT_NEAR(rig.animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5 + dt(), 1e-3);
    // ...and starts another state at 0.
    rig.animator->Play("Walk");
    world.Step();
    // Walk begins at 0 and has already played one step when it is looked at.
    EXPECT_NEAR(rig.animator->GetCurrentAnimatorStateInfo(0).normalizedTime, dt(), 1e-4);

    // By the fixed id, in the layer that has it (-1), from a given time.
    EXPECT_TRUE(rig.animator->Play(2067508392, -1, 0.25f));
    world.Step();
    // Fire exists in layer 1 only, so that is where the search from -1 must have put it.
    const auto fire = rig.animator->GetCurrentAnimatorStateInfo(1);
    EXPECT_EQ(fire.shortNameHash, 2067508392);
    EXPECT_TRUE(fire.IsName("Fire"));
    // The name alone and the path with the layer both match, even though the short id is a fixed
    // number that comes from neither.
    EXPECT_TRUE(fire.IsName("Weapon Layer.Fire"));
    EXPECT_FALSE(fire.IsName("Idle"));
    // The start time is in lengths, not seconds, and so is the advance: with dt 0.1 and a length
    // of 0.5 s, 0.25 + 0.2 = 0.45.
    EXPECT_NEAR(fire.normalizedTime, 0.25 + dt() / 0.5, 1e-4);
    // The fixed id plays again from the start.
    EXPECT_TRUE(rig.animator->Play(fire.shortNameHash, 1, 0.0f));
    world.Step();
    // An explicit 0 restarts a state that is already playing, where the default would have kept
    // its time.
    EXPECT_NEAR(rig.animator->GetCurrentAnimatorStateInfo(1).normalizedTime, dt() / 0.5, 1e-4);
}

// Wrong names, types and layers are answered with false, 0 or an empty info and never an
// exception, so a typo in game code does not stop the frame.
TEST_P(StateMachine, UnknownNamesChangeNothingAndWarnOnce) {
    auto rig = MakeRig(
        world, R"({"parameters": [{"name": "Run", "type": "bool"}, {"name": "Jump", "type": "trigger"}],
        "layers": [{"name": "L", "states": [{"name": "A"}]}]})");
    world.Step();
    EXPECT_FALSE(rig.animator->SetBool("Fly", true));
    EXPECT_FALSE(rig.animator->SetBool("Fly", true));
    EXPECT_FALSE(rig.animator->GetBool("Fly"));
    // The type must match exactly; values are not converted between kinds.
    EXPECT_FALSE(rig.animator->SetFloat("Run", 1.0f));  // a bool, not a float
    EXPECT_FALSE(rig.animator->SetBool("Jump", true));  // a trigger, not a bool
    EXPECT_FALSE(rig.animator->SetTrigger("Run"));
    EXPECT_FALSE(rig.animator->SetInteger(12345, 1));
    // A getter with the wrong type gives that type's zero value.
    EXPECT_EQ(rig.animator->GetInteger("Run"), 0);
    EXPECT_FALSE(rig.animator->Play("Nowhere"));
    EXPECT_FALSE(rig.animator->Play("A", 3));
    EXPECT_FALSE(rig.animator->SetLayerWeight(1, 0.5f));
    // A layer outside the range, above or below, gives an info with id 0 that matches no name.
    EXPECT_EQ(rig.animator->GetCurrentAnimatorStateInfo(7).shortNameHash, 0);
    EXPECT_FALSE(rig.animator->GetCurrentAnimatorStateInfo(-1).IsName("A"));
    EXPECT_FALSE(rig.animator->IsInTransition(9));
    world.Step();
    EXPECT_TRUE(Plays(*rig.animator, "A"));
    EXPECT_TRUE(world.Log().Contains("no parameter 'Fly'"));
    std::size_t flyWarnings = 0;
    for (const auto& e : world.Log().Entries())
        if (e.text.find("'Fly'") != std::string::npos) ++flyWarnings;
    // "Fly" was used three times, by setter and getter, and is warned about once, so a call made
    // every frame does not flood the log.
    EXPECT_EQ(flyWarnings, 1u);
    EXPECT_TRUE(world.Log().Contains("is a bool, not a float"));
    EXPECT_TRUE(world.Log().Contains("no state 'Nowhere'"));

    // Without a controller everything answers empty.
    auto& bare = world.Create("Bare").AddComponent<Animator>();
    EXPECT_FALSE(bare.SetTrigger("Jump"));
    EXPECT_FALSE(bare.Play("A"));
    EXPECT_EQ(bare.LayerCount(), 0);
    // An animator without a controller must also get through a frame.
    world.Step();
}

TEST_P(StateMachine, LayerWeightsAreRecordedAndClamped) {
    auto rig = MakeRig(world, R"({"layers": [{"name": "Base Layer", "states": [{"name": "A"}]},
                                             {"name": "Aim", "weight": 0, "states": [{"name": "B"}]}]})");
    // Layers and their weights can be used right after the controller is assigned, before the
    // first step.
    EXPECT_EQ(rig.animator->GetLayerIndex("Aim"), 1);
    EXPECT_EQ(rig.animator->GetLayerIndex("Nope"), -1);
    EXPECT_EQ(rig.animator->GetLayerName(1), "Aim");
    EXPECT_FLOAT_EQ(rig.animator->GetLayerWeight(1), 0.0f);
    EXPECT_TRUE(rig.animator->SetLayerWeight(rig.animator->GetLayerIndex("Aim"), 1.0f));
    EXPECT_FLOAT_EQ(rig.animator->GetLayerWeight(1), 1.0f);
    // 7 is accepted and stored as 1, so true means the call took effect, not that the value was
    // kept as given.
    EXPECT_TRUE(rig.animator->SetLayerWeight(1, 7.0f));
    EXPECT_FLOAT_EQ(rig.animator->GetLayerWeight(1), 1.0f);
    // NaN cannot be clamped to a sensible weight, so it is refused and the old weight of 1 stays.
    EXPECT_FALSE(rig.animator->SetLayerWeight(1, std::nanf("")));
    EXPECT_FLOAT_EQ(rig.animator->GetLayerWeight(1), 1.0f);
}

TEST_P(StateMachine, SwappingTheControllerStartsOverFromItsDefaults) {
    auto rig = MakeRig(world, DoorController);
    world.Step();
    rig.animator->SetTrigger("Open");
    world.RunFor(0.5);
    ASSERT_TRUE(Plays(*rig.animator, "Open"));
    rig.animator->SetTrigger("Close");
    // The same text is read again into a new document, so states and parameters match the old ones
    // by name and yet nothing carries over.
    rig.animator->SetRuntimeAnimatorController(Controller(DoorController));
    world.RunFor(0.5);
    EXPECT_TRUE(Plays(*rig.animator, "Idle"));  // the trigger went with the old values
    // Null takes the controller away; the animator then steps without one and reports the empty
    // info with id 0.
    rig.animator->SetRuntimeAnimatorController(nullptr);
    world.Step();
    EXPECT_EQ(rig.animator->GetCurrentAnimatorStateInfo(0).shortNameHash, 0);
}

}  // namespace
}  // namespace platform::animation::testing
