// The mission trigger family: the camera show's whole-second waits, the console button's states
// and key, the door's hand-over, the hide-unhide swap and the alarm's chained extra event.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Domain/Services/MissionSystem/GiveKeyToPlayer.h"
#include "Root/Player/Hud/FeedBackManager.h"
#include "Root/Player/Level/LevelManager.h"
#include "Root/Player/Missions/MissionObjectAlarmTrigger.h"
#include "Root/Player/Missions/MissionObjectAnimationTrigger.h"
#include "Root/Player/Missions/MissionObjectButtonTrigger.h"
#include "Root/Player/Missions/MissionObjectHideUnhideTrigger.h"
#include "Root/Player/Missions/MissionObjectInteractablesSwarmTrigger.h"
#include "Root/Player/Missions/MissionSceneObject.h"
#include "Root/Player/Projectiles/MissileController.h"
#include "common/LevelDoubles.h"
#include "engine_testkit/TestWorld.h"
#include "platform/engine/Application.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/CameraBrain.h"

using namespace ZQ::Scripts::Root::Player;

namespace corvel::testing::level {
namespace {

namespace ms = Corvel::Domain::Services::MissionSystem;
using corvel::testing::level::LevelServices;
using ::testing::ElementsAre;

// Gives each trigger test a hub in mission mode and a camera brain. The services are declared
// before the world, so they are destroyed after the objects that use them.
class TriggerTest : public ::testing::Test {
protected:
    LevelServices s;
    platform::engine::testing::TestWorld w;
    LevelManager* hub = nullptr;
    platform::render::CameraBrain* brain = nullptr;
    std::vector<std::pair<bool, std::string>> head;

