// Level props: the spawner refills only at its next timer check, a spin is per frame, a barrier
// sign goes on any contact, a music trigger fires once, and a forced tag comes one second in.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Installers/Registration/RegisterLevelComponents.h"
#include "Root/Player/Level/AlarmSpin.h"
#include "Root/Player/Level/BarrierSignController.h"
#include "Root/Player/Level/ChangeTagLayer.h"
#include "Root/Player/Level/EnvironmentManager.h"
#include "Root/Player/Level/ObjectSpawner.h"
#include "Root/Player/Level/TriggerBGM.h"
#include "engine_testkit/TestWorld.h"

using namespace ZQ::Scripts::Root::Player;

namespace corvel::testing::level {
namespace {

// The copy is detached at about 3.6 s. There is no new one by 4.6 s and there is one by 6.9 s, so
// the refill comes from a periodic check and not from the departure itself.
TEST(ObjectSpawner, RefillsAtTheNextTimerCheckAfterItsCopyLeft) {
    platform::engine::testing::TestWorld w({.dt = 0.1f});
    auto& templ = w.Create("Crate");
    auto& spawner = w.Add<ObjectSpawner>("Spawner");
    spawner.ObjectToSpawn = platform::engine::ObjectTemplate(templ);
    w.Step();
    auto& self = spawner.GetGameObject().GetTransform();
    ASSERT_EQ(self.ChildCount(), 1u);
    w.RunFor(3.5);
    EXPECT_EQ(self.ChildCount(), 1u) << "never a second copy while the first is its child";
    // Losing its parent is what counts as leaving: the spawner looks at its children, not at the
    // distance or at whether the copy still exists.
    self.GetChild(0).SetParent(nullptr);
    w.RunFor(1.0);
    EXPECT_EQ(self.ChildCount(), 0u) << "not at once";
    w.RunFor(2.3);
    EXPECT_EQ(self.ChildCount(), 1u);
}

TEST(AlarmSpin, TurnsByFramesNotByTime) {
    for (float dt : {1.0f / 30.0f, 1.0f / 60.0f}) {
        platform::engine::testing::TestWorld w({.dt = dt});
        auto& spin = w.Add<AlarmSpin>("Siren");
        spin.speed = {0, 1, 0};
        w.RunFor(0.5);
        const float turned = glm::degrees(glm::angle(spin.GetGameObject().GetTransform().Rotation()));
        // At speed 1 each frame turns one degree, so half a second gives about 15 degrees at 30
        // frames per second and 30 at 60. The tolerance allows for one frame more or less.
        EXPECT_NEAR(turned, 0.5f / dt, 1.5f);
    }
}

TEST(LevelPropsContacts, BarrierHidesOnAnyContactAndMusicStartsOnce) {
    platform::engine::testing::TestWorld w;
    auto& sign = w.Add<BarrierSignController>("Sign");
    auto& crate = w.Create("Crate").AddComponent<platform::physics::BoxCollider>();
    w.Step();
    // The crate is untagged, which shows that the sign does not ask who touched it.
    sign.OnTriggerEnter(crate);
    EXPECT_FALSE(sign.GetGameObject().ActiveSelf());

    auto& env = w.Create("Environment");
    auto& source = env.AddComponent<platform::audio::AudioSource>();
    auto& manager = env.AddComponent<EnvironmentManager>();
    // With a single clip in the list, whichever entry is picked is the same one.
    manager.audioBGMs = {std::make_shared<platform::engine::AudioClipAsset>("theme.clip", 60.0f)};
    auto& zone = w.Create("MusicZone");
    auto& box = zone.AddComponent<platform::physics::BoxCollider>();
    auto& music = zone.AddComponent<TriggerBGM>();
    w.Step(2);
    music.OnTriggerEnter(crate);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_TRUE(source.loop);
    // The zone switches off its own collider, and that is what keeps a later contact from starting
    // the music again.
    EXPECT_FALSE(box.IsEnabled()) << "fires once";
}

TEST(ChangeTagLayer, TheTagComesOneSecondInAndTheLayerStaysForced) {
    platform::engine::testing::TestWorld w;
    auto& forced = w.Add<ChangeTagLayer>("Dummy");
    forced._layerMask = 9;
    w.Step(2);
    EXPECT_EQ(forced.GetGameObject().Layer(), 9);
    EXPECT_NE(forced.GetGameObject().Tag(), "Enemy");
    // Undoes the forced layer by hand. Finding 9 again later proves it is written repeatedly and
    // not just at start.
    forced.GetGameObject().SetLayer(0);
    w.RunFor(1.0);
    EXPECT_EQ(forced.GetGameObject().Layer(), 9);
    EXPECT_EQ(forced.GetGameObject().Tag(), "Enemy");
}

}  // namespace
}  // namespace corvel::testing::level
