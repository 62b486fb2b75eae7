// Which virtual camera the brain shows, how it blends between them, and camera shakes.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine_testkit/TestWorld.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraBrain.h"
#include "platform/render/CameraImpulseListener.h"
#include "platform/render/CameraImpulseSource.h"
#include "platform/render/FreeLookCamera.h"
#include "platform/render/VirtualCamera.h"

namespace platform::render::testing {
namespace {

using engine::testing::TestWorld;

// Ten steps make up the one-second default blend, so each step advances a linear blend by a tenth.
constexpr float Step = 0.1f;

// Sets up a world with one output camera and its brain. Tests add virtual cameras, change them,
// and step the world; the brain picks a camera and moves its own object during a step, so changes
// made between steps show up after the next one.
class Brain : public ::testing::Test {
protected:
    Brain() : w(TestWorld::Options{.dt = Step}) {
        engine::GameObject& go = w.Create("Main Camera");
        go.SetTag("MainCamera");
        camera = &go.AddComponent<Camera>();
        brain = &go.AddComponent<CameraBrain>();
        // Linear over one second, so the expected position is simply the mix at elapsed time: five
        // steps mean halfway.
        brain->defaultBlend = {BlendStyle::Linear, 1.0f};
        // Names are stored as (new, previous) while the pointers are valid for the call. Either
        // pointer can be null when there is no camera on that side.
        brain->cameraActivatedEvent.Add([this](VirtualCameraBase* now, VirtualCameraBase* before) {
            changes.emplace_back(Label(now), Label(before));
        });
    }

    VirtualCamera& Cam(const std::string& name, int priority, glm::vec3 position) {
        // The world owns the component; callers get a reference to adjust it before the first
        // step.
        VirtualCamera& c = w.Add<VirtualCamera>(name);
        c.Priority = priority;
        c.GetTransform().SetPosition(position);
        return c;
    }
    static std::string Label(VirtualCameraBase* c) { return c == nullptr ? "none" : c->Name(); }
    // Reads the brain's own object, which is what is really displayed, and not the position of the
    // chosen virtual camera.
    glm::vec3 Shown() const { return brain->GetTransform().Position(); }

    TestWorld w;
    // Both pointers refer to components owned by the world above and are set in the constructor
    // body, after the world exists.
    Camera* camera = nullptr;
    CameraBrain* brain = nullptr;
    std::vector<std::pair<std::string, std::string>> changes;
};

TEST_F(Brain, HighestPriorityWinsAndTiesGoToTheLatestActivated) {
    VirtualCamera& a = Cam("A", 11, {0, 0, 0});
    VirtualCamera& b = Cam("B", 9, {10, 0, 0});
    w.Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), &a);

    b.Priority = 11;  // a tie: B was enabled after A
    w.Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), &b);

    // Both cameras stand at 11, so this only settles the tie: A now counts as more recent than B.
    a.Prioritize();
    w.Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), &a);

    b.SetEnabled(false);
    b.SetEnabled(true);  // enabled again: the latest activated
    w.Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), &b);

    // B was activated last, but recency matters only between equal priorities, so A with 11 wins
    // over 9.
    b.Priority = 9;
    w.Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), &a);
}

TEST_F(Brain, DisabledOrInactiveCamerasAreNeverLive) {
    VirtualCamera& low = Cam("Low", 1, {0, 0, 0});
    VirtualCamera& top = Cam("Top", 50, {5, 0, 0});
    top.SetEnabled(false);
    w.Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), &low);

    top.SetEnabled(true);
    // The component is enabled again but its object is not active; either one is enough to keep
    // the camera out of the choice.
    top.GetGameObject().SetActive(false);
    w.Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), &low);

    top.GetGameObject().SetActive(true);
    w.Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), &top);

    w->Destroy(top.GetGameObject());
    w.Step();  // destroyed at the end of this frame
    w.Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), &low);
}

