// The arc-throw mechanics: marker choice, the arc and the flight on game time, the volleys of the
// air strike and of the shielded spin fire, and the hazard sphere's chase and lifetime.

#include <gtest/gtest.h>

#include "Root/BossSystem/BossMechanics/BombDrop.h"
#include "Root/BossSystem/BossMechanics/MarkManager.h"
#include "Root/BossSystem/BossMechanics/MoveSphere.h"
#include "Root/BossSystem/BossMechanics/SpinFire.h"
#include "Root/BossSystem/Hazards/CinematicEntry.h"
#include "Root/SolvaneAI/Runtime/AIRandom.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsScene.h"
#include "platform/render/VirtualCamera.h"
#include "src/Root/BossSystem/BossTestKit.h"

namespace corvel::testing::bosses {
namespace {

using BossSystem::BossMechanics::BombDrop;
using BossSystem::BossMechanics::computeArcVector;
using BossSystem::BossMechanics::MoveSphere;
using BossSystem::BossMechanics::SpinFire;

// Copies carry the name of their template, so the template is left out by address. Objects already
// marked as destroyed may still be in the list and are not counted.
std::size_t LiveCopies(platform::engine::testing::TestWorld& world, const std::string& name,
                       const platform::engine::GameObject* except) {
    std::size_t n = 0;
    for (const auto& go : world->Objects())
        if (go->Name() == name && go.get() != except && !go->IsDestroyed()) ++n;
    return n;
}

// The base Arena is built first, so the member initialisers can already use its world. The world
// owns the objects; the members only refer to them.
struct ThrowArena : Arena {
    MarkManager& marks = world.Add<MarkManager>("Marks");
    platform::engine::GameObject& fireball = world.Create("Fireball");
    platform::engine::GameObject& explosion = world.Create("Explosion");
    platform::engine::GameObject& spawn = world.Create("Spawn");
    CinematicEntry& cinematic = world.Add<CinematicEntry>("Cinematic");
    BossFight::BossSystem::Boss& boss = MakeBoss<BossFight::BossSystem::Boss>({0, 0, 0});

