// The boss fights' hazards, animation-event receivers and cinematic camera.

#include <gtest/gtest.h>

#include "Root/BossSystem/Bosses/States/BasicRangeAttack.h"
#include "Root/BossSystem/Hazards/BossAnimationListener.h"
#include "Root/BossSystem/Hazards/CinematicEntry.h"
#include "Root/BossSystem/Hazards/DamagePlayerOnEnter.h"
#include "Root/BossSystem/Hazards/ExplosionScript.h"
#include "Root/BossSystem/Hazards/ListenAnimationEvent.h"
#include "Root/BossSystem/Hazards/ParticleWait.h"
#include "Root/BossSystem/Hazards/PlayLineEnabled.h"
#include "Root/BossSystem/Hazards/PoolDMG.h"
#include "Root/BossSystem/Hazards/TriggerDMG.h"
#include "Root/SolvaneAI/Runtime/AIRandom.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/VirtualCamera.h"
#include "src/Root/BossSystem/BossTestKit.h"

namespace corvel::testing::bosses {
namespace {

// The base class is constructed before the member initialiser runs, so the player already exists
// when the collider is added to it. The reference is not owning; the component belongs to the
// player. Frames last 0.1 s.
struct HazardArena : Arena {
    platform::physics::SphereCollider& playerCollider =
        player->AddComponent<platform::physics::SphereCollider>();
    HazardArena() : Arena(0.1f) {}
};

TEST(PoolDMG, HurtsOnEntryThenOnceASecondOfRealTimeWhileTouchedAndGoesAfterFifteenSeconds) {
    // At a time scale of 0.25 the game clock would show little more than half a second after 25
    // frames. Equal results at both scales prove that the pool counts unscaled time.
    for (const float timeScale : {1.0f, 0.25f}) {
        HazardArena a;
        auto& pool = a.world.Add<BossFight::BossSystem::Tools::PoolDMG>("Pool");
        pool.m_multiplier = 2.0f;
        a.world.Loop().SetTimeScale(timeScale);
        // The trigger callbacks are called by hand, so contact does not depend on where the
        // physics scene has the two objects.
        pool.OnTriggerEnter(a.playerCollider);
        for (int frame = 0; frame < 25; ++frame) {  // 2.5 s of real time
            a.world.Step();
            pool.OnTriggerStay(a.playerCollider);
        }
        // The entry costs 40 at once, and staying costs 10 at about 1 s and again at 2 s. The next
        // hit would come at 3 s, after the loop has ended at 2.5 s.
        EXPECT_EQ(a.damage->Amounts(), (std::vector<int>{40, 10, 10})) << timeScale;
        EXPECT_EQ(a.damage->received[0].attacker.Get(), &pool.GetTransform());
    }
    HazardArena a;
    a.world.Add<BossFight::BossSystem::Tools::PoolDMG>("Pool");
    // The two looks fall at 14.95 s and 15.05 s, on either side of the pool's end. It is looked up
    // by name and no reference is kept, since one would dangle once the object is gone.
    a.world.RunFor(14.95);
    EXPECT_NE(a.world->Find("Pool"), nullptr);
    a.world.RunFor(0.1);
    EXPECT_EQ(a.world->Find("Pool"), nullptr);
}

TEST(DamageVolumes, HurtOnlyThePlayerAsTheirParentOrThemselves) {
    HazardArena a;
    auto& crate = a.world.Create("Crate");
    auto& crateCollider = crate.AddComponent<platform::physics::SphereCollider>();
    // The crate can record damage as the player does, so its empty log at the end shows that the
    // volume ignored it and not merely that nothing was listening.
    crate.AddComponent<DamageLog>();

    auto& parent = a.world.Create("Turret");
    auto& trigger =
        a.world.Create("Beam", &parent.GetTransform()).AddComponent<BossSystem::Tools::TriggerDMG>();
    trigger.OnTriggerEnter(crateCollider);
    trigger.OnTriggerEnter(a.playerCollider);
    // A second entry hurts again: this volume stays armed, unlike the one below that switches
    // itself off after a hit.
    trigger.OnTriggerEnter(a.playerCollider);
    EXPECT_EQ(a.damage->Amounts(), (std::vector<int>{50, 50}));
    // The beam is a child of the turret, and the hit is credited to that parent, not to the beam.
    EXPECT_EQ(a.damage->received[0].attacker.Get(), &parent.GetTransform());

    auto& once = a.world.Add<DamagePlayerOnEnter>("Spikes");
    once.m_damage = 12;
    once.OnTriggerEnter(a.playerCollider);
    EXPECT_EQ(a.damage->Amounts().back(), 12);
    EXPECT_FALSE(once.GetGameObject().ActiveSelf());
    EXPECT_FALSE(once.GetGameObject().IsDestroyed());  // kept, only switched off
    EXPECT_TRUE(crate.GetComponent<DamageLog>()->received.empty());
}

TEST(ExplosionScript, LeavesItsMarkOnTheGroundBelowUnlessItTouchedAnEnemyOrHangsOverNothing) {
    HazardArena a;
    auto& scorch = a.world.Create("Scorch");
    // The template is switched off; marks are copies made from it.
    scorch.SetActive(false);
    auto& enemy = a.world.Create("Grunt");
    enemy.SetTag("Enemy");
    auto& enemyCollider = enemy.AddComponent<platform::physics::SphereCollider>();
    auto& hitBox = a.world.Create("Box");
    hitBox.SetTag("HitBox");
    auto& hitBoxCollider = hitBox.AddComponent<platform::physics::SphereCollider>();

    auto& overNothing = a.world.Add<BossFight::BossSystem::Tools::ExplosionScript>("Blast");
    // No ground exists yet, so the look downwards finds nothing. The player's touch then neither
    // leaves a mark nor uses up the blast.
    overNothing.GetTransform().SetPosition({50, 3, 50});
    overNothing.m_groundTemplate = scorch;
    overNothing.OnTriggerEnter(a.playerCollider);
    EXPECT_FALSE(overNothing.GetGameObject().IsDestroyed());

    auto& ground = a.world.Create("Ground");
    ground.AddComponent<platform::physics::BoxCollider>().SetSize({10, 1, 10});
    // A box one unit high centred at -0.5 has its top face at y = 0, the height expected of the
    // mark. It reaches 5 units each way, so the blast at (3, 3, 3) is above it.
    ground.GetTransform().SetPosition({0, -0.5f, 0});
    a.world.Step();
    auto& blast = a.world.Add<BossFight::BossSystem::Tools::ExplosionScript>("Blast2");
    blast.GetTransform().SetPosition({3, 3, 3});
    blast.m_groundTemplate = scorch;
    // Touching the enemy or the hit box must not set the blast off; it has to survive both to
    // react to the player afterwards.
    blast.OnTriggerEnter(enemyCollider);
    blast.OnTriggerEnter(hitBoxCollider);
    EXPECT_FALSE(blast.GetGameObject().IsDestroyed());
    blast.OnTriggerEnter(a.playerCollider);
    EXPECT_TRUE(blast.GetGameObject().IsDestroyed());
    int marks = 0;
    // A copy carries the template's name, so the template itself is excluded by address. The first
    // blast used the same template, so a total of 1 also confirms that it left no mark.
    for (const auto& go : a.world->Objects())
        if (go->Name() == "Scorch" && go.get() != &scorch) {
            ++marks;
            // The mark lies on the ground's surface and not at the blast's height of 3.
            EXPECT_NEAR(go->GetTransform().Position().y, 0.0f, 1e-3f);
        }
    EXPECT_EQ(marks, 1);
}

// The listener chooses by the player's place at the moment of the event. Ranged hits count 50
// times their combo and melee hits 20 times theirs, so counters of 3 and 2 give 150 and 40.
TEST(BossAnimationListener, TheHitUsesTheMeleeNumbersFirstThenTheRangedOnesTimesTheirCombo) {
    Arena a;
    auto& boss = a.MakeBoss<BossFight::BossSystem::Boss>({0, 0, 0});
    auto& listener = a.world.Add<BossAnimationListener>("Body");
    listener.m_boss = &boss;
    ::BossSystem::Bosses::States::BasicRangeAttack::comboMultiplier = 3;
    ::BossSystem::Bosses::States::BasicMeleeAttack::comboMultiplier = 2;
    a.PlacePlayer({0, 0, 6});
    // Sent by name, the way an animation event arrives; the later calls go to the method directly.
    listener.GetGameObject().SendMessage("CreateAbility");  // the third ranged hit
    a.PlacePlayer({0, 0, 2});
    listener.CreateAbility();  // in melee reach: the melee numbers, whatever the state
    // Six units would be inside the band, but the player is behind, so this third call adds
    // nothing to the list.
    a.PlacePlayer({0, 0, -6});
    listener.CreateAbility();  // behind: no hit
    EXPECT_EQ(a.damage->Amounts(), (std::vector<int>{150, 40}));
    // The attacker is the boss, although the event was received by a separate object.
    EXPECT_EQ(a.damage->received[0].attacker.Get(), &boss.GetTransform());
}

TEST(BossAnimationListener, TheThrowEventReleasesEveryListedMechanicAndStepsPlayOneOfTwoSounds) {
    Arena a;
    auto& boss = a.MakeBoss<BossFight::BossSystem::Boss>({0, 0, 0});
    auto& first = a.MakeMechanic("One", 0, 0.0f);
    auto& listener = a.world.Add<BossAnimationListener>("Body");
    listener.m_boss = &boss;
    listener._mechanics = {&first};
    listener.SpinFire();  // the scripted mechanic ignores it; the call reaches it without harm

    auto& left = a.world.Add<platform::audio::AudioSource>("StepA");
    auto& right = a.world.Add<platform::audio::AudioSource>("StepB");
    for (auto* s : {&left, &right})
        s->clip = std::make_shared<platform::engine::AudioClipAsset>("step.wav", 5.0f);
    listener._audioSource = &left;
    listener._audioSource2 = &right;
    // A fixed number replaces the random draw: 0.75 selects the second source, and 0.25 further
    // down selects the first.
    a.world->Module<SolvaneAI::Runtime::AIRandom>().SetSource([] { return 0.75f; });
    listener.FootL();
    EXPECT_TRUE(right.IsPlaying());
    EXPECT_FALSE(left.IsPlaying());
    a.world->Module<SolvaneAI::Runtime::AIRandom>().SetSource([] { return 0.25f; });
    listener.FootR();
    EXPECT_TRUE(left.IsPlaying());

    auto& dust = a.world.Create("Dust");
    dust.SetActive(false);
    auto& at = a.world.Create("Fist");
    at.GetTransform().SetPosition({1, 0, 2});
    listener._particleSystem = dust;
    // The copy of the effect is made at this transform, which is why the count below matches on
    // position as well as on name.
    listener.GroundHitTransform = &at.GetTransform();
    listener.GroundHit();
    int made = 0;
    // The switched-off template has the same name, so it is left out by address.
    for (const auto& go : a.world->Objects())
        if (go->Name() == "Dust" && go.get() != &dust && go->GetTransform().Position() == glm::vec3(1, 0, 2))
            ++made;
    EXPECT_EQ(made, 1);
}

TEST(CinematicEntry, OpensWithAShakeHandsOverAfterThreeSecondsAndRestartsShakesAtFullLength) {
    platform::engine::testing::TestWorld world({.dt = 0.1f});
    auto& rig = world.Create("Rig");
    rig.GetTransform().SetPosition({0, 10, 0});
    auto& camera =
        world.Create("Camera", &rig.GetTransform()).AddComponent<platform::render::VirtualCamera>();
    // Under a rig at (0, 10, 0) this local place is (0, 12, -5) in the world. The camera must keep
    // that place when it is detached, since the shake moves around it and returns to it.
    camera.GetTransform().SetLocalPosition({0, 2, -5});
    camera.Priority = 20;
    auto& entry = world.Add<CinematicEntry>("Entry");
    entry.cinematicCamera = &camera;
    world.Step();  // start
    EXPECT_EQ(camera.GetTransform().Parent(), nullptr);
    EXPECT_EQ(entry.OriginalPosition(), glm::vec3(0, 12, -5));  // the world place kept
    EXPECT_GT(entry.CurrentShakeDuration(), 0.0f);
    // The shake lasts 0.5 s, so 0.6 s carries it past its end, and the camera must be back at
    // exactly its original place.
    world.RunFor(0.6);
    EXPECT_FLOAT_EQ(entry.CurrentShakeDuration(), 0.0f);
    EXPECT_EQ(camera.GetTransform().Position(), glm::vec3(0, 12, -5));
    world.Step();
    entry.ShakeCamera();
    // Two frames use up 0.2 s and leave 0.3 s. Restarting gives 0.5 s again, where adding would
    // give 0.8 s.
    world.Step(2);
    entry.ShakeCamera();  // starts over, not added on
    EXPECT_FLOAT_EQ(entry.CurrentShakeDuration(), 0.5f);
    world.Step();
    // The shake may move the camera by at most 0.1 from its original place; the small extra allows
    // for float rounding.
    EXPECT_LE(glm::distance(camera.GetTransform().Position(), glm::vec3(0, 12, -5)), 0.1f + 1e-5f);
    // About 1.1 s have passed since the start, so the camera is still in charge. The 3 s that
    // follow carry it beyond the handover, which drops the priority to 0.
    EXPECT_EQ(camera.Priority, 20);
    world.RunFor(3.0);
    EXPECT_EQ(camera.Priority, 0);
}

TEST(SmallHazards, VoiceLinesNeverPlayTwiceInARowAndEffectsAndDamageObjectsComeAndGo) {
    Arena a(0.1f);
    // Ctype is static and keeps its value between tests, so it is set here to make the first draw
    // eligible.
    PlayLineEnabled::Ctype = 0;
    auto& line = a.world.Create("Line");
    line.SetActive(false);
    auto& source = line.AddComponent<platform::audio::AudioSource>();
    // With this left on, switching the object on could start the clip by itself and hide what
    // PlayLineEnabled decides.
    source.playOnAwake = false;
    source.clip = std::make_shared<platform::engine::AudioClipAsset>("line.wav", 5.0f);
    line.AddComponent<PlayLineEnabled>().m_source = &source;
    a.world->Module<SolvaneAI::Runtime::AIRandom>().SetSource([] { return 0.9f; });  // draws 180
    line.SetActive(true);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(PlayLineEnabled::Ctype, 1);
    // Stopped by hand, because the 5 s clip would otherwise still be playing and make the next
    // check meaningless.
    source.Stop();
    line.SetActive(false);
    line.SetActive(true);  // a high draw again, but the last one played
    EXPECT_FALSE(source.IsPlaying());
    // The skipped turn clears the marker, so the line is eligible again at the following
    // activation.
    EXPECT_EQ(PlayLineEnabled::Ctype, 0);
    // With the marker back at 0 the silence below can only come from the low draw of 60.
    a.world->Module<SolvaneAI::Runtime::AIRandom>().SetSource([] { return 0.3f; });  // draws 60
    line.SetActive(false);
    line.SetActive(true);
    EXPECT_FALSE(source.IsPlaying());

    auto& puff = a.world.Add<ParticleWait>("Puff");
    // The effect is looked for at 1.4 s and again at 1.6 s, which brackets its removal.
    a.world.RunFor(1.4);
    EXPECT_NE(a.world->Find("Puff"), nullptr);
    a.world.RunFor(0.2);
    EXPECT_EQ(a.world->Find("Puff"), nullptr);
    (void)puff;

    auto& blade = a.world.Create("Blade");
    blade.SetActive(false);
    auto& events = a.world.Add<BossSystem::Tools::ListenAnimationEvent>("Arm");
    events.m_go = &blade;
    // Both events arrive by method name, as from an animation clip, and switch the damage object
    // on and off without destroying it.
    events.GetGameObject().SendMessage("DoDMG");
    EXPECT_TRUE(blade.ActiveSelf());
    events.GetGameObject().SendMessage("HideDMG");
    EXPECT_FALSE(blade.ActiveSelf());
}

}  // namespace
}  // namespace corvel::testing::bosses
