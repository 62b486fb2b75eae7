// Trigger, collision and pointer events: when they come, in which order, to whom, and that a pair
// whose collider leaves the scene still ends with its exit; the step's place in the frame.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "PhysicsTestKit.h"
#include "platform/physics/CollisionReceiver.h"
#include "platform/physics/PointerDownReceiver.h"

namespace platform::physics::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing::PhysicsWorld;
using testing::TriggerLog;

// A kinematic ball that a test moves by hand, with a log of its trigger events.
struct Mover {
    SphereCollider* collider;
    Rigidbody* body;
    TriggerLog* log;
};

// Adds the body before the collider and makes it kinematic at once, so gravity and contacts never
// move the ball and it changes place only through SetPosition. The journal is borrowed; several
// logs can share one, which is what makes the order between objects visible.
Mover MakeMover(PhysicsWorld& w, const std::string& name, const glm::vec3& at,
                std::vector<std::string>* journal) {
    engine::GameObject& go = w.Object(name, at);
    auto& body = go.AddComponent<Rigidbody>();
    body.SetIsKinematic(true);
    auto& c = go.AddComponent<SphereCollider>();
    auto& log = go.AddComponent<TriggerLog>(journal);
    return Mover{&c, &body, &log};
}

TEST(Triggers, EnterStayAndExitComeAfterTheStepsToBothSides) {
    PhysicsWorld w;
    std::vector<std::string> journal;
    // The size is in full edges, so the zone spans -1 to 1 on each axis: the ball is outside at x
    // = -5, inside at 0.5 and outside again at 5.
    auto& zone = w.Box("Zone", glm::vec3(0), glm::vec3(2.0f), true);
    zone.GetGameObject().AddComponent<TriggerLog>(&journal);
    Mover ball = MakeMover(w, "Ball", glm::vec3(-5, 0, 0), &journal);
    // A step with the ball still outside shows that joining the scene alone raises no event.
    w.Step();
    EXPECT_THAT(journal, IsEmpty());
    ball.body->GetTransform().SetPosition(glm::vec3(0.5f, 0, 0));
    w.Step();
    // ElementsAre checks order as well as content: the zone, made first, hears before the ball.
    // The step that brings the enter brings no stay.
    EXPECT_THAT(journal, ElementsAre("Zone:enter:Ball", "Ball:enter:Zone"));
    journal.clear();
    // Each step gives one stay per side, so two steps make four entries, grouped by step and not
    // by receiver.
    w.Step(2);
    EXPECT_THAT(journal, ElementsAre("Zone:stay:Ball", "Ball:stay:Zone", "Zone:stay:Ball", "Ball:stay:Zone"));
    journal.clear();
    ball.body->GetTransform().SetPosition(glm::vec3(5, 0, 0));
    w.Step();
    EXPECT_THAT(journal, ElementsAre("Zone:exit:Ball", "Ball:exit:Zone"));
    journal.clear();
    // Further steps with the pair apart must add nothing, so the exit comes once and is not
    // repeated.
    w.Step(3);
    EXPECT_THAT(journal, IsEmpty());
}

TEST(Triggers, NeedABodyOrAControllerOnOneSide) {
    PhysicsWorld w;
    std::vector<std::string> journal;
    w.Box("Zone", glm::vec3(0), glm::vec3(2.0f), true).GetGameObject().AddComponent<TriggerLog>(&journal);
    // The rock lies inside the zone, but neither object has a Rigidbody, so their overlap is not
    // reported.
    w.Sphere("Rock", glm::vec3(0.5f, 0, 0)).GetGameObject().AddComponent<TriggerLog>(&journal);
    w.Step(3);
    EXPECT_THAT(journal, IsEmpty()) << "two pieces of static geometry never meet";
    // The walker carries no log, so only the zone's half of the pair appears. The rock stays
    // silent too: it is solid, and so is no trigger to the walker.
    w.Object("Walker", glm::vec3(0, -0.5f, 0)).AddComponent<CharacterController>();
    w.Step();
    EXPECT_THAT(journal, ElementsAre("Zone:enter:Walker"));
}

enum class Leave { DisableTrigger, DestroyTrigger, DeactivateTrigger, DisableVisitor, DestroyVisitor };

struct LeaveCase {
    const char* name;
    Leave how;
    // The whole journal after the change, in order. A side is missing where its log went with its
    // object: destroying or deactivating the zone's object silences the zone, while disabling its
    // collider leaves the log listening. DestroyVisitor destroys just the ball's collider
    // component, so the ball's log still hears the exit.
    std::vector<std::string> expected;
};

