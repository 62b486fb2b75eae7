#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "AnimationTestKit.h"

namespace platform::animation::testing {
namespace {

using engine::testing::TestWorld;

class AnimationEvents : public ::testing::TestWithParam<float> {
protected:
    TestWorld world{TestWorld::Options{.dt = GetParam()}};
    float dt() const { return GetParam(); }
};

INSTANTIATE_TEST_SUITE_P(Steps, AnimationEvents, ::testing::Values(1.0f / 60.0f, 0.1f));

std::string State(const std::string& body, const std::string& parameters = "[]") {
    return R"({"parameters": )" + parameters + R"(, "layers": [{"name": "Base Layer", "states": [)" + body +
           "]}]}";
}

TEST_P(AnimationEvents, AnEventArrivesOnceInTheStepThatCrossesIt) {
    auto rig = MakeRig(
        world, State(R"({"name": "Swing", "length": 2, "events": [{"time": 0.5, "function": "Hit"}]})"));
    world.RunFor(3.0);
    ASSERT_EQ(rig.events->Count("Hit"), 1u);
    const Received& r = rig.events->received[0];
    // Delivered after the step that took the state time to 0.5 or past it, not a step early or late.
    EXPECT_GE(r.stateTime, 0.5f);
    EXPECT_LT(r.stateTime - dt() / 2.0f, 0.5f);
}

TEST_P(AnimationEvents, ALoopingStateDeliversItsEventsOncePerCycleInTimeOrder) {
    auto rig = MakeRig(world, State(R"({"name": "Walk", "length": 0.5, "loop": true, "events": [
        {"time": 0.8, "function": "IntEvent", "int": 1}, {"time": 0.3, "function": "IntEvent", "int": 0}]})"));
    world.RunFor(1.2);  // 2.4 cycles: 0.3, 0.8, 1.3, 1.8, 2.3
    ASSERT_EQ(rig.events->received.size(), 5u);
    const char* expected[] = {"0", "1", "0", "1", "0"};
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_EQ(rig.events->received[i].argument, expected[i]) << i;
}

TEST_P(AnimationEvents, ALongStepDeliversEveryCrossingInTheOrderCrossed) {
    // Two layers and a state shorter than the step: crossings of both layers interleave by moment.
    auto rig = MakeRig(world, R"({"layers": [
        {"name": "Base Layer", "states": [{"name": "A", "length": 0.04, "loop": true,
            "events": [{"time": 0.5, "function": "Hit"}]}]},
        {"name": "Upper", "states": [{"name": "B", "length": 0.1, "events": [{"time": 0.55, "function": "Mark"}]}]}]})");
    world.Step();
    // In one step of dt: Hit at 0.02, 0.06, 0.10, ... seconds; Mark at 0.055 s.
    const auto names = rig.events->Names();
    const std::size_t hits = rig.events->Count("Hit");
    EXPECT_EQ(hits, static_cast<std::size_t>(std::lround(dt() / 0.04f)));
    if (dt() >= 0.055f) {
        ASSERT_EQ(rig.events->Count("Mark"), 1u);
        EXPECT_EQ(names[1], "Mark");  // between the hits at 0.02 s and 0.06 s
    }
}

