// The dungeon boss: its guard after a series of hits, its death and kill report, what it does by
// the player's distance and sight, its punch, its patrol, its wake-up and its path.

#include <gtest/gtest.h>

#include "Root/DungeonStuff/BossController.h"
#include "Root/DungeonStuff/BossPathController.h"
#include "Root/DungeonStuff/PortalTrigger.h"
#include "platform/animation/AnimatorController.h"
#include "platform/render/SplineContainer.h"
#include "src/Root/DungeonStuff/DungeonDoubles.h"

namespace corvel::testing::dungeon {
namespace {

using ZQ::Scripts::Root::DungeonStuff::BossController;
using ZQ::Scripts::Root::DungeonStuff::BossPathController;
using ZQ::Scripts::Root::DungeonStuff::PortalTrigger;
using State = BossController::BossState;
// A layer index, not a mask: the boss's playerLayer needs 1u << 3, which is 8.
constexpr int PlayerLayer = 3;

// A boss at the origin facing +z, with a player, a level hub and a portal that its death can
// reopen. The boss is left asleep, so a test that wants it to fight sets isActive itself.
struct BossWorld : DungeonWorld {
    LevelHubStandIn* hub = nullptr;
    BossController* boss = nullptr;
    platform::engine::GameObject* particles = nullptr;
    PortalTrigger* portal = nullptr;
    platform::engine::GameObject* portalRoot = nullptr;