class TriggerLeaving : public ::testing::TestWithParam<LeaveCase> {};

TEST_P(TriggerLeaving, EndsItsPairsWithOneExitToWhoeverRemains) {
    PhysicsWorld w;
    std::vector<std::string> journal;
    auto& zone = w.Box("Zone", glm::vec3(0), glm::vec3(2.0f), true);
    zone.GetGameObject().AddComponent<TriggerLog>(&journal);
    Mover ball = MakeMover(w, "Ball", glm::vec3(0), &journal);
    w.Step();
    ASSERT_THAT(journal, ElementsAre("Zone:enter:Ball", "Ball:enter:Zone"));
    journal.clear();
    // Taken while both colliders are alive, because two of the cases destroy one. The plain
    // reference and pointer must not be used after that, whereas these refs can be tested first.
    const engine::ObjectRef<Collider> zoneRef(&zone);
    const engine::ObjectRef<Collider> ballRef(ball.collider);
    switch (GetParam().how) {
        case Leave::DisableTrigger:
            zone.SetEnabled(false);
            break;
        case Leave::DestroyTrigger:
            w.World().Destroy(zone.GetGameObject());
            break;
        case Leave::DeactivateTrigger:
            zone.GetGameObject().SetActive(false);
            break;
        case Leave::DisableVisitor:
            ball.collider->SetEnabled(false);
            break;
        case Leave::DestroyVisitor:
            w.World().Destroy(*ball.collider);
            break;
    }
    // One step would be enough for the exit; the extra two would show a repeated exit or a stray
    // stay.
    w.Step(3);
    EXPECT_EQ(journal, GetParam().expected);
    // The ref is tested before it is followed, so a destroyed collider counts as out of the scene
    // without being touched.
    const bool zoneIn = zoneRef && zoneRef->IsInScene();
    const bool ballIn = ballRef && ballRef->IsInScene();
    EXPECT_FALSE(zoneIn && ballIn) << "one of the two has left the scene";
}