    explicit ThrowArena(int markers, float dt = 0.05f) : Arena(dt) {
        fireball.SetActive(false);
        explosion.SetActive(false);
        spawn.GetTransform().SetPosition({0, 2, 0});
        marks.m_player = &player->GetTransform();
        for (int i = 0; i < markers; ++i) {
            auto& m = world.Create("Mark" + std::to_string(i));
            // Puts the markers on the x axis at 4, 8, 12 and so on. They start inactive, which is
            // what makes a marker free to be chosen.
            m.GetTransform().SetPosition({static_cast<float>(4 * (i + 1)), 0, 0});
            m.SetActive(false);
            marks.m_marks.push_back(&m);
        }
        shakeCamera = &world.Add<platform::render::VirtualCamera>("ShakeCam");
        cinematic.cinematicCamera = shakeCamera;
    }
    // Wires a mechanic to the arena's objects; call it before PlayMechanic. With multiple set, one
    // volley fills several markers, otherwise each volley throws once.
    template <typename M>
    M& Mechanic(bool multiple) {
        auto& m = world.Add<M>("Mechanic");
        m._markManager = &marks;
        m._boss = &boss;
        m._Cinematic = &cinematic;
        m.m_fireTemplate = fireball;
        m.m_explosionTemplate = explosion;
        m.m_fireSpawn = &spawn.GetTransform();
        m._allowMultiple = multiple;
        return m;
    }
    int Shown() const {
        int n = 0;
        for (const auto& m : marks.m_marks)
            n += m->ActiveSelf() ? 1 : 0;
        return n;
    }
    // The null initialiser runs before the constructor body, so it does not undo the camera set
    // there.
    platform::render::VirtualCamera* shakeCamera = nullptr;
};

TEST(MarkManager, TheFreeMarkerNearestThePlayerWinsAndTiesGoToTheLowerIndex) {
    ThrowArena a(3);
    // Marker 1 is 4 away, markers 0 and 2 about 5.7.
    a.PlacePlayer({8, 0, 4});  // as near marker 1 (8, 0, 0) as nothing else
    EXPECT_EQ(a.marks.GetInActiveMarkerClosestToPlayer(), 1);
    a.marks.m_marks[0]->GetTransform().SetPosition({8, 0, 8});  // now as far as marker 1
    EXPECT_EQ(a.marks.GetInActiveMarkerClosestToPlayer(), 0);
    // An active marker is taken, so the choice falls back to marker 1 although marker 0 is just as
    // near.
    a.marks.SetMarkerActive(0, true);
    EXPECT_EQ(a.marks.GetInActiveMarkerClosestToPlayer(), 1);
    // A fixed draw close to 1 makes the random choice repeatable.
    a.world->Module<SolvaneAI::Runtime::AIRandom>().SetSource([] { return 0.99f; });
    EXPECT_EQ(a.marks.GetRandomMarker(), 2);  // the last of the free ones (1 and 2)
    a.marks.SetAllMarkersActive(true);
    // With no marker free both calls return -1, which must be checked before it is used as an
    // index.
    EXPECT_EQ(a.marks.GetInActiveMarkerClosestToPlayer(), -1);
    EXPECT_EQ(a.marks.GetRandomMarker(), -1);
}

TEST(ArcThrow, TheArcOfALevelThrowPointsUpAQuarterOfTheDistanceAtTheDefaultFactor) {
    // The throw is 20 long, so the arc is 20 * 0.5 / 2 = 5, pointing straight up.
    const glm::vec3 arc = computeArcVector({0, 0, 0}, {20, 0, 0}, 0.5f);
    EXPECT_NEAR(arc.x, 0.0f, 1e-5f);
    EXPECT_NEAR(arc.y, 5.0f, 1e-5f);
    EXPECT_NEAR(arc.z, 0.0f, 1e-5f);
    // Start and target coincide, so there is no direction to work with. The result must be zero
    // and not NaN, which would spread into the projectile's position.
    EXPECT_EQ(computeArcVector({1, 1, 1}, {1, 1, 1}, 0.5f), glm::vec3(0.0f));
    EXPECT_EQ(computeArcVector({0, 0, 0}, {0, 10, 0}, 0.5f), glm::vec3(0.0f));  // straight up: no side
}

TEST(ArcThrow, AVolleyOfFourOverThreeMarkersThrowsThreeAndTheFlightPeaksHalfwayThrough) {
    ThrowArena a(3, 0.05f);
    // With the player at the origin the markers are used in the order 0, 1, 2, so the last throw
    // goes to marker 2.
    a.PlacePlayer({0, 0, 0});
    a.spawn.GetTransform().SetPosition({-8, 0, 0});
    a.marks.m_marks[2]->GetTransform().SetPosition({12, 0, 0});  // marker 2: 20 from the spawn
    auto& drop = a.Mechanic<BombDrop>(true);
    drop.PlayMechanic();
    EXPECT_TRUE(a.boss.AnimatorBoss()->GetBool("RangeIdle"));
    // The volley at 2.5 s (frame time, ticked as its state does): three markers, the fourth pick
    // finds none.
    int frames = 0;
    // When a throw ends the loop, the counter is not raised again and frames equals the steps
    // made: 2.5 / 0.05 = 50. The limit of 200 keeps a mechanic that never throws from hanging the
    // test.
    while (drop.CurrentThrow() == 0 && frames++ < 200) {
        a.world.Step();
        drop.Tick();
    }
    EXPECT_NEAR(frames, 50, 1);
    EXPECT_EQ(drop.CurrentThrow(), 3);
    // Firing stands one above the throws under way: 4 for three throws, 1 once they have landed.
    // It drops to 0 when the mechanic itself ends.
    EXPECT_EQ(drop.Firing(), 4);
    EXPECT_EQ(a.Shown(), 3);
    EXPECT_TRUE(drop.WaitingForAnimation());
    a.world.RunFor(1.0);  // nothing flies before the release point
    EXPECT_EQ(LiveCopies(a.world, "Fireball", &a.fireball), 0u);

    drop.AnimationDone();
    a.world.Step();  // the throws leave at the end of this frame
    ASSERT_EQ(LiveCopies(a.world, "Fireball", &a.fireball), 3u);
    platform::engine::GameObject* toTwo = nullptr;
    // Each match overwrites the one before, so the last fireball in the list remains. This relies
    // on the world listing objects in the order they were made.
    for (const auto& go : a.world->Objects())
        if (go->Name() == "Fireball" && go.get() != &a.fireball) toTwo = go.get();  // the last thrown
    ASSERT_NE(toTwo, nullptr);
    // Half of a flight of 0.5 s from x = -8 to x = 12, so the ball is at x = 2 with the full arc
    // height of 5.
    a.world.RunFor(0.25);
    EXPECT_NEAR(toTwo->GetTransform().Position().y, 5.0f, 0.05f);  // apex above the midpoint (2, 0, 0)
    EXPECT_NEAR(toTwo->GetTransform().Position().x, 2.0f, 0.05f);
    a.world.RunFor(0.3);
    EXPECT_EQ(LiveCopies(a.world, "Fireball", &a.fireball), 0u);
    EXPECT_EQ(LiveCopies(a.world, "Explosion", &a.explosion), 3u);
    // Landing switches the markers off again, which frees them for later throws.
    EXPECT_EQ(a.Shown(), 0);
    EXPECT_EQ(drop.Firing(), 1);
    EXPECT_GT(a.cinematic.CurrentShakeDuration(), 0.0f);
    // All balls are down, but the mechanic goes on until a later volley time finds nothing left to
    // throw.
    EXPECT_TRUE(drop.IsPlayingMechanic());
}

TEST(ArcThrow, AnAirStrikeWhoseThrowsAreAllMadeEndsAtTheNextVolleyTimeWithoutThrowing) {
    ThrowArena a(3);
    auto& drop = a.Mechanic<BombDrop>(false);
    // One throw in all, so the second volley time has nothing to do except end the mechanic.
    drop.m_amountToThrow = 1;
    drop.m_multiplier = 1;
    drop.PlayMechanic();
    int frames = 0;
    while (drop.CurrentThrow() == 0 && frames++ < 200) {
        a.world.Step();
        drop.Tick();
    }
    EXPECT_NEAR(frames, 50, 1);  // 2.5 s at 0.05
    drop.AnimationDone();
    // Runs the world without Tick, so the ball lands while the mechanic stays as it was.
    a.world.RunFor(1.0);  // landed
    EXPECT_EQ(drop.Firing(), 1);
    EXPECT_TRUE(drop.IsPlayingMechanic());
    // Ticks on to the next volley time. The unchanged throw count and the single explosion below
    // show that nothing more was thrown.
    for (frames = 0; drop.IsPlayingMechanic() && frames < 200; ++frames) {
        a.world.Step();
        drop.Tick();
    }
    EXPECT_EQ(drop.Firing(), 0);
    EXPECT_EQ(drop.CurrentThrow(), 1);
    EXPECT_EQ(LiveCopies(a.world, "Explosion", &a.explosion), 1u);
    // PlayMechanic sets RangeIdle and ExitMechanic clears it again.
    drop.ExitMechanic();
    EXPECT_FALSE(a.boss.AnimatorBoss()->GetBool("RangeIdle"));
}

TEST(ArcThrow, SpinFireShieldsTheBossForFourVolleysAndItsLastProjectilesLandAfterIt) {
    // Six markers for four single throws, so a volley can't fail for want of a free one.
    ThrowArena a(6);
    // Awake first, so that both the switch to false at the start and the return to true at the
    // exit can be seen.
    a.boss.AwakeStatus->SetAwake(true);
    auto& shield = a.world.Create("Shield");
    shield.SetActive(false);
    auto& spin = a.Mechanic<SpinFire>(false);
    spin._awakeStatus = a.boss.AwakeStatus;
    spin._bossShield = &shield;
    spin.PlayMechanic();
    EXPECT_FALSE(a.boss.AwakeStatus->GetAwake());
    EXPECT_TRUE(shield.ActiveSelf());
    int volleys = 0;
    int frames = 0;
    while (spin.IsPlayingMechanic() && frames++ < 400) {
        a.world.Step();
        // Read between Step and Tick, so a change in the count comes from this Tick.
        const int before = spin.CurrentThrow();
        spin.Tick();
        if (spin.CurrentThrow() != before) {
            ++volleys;
            EXPECT_TRUE(spin.WaitingForAnimation());  // set by the throw itself
            // Answered at once, so each volley is released long before the next one is due.
            spin.AnimationDone();
        }
    }
    EXPECT_EQ(volleys, 4);
    EXPECT_NEAR(frames, 200, 4);  // four intervals of 2.5 s (a frame either way for the float sums)
    a.world.Step();               // the last throw leaves at the end of the next frame
    // The first three balls have landed, as a flight is much shorter than the 2.5 s between
    // volleys. The mechanic ends with its fourth throw and does not wait for the landing.
    EXPECT_EQ(LiveCopies(a.world, "Fireball", &a.fireball), 1u);  // the last one is still on its way
    spin.ExitMechanic();
    EXPECT_TRUE(a.boss.AwakeStatus->GetAwake());
    EXPECT_FALSE(shield.ActiveSelf());
    a.world.RunFor(1.0);
    // The fourth ball lands after ExitMechanic, so leaving the mechanic must not cancel throws in
    // flight.
    EXPECT_EQ(LiveCopies(a.world, "Explosion", &a.explosion), 4u);
}

TEST(MoveSphere, ADriftingSphereLivesFourOrFiveWholeSecondsAndAChaserTen) {
    // The two draws stand for the ends of the random range: 0 gives a life of 4 s, 0.99 one of 5
    // s.
    for (const float draw : {0.0f, 0.99f}) {
        Arena a(0.05f);
        a.world->Module<SolvaneAI::Runtime::AIRandom>().SetSource([draw] { return draw; });
        auto& sphere = a.world.Add<MoveSphere>("Sphere");
        sphere.StartMovement(false);
        // The sphere starts at scale zero.
        EXPECT_EQ(sphere.GetTransform().LocalScale(), glm::vec3(0.0f));
        const float expected = draw == 0.0f ? 4.0f : 5.0f;
        // Stops one frame short of the end, so the single step that follows must be the one that
        // removes the sphere.
        a.world.RunFor(expected - 0.05);
        EXPECT_FALSE(sphere.GetGameObject().IsDestroyed()) << expected;
        a.world.Step();
        EXPECT_TRUE(a.world->Find("Sphere") == nullptr) << expected;
    }

    Arena a(0.05f);
    // At 5 a second the sphere covers 50 in its ten seconds, so it can't reach a player 100 away
    // and only its age ends it.
    a.PlacePlayer({100, 0, 0});
    auto& sphere = a.world.Add<MoveSphere>("Chaser");
    sphere.GetTransform().SetPosition({0, 1, 0});
    a.world.Step();  // started: it takes the player
    sphere.StartMovement(true);
    a.world.RunFor(9.5);
    // 9.5 s * 5 = 47.5, with room for about one frame of 0.25. The height stays at 1 although the
    // player stands at 0, so the chase is level.
    EXPECT_NEAR(sphere.GetTransform().Position().x, 47.5f, 0.3f);  // 5 a second toward the player
    EXPECT_NEAR(sphere.GetTransform().Position().y, 1.0f, 1e-4f);
    a.world.RunFor(0.45);
    EXPECT_NE(a.world->Find("Chaser"), nullptr);
    a.world.Step();
    EXPECT_EQ(a.world->Find("Chaser"), nullptr);
}

TEST(MoveSphere, ItLeavesItsGroundObjectOnlyWhereTheRayDownHits) {
    for (const bool overGround : {true, false}) {
        Arena a(0.05f);
        auto& groundMark = a.world.Create("Scorch");
        groundMark.SetActive(false);
        if (overGround) {
            auto& ground = a.world.Create("Ground");
            ground.AddComponent<platform::physics::BoxCollider>().SetSize({20, 1, 20});
            // The box is 1 high and centred at -0.5, so its top lies at y = 0, 3 below the sphere.
            ground.GetTransform().SetPosition({0, -0.5f, 0});
        }
        auto& sphere = a.world.Add<MoveSphere>("Sphere");
        sphere.GetTransform().SetPosition({0, 3, 0});
        sphere.m_groundTemplate = groundMark;
        // Without speed the sphere stays above the box for its whole life, so the ray down meets
        // the ground whenever it is cast.
        sphere.m_speed = 0.0f;
        sphere.SpawnComplete();
        // No draw is fixed here, so the wait covers the longer life of 5 s too. The sphere
        // disappears in both cases; only the mark depends on the ground.
        a.world.RunFor(5.1);
        EXPECT_EQ(LiveCopies(a.world, "Scorch", &groundMark), overGround ? 1u : 0u);
        EXPECT_EQ(a.world->Find("Sphere"), nullptr);
    }
}

}  // namespace
}  // namespace corvel::testing::bosses