TEST_F(Brain, TheFirstCameraIsShownAtOnceThenChangesBlendOverTheDefaultTime) {
    Cam("A", 10, {0, 0, 0});
    VirtualCamera& b = Cam("B", 5, {10, 0, 0});
    // With no earlier view to blend from, A appears at its full position straight away.
    w.Step();
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_NEAR(Shown().x, 0.0f, 1e-5f);

    b.Priority = 20;
    w.Step();  // the change: the blend starts where the view was
    EXPECT_TRUE(brain->IsBlending());
    EXPECT_NEAR(Shown().x, 0.0f, 1e-4f);
    // Five steps of 0.1 s bring the blend to 0.5, and halfway between x = 0 and x = 10 is 5.
    for (int i = 0; i < 5; ++i)
        w.Step();
    EXPECT_NEAR(Shown().x, 5.0f, 1e-3f);
    EXPECT_NEAR(brain->BlendProgress(), 0.5f, 1e-4f);
    for (int i = 0; i < 5; ++i)
        w.Step();
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_NEAR(Shown().x, 10.0f, 1e-4f);

    // The first choice is reported as well, with no previous camera. Blending frames add nothing,
    // although the shown position changes in them.
    const std::vector<std::pair<std::string, std::string>> expected{{"A", "none"}, {"B", "A"}};
    EXPECT_EQ(changes, expected) << "one report per change, none per frame";
}

TEST_F(Brain, AChangeDuringABlendStartsFromTheMixedViewAndNeverReachesTheAbandonedCamera) {
    Cam("A", 10, {0, 0, 0});
    VirtualCamera& b = Cam("B", 5, {10, 0, 0});
    VirtualCamera& c = Cam("C", 1, {0, 10, 0});
    w.Step();
    b.Priority = 20;
    w.Step();
    for (int i = 0; i < 5; ++i)
        w.Step();  // halfway: (5, 0, 0)
    c.Priority = 30;
    w.Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), &c);
    // The step that makes the change leaves the view where it was, at the mix of A and B. Jumping
    // to B's x = 10 or back to A's 0 would be a visible cut.
    EXPECT_NEAR(Shown().x, 5.0f, 1e-3f);
    EXPECT_NEAR(brain->BlendProgress(), 0.0f, 1e-6f) << "a new blend, from the start";
    // Halfway from (5, 0, 0) to C at (0, 10, 0) is (2.5, 5, 0). Had the blend started from B, x
    // would be 5 here; from A it would be 0.
    for (int i = 0; i < 5; ++i)
        w.Step();
    EXPECT_NEAR(Shown().x, 2.5f, 1e-3f);
    EXPECT_NEAR(Shown().y, 5.0f, 1e-3f);
    for (int i = 0; i < 5; ++i)
        w.Step();
    EXPECT_NEAR(Shown().x, 0.0f, 1e-3f);
    EXPECT_NEAR(Shown().y, 10.0f, 1e-3f);
    EXPECT_FALSE(brain->IsBlending());
}

TEST_F(Brain, ABlendFollowsTheOldCameraWhileItMoves) {
    VirtualCamera& a = Cam("A", 10, {0, 0, 0});
    VirtualCamera& b = Cam("B", 5, {10, 0, 0});
    w.Step();
    b.Priority = 20;
    w.Step();
    // Moved after the blend has begun. Halfway between (0, 4, 0) and (10, 0, 0) is (5, 2, 0); a
    // start pose stored at the change would leave y at 0.
    a.GetTransform().SetPosition({0, 4, 0});
    for (int i = 0; i < 5; ++i)
        w.Step();
    EXPECT_NEAR(Shown().x, 5.0f, 1e-3f);
    EXPECT_NEAR(Shown().y, 2.0f, 1e-3f);
}

TEST_F(Brain, LosingTheLiveCameraToDisablingBlendsToTheNextBest) {
    VirtualCamera& a = Cam("A", 20, {0, 0, 0});
    Cam("B", 5, {10, 0, 0});
    w.Step();
    // A can no longer be chosen, but it still serves as the starting view, so losing a camera this
    // way blends instead of cutting.
    a.SetEnabled(false);
    w.Step();
    EXPECT_TRUE(brain->IsBlending());
    for (int i = 0; i < 10; ++i)
        w.Step();
    EXPECT_NEAR(Shown().x, 10.0f, 1e-4f);
}

