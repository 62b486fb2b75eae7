/*
 * Checks how animators fit into the world's frame: when they step relative to Update and
 * LateUpdate, in which order they step, and what happens when a callback throws, a number is
 * extreme or an event destroys another object. Each test builds its own world, attaches a
 * controller written in place, runs frames with Step or RunFor and then reads the state, the
 * received events or the log. Animation events reach behaviours as messages, so a receiver must
 * bind "Hit" in DeclareMessages.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include "AnimationTestKit.h"
#include "platform/animation/AnimatorSystem.h"
#include "platform/animation/StateMachineBehaviour.h"

namespace platform::animation::testing {
namespace {

using engine::testing::TestWorld;

// Sets a trigger in Update and looks in LateUpdate: the animator steps between the two.
class Driver final : public engine::Behaviour {
public:
    // Journal of callbacks in the order they ran; the test compares it whole, so an extra or
    // missing call fails too.
    std::vector<std::string> seen;
    bool fire = false;
    void Update() override {
        if (fire) GetComponent<Animator>()->SetTrigger("Go");
        // Cleared after one use so that the trigger is set in a single frame.
        fire = false;
        seen.push_back("Update " + Where());
    }
    void LateUpdate() override { seen.push_back("LateUpdate " + Where()); }
    void DeclareMessages(engine::MessageBinder& m) override {
        Behaviour::DeclareMessages(m);
        m.On("Hit", &Driver::Hit);
    }
    void Hit() { seen.push_back("Hit"); }

private:
    // Reports "A" for whatever is not B, including the time before a state plays.
    std::string Where() const {
        return GetComponent<Animator>()->GetCurrentAnimatorStateInfo(0).IsName("B") ? "B" : "A";
    }
};

TEST(AnimatorFrame, StepsAfterUpdateAndBeforeLateUpdate) {
    TestWorld world;
    engine::GameObject& go = world.Create("Rig");
    auto& driver = go.AddComponent<Driver>();
    auto& animator = go.AddComponent<Animator>();
    animator.SetRuntimeAnimatorController(Controller(R"({"parameters": [{"name": "Go", "type": "trigger"}],
        "layers": [{"name": "L", "states": [{"name": "A", "loop": true, "transitions": [{"to": "B", "conditions": [{"parameter": "Go", "mode": "if"}]}]},
                                            {"name": "B", "events": [{"time": 0, "function": "Hit"}]}]}]})"));
    world.Step();
    // The first frame enters A; its entries are dropped so that the journal starts at the frame
    // that fires the trigger.
    driver.seen.clear();
    driver.fire = true;
    world.Step();
    // The trigger set in Update takes effect before LateUpdate of the same frame. B's event at
    // time 0 is not delivered in the step that enters B; it comes with the next step, between
    // Update and LateUpdate.
    EXPECT_EQ(driver.seen, (std::vector<std::string>{"Update A", "LateUpdate B"}));
    world.Step();
    EXPECT_EQ(driver.seen,
              (std::vector<std::string>{"Update A", "LateUpdate B", "Update B", "Hit", "LateUpdate B"}));
}

class Throwing final : public StateMachineBehaviour {
public:
    // Static because the animator system makes the instances from the registered type and the test
    // holds none of them. It outlives a test, so it is reset before use.
    static inline int updates = 0;
    void OnStateEnter(Animator&, const AnimatorStateInfo&, int) override {
        throw std::runtime_error("enter broke");
    }
    void OnStateUpdate(Animator&, const AnimatorStateInfo&, int) override { ++updates; }
};

TEST(AnimatorFrame, AThrowingStateBehaviourIsReportedAndTheStepGoesOn) {
    TestWorld world;
    // Must come before MakeRig: assigning a controller that names an unregistered behaviour is
    // refused.
    world->Module<AnimatorSystem>().StateBehaviours().Register<Throwing>("Throwing");
    Throwing::updates = 0;
    auto rig = MakeRig(
        world, R"({"layers": [{"name": "L", "states": [{"name": "A", "length": 1, "behaviours": ["Throwing"],
        "events": [{"time": 0.01, "function": "Hit"}]}]}]})");
    world.Loop().SetErrorSink([](const loop::UnhandledError&) {});
    world.RunFor(0.1);
    // After the throw on entering A, the same state must still get its updates and its event. The
    // event at 0.01 of a 1 s state is passed once in 0.1 s.
    EXPECT_TRUE(world.Log().Contains("enter broke", engine::EngineLog::Level::Error));
    EXPECT_GE(Throwing::updates, 1);
    EXPECT_EQ(rig.events->Count("Hit"), 1u);
}

// The state is a millionth of a second long, and its exit time of 1e30 lies out of reach, so the
// transition never ends the looping.
TEST(AnimatorFrame, ExtremeValuesStayBoundedAndNeverHang) {
    TestWorld world(TestWorld::Options{.dt = 0.5f});
    auto rig = MakeRig(world, R"({"parameters": [{"name": "M", "type": "float", "default": 1}],
        "layers": [{"name": "L", "states": [{"name": "A", "length": 1e-6, "loop": true, "speedParameter": "M",
            "events": [{"time": 0.5, "function": "Hit"}],
            "transitions": [{"to": "A", "hasExitTime": true, "exitTime": 1e30}]}]}]})");
    world.Step();
    // About 500000 cycles in one step: only those of the last 64 cycles (the last one partly played).
    EXPECT_GE(rig.events->Count("Hit"), 63u);
    EXPECT_LE(rig.events->Count("Hit"), 64u);

    // The product of the two largest floats overflows to infinity; the reported time must still be
    // finite and at most 1e9.
    rig.animator->SetFloat("M", std::numeric_limits<float>::max());
    rig.animator->speed = std::numeric_limits<float>::max();
    world.RunFor(2.0);
    const float t = rig.animator->GetCurrentAnimatorStateInfo(0).normalizedTime;
    EXPECT_TRUE(std::isfinite(t));
    EXPECT_LE(t, 1e9f);

    rig.animator->SetFloat("M", std::nanf(""));
    rig.animator->speed = std::numeric_limits<float>::infinity();
    EXPECT_TRUE(rig.animator->Play("A", 0, std::numeric_limits<float>::infinity()));
    world.Step();
    EXPECT_LE(rig.animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 1e9f);
    EXPECT_TRUE(rig.animator->Play("A", 0, std::nanf("")));
    world.Step();
    // The NaN start time is taken as 0, and with a NaN multiplier the step adds nothing to it.
    EXPECT_FLOAT_EQ(rig.animator->GetCurrentAnimatorStateInfo(0).normalizedTime,
                    0.0f);  // NaN factors hold it
}

TEST(AnimatorFrame, AnimatorsStepInWakeOrderAndMayBeDestroyedByAnEvent) {
    TestWorld world;
    std::vector<std::string> order;
    // Writes down its object's name on each event and can destroy another object from inside the
    // animators' step.
    struct Killer final : engine::Behaviour {
        std::vector<std::string>* order = nullptr;
        engine::ObjectRef<engine::GameObject> victim;
        void DeclareMessages(engine::MessageBinder& m) override {
            Behaviour::DeclareMessages(m);
            m.On("Hit", &Killer::Hit);
        }
        void Hit() {
            order->push_back(Name());
            // The check is needed because First's state loops every 0.05 s and calls Hit again
            // long after the victim is gone.
            if (victim) GetWorld().Destroy(*victim.Get());
        }
    };
    const char* json = R"({"layers": [{"name": "L", "states": [{"name": "A", "length": 0.05, "loop": true,
        "events": [{"time": 0, "function": "Hit"}]}]}]})";
    std::vector<Animator*> animators;
    std::vector<Killer*> killers;
    for (const char* name : {"First", "Second", "Third"}) {
        engine::GameObject& go = world.Create(name);
        auto& k = go.AddComponent<Killer>();
        k.order = &order;
        killers.push_back(&k);
        auto& a = go.AddComponent<Animator>();
        a.SetRuntimeAnimatorController(Controller(json));
        animators.push_back(&a);
    }
    // Set after all three exist, because First is created before its victim.
    killers[0]->victim = &animators[1]->GetGameObject();
    world.Step();
    // Destroyed in the frame: Second is marked at First's event and delivers nothing after.
    EXPECT_EQ(order, (std::vector<std::string>{"First", "Third"}));
    world.RunFor(0.2);
    // Counted after further frames, when the destroyed animator has left the system and two
    // remain.
    EXPECT_EQ(world->Module<AnimatorSystem>().AnimatorCount(), 2u);
}

}  // namespace
}  // namespace platform::animation::testing
