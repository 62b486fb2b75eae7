// Scene and trigger music: the scene's track when it is configured, the trigger's track while the
// player is inside, and the scene's again, from its start, when the player leaves.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Root/Audio/SceneMusic.h"
#include "Root/Audio/TriggerMusic.h"
#include "common/SilentAudio.h"
#include "engine_testkit/TestWorld.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsScene.h"
#include "platform/physics/Rigidbody.h"

using namespace Corvel::Root::Audio;

namespace corvel::testing::root {
namespace {

using ::testing::ElementsAre;

TEST(SceneMusic, ABlankNamePlaysNothingButStillRegisters) {
    platform::engine::testing::TestWorld w;
    corvel::testing::SilentAudio audio;
    auto& blank = w.Add<SceneMusic>("Blank");
    // Spaces and not an empty string, so a test for emptiness alone would let this name through to
    // the audio service.
    blank._name = "   ";
    blank.Configure(audio);
    EXPECT_TRUE(audio.music.empty());
    // Registration does not depend on whether a track was played.
    EXPECT_EQ(SceneMusic::SceneMusicHandler(), &blank);
    w->Destroy(blank.GetGameObject());
    // The destruction gets a frame to take effect. The handler is a plain pointer, so it must be
    // cleared or it would point to a dead component. The reference blank must not be used from
    // here on.
    w.Step();
    EXPECT_EQ(SceneMusic::SceneMusicHandler(), nullptr) << "no registration outlives its component";
}

TEST(TriggerMusic, ThePlayerEnteringPlaysTheTriggersTrackAndLeavingTheScenesAgain) {
    platform::engine::testing::TestWorld w({.dt = 0.02f});
    corvel::testing::SilentAudio audio;
    auto& scene = w.Add<SceneMusic>("Music");
    scene._name = "Circle_of_Death_LOOP";
    scene.Configure(audio);

    auto& zone = w.Create("Zone");
    zone.AddComponent<platform::physics::BoxCollider>().SetIsTrigger(true);
    auto& trigger = zone.AddComponent<TriggerMusic>();
    trigger._name = "Boss_Battle_3_Loop";
    trigger.Configure(audio);

    // Built like the player except for the tag, so the tag alone decides the different outcome.
    auto& visitor = w.Create("Crate");
    visitor.GetTransform().SetPosition({10, 0, 0});
    visitor.AddComponent<platform::physics::BoxCollider>();
    // Kinematic, so gravity does not move it and it stays where SetPosition puts it.
    visitor.AddComponent<platform::physics::Rigidbody>().SetIsKinematic(true);
    auto& player = w.Create("Player");
    player.SetTag("Player");
    player.GetTransform().SetPosition({10, 0, 0});
    player.AddComponent<platform::physics::BoxCollider>();
    player.AddComponent<platform::physics::Rigidbody>().SetIsKinematic(true);
    // Lets both bodies settle outside the zone, which sits at the origin, so that the later move
    // counts as an entry.
    w.Step(2);

    visitor.GetTransform().SetPosition({0, 0, 0});
    w.Step(3);
    EXPECT_THAT(audio.music, ElementsAre("Circle_of_Death_LOOP")) << "only the player counts";
    // The crate is still inside while the player enters and leaves, so the scene's track must come
    // back without waiting for an empty zone.
    player.GetTransform().SetPosition({0, 0, 0});
    w.Step(3);
    player.GetTransform().SetPosition({10, 0, 0});
    w.Step(3);
    // Exactly three plays: the trigger's track is requested once, not on each of the three steps
    // inside, and the scene's track is started by a second request.
    EXPECT_THAT(audio.music,
                ElementsAre("Circle_of_Death_LOOP", "Boss_Battle_3_Loop", "Circle_of_Death_LOOP"));
}

}  // namespace
}  // namespace corvel::testing::root