TEST_F(Brain, CutsAndZeroTimesChangeAtOnce) {
    struct Case {
        BlendStyle style;
        float time;
    };
    // Three ways to get an instant change: the Cut style ignores its 2 s, and a time of zero or
    // below means no blend for the other styles.
    for (const Case& c :
         {Case{BlendStyle::Cut, 2.0f}, Case{BlendStyle::Linear, 0.0f}, Case{BlendStyle::EaseInOut, -1.0f}}) {
        // Each case gets a world of its own, so no blend or camera choice from the previous case
        // can affect it.
        TestWorld local({.dt = Step});
        engine::GameObject& go = local.Create("Main Camera");
        auto& b = go.AddComponent<CameraBrain>();
        b.defaultBlend = {c.style, c.time};
        auto& first = local.Add<VirtualCamera>("A");
        auto& second = local.Add<VirtualCamera>("B");
        second.Priority = 1;
        second.GetTransform().SetPosition({3, 0, 0});
        local.Step();
        second.Priority = 100;
        local.Step();
        EXPECT_FALSE(b.IsBlending());
        EXPECT_NEAR(go.GetTransform().Position().x, 3.0f, 1e-6f);
        (void)first;
    }
}

TEST_F(Brain, BlendsRunOnGameTimeUnlessTheBrainIgnoresTheTimeScale) {
    Cam("A", 10, {0, 0, 0});
    VirtualCamera& b = Cam("B", 5, {10, 0, 0});
    w.Step();
    w.Loop().SetTimeScale(0.0f);
    b.Priority = 20;
    // The choice itself does not wait for game time: B becomes the target during the pause, and
    // only the blend towards it stands still.
    w.Step();
    for (int i = 0; i < 5; ++i)
        w.Step();
    EXPECT_NEAR(Shown().x, 0.0f, 1e-5f) << "a paused game holds the blend";

    // Takes effect on the blend already under way. It had no progress so far, so five real steps
    // of 0.1 s bring it to halfway.
    brain->ignoreTimeScale = true;
    for (int i = 0; i < 5; ++i)
        w.Step();
    EXPECT_NEAR(Shown().x, 5.0f, 1e-3f);
}

TEST_F(Brain, TheLensOfTheLiveCameraReachesTheCamera) {
    VirtualCamera& a = Cam("A", 10, {0, 0, 0});
    // Set before the first step, so no blend mixes the lens and the exact values can be expected
    // on the camera.
    a.Lens.FieldOfView = 70.0f;
    a.Lens.NearClipPlane = 0.05f;
    w.Step();
    EXPECT_FLOAT_EQ(camera->fieldOfView, 70.0f);
    EXPECT_FLOAT_EQ(camera->nearClipPlane, 0.05f);
}

TEST_F(Brain, WithoutAnyLiveCameraTheCameraKeepsItsPose) {
    VirtualCamera& a = Cam("A", 10, {4, 0, 0});
    w.Step();
    a.SetEnabled(false);
    w.Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), nullptr);
    // The last pose stays instead of returning to the origin, and the loss of the camera is
    // reported as a change to none.
    EXPECT_NEAR(Shown().x, 4.0f, 1e-6f);
    EXPECT_EQ(changes.back(), (std::pair<std::string, std::string>{"none", "A"}));
}

// Moves its object in LateUpdate, as a chase camera's own rig does.
class LateMover final : public engine::Behaviour {
public:
    float x = 0.0f;
    // Adds one before placing the object, so each frame ends in a new position and a view one
    // frame behind would be off by a full unit.
    void LateUpdate() override { GetTransform().SetPosition({x += 1.0f, 0, 0}); }
};

TEST_F(Brain, CamerasMovedInLateUpdateAreShownInTheSameFrame) {
    VirtualCamera& a = Cam("A", 10, {0, 0, 0});
    a.GetGameObject().AddComponent<LateMover>();
    w.Step();  // the mover starts
    w.Step();
    // Compares with where the camera stands now. A brain that read the pose before LateUpdate
    // would still show the previous frame's x.
    EXPECT_NEAR(Shown().x, a.GetTransform().Position().x, 1e-6f);
    w.Step(3);
    EXPECT_NEAR(Shown().x, a.GetTransform().Position().x, 1e-6f);
}

