/*
 * Checks animators that come from content: authored in scenes, copied from live objects, or loaded
 * by path or by asset address. Content() prepares each world with the fixture folder and the types
 * the scenes use. The AnimatorSystem then hands out one shared controller document per path, and
 * these tests compare pointers to prove the sharing. Bad files and paths must end in an error,
 * which a scene load reports with the component and field.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "AnimationTestKit.h"
#include "platform/animation/AnimationComponents.h"
#include "platform/animation/AnimatorControllerError.h"
#include "platform/animation/AnimatorSystem.h"
#include "platform/async/Task.h"
#include "platform/engine/AssetSystem.h"
#include "platform/engine/ComponentFields.h"
#include "platform/engine/Errors.h"
#include "platform/engine/ObjectTemplate.h"

namespace platform::animation::testing {
namespace {

using engine::testing::TestWorld;

TestWorld::Options Content() {
    TestWorld::Options o;
    o.contentRoot = ANIMATION_FIXTURES;
    // The scenes name their components as text, so the types have to be registered in the world
    // before LoadScene runs.
    o.setup = [](engine::World& w) {
        RegisterAnimationComponents(w.Registry());
        RegisterAnimationAssets(w.Assets());
        w.Registry().Register<EventRecorder>("EventRecorder");
    };
    return o;
}

TEST(AnimatorInScenes, AnAuthoredAnimatorPlaysItsControllerFile) {
    TestWorld world(Content());
    world.LoadScene("Doors");
    auto* a = world->Find("DoorA")->GetComponent<Animator>();
    auto* b = world->Find("DoorB")->GetComponent<Animator>();
    auto* bare = world->Find("Bare")->GetComponent<Animator>();
    ASSERT_NE(a, nullptr);
    EXPECT_FLOAT_EQ(a->speed, 2.0f);
    EXPECT_FALSE(b->IsEnabled());
    // One document per path and world.
    EXPECT_EQ(a->RuntimeAnimatorController(), b->RuntimeAnimatorController());
    // An Animator authored without a controller is allowed and simply has none.
    EXPECT_EQ(bare->RuntimeAnimatorController(), nullptr);

    a->SetTrigger("Open");
    b->SetTrigger("Open");
    world.RunFor(0.6);  // twice as fast: the Open state's end at 1.0 passes at 0.5 s
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Open"));
    // 0.6 s at speed 2 is 1.2 s of state time, which passes the event once.
    EXPECT_EQ(world->Find("DoorA")->GetComponent<EventRecorder>()->Count("Mark"), 1u);
    EXPECT_TRUE(b->GetCurrentAnimatorStateInfo(0).IsName("Idle"));  // disabled: not stepped

    // A copy of a live object reads the same path and shares the document.
    engine::GameObject& copy = world->Instantiate(engine::ObjectTemplate(*world->Find("DoorA")));
    auto* c = copy.GetComponent<Animator>();
    EXPECT_EQ(c->RuntimeAnimatorController(), a->RuntimeAnimatorController());
    EXPECT_FLOAT_EQ(c->speed, 2.0f);
    // Three animators from the scene and the copy make 4. The disabled DoorB and the one without a
    // controller are counted too.
    EXPECT_EQ(world->Module<AnimatorSystem>().AnimatorCount(), 4u);
    world->Destroy(copy);
    // The count is read after a frame, by which time the destroyed copy has been removed.
    world.Step();
    EXPECT_EQ(world->Module<AnimatorSystem>().AnimatorCount(), 3u);
}

TEST(AnimatorInScenes, ABadControllerFailsTheLoadNamingTheObjectAndField) {
    // The scene to load and a part of the message its controller must cause: a bad value inside
    // the file, or a path that leaves the folder.
    struct Case {
        const char* scene;
        const char* fragment;
    };
    const Case cases[] = {{"BrokenDoor", "out of range"}, {"EscapingDoor", "inside the content folder"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        TestWorld world(Content());
        try {
            world.LoadScene(c.scene);
            ADD_FAILURE() << "loaded";
        } catch (const engine::ContentError& e) {
            EXPECT_NE(std::string(e.what()).find(c.fragment), std::string::npos) << e.what();
            // The load fails with the engine's ContentError, not the controller's own error type,
            // so that the author learns which component and field to mend.
            EXPECT_EQ(e.ComponentName(), "Animator");
            EXPECT_EQ(e.Field(), "controller");
        }
    }
}

TEST(AnimatorInScenes, ControllerPathsStayInsideTheContentFolder) {
    TestWorld world(Content());
    auto& system = world->Module<AnimatorSystem>();
    EXPECT_NE(system.LoadController("controllers/Door.json"), nullptr);
    EXPECT_EQ(system.LoadController("controllers/Door.json"), system.LoadController("controllers/Door.json"));
    // In order: empty, absolute, a path that climbs out and comes back to a real file, a file that
    // does not exist, and a folder. The third shows that a path may not leave the content folder
    // even if it ends inside it.
    for (const char* bad : {"", "/etc/passwd", "../animation/fixtures/controllers/Door.json",
                            "controllers/Missing.json", "controllers"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW((void)system.LoadController(bad), AnimatorControllerError);
    }
}

TEST(AnimatorInScenes, TheAssetSystemLoadsControllersByAddress) {
    TestWorld world(Content());
    std::shared_ptr<AnimatorControllerAsset> door;
    bool brokenFailed = false;
    // The coroutine reaches door and brokenFailed through the lambda's captures, so `load` has to
    // stay alive until the task completes. Calling it as a temporary would leave the captures
    // dangling after the first suspension.
    auto load = [&]() -> async::Task<> {
        auto first = world->Assets().LoadAssetAsync<AnimatorControllerAsset>("Animators/Door");
        door = co_await first;
        try {
            auto second = world->Assets().LoadAssetAsync<AnimatorControllerAsset>("Animators/Broken");
            (void)co_await second;
        } catch (const AnimatorControllerError&) {
            // Either error type counts, since the test only asks that the broken file does not
            // load.
            brokenFailed = true;
        } catch (const engine::ContentError&) {
            brokenFailed = true;
        }
    };
    auto task = load();
    // The load finishes over frames, so the world has to run; door is only read once the task has
    // completed.
    ASSERT_TRUE(world.RunUntilSettled([&] { return task.IsCompleted(); }));
    ASSERT_NE(door, nullptr);
    EXPECT_EQ(door->Controller()->Name(), "Door");
    EXPECT_TRUE(brokenFailed);

    auto rig = MakeRig(world, R"({"layers": [{"name": "L", "states": [{"name": "A"}]}]})");
    rig.animator->SetRuntimeAnimatorController(door->Controller());
    world.Step();
    // Idle comes from the loaded Door controller, which shows that it took the place of the rig's
    // own one with state A.
    EXPECT_TRUE(rig.animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
}

}  // namespace
}  // namespace platform::animation::testing