TEST_P(AnimationEvents, AnEventAtTheEntryTimeArrivesInTheFirstStep) {
    auto rig = MakeRig(
        world,
        State(
            R"({"name": "Idle", "length": 1, "events": [{"time": 0, "function": "Mark"}, {"time": 0.5, "function": "Hit"}]},
                                        {"name": "Other", "length": 1})"));
    world.Step();
    EXPECT_EQ(rig.events->Count("Mark"), 1u);  // the default state's start
    world.RunFor(2.0);
    EXPECT_EQ(rig.events->Count("Mark"), 1u);  // a state that does not loop: never again
    EXPECT_EQ(rig.events->Count("Hit"), 1u);

    // A Play at exactly an event's time delivers it in the step the Play applies.
    rig.animator->Play("Idle", 0, 0.5f);
    world.Step();
    EXPECT_EQ(rig.events->Count("Hit"), 2u);
    EXPECT_EQ(rig.events->received.back().frame, world.Loop().FrameCount());

    // A Play that starts beyond an event skips it.
    rig.animator->Play("Idle", 0, 0.6f);
    world.RunFor(1.0);
    EXPECT_EQ(rig.events->Count("Hit"), 2u);
    EXPECT_EQ(rig.events->Count("Mark"), 1u);

    // Two Plays before one step: only the last applies.
    rig.animator->Play("Idle", 0, 0.0f);
    rig.animator->Play("Other", 0, 0.0f);
    world.Step();
    EXPECT_EQ(rig.events->Count("Mark"), 1u);
    EXPECT_TRUE(rig.animator->GetCurrentAnimatorStateInfo(0).IsName("Other"));
}

TEST_P(AnimationEvents, EventsOfBothStatesArriveDuringATransition) {
    auto rig = MakeRig(world, State(R"(
        {"name": "A", "length": 1, "events": [{"time": 0.6, "function": "Hit"}],
         "transitions": [{"to": "B", "hasExitTime": true, "exitTime": 0.5, "duration": 0.4}]},
        {"name": "B", "length": 1, "events": [{"time": 0, "function": "Mark"}]})"));
    world.RunFor(1.0);
    EXPECT_EQ(rig.events->Count("Hit"), 1u);   // the source still plays through 0.6
    EXPECT_EQ(rig.events->Count("Mark"), 1u);  // the destination's start
    // B starts at A's exit point (0.5 s), so its start comes before A's 0.6.
    EXPECT_EQ(rig.events->Names(), (std::vector<std::string>{"Mark", "Hit"}));
}

TEST_P(AnimationEvents, ArgumentsArriveWithTheirTypesAndFireEventDeliversDirectly) {
    auto rig = MakeRig(world, State(R"({"name": "A", "length": 0.2, "events": [
        {"time": 0.1, "function": "IntEvent", "int": -3}, {"time": 0.2, "function": "FloatEvent", "float": 0.25},
        {"time": 0.3, "function": "TextEvent", "string": "Axe"}]})"));
    world.RunFor(0.5);
    ASSERT_EQ(rig.events->received.size(), 3u);
    EXPECT_EQ(rig.events->received[0].argument, "-3");
    EXPECT_EQ(rig.events->received[1].argument, std::to_string(0.25f));
    EXPECT_EQ(rig.events->received[2].argument, "Axe");

    rig.animator->FireEvent("IntEvent", 7);
    rig.animator->FireEvent("Hit");
    ASSERT_EQ(rig.events->received.size(), 5u);
    EXPECT_EQ(rig.events->received[3].argument, "7");
    EXPECT_EQ(rig.events->received[4].name, "Hit");

    // No receiver: the engine reports it and nothing breaks.
    rig.animator->FireEvent("NobodyListens");
    EXPECT_TRUE(world.Log().Contains("NobodyListens", engine::EngineLog::Level::Error));
}

// A receiver that acts on its animator inside the delivery.
class Reacting final : public engine::Behaviour {
public:
    int hits = 0;
    void DeclareMessages(engine::MessageBinder& m) override {
        Behaviour::DeclareMessages(m);
        m.On("Hit", &Reacting::Hit);
    }
    void Hit() {
        ++hits;
        auto* a = GetComponent<Animator>();
        a->SetRuntimeAnimatorController(
            Controller(R"({"layers": [{"name": "L", "states": [{"name": "Calm"}]}]})"));
        a->Play("A", 0, 0.0f);
    }
};

TEST_P(AnimationEvents, AReceiverMaySwapTheControllerDuringDelivery) {
    engine::GameObject& go = world.Create("Rig");
    auto& reacting = go.AddComponent<Reacting>();
    auto& animator = go.AddComponent<Animator>();
    animator.SetRuntimeAnimatorController(Controller(State(
        R"({"name": "A", "length": 0.05, "loop": true, "events": [{"time": 0.1, "function": "Hit"}, {"time": 0.2, "function": "Hit"}]})")));
    world.Step();
    EXPECT_GE(reacting.hits, 2);  // every event of the step still arrives
    const int after = reacting.hits;
    world.RunFor(0.5);
    EXPECT_EQ(reacting.hits, after);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Calm"));
}

}  // namespace
}  // namespace platform::animation::testing
