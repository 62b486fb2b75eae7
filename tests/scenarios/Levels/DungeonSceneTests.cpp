// The dungeon level as authored: its scene and prefabs load with every field, the boss wakes and
// opens the portal, a player fights the package enemies and the boss through it.

#include <gtest/gtest.h>

#include "Root/DungeonStuff/BossController.h"
#include "Root/Player/Enemies/EnemyBehaviorManager.h"
#include "Root/Player/Enemies/EnemyTakeDamage.h"
#include "platform/npcai/NpcHealth.h"
#include "platform/npcai/NpcItems.h"
#include "src/Root/DungeonStuff/DungeonDoubles.h"

namespace corvel::testing::dungeon {
namespace {

using ZQ::Scripts::Root::DungeonStuff::BossController;

struct DungeonLevel {
    platform::engine::testing::TestWorld world;
    PlayerStandIn* player = nullptr;
    LevelHubStandIn* hub = nullptr;
    CubePickupsStandIn* cubes = nullptr;

    explicit DungeonLevel(float dt)
        : world(platform::engine::testing::TestWorld::Options{
              .contentRoot = CORVEL_CONTENT, .dt = dt, .setup = [](platform::engine::World& w) {
                  Root::Installers::RegisterGameTypes(w);
              }}) {
        // The player and the level's hub come first and stay, as they would in a level.
        auto& go = world.Create("Player");
        go.SetTag("Player");
        go.SetLayer(3);
        go.GetTransform().SetPosition({0, 0, -20});
        auto& body = go.AddComponent<platform::physics::BoxCollider>();
        body.SetSize({0.6f, 1.8f, 0.6f});
        // Half the height of 1.8, so the box spans y 0 to 1.8 and the transform's position is at
        // the player's feet.
        body.SetCenter({0, 0.9f, 0});
        // Kinematic, so gravity and contacts don't move the player and it stays where Walk puts
        // it.
        go.AddComponent<platform::physics::Rigidbody>().SetIsKinematic(true);
        player = &go.AddComponent<PlayerStandIn>();
        hub = &world.Add<LevelHubStandIn>("LevelManager");
        cubes = &world.Add<CubePickupsStandIn>("CubePickupManager");
        for (auto* keep : {&go, &hub->GetGameObject(), &cubes->GetGameObject()})
            world->DontDestroyOnLoad(*keep);
        // Must come after the objects are marked to stay, since the load would otherwise clear
        // them away and leave the pointers dangling.
        world.LoadScene("Dungeon");
    }
    BossController& Boss() { return *world->Find("DungeonBoss")->GetComponent<BossController>(); }
    // A jump, not a walk: nothing between the two places is touched. The sync hands the new
    // position to physics at once rather than at a later step.
    void Walk(const glm::vec3& to) {
        player->GetTransform().SetPosition(to);
        platform::physics::PhysicsScene::Of(world.GetWorld()).SyncTransforms();
    }
};

// The parameter is the world's step in seconds. Waits are given in game time, so the same
// expectations have to hold at either step.
class DungeonAtStep : public ::testing::TestWithParam<float> {};

TEST_P(DungeonAtStep, TheBossWakesOpensThePortalAndAPlayerFightsThroughToItsDeath) {
    DungeonLevel level(GetParam());
    BossController& boss = level.Boss();
    // The wake-up is bracketed: still asleep at 2.5 s, awake by 3.5 s, which leaves room for
    // either step size.
    level.world.RunFor(2.5);
    EXPECT_FALSE(boss.isActive);
    EXPECT_EQ(boss.pathNodes.size(), 4u);
    level.world.RunFor(1.0);
    EXPECT_TRUE(boss.isActive);
    level.world.RunFor(7.0);  // 10.5 s: the portal rises over 3 s
    EXPECT_GT(level.world->Find("PortalRoot")->GetTransform().Position().y, -6.0f);

    // The shotgunner falls to two head shots: its record, its cubes and the count.
    auto* shotgunner = level.world->Find("Shotgunner");
    auto* glue = shotgunner->GetComponent<ZQ::Scripts::Root::Player::EnemyTakeDamage>();
    auto* health = shotgunner->GetComponent<platform::npcai::NpcHealth>();
    // Each shot tells the glue first, with the shooter and the head-shot flag, so both are in
    // place when the health drops. Of 100 health the first 60 leaves 40 and the second kills.
    for (int i = 0; i < 2; ++i) {
        glue->playerTransform = &level.player->GetTransform();
        glue->OnTakeDamage(20, true);
        health->Damage(60, &level.player->GetTransform(), 400, false);
    }
    level.world.Step();
    // Stops the test here if there is no record, because the next lines index the first one; it
    // also catches a death recorded twice.
    ASSERT_EQ(level.hub->defeated.size(), 1u);
    EXPECT_TRUE(level.hub->defeated[0].headshot);
    EXPECT_EQ(level.hub->defeated[0].initHealth, 100);
    EXPECT_EQ(level.hub->enemiesDown, 1);
    EXPECT_EQ(level.cubes->bursts.size(), 1u);
    EXPECT_EQ(shotgunner->GetComponent<platform::npcai::NpcItems>()->EquippedWeapon()->typeName,
              "Weapon Type 1");

    // Face the boss and shoot it every quarter second until it falls; it punches back when close.
    level.Walk({0, 0, 6});
    int shots = 0;
    // The cap ends the loop after 400 x 0.25 = 100 s of game time, so a boss that never falls
    // fails the check below instead of hanging the run.
    while (boss.bossState != BossController::BossState::Dead && shots < 400) {
        boss.TakeDamage(20);
        ++shots;
        level.world.RunFor(0.25);
    }
    EXPECT_EQ(boss.bossState, BossController::BossState::Dead);
    // Compares the whole list, so a boss reported twice fails, and so does an entry for the
    // shotgunner.
    EXPECT_EQ(level.hub->kills, (std::vector<Shared::EnemyIDs>{Shared::EnemyIDs::Boss}));
    EXPECT_GT(shots, 25);  // guard windows blocked some of the shots
    level.world.RunFor(9.0);
    EXPECT_NEAR(level.world->Find("PortalRoot")->GetTransform().Position().y, 0.0f, 1e-3f);

    // The player walks into the portal: it sinks and the portals move on.
    level.Walk({0, 0, 24});
    level.world.RunFor(3.5);
    EXPECT_NEAR(level.world->Find("PortalA")->GetTransform().Position().z, 28.0f, 1e-4f);
    // Goes through every entry the log holds, not just those of the last phase, and prints the
    // offending text.
    for (const auto& entry : level.world.Log().Entries())
        EXPECT_LT(entry.level, platform::engine::EngineLog::Level::Warning) << entry.text;
}

TEST_P(DungeonAtStep, TheBatSpawnerRefillsOnceBothBatsAreKilled) {
    DungeonLevel level(GetParam());
    level.world.Step();
    auto* spawner = level.world->Find("BatSpawner");
    // Looked up anew on each call, as killed bats leave the spawner and kept pointers would go
    // stale. Children without health are skipped.
    auto bats = [&] {
        std::vector<platform::npcai::NpcHealth*> out;
        for (auto* c : spawner->GetTransform().Children())
            if (auto* h = c->GetGameObject().GetComponent<platform::npcai::NpcHealth>()) out.push_back(h);
        return out;
    };
    ASSERT_EQ(bats().size(), 2u);
    // The list is built once before the loop, so a bat's death can't disturb the iteration.
    for (auto* bat : bats())
        bat->Damage(50, nullptr, 0, false);
    level.world.Step();
    EXPECT_TRUE(bats().empty());
    EXPECT_EQ(level.hub->enemiesDown, 2);
    ASSERT_EQ(level.cubes->bursts.size(), 2u);
    EXPECT_EQ(level.cubes->bursts[0].cubes, 3);
    level.world.RunFor(1.1);
    EXPECT_EQ(bats().size(), 2u);
}

TEST_P(DungeonAtStep, AShotBruteTurnsOnThePlayerAndItsAnimatorsSwingLandsTheBlowInReach) {
    DungeonLevel level(GetParam());
    level.Walk({0, 0, -8});
    level.world.Step();
    auto* brute = level.world->Find("Brute");
    auto* glue = brute->GetComponent<ZQ::Scripts::Root::Player::EnemyTakeDamage>();
    glue->playerTransform = &level.player->GetTransform();
    brute->GetComponent<platform::npcai::NpcHealth>()->Damage(10, &level.player->GetTransform(), 400, false);
    glue->OnTakeDamage(10, false);
    // Stops as soon as the first blow lands, so the distance checked below is the one at that
    // moment.
    ASSERT_TRUE(level.world.RunUntil([&] { return !level.player->hits.empty(); }, 10.0));
    EXPECT_EQ(level.player->hits[0].damage, 10);
    EXPECT_EQ(level.player->hits[0].origin, &brute->GetTransform());
    EXPECT_LE(glm::distance(brute->GetTransform().Position(), level.player->GetTransform().Position()),
              1.31f);
    EXPECT_FALSE(brute->GetComponent<EnemyBehaviorManager>()->isFleeing);  // authored without a reaction
}

// Sixty and thirty steps a second: a wait of 1.0 s takes 60 steps in one run and 30 in the other.
INSTANTIATE_TEST_SUITE_P(StepSizes, DungeonAtStep, ::testing::Values(1.0f / 60.0f, 1.0f / 30.0f));

}  // namespace
}  // namespace corvel::testing::dungeon