INSTANTIATE_TEST_SUITE_P(
    Ways, TriggerLeaving,
    ::testing::Values(
        LeaveCase{"DisableTrigger", Leave::DisableTrigger, {"Zone:exit:Ball", "Ball:exit:Zone"}},
        LeaveCase{"DestroyTrigger", Leave::DestroyTrigger, {"Ball:exit:Zone"}},
        LeaveCase{"DeactivateTrigger", Leave::DeactivateTrigger, {"Ball:exit:Zone"}},
        LeaveCase{"DisableVisitor", Leave::DisableVisitor, {"Zone:exit:Ball", "Ball:exit:Zone"}},
        LeaveCase{"DestroyVisitor", Leave::DestroyVisitor, {"Zone:exit:Ball", "Ball:exit:Zone"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Destroys its own object on entering: the rest of the step's events still come.
class SelfDestroyer final : public engine::Behaviour, public ITriggerReceiver {
public:
    void OnTriggerEnter(Collider&) override { Destroy(GetGameObject()); }
};

TEST(Triggers, AReceiverMayDestroyWhatItHearsAbout) {
    PhysicsWorld w;
    std::vector<std::string> journal;
    // With edges of 4 the zone spans -2 to 2, so A at 0 and B at 1 both enter in the same step. A
    // and B are solid, so they raise no trigger event between themselves.
    w.Box("Zone", glm::vec3(0), glm::vec3(4.0f), true).GetGameObject().AddComponent<TriggerLog>(&journal);
    Mover a = MakeMover(w, "A", glm::vec3(0), &journal);
    // Sits beside A's TriggerLog, so A's object is marked for destruction while the step's events
    // are still being handed out; B's pair comes after A's and must not be lost.
    a.body->GetGameObject().AddComponent<SelfDestroyer>();
    MakeMover(w, "B", glm::vec3(1, 0, 0), &journal);
    w.Step();
    // A leaves at the end of that frame, when the destruction takes effect: its exit comes then.
    EXPECT_THAT(journal,
                ElementsAre("Zone:enter:A", "A:enter:Zone", "Zone:enter:B", "B:enter:Zone", "Zone:exit:A"));
    journal.clear();
    w.Step();
    // Only B's pair is left. A's exit is not told again, and A itself never hears one, since its
    // log went with it.
    EXPECT_THAT(journal, ElementsAre("Zone:stay:B", "B:stay:Zone"));
}

class CollisionLog final : public engine::Behaviour, public ICollisionReceiver {
public:
    explicit CollisionLog(std::vector<std::string>* out) : _out(out) {}
    void OnCollisionEnter(const Collision& c) override {
        _out->push_back(Name() + ":" + c.collider->Name());
        last = c;
    }
    // Overwritten by each enter, so it describes the latest one. On the floor that is Ball4's,
    // because its pair is reported last.
    Collision last;

private:
    std::vector<std::string>* _out;
};

TEST(Collisions, ComeInInstanceIdOrderWithContactsAndRelativeVelocity) {
    // Balls landing on the floor in the same step: the order must not follow Bullet's pair cache.
    PhysicsWorld w;
    std::vector<std::string> journal;
    auto& floor = w.Box("Floor", glm::vec3(0, -0.5f, 0), glm::vec3(40, 1, 40));
    auto& floorLog = floor.GetGameObject().AddComponent<CollisionLog>(&journal);
    // Deliberately unsorted, so an order by position would differ from the order by id. Neighbours
    // are at least 3 apart, and all start at the same height so that they land together.
    const float xs[] = {6.0f, -3.0f, 0.0f, 9.0f, -8.0f};
    for (int i = 0; i < 5; ++i) {
        engine::GameObject& go = w.Object("Ball" + std::to_string(i), glm::vec3(xs[i], 2.0f, 0));
        go.AddComponent<Rigidbody>();
        go.AddComponent<SphereCollider>();
        go.AddComponent<CollisionLog>(&journal);
    }
    // Bullet meets the balls in another order than their ids: two of them rejoin the scene last.
    for (const char* name : {"Ball0", "Ball2"}) {
        auto* c = w.World().Find(name)->GetComponent<SphereCollider>();
        c->SetEnabled(false);
        c->SetEnabled(true);
    }
    // Ten entries are five pairs heard from both sides. The limit makes the test fail instead of
    // running on if a ball never lands.
    ASSERT_TRUE(w.Test().RunUntil([&] { return journal.size() >= 10; }, 3.0));
    EXPECT_THAT(journal,
                ElementsAre("Floor:Ball0", "Ball0:Floor", "Floor:Ball1", "Ball1:Floor", "Floor:Ball2",
                            "Ball2:Floor", "Floor:Ball3", "Ball3:Floor", "Floor:Ball4", "Ball4:Floor"));
    auto* ball4 = w.World().Find("Ball4")->GetComponent<CollisionLog>();
    ASSERT_FALSE(ball4->last.contacts.empty());
    EXPECT_NEAR(ball4->last.contacts[0].normal.y, 1.0f, 1e-3f) << "away from the floor, toward the ball";
    EXPECT_NEAR(ball4->last.contacts[0].point.y, 0.0f, 0.1f)
        << "on the floor's top, give or take a step's sinking";
    EXPECT_EQ(ball4->last.collider, &floor);
    // The velocity is the other side's minus the receiver's own: the floor is at rest and the ball
    // moves down, so 0 - (-v) comes out positive in y.
    EXPECT_GT(ball4->last.relativeVelocity.y, 3.0f) << "the floor rises toward the falling ball";
    // The same contact seen from the floor: the normal points toward whoever receives the event,
    // so its sign flips between the two sides.
    EXPECT_NEAR(floorLog.last.contacts[0].normal.y, -1.0f, 1e-3f);
    EXPECT_EQ(floorLog.last.rigidbody, w.World().Find("Ball4")->GetComponent<Rigidbody>());
    journal.clear();
    w.Step(20);
    EXPECT_THAT(journal, IsEmpty()) << "resting contact is no new collision";
}

TEST(Collisions, ReachTheBodysObjectForAPartOnAChildAndSurviveAThrowingReceiver) {
    PhysicsWorld w;
    std::vector<std::string> journal;
    w.Box("Floor", glm::vec3(0, -0.5f, 0), glm::vec3(40, 1, 40));
    engine::GameObject& cart = w.Object("Cart", glm::vec3(0, 1, 0));
    // The cart has a body but no collider of its own; the wheel's sphere below becomes a part of
    // this body, which is why the cart hears of a contact on its child.
    cart.AddComponent<Rigidbody>();
    cart.AddComponent<CollisionLog>(&journal);
    engine::GameObject& wheel = w.Object("Wheel", glm::vec3(0, 0.6f, 0), &cart.GetTransform());
    wheel.AddComponent<SphereCollider>();
    struct Thrower final : engine::Behaviour, ICollisionReceiver {
        void OnCollisionEnter(const Collision&) override { throw std::runtime_error("receiver failed"); }
    };
    // Added ahead of the wheel's log, so the exception is thrown with receivers on both the wheel
    // and the cart still waiting for the same contact.
    wheel.AddComponent<Thrower>();
    wheel.AddComponent<CollisionLog>(&journal);
    ASSERT_TRUE(w.Test().RunUntil([&] { return journal.size() >= 2; }, 3.0));
    // The collider's own object comes first, then the body's. Both name the floor, which has no
    // log and so adds no line.
    EXPECT_THAT(journal, ElementsAre("Wheel:Floor", "Cart:Floor"));
    EXPECT_TRUE(w.World().Log().Contains("receiver failed", engine::EngineLog::Level::Error));
    w.World().Loop().TakeUnhandledErrors();
}

// Records where the body was when this behaviour's FixedUpdate ran.
class StepWatcher final : public engine::Behaviour {
public:
    // Reads the pose before this frame's physics step, so entry n holds the height after n steps:
    // seen[0] is the starting 10, seen[2] the height after two steps.
    void FixedUpdate() override { seen.push_back(GetTransform().Position().y); }
    std::vector<float> seen;
};

TEST(Stepping, RunsAfterTheBehavioursFixedUpdateAndNotAtTimeScaleZero) {
    PhysicsWorld w;
    engine::GameObject& go = w.Object("Ball", glm::vec3(0, 10, 0));
    auto& body = go.AddComponent<Rigidbody>();
    go.AddComponent<SphereCollider>();
    auto& watch = go.AddComponent<StepWatcher>();
    w.Step(3);
    const std::uint64_t steps = w.Physics().StepCount();
    ASSERT_EQ(steps, 3u);
    // The behaviour sees the pose of the previous step; the step then moves the body.
    ASSERT_EQ(watch.seen.size(), 3u);
    EXPECT_FLOAT_EQ(watch.seen[0], 10.0f);
    EXPECT_LT(watch.seen[2], watch.seen[1]);
    // The transform now holds the result of the third step, one further than the last height the
    // behaviour saw.
    EXPECT_LT(go.GetTransform().Position().y, watch.seen[2]);

    w.World().Loop().SetTimeScale(0.0f);
    const glm::vec3 frozen = go.GetTransform().Position();
    const glm::vec3 v = body.Velocity();
    // Ten frames pass with no physics step, so the count stays at 3. Position and velocity can be
    // compared exactly because nothing may write to them.
    w.Step(10);
    EXPECT_EQ(w.Physics().StepCount(), steps);
    EXPECT_EQ(go.GetTransform().Position(), frozen);
    EXPECT_EQ(body.Velocity(), v);
    w.World().Loop().SetTimeScale(1.0f);
    w.Step();
    // Exactly one more step: the ten frozen frames leave no backlog to catch up on.
    EXPECT_EQ(w.Physics().StepCount(), steps + 1);
}

class Tappable final : public engine::Behaviour, public IPointerDownReceiver {
public:
    void OnMouseDown() override { ++presses; }
    int presses = 0;
};

TEST(Pointer, APressReachesTheFirstSolidColliderPastTriggers) {
    PhysicsWorld w;
    // The ray starts at the origin and runs along +z, so it crosses the zone (z from 2 to 4)
    // before it reaches the item at 6.
    auto& zone = w.Box("Zone", glm::vec3(0, 0, 3), glm::vec3(2.0f), true);
    auto& zoneTap = zone.GetGameObject().AddComponent<Tappable>();
    auto& item = w.Box("Item", glm::vec3(0, 0, 6));
    auto& itemTap = item.GetGameObject().AddComponent<Tappable>();
    const Ray press{glm::vec3(0), glm::vec3(0, 0, 1)};
    EXPECT_EQ(w.Physics().PointerDown(press), &item);
    EXPECT_EQ(itemTap.presses, 1);
    EXPECT_EQ(zoneTap.presses, 0);
    itemTap.SetEnabled(false);
    // The return value names the collider that was hit, whether or not a behaviour heard the
    // press, so it stays the item while the count stays at 1.
    EXPECT_EQ(w.Physics().PointerDown(press), &item);
    EXPECT_EQ(itemTap.presses, 1) << "a disabled behaviour hears no press";
    // Straight up from the origin there is neither zone nor item, and a press that hits nothing
    // returns null.
    EXPECT_EQ(w.Physics().PointerDown(Ray{glm::vec3(0), glm::vec3(0, 1, 0)}), nullptr);
}

}  // namespace
}  // namespace platform::physics::testing
