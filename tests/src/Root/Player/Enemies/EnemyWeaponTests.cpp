// The weapons of the package's enemies: the shotgun's pellets and their damage, the pellet's hit
// and end, the melee blow's reach, the grenade's throw and the muzzle flash.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>

#include "Root/Player/Enemies/EnemyBehaviorManager.h"
#include "Root/Player/Enemies/EnemyGrenadeController.h"
#include "Root/Player/Enemies/EnemyMeleeEvents.h"
#include "Root/Player/Enemies/EnemyMuzzleFlash.h"
#include "Root/Player/Projectiles/ShotgunBulletController.h"
#include "Root/Player/Projectiles/ShotgunPelletControler.h"
#include "platform/engine/Prefab.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/MeshRenderer.h"
#include "src/Root/DungeonStuff/DungeonDoubles.h"

namespace corvel::testing::dungeon {
namespace {

using platform::engine::GameObject;

// The tests here build a small world, wire one weapon component by hand, set it off by enabling
// its object, sending it a message or calling it, and then read what it left behind after a
// stretch of simulated time. This world serves the shotgun tests: it holds a pellet prefab and a
// gun that stays inactive, so that a test can change the pellet settings before the shot. FireOnce
// enables the gun and waits for the pellets, and Pellets finds them in the world. The waits are
// picked on both sides of a component's own delay, so a changed delay shows up as a failure.
struct ShotgunWorld : DungeonWorld {
    std::shared_ptr<const platform::engine::Prefab> pelletPrefab;
    GameObject* gun = nullptr;
    ShotgunBulletController* shot = nullptr;