TEST(VirtualCameraRules, FollowOffsetAndLookAtPlaceTheCamera) {
    TestWorld w({.dt = Step});
    engine::GameObject& main = w.Create("Main Camera");
    auto& brain = main.AddComponent<CameraBrain>();
    // A cut shows the computed pose in full within a single step, without any mixing.
    brain.defaultBlend.style = BlendStyle::Cut;
    engine::Transform& target = w.Create("Target").GetTransform();
    target.SetPosition({0, 0, 20});
    auto& cam = w.Add<VirtualCamera>("Chase");
    cam.body = CameraBody::FollowOffset;
    // Added to the target's position: (0, 0, 20) and (0, 2, -5) give (0, 2, 15).
    cam.followOffset = {0, 2, -5};
    cam.Follow = &target;
    cam.LookAt = &target;
    w.Step();
    EXPECT_NEAR(main.GetTransform().Position().y, 2.0f, 1e-5f);
    EXPECT_NEAR(main.GetTransform().Position().z, 15.0f, 1e-5f);
    // Two unit vectors have a dot product of 1 only when they point the same way, so this checks
    // the aim without comparing rotations.
    const glm::vec3 toTarget = glm::normalize(target.Position() - main.GetTransform().Position());
    EXPECT_NEAR(glm::dot(main.GetTransform().Forward(), toTarget), 1.0f, 1e-5f);

    cam.Follow = nullptr;  // gone targets leave the camera where it is
    target.SetPosition({50, 0, 0});
    // If the target were still followed, z would now be -5. Only the following ends; LookAt
    // remains set.
    w.Step();
    EXPECT_NEAR(main.GetTransform().Position().z, 15.0f, 1e-5f);
}

TEST(VirtualCameraRules, FreeLookOrbitsBehindItsTarget) {
    TestWorld w({.dt = Step});
    engine::GameObject& main = w.Create("Main Camera");
    main.AddComponent<CameraBrain>();
    engine::Transform& target = w.Create("Player").GetTransform();
    target.SetPosition({1, 0, 1});
    auto& cam = w.Add<FreeLookCamera>("TPV");
    cam.Follow = &target;
    cam.radius = 4.0f;
    cam.height = 1.0f;
    // At 90 degrees the camera looks along +x, so behind the target means 4 units towards -x: from
    // (1, 0, 1) to x = -3, with the height of 1 added to y and z unchanged.
    cam.xAxisValue = 90.0f;
    w.Step();
    const glm::vec3 p = main.GetTransform().Position();
    EXPECT_NEAR(p.x, -3.0f, 1e-4f);
    EXPECT_NEAR(p.y, 1.0f, 1e-4f);
    EXPECT_NEAR(p.z, 1.0f, 1e-4f);
}

TEST_F(Brain, AnImpulseShakesTheListeningCameraAndDiesOutAfterItsDuration) {
    Cam("A", 10, {0, 0, 0});
    // The listener sits on the brain's object, so the shake is applied to the final view and not
    // to virtual camera A.
    brain->GetGameObject().AddComponent<CameraImpulseListener>();
    auto& source = w.Add<CameraImpulseSource>("Shaker");
    source.impulseDuration = 0.5f;
    source.frequency = 1.0f;
    w.Step();
    source.GenerateImpulse({0, -2, 0});
    w.Step();  // 0.1 s into the impulse
    const float early = Shown().y;
    // The push points down with a strength of 2, so early in the shake the view is more than 1
    // unit below its resting height.
    EXPECT_LT(early, -1.0f);
    w.Step();
    w.Step();
    EXPECT_GT(Shown().y, early) << "the shake weakens as it runs";
    // Three more steps make 0.6 s since the impulse, past its duration of 0.5 s.
    for (int i = 0; i < 3; ++i)
        w.Step();
    // The exact zero also shows that the shake is an offset laid over the pose each frame; if
    // offsets added up in the transform, some of them would remain.
    EXPECT_FLOAT_EQ(Shown().y, 0.0f) << "nothing is left once the duration has passed";
    for (int i = 0; i < 10; ++i)
        w.Step();
    EXPECT_FLOAT_EQ(Shown().y, 0.0f);
}

TEST_F(Brain, ImpulsesWithoutAListenerOrWithoutLengthMoveNothing) {
    Cam("A", 10, {0, 0, 0});
    auto& source = w.Add<CameraImpulseSource>("Shaker");
    w.Step();
    source.GenerateImpulse();
    w.Step();
    EXPECT_FLOAT_EQ(Shown().y, 0.0f);

    brain->GetGameObject().AddComponent<CameraImpulseListener>();
    // A listener is present now and the force is large, so the duration of zero alone must cancel
    // the shake, without a division by zero spoiling the position.
    source.impulseDuration = 0.0f;
    source.GenerateImpulseWithForce(5.0f);
    w.Step();
    EXPECT_FLOAT_EQ(Shown().y, 0.0f);
}

}  // namespace
}  // namespace platform::render::testing