    void SetUp() override {
        // Made before the hub and the triggers, so that the brain already exists when they start
        // and their shows can change its blend time.
        brain = &w.Add<platform::render::CameraBrain>("Brain");
        auto& go = w.Create("LevelManager");
        go.SetActive(false);
        hub = &go.AddComponent<LevelManager>();
        hub->isUsingMissionManager = true;
        hub->Configure(s.audio, s.levelData, s.debug, s.bus, s.inventory, s.rewardScreen);
        go.SetActive(true);
        // Records every request to show or hide the player's head along with the name of its
        // source; a null source is stored as an empty name.
        hub->playerHeadVisibilityByIDEvent.Add([this](bool visible, platform::engine::GameObject* source) {
            head.emplace_back(visible, source != nullptr ? source->Name() : "");
        });
    }
    // Creates a mission object with a trigger of type T beside it. The object is inactive until
    // its id is set, because the trigger works with that id, as when the button hands over key 31.
    // Fields set by the caller come after activation but before the first step.
    template <typename T>
    T& Member(const std::string& name, int id) {
        auto& go = w.Create(name);
        go.SetActive(false);
        auto& object = go.AddComponent<MissionSceneObject>();
        object.objectInfo = ObjectInfo{id, MissionActivationType::Trigger, false};
        auto& trigger = go.AddComponent<T>();
        go.SetActive(true);
        return trigger;
    }
    // Show cameras begin inactive, so that a test can see a show switch them on and off again.
    platform::render::VirtualCamera& Camera() {
        auto& c = w.Add<platform::render::VirtualCamera>("ShowCamera");
        c.GetGameObject().SetActive(false);
        return c;
    }
};

// Times run from the activation: the camera takes over on the next step, the button is ready at 3
// s, and the view goes back at 8 s. Each is checked just before and just after its moment.
TEST_F(TriggerTest, AButtonsCameraShowMakesItReadyAfter3sAndHandsTheViewBackAfter8s) {
    auto& button = Member<MissionObjectButtonTrigger>("Console", 31);
    auto& zone = button.GetGameObject().AddComponent<platform::physics::BoxCollider>();
    zone.SetIsTrigger(true);
    auto& camera = Camera();
    button.virtualCamera = platform::engine::ObjectRef<platform::render::VirtualCamera>(&camera);
    button.isUsingCameraEvent = true;
    button.useExtraTrigger = true;
    w.Step(2);
    EXPECT_FALSE(zone.IsEnabled()) << "disabled at start";

    auto* object = button.GetGameObject().GetComponent<MissionSceneObject>();
    // Activation goes through the mission object and not the trigger itself, as a mission command
    // would do it.
    object->ActivateObject();
    w.Step();
    EXPECT_EQ(camera.Priority, 30);
    EXPECT_TRUE(camera.GetGameObject().ActiveSelf());
    // The show sets a slow blend of 2 s on the shared brain; at the end it has to put 0.1 s there,
    // or later camera changes would stay slow.
    EXPECT_FLOAT_EQ(brain->defaultBlend.time, 2.0f);
    EXPECT_THAT(head, ElementsAre(std::pair{true, std::string("Console")}));
    w.RunFor(2.9);
    EXPECT_FALSE(zone.IsEnabled());
    w.RunFor(0.2);
    EXPECT_TRUE(zone.IsEnabled()) << "ready 3 s after the call";
    // This brings the time to about 7.9 s. The camera has already lost its priority, but the head
    // event and the switch-off are still to come at 8 s.
    w.RunFor(4.8);
    EXPECT_EQ(camera.Priority, 0);
    EXPECT_EQ(head.size(), 1u);
    w.RunFor(0.2);
    EXPECT_EQ(head.size(), 2u) << "the view is handed back 8 s after the call";
    EXPECT_FALSE(camera.GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(brain->defaultBlend.time, 0.1f);

    std::vector<int> keys;
    // Subscribed only after the show, so the list holds just the keys handed over by the walk-in.
    s.bus.Subscribe<ms::GiveKeyToPlayer>(Corvel::Domain::Services::EventDispatcher::SignalDelegate(
        std::function<void(const Corvel::Domain::Services::EventDispatcher::ISignal&)>(
            [&](const Corvel::Domain::Services::EventDispatcher::ISignal& signal) {
                keys.push_back(dynamic_cast<const ms::GiveKeyToPlayer&>(signal).ID);
            })));
    button.OnTriggerEnter(zone);
    EXPECT_THAT(keys, ElementsAre(31)) << "a walk-in hands over the button's own id";
    // Using the button disables its collider again, so the same contact cannot hand over a second
    // key.
    EXPECT_FALSE(zone.IsEnabled()) << "used";
}

TEST_F(TriggerTest, ShowWaitsAreWholeSeconds) {
    auto& swap = Member<MissionObjectHideUnhideTrigger>("Swap", 1);
    auto& before = w.Create("Before");
    auto& after = w.Create("After");
    after.SetActive(false);
    swap.startObject = platform::engine::ObjectRef<platform::engine::GameObject>(&before);
    swap.hiddenObject = platform::engine::ObjectRef<platform::engine::GameObject>(&after);
    swap.isUsingCameraEvent = true;
    swap.cameraInBlendTime = 0.9f;
    // The two times are added first and the sum is then cut: 0.9 + 0.5 = 1.4 becomes 1. Cutting
    // each one first would give 0 and swap at once.
    swap.timeToWaitForAction = 0.5f;  // 1.4 s waits 1 s
    w.Step();
    swap.TriggerActions();
    // The checks at 0.95 s and 1.05 s lie on either side of the 1 s wait and well before 1.4 s.
    w.RunFor(0.95);
    EXPECT_FALSE(after.ActiveSelf());
    w.RunFor(0.1);
    EXPECT_TRUE(after.ActiveSelf());
    EXPECT_FALSE(before.ActiveSelf());
    // The swap goes one way: with the deactivate flag set, a further call leaves the second object
    // showing.
    swap.SetDeactivateFlag(true);
    swap.isUsingCameraEvent = false;
    swap.TriggerActions();
    EXPECT_TRUE(after.ActiveSelf()) << "a deactivation does not undo the swap";
}

// The extra event is a mission object of type Show, whose child starts hidden and appears when it
// is activated. That makes the child's active state the sign that the event ran.
TEST_F(TriggerTest, AnAlarmsChainRunsItsExtraEventFromTheSecondCallOn) {
    auto& alarm = Member<MissionObjectAlarmTrigger>("Alarm", 2);
    auto& target = w.Create("Target");
    w.Create("Shown", &target.GetTransform());
    // Switched off so that the id and the Show type are in place before the component wakes.
    target.SetActive(false);
    target.AddComponent<MissionSceneObject>().objectInfo = ObjectInfo{3, MissionActivationType::Show, false};
    target.SetActive(true);
    alarm.missionSceneObject =
        platform::engine::ObjectRef<MissionSceneObject>(target.GetComponent<MissionSceneObject>());
    alarm.triggerExtraEventAfterFinished = true;
    alarm.useExtraTrigger = true;
    w.Step();
    auto& shown = target.GetTransform().GetChild(0).GetGameObject();
    // With the chain flag set, the first call only sets activateExtraEvent. Running the extra
    // event here as well would show the child too early.
    alarm.TriggerActions();
    EXPECT_TRUE(alarm.activateExtraEvent) << "the first call arms the chain";
    EXPECT_FALSE(shown.ActiveSelf());
    // The follow-up call of the chain is made by hand, so the test need not wait for the alarm to
    // finish.
    alarm.AutoTriggerNewEvent();
    EXPECT_TRUE(shown.ActiveSelf()) << "the second call runs the extra event";
}

// Follows a missile through its life: cameras handed out at start, launch, flight, contact, and
// the view passing from the chase camera to the show camera and then away.
TEST_F(TriggerTest, ALauncherStartsOneMissileThatTakesTheViewAndHandsItBack) {
    auto& trigger = Member<MissionObjectAnimationTrigger>("Launcher", 4);
    auto& show = Camera();
    auto& chase = Camera();
    // The order gives the roles: the first camera films the show and the second follows the
    // missile.
    trigger.virtualCameras = {platform::engine::ObjectRef<platform::render::VirtualCamera>(&show),
                              platform::engine::ObjectRef<platform::render::VirtualCamera>(&chase)};
    auto& animated = w.Create("Animated", &trigger.GetGameObject().GetTransform());
    auto& launcher = animated.AddComponent<AnimationTriggerMissiles>();
    auto& missileObject = w.Create("Missile", &animated.GetTransform());
    auto& missile = missileObject.AddComponent<MissileController>();
    auto& target = w.Create("Target", &missileObject.GetTransform());
    // Far enough that the few frames of flight cannot reach it, so the contact below is the only
    // thing that ends the flight.
    target.GetTransform().SetPosition({0, 0, 100});
    missile.target = platform::engine::ObjectRef<platform::engine::Transform>(&target.GetTransform());
    missile.speed = {0, 0, 1};
    // The empty slots on both sides of the missile have to be skipped, not followed.
    launcher.missiles = {{}, platform::engine::ObjectRef<MissileController>(&missile), {}};
    trigger.objectWithAnimation = platform::engine::ObjectRef<platform::engine::GameObject>(&animated);
    // The missile must have both cameras before its parent is hidden, which is why the two are
    // checked together.
    w.Step(2);
    EXPECT_FALSE(animated.ActiveSelf()) << "hidden once its effects have the cameras";
    ASSERT_EQ(missile.vcams.size(), 2u);

    // The launcher sits on the hidden object, so this has to be active again before the missiles
    // can be started.
    animated.SetActive(true);
    w.Step(2);
    launcher.TriggerMissiles();
    w.Step(3);
    EXPECT_EQ(chase.Priority, 30);
    EXPECT_GT(missileObject.GetTransform().Position().z, 1.5f) << "a unit per frame toward its target";
    // The missile leaves its parent at launch, so moving or hiding the launcher no longer affects
    // it.
    EXPECT_EQ(missileObject.GetTransform().Parent(), nullptr);

    platform::physics::Collision hit;
    hit.gameObject = &w.Create("Rock");
    // The contact is handed in directly with just the object that was hit, so no physics step is
    // needed to bring the two together.
    missile.OnCollisionEnter(hit);
    const float z = missileObject.GetTransform().Position().z;
    w.Step(3);
    EXPECT_FLOAT_EQ(missileObject.GetTransform().Position().z, z) << "no flight after the contact";
    // A little over a second after the contact the chase camera drops to 0 and the show camera
    // takes 30; within 3 s more that one is released too.
    w.RunFor(1.05);
    EXPECT_EQ(show.Priority, 30);
    EXPECT_EQ(chase.Priority, 0);
    w.RunFor(3.0);
    EXPECT_EQ(show.Priority, 0);
}

// The first row is the surprising one: with both flags set a bullet is refused, so each flag works
// only when the other is off. With neither set, a thrown object is refused as well.
TEST_F(TriggerTest, ASwarmAcceptsOnlyItsHitKindAndReleasesAgainOnEveryWalkIn) {
    struct Case {
        bool bullets, melee;
        TriggerType hit;
        bool released;
    };
    for (const Case c :
         {Case{true, true, TriggerType::Bullet, false}, Case{true, false, TriggerType::Meelee, false},
          Case{true, false, TriggerType::Bullet, true}, Case{false, true, TriggerType::Meelee, true},
          Case{false, false, TriggerType::Throwable, false}}) {
        // Each row gets a fresh swarm, since a release clears isActive and would spoil the next
        // row.
        auto& swarm = Member<MissionObjectInteractablesSwarmTrigger>("Crates", 8);
        swarm._triggedByBullets = c.bullets;
        swarm._triggedByMeele = c.melee;
        swarm.isActive = true;
        w.Step();
        swarm.ActivateChildrens(c.hit);
        // Release is read from the armed flag: a hit of the right kind disarms the swarm, a
        // refused one leaves it armed.
        EXPECT_EQ(!swarm.isActive, c.released) << c.bullets << c.melee << static_cast<int>(c.hit);
    }

    std::vector<int> keys;
    // Subscribed after the loop, so keys from the swarms above, which have id 8, are not in the
    // list.
    s.bus.Subscribe<ms::GiveKeyToPlayer>(Corvel::Domain::Services::EventDispatcher::SignalDelegate(
        std::function<void(const Corvel::Domain::Services::EventDispatcher::ISignal&)>(
            [&](const Corvel::Domain::Services::EventDispatcher::ISignal& signal) {
                keys.push_back(dynamic_cast<const ms::GiveKeyToPlayer&>(signal).ID);
            })));
    auto& walkIn = Member<MissionObjectInteractablesSwarmTrigger>("Pile", 9);
    walkIn._triggedByTrigger = true;
    walkIn.isActive = true;
    auto& player = w.Create("Player");
    // The walk-in is made with an object tagged as the player, unlike the button's contact
    // earlier.
    player.SetTag("Player");
    auto& body = player.AddComponent<platform::physics::BoxCollider>();
    w.Step();
    walkIn.OnTriggerEnter(body);
    // A second contact gives the key again: a walk-in, unlike a hit, leaves the swarm armed.
    walkIn.OnTriggerEnter(body);
    EXPECT_THAT(keys, ElementsAre(9, 9)) << "a walk-in does not disarm";
    EXPECT_TRUE(walkIn.isActive);
}

// A bare & in the subject would start a new query field and cut the text short, so it becomes %26.
// Spaces become %20, and the two UTF-8 bytes of the accented letter are escaped one by one as
// %C3%A9. The address itself goes in unchanged.
TEST(FeedBackManager, TheMailSubjectAndBodyArePercentEscaped) {
    platform::engine::testing::TestWorld w;
    auto& mail = w.Add<FeedBackManager>("Feedback");
    mail.email = "team@example.org";
    mail.subject = "Ideas & bugs";
    mail.body = "Caf\xC3\xA9 ok?";
    mail.SendFeedback();
    ASSERT_EQ(w->App().OpenedUrls().size(), 1u);
    EXPECT_EQ(w->App().OpenedUrls()[0],
              "mailto:team@example.org?subject=Ideas%20%26%20bugs&body=Caf%C3%A9%20ok%3F");
}

}  // namespace
}  // namespace corvel::testing::level