    ShotgunWorld() {
        AddPlayer({0, 0, 50});
        pelletPrefab =
            std::make_shared<platform::engine::Prefab>("EnemyPellet", "", nlohmann::ordered_json::parse(R"({
            "name": "EnemyPellet",
            "components": [
                {"type": "SphereCollider", "fields": {"isTrigger": true, "radius": 0.05}},
                {"type": "Rigidbody", "fields": {"useGravity": false, "mass": 0.01}},
                {"type": "ShotgunPelletControler", "fields": {"timeToDestroy": 5}}]})"));
        gun = &world.Create("Shotgun");
        gun->SetLayer(9);
        // The gun must be inactive before the component is added, because enabling it is what
        // fires.
        gun->SetActive(false);
        // With 30 degrees of turn and a spread of at most 5, pellets that left around the world's
        // axis instead of the gun's aim would be at least 25 degrees off and fail the spread
        // check.
        gun->GetTransform().SetEulerAngles({0, 30, 0});
        shot = &gun->AddComponent<ShotgunBulletController>();
        shot->pellet = pelletPrefab;
    }
    // Searches the world and not the gun's own list, so pellets of earlier shots that are still
    // alive are counted too.
    std::vector<GameObject*> Pellets() {
        std::vector<GameObject*> out;
        for (auto* p : world->FindObjectsOfType<ShotgunPelletControler>())
            out.push_back(&p->GetGameObject());
        return out;
    }
    // Needs an inactive gun, since only the change to active fires. The 0.05 s cover the 20 ms
    // between enabling and the pellets.
    void FireOnce() {
        gun->SetActive(true);
        world.RunFor(0.05);
    }
};

TEST(ShotgunBulletController, OneShotMakesItsPelletsAfterTwentyMillisecondsWithOneSpreadAndTheDefaultDamage) {
    ShotgunWorld w;
    w.gun->SetActive(true);
    // One frame is still inside the 20 ms wait, so the shot must not have made anything yet.
    w.world.Step();
    EXPECT_TRUE(w.Pellets().empty());
    w.world.RunFor(0.05);
    const auto pellets = w.Pellets();
    ASSERT_EQ(pellets.size(), 5u);
    EXPECT_EQ(w.shot->pellets.size(), 5u);
    EXPECT_GE(w.shot->spreadAngle, 2.0f);
    EXPECT_LE(w.shot->spreadAngle, 5.0f);
    const glm::quat aim = w.gun->GetTransform().Rotation();
    for (std::size_t i = 0; i < pellets.size(); ++i) {
        EXPECT_EQ(pellets[i]->GetComponent<ShotgunPelletControler>()->damage, 3);
        // The prefab names no layer, so the 9 can only have come from the gun.
        EXPECT_EQ(pellets[i]->Layer(), 9);
        // Each leaves within the shot's one spread of the gun's aim, towards its own random turn.
        EXPECT_LE(ShotgunBulletController::Angle(aim, pellets[i]->GetTransform().Rotation()),
                  w.shot->spreadAngle + 0.01f);
        EXPECT_GT(glm::length(pellets[i]->GetComponent<platform::physics::Rigidbody>()->Velocity()), 0.0f);
    }
}

TEST(ShotgunBulletController, PelletDamageIsDrawnFromMinIncludedToMaxExcluded) {
    ShotgunWorld w;
    // With 60 even draws from three values, the chance that one of them stays unseen is about 3 *
    // (2/3)^60, far below one in a billion.
    w.shot->pelletCount = 60;
    w.shot->pelletDamageMin = 2;
    w.shot->pelletDamageMax = 5;
    w.FireOnce();
    std::set<int> seen;
    for (auto* p : w.Pellets())
        seen.insert(p->GetComponent<ShotgunPelletControler>()->damage);
    EXPECT_EQ(seen, (std::set<int>{2, 3, 4}));
}

TEST(ShotgunBulletController, EachEnablingIsAFreshShot) {
    ShotgunWorld w;
    w.FireOnce();
    const float first = w.shot->spreadAngle;
    w.gun->SetActive(false);
    w.FireOnce();
    // The first five pellets live for 5 s and are still in the world, while the gun's list holds
    // just the latest shot.
    EXPECT_EQ(w.Pellets().size(), 10u);
    EXPECT_EQ(w.shot->pellets.size(), 5u);
    EXPECT_NE(w.shot->spreadAngle, first);
}

TEST(ShotgunBulletController, RotateTowardsStopsAtTheLimitOrTakesTheTargetWhenTheyAgree) {
    // The quaternion's constructor takes w first, so this is the identity, 40 degrees away from
    // the target below.
    const glm::quat from(1, 0, 0, 0);
    const glm::quat to = glm::angleAxis(glm::radians(40.0f), glm::vec3(0, 1, 0));
    EXPECT_NEAR(ShotgunBulletController::Angle(from, ShotgunBulletController::RotateTowards(from, to, 3.0f)),
                3.0f, 1e-3f);
    // A limit of 90 is more than the 40 degrees between them, so the turn must end on the target
    // and not run 50 degrees past it.
    EXPECT_NEAR(ShotgunBulletController::Angle(to, ShotgunBulletController::RotateTowards(from, to, 90.0f)),
                0.0f, 1e-3f);
    // Exact equality is asked for here: with an angle of zero, a share worked out as limit / angle
    // would have no usable value.
    EXPECT_EQ(ShotgunBulletController::RotateTowards(to, to, 3.0f), to);
}

TEST(ShotgunPelletControler, ATouchHurtsThePlayerOnceAndEndsThePelletAMissEndsAfterFiveSeconds) {
    DungeonWorld w;
    auto& player = w.AddPlayer({0, 0, 0});
    // Builds a pellet without a gun. Gravity is off and no speed is given, so it stays where it is
    // put and only the overlap with the player decides.
    auto make = [&](const glm::vec3& at) -> GameObject& {
        auto& go = w.world.Create("Pellet");
        go.GetTransform().SetPosition(at);
        auto& sphere = go.AddComponent<platform::physics::SphereCollider>();
        sphere.SetRadius(0.1f);
        sphere.SetIsTrigger(true);
        go.AddComponent<platform::physics::Rigidbody>().SetUseGravity(false);
        go.AddComponent<ShotgunPelletControler>().damage = 4;
        return go;
    };
    make({0, 0.5f, 0});
    // This one is 20 units from the player and stands for the miss.
    make({20, 0.5f, 0});
    w.world.RunFor(0.2);
    ASSERT_EQ(player.hits.size(), 1u);
    EXPECT_EQ(player.hits[0].damage, 4);
    EXPECT_FALSE(player.hits[0].deathZone);
    EXPECT_EQ(w.world->FindObjectsOfType<ShotgunPelletControler>().size(), 1u);
    // Now at 4.9 s, just short of the 5 s life; the next run goes to 5.1 s.
    w.world.RunFor(4.7);
    EXPECT_EQ(w.world->FindObjectsOfType<ShotgunPelletControler>().size(), 1u);
    w.world.RunFor(0.2);
    EXPECT_TRUE(w.world->FindObjectsOfType<ShotgunPelletControler>().empty());
    EXPECT_EQ(player.hits.size(), 1u);
}

TEST(EnemyMeleeEvents, TheBlowReachesASquaredDistanceOfOnePointSevenAndTheReactionFollowsEitherWay) {
    // The distances lie on both sides of the limit: 1.3 * 1.3 = 1.69 is within 1.7, 1.31 * 1.31 =
    // 1.7161 is not.
    for (const auto& [distance, lands] : std::vector<std::pair<float, bool>>{{1.3f, true}, {1.31f, false}}) {
        DungeonWorld w;
        auto& player = w.AddPlayer({distance, 0, 0});
        auto& enemy = w.world.Create("Brute");
        auto& manager = enemy.AddComponent<EnemyBehaviorManager>();
        // This behaviour makes the reaction visible as isFleeing, which is read at the end for the
        // hit and for the miss.
        manager.behavior = EnemyBehaviorManager::Behaviors::FleeAndReturn;
        auto& melee = enemy.AddComponent<EnemyMeleeEvents>();
        auto& trail = w.world.Create("Trail", &enemy.GetTransform());
        trail.SetActive(false);
        melee.trailEffect = &trail;
        w.world.Step();
        melee.TrailEffectOnEvent();
        EXPECT_TRUE(trail.ActiveSelf());
        // Sent by name, so the test also fails if the handler is no longer reachable under that
        // name.
        enemy.SendMessage("MakeMeleeDamageEvent");
        melee.TrailEffectOffEvent();
        EXPECT_FALSE(trail.ActiveSelf());
        ASSERT_EQ(player.hits.size(), lands ? 1u : 0u) << distance;
        if (lands) {
            EXPECT_EQ(player.hits[0].damage, 10);
            EXPECT_EQ(player.hits[0].origin, &enemy.GetTransform());
        }
        EXPECT_TRUE(manager.isFleeing) << distance;
    }
}

TEST(EnemyGrenadeController, EachEnablingThrowsAlongTheWorldsForwardAxisAndEachDisablingResets) {
    DungeonWorld w;
    auto& grenade = w.world.Create("Grenade");
    grenade.SetActive(false);
    grenade.GetTransform().SetEulerAngles({0, 90, 0});  // facing +x: the throw ignores it
    auto& box = grenade.AddComponent<platform::physics::BoxCollider>();
    auto& body = grenade.AddComponent<platform::physics::Rigidbody>();
    body.SetUseGravity(false);
    body.SetMass(2.0f);
    auto& fx = w.world.Create("Boom", &grenade.GetTransform());
    auto& controller = grenade.AddComponent<P::EnemyGrenadeController>();
    controller._explosionFx = &fx;
    grenade.SetActive(true);
    EXPECT_TRUE(box.IsEnabled());
    EXPECT_FALSE(body.IsKinematic());
    // Read without a step in between, so the throw has to happen during the enabling itself.
    // Turned 90 degrees about y, a throw along the grenade's own forward axis would give x = 5 and
    // z = 0.
    const glm::vec3 v = body.Velocity();
    EXPECT_NEAR(v.z, 5.0f, 1e-4f);
    EXPECT_NEAR(v.x, 0.0f, 1e-6f);
    grenade.SetActive(false);
    EXPECT_FALSE(box.IsEnabled());
    EXPECT_TRUE(body.IsKinematic());
    EXPECT_FALSE(fx.ActiveSelf());
    // Called directly, since the disabled collider can't report a contact. ActiveSelf is the
    // effect's own flag and can turn true under an inactive parent.
    controller.OnCollisionEnter(platform::physics::Collision{});
    EXPECT_TRUE(fx.ActiveSelf());
}

TEST(EnemyMuzzleFlash, FlashShowsTheRendererForFiftyMillisecondsAndWithoutOneDoesNothing) {
    DungeonWorld w;
    auto& gun = w.world.Create("Gun");
    auto& flashObject = w.world.Create("Flash", &gun.GetTransform());
    auto& renderer = flashObject.AddComponent<platform::render::MeshRenderer>();
    renderer.SetEnabled(false);
    auto& flash = gun.AddComponent<EnemyMuzzleFlash>();
    flash._MuzzleFlashRenderer = &renderer;
    // Has no renderer set, so its Flash below must cope with null.
    auto& bare = w.world.Add<EnemyMuzzleFlash>("Bare");
    w.world.Step();
    gun.SendMessage("Flash");
    bare.Flash();
    EXPECT_TRUE(renderer.IsEnabled());
    // 0.03 s is inside the 50 ms flash, and the next run ends at 0.08 s, past it.
    w.world.RunFor(0.03);
    EXPECT_TRUE(renderer.IsEnabled());
    w.world.RunFor(0.05);
    EXPECT_FALSE(renderer.IsEnabled());
}

}  // namespace
}  // namespace corvel::testing::dungeon