    // By default the player stands 30 away, well past the distance of 11 at which the boss already
    // goes idle, so tests about health and timers are not mixed up with its attacks.
    explicit BossWorld(const glm::vec3& playerAt = {0, 0, 30}) {
        AddPlayer(playerAt, PlayerLayer);
        hub = &Add<LevelHubStandIn>("Level");
        portalRoot = &world.Create("PortalRoot");
        auto& active = world.Create("PortalActive");
        // The root starts at height 0 and its active pose is at 10, so the root's height tells how
        // far an activation has come.
        active.GetTransform().SetPosition({0, 10, 0});
        auto& portalObject = world.Create("Portal");
        portal = &portalObject.AddComponent<PortalTrigger>();
        portal->portalRoot = &portalRoot->GetTransform();
        portal->portalRootActive = &active.GetTransform();
        auto& go = world.Create("Boss");
        go.SetActive(false);
        boss = &go.AddComponent<BossController>();
        boss->playerLayer = 1u << PlayerLayer;
        boss->spawnObjectData.enemyType = Shared::EnemyIDs::Boss;
        particles = &world.Create("NoImpact", &go.GetTransform());
        particles->SetActive(false);
        boss->noImpactParticles = particles;
        go.SetActive(true);
        world.Step();
        // Passes the current transforms to physics, so that a sight ray cast straight after
        // construction meets the player's collider.
        Sync();
    }
};

TEST(BossController, EveryFifthHitInARowHurtsThenOpensAGuardWindowThatBlocksForThreeSeconds) {
    BossWorld w;
    w.boss->isActive = true;
    for (int i = 0; i < 5; ++i)
        w.boss->TakeDamage(10);
    // The fifth hit still costs health, 500 - 5 * 10 = 450. The guard opens after it, and the
    // counter is back at 0 for the next series.
    EXPECT_EQ(w.boss->bossHealth, 450);
    EXPECT_TRUE(w.boss->tookDamage);
    EXPECT_EQ(w.boss->tookDamageCounter, 0);
    w.world.RunFor(1.0);
    // This hit falls inside the guard window: health stays at 450 and the particles show that it
    // was blocked.
    w.boss->TakeDamage(10);
    EXPECT_EQ(w.boss->bossHealth, 450);
    EXPECT_TRUE(w.particles->ActiveSelf());
    w.world.RunFor(0.55);
    EXPECT_FALSE(w.particles->ActiveSelf());
    // 1.0 + 0.55 + 1.5 = 3.05 s have passed, just beyond the window.
    w.world.RunFor(1.5);  // 3 s after the fifth hit
    EXPECT_FALSE(w.boss->tookDamage);
    w.boss->TakeDamage(10);
    EXPECT_EQ(w.boss->bossHealth, 440);
    // A count of 1 means that the blocked hit did not count towards the new series.
    EXPECT_EQ(w.boss->tookDamageCounter, 1);
    EXPECT_TRUE(w.boss->isBerzerk);
    w.world.RunFor(5.1);
    EXPECT_FALSE(w.boss->isBerzerk);
}

TEST(BossController, AHitToExactlyZeroKillsReportsTheKindOnTheSignalBusAndReopensThePortalFiveSecondsLater) {
    BossWorld w;
    // The portal raises its root once by itself. That move has to finish first, or it would be
    // mistaken for the one that the boss's death causes.
    w.world.RunFor(13.5);  // the portal's first activation: 10 s, then a 3 s move
    EXPECT_NEAR(w.portalRoot->GetTransform().Position().y, 10.0f, 1e-4f);
    // Put back to 0 so that a second rise can be measured.
    w.portalRoot->GetTransform().SetPosition({0, 0, 0});
    w.boss->TakeDamage(600);  // asleep: ignored
    EXPECT_EQ(w.boss->bossHealth, 500);
    w.boss->isActive = true;
    // Set directly, because wearing down 500 in steps of 10 would run into the guard windows. A
    // hit of 10 on 10 lands on the boundary, where exactly zero must count as dead.
    w.boss->bossHealth = 10;
    w.boss->TakeDamage(10);
    EXPECT_EQ(w.boss->bossHealth, 0);
    EXPECT_EQ(w.boss->bossState, State::Dead);
    EXPECT_FALSE(w.boss->isActive);
    // The kill arrives through the signal bus with the enemyType given in BossWorld. The hub's
    // other two records stay untouched, so the boss reports by one route only.
    EXPECT_EQ(w.hub->kills, (std::vector<Shared::EnemyIDs>{Shared::EnemyIDs::Boss}));
    EXPECT_EQ(w.hub->enemiesDown, 0);
    EXPECT_TRUE(w.hub->defeated.empty());
    w.boss->TakeDamage(10);
    EXPECT_EQ(w.hub->kills.size(), 1u);
    // At 4.9 s the 5 s delay still holds the root down. At 4.9 + 3.2 = 8.1 s the delay and the 3 s
    // move are both over.
    w.world.RunFor(4.9);
    EXPECT_NEAR(w.portalRoot->GetTransform().Position().y, 0.0f, 1e-4f);
    w.world.RunFor(3.2);
    EXPECT_NEAR(w.portalRoot->GetTransform().Position().y, 10.0f, 1e-4f);
}

TEST(BossController, ItAttacksChasesIgnoresOrPatrolsByThePlayersDistanceAndSight) {
    struct Case {
        glm::vec3 player;
        State before;
        State after;  // a player behind it leaves the state as it was
        bool inArea;
    };
    // Distance alone decides isInArea, while a change to Attack or Tactical also needs sight. The
    // player at -7 is as near as the one at 7 but behind the boss, so it is in the area and the
    // state stays Attack.
    for (const Case& c : {Case{{0, 0, 4}, State::Idle, State::Attack, true},
                          Case{{0, 0, 7}, State::Idle, State::Tactical, true},
                          Case{{0, 0, -7}, State::Attack, State::Attack, true},
                          Case{{0, 0, 11}, State::Attack, State::Idle, false}}) {
        BossWorld w(c.player);
        w.boss->isActive = true;
        w.boss->bossState = c.before;
        // Called directly without stepping the world, so the result comes from a single evaluation
        // of the chosen starting state.
        w.boss->UpdateStatus();
        EXPECT_EQ(w.boss->bossState, c.after) << c.player.z;
        EXPECT_EQ(w.boss->isInArea, c.inArea);
        EXPECT_NEAR(w.boss->distance, glm::length(c.player), 1e-4f);
    }
}

TEST(BossController, TheSightNeedsTheHalfConeAndAClearRayToThePlayersLayer) {
    BossWorld w({0, 0, 6});
    EXPECT_TRUE(w.boss->CanSeePlayer());
    // The distance stays 6 and only the angle changes: 61 degrees is about (5.25, 0, 2.91) and
    // must fail, 59 degrees is about (5.14, 0, 3.09) and must pass. The limit therefore lies
    // between them on this side of the forward axis.
    w.MovePlayer(glm::vec3(6 * std::sin(glm::radians(61.0f)), 0, 6 * std::cos(glm::radians(61.0f))));
    EXPECT_FALSE(w.boss->CanSeePlayer());
    w.MovePlayer(glm::vec3(6 * std::sin(glm::radians(59.0f)), 0, 6 * std::cos(glm::radians(59.0f))));
    EXPECT_TRUE(w.boss->CanSeePlayer());
    // The player is still at 59 degrees, so only the ray can fail now: its mask selects layer 7
    // while the collider is on layer 3.
    w.boss->playerLayer = 1u << 7;
    EXPECT_FALSE(w.boss->CanSeePlayer());
}

TEST(BossController, ThePunchUsesTheLastMeasuredDistance) {
    BossWorld w({0, 0, 3});
    w.boss->isActive = true;
    // Stores the distance of 3. The move to 9 does not change the stored value, so the punch still
    // lands until UpdateStatus measures again.
    w.boss->UpdateStatus();
    w.MovePlayer({0, 0, 9});
    // Sent by name, which also covers that the boss answers to this message; the later call goes
    // to the method directly.
    w.boss->GetGameObject().SendMessage("DamageTime");
    ASSERT_EQ(w.player->hits.size(), 1u);
    EXPECT_EQ(w.player->hits[0].damage, 30);
    w.boss->UpdateStatus();
    w.boss->DamageTime();
    EXPECT_EQ(w.player->hits.size(), 1u);
}

TEST(BossController, AfterTheLastPatrolPointTheNextCallOnlyResetsTheIndex) {
    BossWorld w;
    w.boss->pathNodes = {{1, 0, 1}, {2, 0, 2}};
    std::vector<int> indices;
    for (int i = 0; i < 4; ++i) {
        // The index names the next point to visit. With two nodes, calls one and two leave it at 1
        // and 2, the third finds no node 2 and resets it to 0, and the fourth starts the round
        // again.
        w.boss->GoToNextPoint();
        indices.push_back(w.boss->currentWaypointIndex);
    }
    EXPECT_EQ(indices, (std::vector<int>{1, 2, 0, 1}));
}

TEST(BossAwake, LeavingTheWakeUpStateSetsTheBossFighting) {
    DungeonWorld w;
    auto& go = w.world.Create("Boss");
    go.SetActive(false);
    auto& animator = go.AddComponent<platform::animation::Animator>();
    auto& boss = go.AddComponent<BossController>();
    go.SetActive(true);
    // WakeUp lasts 1 s and hands over to walk at its end, which makes its BossAwake behaviour see
    // the exit. At 0.9 s the state is still running; at 1.1 s it has been left.
    animator.SetRuntimeAnimatorController(platform::animation::AnimatorController::FromJsonText(
        R"({"layers": [{"name": "Base Layer", "defaultState": "WakeUp",
                        "states": [{"name": "WakeUp", "length": 1, "behaviours": ["BossAwake"],
                                    "transitions": [{"to": "walk", "hasExitTime": true, "exitTime": 1}]},
                                   {"name": "walk", "loop": true}]}]})",
        "boss"));
    w.world.RunFor(0.9);
    EXPECT_FALSE(boss.isActive);
    w.world.RunFor(0.2);
    EXPECT_TRUE(boss.isActive);
}

TEST(BossPathController, TheFirstSplinesKnotsBecomeWorldPointsOnTheGround) {
    DungeonWorld w;
    auto& go = w.world.Create("Path");
    go.SetActive(false);
    go.GetTransform().SetPosition({5, 3, 0});
    // The object stands at (5, 3, 0), so the knot (1, 0, 2) becomes (6, 3, 2) in the world and (6,
    // 0, 2) on the ground. The second spline is there to show that its knot is not picked up.
    go.AddComponent<platform::render::SplineContainer>().Splines = {
        platform::render::Spline{{{{0, 0, 0}}, {{1, 0, 2}}}}, platform::render::Spline{{{{9, 9, 9}}}}};
    auto& path = go.AddComponent<BossPathController>();
    go.SetActive(true);
    w.world.Step();
    EXPECT_EQ(path.pathNodes, (std::vector<glm::vec3>{{5, 0, 0}, {6, 0, 2}}));
}

}  // namespace
}  // namespace corvel::testing::dungeon
