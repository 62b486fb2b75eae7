// The glue of the enemies driven by the NPC package: hits and head shots, the flash and the alert,
// the defeat record, the death count and its freeze, the reactions, and the small helpers.

#include <gtest/gtest.h>

#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "Root/DebugTools/DummyTargetController.h"
#include "Root/Player/Enemies/EnemyBehaviorManager.h"
#include "Root/Player/Enemies/EnemyDeathCount.h"
#include "Root/Player/Enemies/EnemyDeathCountGen.h"
#include "Root/Player/Enemies/EnemyTakeDamage.h"
#include "Root/Player/Enemies/HeadShotEnemyHelper.h"
#include "Root/Player/Level/FaceUp.h"
#include "Root/SolvaneAI/Runtime/Components/AIAwakeStatus.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshSurface.h"
#include "platform/npcai/NpcEvents.h"
#include "platform/npcai/NpcEventsManager.h"
#include "platform/npcai/NpcHealth.h"
#include "platform/npcai/NpcItems.h"
#include "platform/npcai/NpcMovement.h"
#include "platform/npcai/NpcSystem.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/MinimapEntity.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "src/Root/DungeonStuff/DungeonDoubles.h"

namespace corvel::testing::dungeon {
namespace {

using P::EnemyTakeDamage;
using platform::engine::GameObject;
using platform::npcai::NpcBehaviourType;
using platform::render::Color;

constexpr Color Red{1, 0, 0, 1};
constexpr Color White{1, 1, 1, 1};

// Plain pointers to objects that the world owns, valid only while the enemy exists there. The glue
// pointer stays null for an enemy made without it, and BodyColor needs a body that has a material.
struct Enemy {
    GameObject* go = nullptr;
    platform::npcai::NpcHealth* health = nullptr;
    platform::npcai::NpcSystem* system = nullptr;
    EnemyTakeDamage* glue = nullptr;
    platform::render::SkinnedMeshRenderer* body = nullptr;
    Color BodyColor() const { return body->GetMaterial()->GetColor(); }
};

// The player stands 30 units behind the origin, far outside the detection radius of 5 that enemies
// near the origin start with, so they turn on the player only when something alerts them. The
// floor gets its boxes while inactive, so they are in place when the surface is enabled; a box 1
// thick centred at y -0.5 has its top at y 0, where the enemies stand.
struct GlueWorld : DungeonWorld {
    LevelHubStandIn* hub = nullptr;
    CubePickupsStandIn* cubes = nullptr;

    explicit GlueWorld(float dt = 1.0f / 60.0f) : DungeonWorld(dt) {
        AddPlayer({0, 0, -30});
        hub = &Add<LevelHubStandIn>("Level");
        cubes = &Add<CubePickupsStandIn>("Cubes");
        auto& floor = world.Create("Floor");
        floor.SetActive(false);
        floor.AddComponent<platform::nav::NavMeshSurface>().boxes = {
            platform::nav::NavBox{{0, -0.5f, 0}, {80, 1, 80}, {1, 0, 0, 0}, 0}};
        floor.SetActive(true);
    }

    // Assembles the enemy while it is inactive, so the tag, the starting health and the behaviour
    // are set before its components wake. Only an enemy asked to be asleep gets the awake status
    // component. Without glue the body shot and head shot helpers cannot be used on it, since both
    // go through the glue.
    Enemy MakeEnemy(const glm::vec3& at, const std::string& tag = "Enemy", bool glue = true,
                    bool asleep = false, int startingHealth = 100) {
        Enemy e;
        auto& go = world.Create("Grunt");
        go.SetActive(false);
        go.SetTag(tag);
        go.GetTransform().SetPosition(at);
        go.AddComponent<platform::physics::BoxCollider>();
        go.AddComponent<platform::nav::NavMeshAgent>();
        e.health = &go.AddComponent<platform::npcai::NpcHealth>();
        e.health->startingHealth = startingHealth;
        go.AddComponent<platform::npcai::NpcEvents>();
        e.system = &go.AddComponent<platform::npcai::NpcSystem>();
        e.system->behaviourType = NpcBehaviourType::Passive;  // stands still until alerted
        // A small radius that differs from the 100 set by an alert, so a test can tell the two
        // states apart.
        e.system->detectionRadius = 5;
        go.AddComponent<platform::npcai::NpcMovement>();
        go.AddComponent<platform::npcai::NpcEventsManager>();
        if (asleep) go.AddComponent<SolvaneAI::Runtime::Components::AIAwakeStatus>()._isAwake = false;
        auto& bodyObject = world.Create("Body", &go.GetTransform());
        e.body = &bodyObject.AddComponent<platform::render::SkinnedMeshRenderer>();
        e.body->sharedMaterials = {std::make_shared<platform::render::Material>("Skin")};
        if (glue) {
            e.glue = &go.AddComponent<EnemyTakeDamage>();
            e.glue->_renderer = e.body;
        }
        go.SetActive(true);
        e.go = &go;
        return e;
    }
    // A body shot as the player's weapons deliver it: the package's damage, then the report.
    void BodyShot(Enemy& e, float damage) {
        // Set before the damage, because the package's hit already makes the glue alert the
        // neighbours, and they take this transform as their combat target.
        e.glue->playerTransform = &player->GetTransform();
        e.health->Damage(static_cast<int>(std::ceil(damage)), &player->GetTransform(), 400, false);
        e.glue->OnTakeDamage(damage, false);
    }
    // A head shot: the report first, then the package's damage (three times the amount).
    void HeadShot(Enemy& e, float damage) {
        e.glue->playerTransform = &player->GetTransform();
        // The report has to come first: the damage below may kill at once, and the defeat record
        // must already know about the head shot. The glue is told the plain amount, the package
        // three times as much, so 10 here costs 30 health.
        e.glue->OnTakeDamage(damage, true);
        e.health->Damage(static_cast<int>(std::ceil(damage * 3.0f)), &player->GetTransform(), 400, false);
    }
};

TEST(EnemyTakeDamage, AHeadShotAnywhereInTheLifeMarksTheDefeatRecordWithTheStartingHealth) {
    GlueWorld w;
    Enemy e = w.MakeEnemy({0, 0, 0});
    w.world.Step();
    w.HeadShot(e, 10);  // 30
    w.BodyShot(e, 20);
    w.BodyShot(e, 20);
    EXPECT_TRUE(w.hub->defeated.empty());
    // The health falls 100, 70, 50, 30 and then below zero. In a body shot the report follows the
    // damage, so this last one reaches an enemy already defeated; it still stores its 40 but adds
    // no second record.
    w.BodyShot(e, 40);  // 110 in all
    ASSERT_EQ(w.hub->defeated.size(), 1u);
    EXPECT_TRUE(w.hub->defeated[0].headshot);
    EXPECT_EQ(w.hub->defeated[0].initHealth, 100);
    EXPECT_EQ(e.glue->damageAmount, 40.0f);

    // A second enemy with 15 health shows that the head shot mark belongs to one enemy and that
    // the record carries that enemy's own starting health.
    Enemy plain = w.MakeEnemy({30, 0, 30}, "Enemy", true, false, 15);
    w.world.Step();
    w.BodyShot(plain, 20);
    ASSERT_EQ(w.hub->defeated.size(), 2u);
    EXPECT_FALSE(w.hub->defeated[1].headshot);
    EXPECT_EQ(w.hub->defeated[1].initHealth, 15);
}

TEST(EnemyTakeDamage, TheFirstBodyShotAlertsAtOnceThenFlashesRedForAThirdOfASecondAndAlertsAgain) {
    // Two frame lengths show that the flash is measured in seconds and not in frames.
    for (float dt : {1.0f / 60.0f, 1.0f / 30.0f}) {
        GlueWorld w(dt);
        Enemy shot = w.MakeEnemy({0, 0, 0});
        Enemy near = w.MakeEnemy({10, 0, 0});
        w.world.Step();
        w.Sync();
        w.BodyShot(shot, 25);
        // The package's run with the stored 0 alerted the neighbour already; the report's run flashes.
        EXPECT_EQ(near.system->detectionRadius, 100) << dt;
        EXPECT_EQ(near.system->behaviourType, NpcBehaviourType::Aggressive);
        EXPECT_EQ(near.system->combatTarget.Get(), &w.player->GetTransform());
        EXPECT_EQ(shot.BodyColor(), Red);
        // 7 is neither the starting 5 nor the alerted 100, so a return to 100 proves a second
        // alert. It is still 7 at 0.25 s and 100 at 0.35 s, together with the end of the flash.
        near.system->detectionRadius = 7;
        w.world.RunFor(0.25);
        EXPECT_EQ(shot.BodyColor(), Red);
        EXPECT_EQ(near.system->detectionRadius, 7);
        w.world.RunFor(0.1);
        EXPECT_EQ(shot.BodyColor(), White);
        EXPECT_EQ(near.system->detectionRadius, 100) << dt;
    }
}

TEST(EnemyTakeDamage, TheAlertReachesOnlyTaggedPackageEnemiesWithinItsRadiusAndSpreadsNoFurther) {
    GlueWorld w;
    Enemy shot = w.MakeEnemy({0, 0, 0});
    Enemy inside = w.MakeEnemy({19.5f, 0, 0});
    // The search meets colliders and not centres, so this enemy stands a little beyond 20 to leave
    // room for its box.
    Enemy outside = w.MakeEnemy({0, 0, 20.6f});
    Enemy untagged = w.MakeEnemy({5, 0, 0}, "Untagged");
    Enemy beyond = w.MakeEnemy({35, 0, 0});  // within 20 of `inside`, not of `shot`
    w.world.Step();
    w.Sync();
    shot.glue->playerTransform = &w.player->GetTransform();
    shot.glue->AwareOtherEnemies();
    EXPECT_EQ(inside.system->detectionRadius, 100);
    EXPECT_EQ(inside.system->behaviourState, "Aggressive");
    // The alert names the player as the last attacker without costing the neighbour any health.
    EXPECT_EQ(inside.health->LastAttacker(), &w.player->GetTransform());
    EXPECT_EQ(inside.health->CurrentHealth(), inside.health->startingHealth);
    EXPECT_EQ(shot.system->detectionRadius, 100);  // its own collider is in the sphere too
    for (const Enemy* e : {&outside, &untagged, &beyond}) {
        EXPECT_EQ(e->system->detectionRadius, 5);
        EXPECT_EQ(e->system->behaviourType, NpcBehaviourType::Passive);
    }
    // The enemy at 35 is 15.5 from the alerted one at 19.5. A second of running time shows that an
    // alerted enemy does not pass the alert on.
    w.world.RunFor(1.0);
    EXPECT_EQ(beyond.system->detectionRadius, 5);
}

TEST(EnemyTakeDamage, AnEnemyAsleepNeitherFlashesNorAlertsButStillRecordsAndEquips) {
    GlueWorld w;
    Enemy sleeper = w.MakeEnemy({0, 0, 0}, "Enemy", true, true);
    auto& items = sleeper.go->AddComponent<platform::npcai::NpcItems>();
    items.weapons = {platform::npcai::NpcWeapon{"Weapon Type 1"}};
    Enemy near = w.MakeEnemy({5, 0, 0});
    w.world.Step();
    w.Sync();
    w.BodyShot(sleeper, 25);
    // Half a second outlasts the flash time, so an alert that came late would be noticed too.
    w.world.RunFor(0.5);
    EXPECT_NE(sleeper.BodyColor(), Red);
    EXPECT_EQ(near.system->detectionRadius, 5);
    ASSERT_NE(items.EquippedWeapon(), nullptr);
    EXPECT_EQ(items.EquippedWeapon()->typeName, "Weapon Type 1");
    EXPECT_EQ(sleeper.glue->damageAmount, 25.0f);
}

TEST(EnemyTakeDamage, ABodyWithoutAMaterialStillAlertsAfterTheFlashTime) {
    GlueWorld w;
    Enemy bare = w.MakeEnemy({0, 0, 0});
    bare.body->sharedMaterials.clear();
    Enemy near = w.MakeEnemy({5, 0, 0});
    w.world.Step();
    w.Sync();
    // Only the report is made, without package damage. Setting the radius to 7 afterwards wipes
    // out anything an immediate alert did, so the 100 at the end must come from the delayed one.
    bare.glue->OnTakeDamage(25, false);
    near.system->detectionRadius = 7;
    w.world.RunFor(0.35);
    EXPECT_EQ(near.system->detectionRadius, 100);
}

TEST(EnemyTakeDamage, AParticleHitDealsFiveAndTheHeadColliderIsArmedAfterASecond) {
    GlueWorld w;
    Enemy e = w.MakeEnemy({0, 0, 0});
    auto& head = w.world.Create("Head", &e.go->GetTransform());
    auto& headBox = head.AddComponent<platform::physics::BoxCollider>();
    // Both head colliders start disabled so that arming them can be seen. One is handed to the
    // glue; the other sits on a separate object and is armed by the helper there.
    headBox.SetEnabled(false);
    e.glue->headShotCollider = &headBox;
    auto& helperObject = w.world.Create("Helmet");
    auto& helperBox = helperObject.AddComponent<platform::physics::BoxCollider>();
    helperBox.SetEnabled(false);
    helperObject.AddComponent<HeadShotEnemyHelper>();
    w.world.Step();
    e.glue->OnParticleCollision(w.player->GetGameObject());
    EXPECT_EQ(e.health->CurrentHealth(), e.health->startingHealth - 5);
    w.world.RunFor(0.95);
    EXPECT_FALSE(headBox.IsEnabled());
    EXPECT_FALSE(helperBox.IsEnabled());
    w.world.RunFor(0.1);
    EXPECT_TRUE(headBox.IsEnabled());
    EXPECT_TRUE(helperBox.IsEnabled());
}

// Collects the parts a death changes. It is filled through a reference because the death listener
// keeps pointing at it, so it must stay in place for as long as the enemy can still die.
struct Dying {
    Enemy e;
    EnemyDeathCount* count = nullptr;
    GameObject* neck = nullptr;
    GameObject* weapon = nullptr;
    platform::physics::BoxCollider* limb = nullptr;
    platform::physics::Rigidbody* limbBody = nullptr;
    int deathTriggers = 0;
};

void MakeDying(GlueWorld& w, Dying& d, const glm::vec3& at) {
    // Made without the damage glue, so what follows a death here comes from the death counter and
    // the package. The limb has its own collider and rigidbody, standing for a loose body part
    // that goes on moving after the death.
    d.e = w.MakeEnemy(at, "Enemy", false);
    auto& go = *d.e.go;
    auto& limb = w.world.Create("Limb", &go.GetTransform());
    d.limb = &limb.AddComponent<platform::physics::BoxCollider>();
    d.limbBody = &limb.AddComponent<platform::physics::Rigidbody>();
    d.neck = &w.world.Create("Neck", &go.GetTransform());
    d.weapon = &w.world.Create("Weapon", &go.GetTransform());
    go.AddComponent<platform::render::MinimapEntity>();
    d.count = &go.AddComponent<EnemyDeathCount>();
    d.count->_renderer = d.e.body;
    d.count->neck = d.neck;
    d.count->weapon = d.weapon;
    d.count->DeathTrigger().Add([&d] { ++d.deathTriggers; });
}

TEST(EnemyDeathCount, ThePackagesDeathCountsDownBurstsCubesHidesTheBodyAndFreezesItTwoSecondsLater) {
    GlueWorld w;
    Dying d;
    MakeDying(w, d, {3, 0, 4});
    w.world.Step();
    // 1000 points exceed the starting health of 100, so one hit kills and the package's own death
    // event has to reach the counter; the test never calls it directly.
    d.e.health->Damage(1000, nullptr, 0, false);
    w.world.Step();
    EXPECT_EQ(w.hub->enemiesDown, 1);
    ASSERT_EQ(w.cubes->bursts.size(), 1u);
    EXPECT_LT(glm::distance(w.cubes->bursts[0].pos, glm::vec3(3, 0, 4)), 1e-4f);
    EXPECT_EQ(w.cubes->bursts[0].material, d.e.body->GetMaterial());
    EXPECT_EQ(w.cubes->bursts[0].cubes, 10);
    EXPECT_FALSE(d.e.body->IsEnabled());
    EXPECT_EQ(d.deathTriggers, 1);
    EXPECT_FALSE(d.neck->ActiveSelf());
    EXPECT_FALSE(d.weapon->ActiveSelf());
    EXPECT_FALSE(d.e.go->GetComponent<platform::physics::BoxCollider>()->IsEnabled());
    EXPECT_EQ(d.e.go->GetComponent<platform::render::MinimapEntity>(), nullptr);
    // The freeze is due at 2 s, between the checks at about 1.9 s and 2.1 s. Until then the limb
    // is simulated; afterwards it has no active collider, is kinematic and ignores gravity.
    w.world.RunFor(1.9);
    EXPECT_TRUE(d.limb->IsEnabled());
    EXPECT_FALSE(d.limbBody->IsKinematic());
    w.world.RunFor(0.2);
    EXPECT_FALSE(d.limb->IsEnabled());
    EXPECT_TRUE(d.limbBody->IsKinematic());
    EXPECT_FALSE(d.limbBody->UseGravity());
}

TEST(EnemyDeathCount, WithoutALevelHubTheCubesStillBurstAndTheBodyHides) {
    GlueWorld w;
    w.world->Destroy(w.hub->GetGameObject());
    // The destroyed hub goes away with this step, so the enemy made next starts in a world without
    // one.
    w.world.Step();
    Dying d;
    MakeDying(w, d, {0, 0, 0});
    w.world.Step();
    d.count->CountDeath();
    w.world.Step();
    EXPECT_EQ(w.cubes->bursts.size(), 1u);
    EXPECT_FALSE(d.e.body->IsEnabled());
}

TEST(EnemyDeathCountGen, CountsBurstsItsCubesAndRemovesTheObjectOnceEvenWhenTheBurstFails) {
    for (bool fail : {false, true}) {
        GlueWorld w;
        w.cubes->failBoss = fail;
        auto& go = w.world.Create("Minion");
        go.GetTransform().SetPosition({1, 2, 3});
        auto& body = go.AddComponent<platform::render::SkinnedMeshRenderer>();
        body.sharedMaterials = {std::make_shared<platform::render::Material>("Skin")};
        auto& count = go.AddComponent<P::EnemyDeathCountGen>();
        count._renderer = &body;
        count._cubesSpawned = 4;
        w.world.Step();
        count.CountDeath();
        // The second call must change nothing: one enemy counted, one burst at most and, when the
        // burst fails, a single error in the log.
        count.CountDeath();
        EXPECT_EQ(w.hub->enemiesDown, 1);
        EXPECT_EQ(w.cubes->bursts.size(), fail ? 0u : 1u);
        if (!fail) {
            EXPECT_EQ(w.cubes->bursts[0].cubes, 4);
        }
        EXPECT_EQ(w.world.Log().Count(platform::engine::EngineLog::Level::Error), fail ? 1u : 0u);
        // Removal takes effect with the step, and it happens on the failing pass as well, so a
        // failed burst cannot leave the enemy behind.
        w.world.Step();
        EXPECT_EQ(w.world->Find("Minion"), nullptr);
    }
}

TEST(EnemyBehaviorManager, FleeWaitsItsTimeInWholeSecondsOfRealTime) {
    struct Case {
        float timeToComeBack;
        double stillFleeingAt;  // < 0: over after one frame
        double overAt;
    };
    // The fraction is cut off: 0.9 becomes 0 and ends after one frame, while 10.7 becomes 10,
    // still fleeing at 9.9 s and over at 10.05 s.
    for (const Case& c : {Case{0.9f, -1, 0.02}, Case{10.7f, 9.9, 10.05}, Case{2.0f, 1.95, 2.05}}) {
        GlueWorld w;
        Enemy e = w.MakeEnemy({0, 0, 0});
        auto& manager = e.go->AddComponent<EnemyBehaviorManager>();
        manager.behavior = EnemyBehaviorManager::Behaviors::FleeAndReturn;
        manager.timeToComeBack = c.timeToComeBack;
        w.world.Step();
        manager.TriggerBehavior();
        EXPECT_TRUE(manager.isFleeing);
        EXPECT_TRUE(e.system->IsFleeing());
        EXPECT_EQ(manager.target.Get(), &w.player->GetTransform());
        if (c.stillFleeingAt > 0) {
            w.world.RunFor(c.stillFleeingAt);
            EXPECT_TRUE(manager.isFleeing) << c.timeToComeBack;
            w.world.RunFor(c.overAt - c.stillFleeingAt);
        } else {
            w.world.Step();
        }
        EXPECT_FALSE(manager.isFleeing) << c.timeToComeBack;
    }
}

TEST(EnemyBehaviorManager, TheTargetCountsAsReachedBelowASquaredDistanceOfFive) {
    GlueWorld w;
    auto& go = w.world.Create("Enemy");
    auto& manager = go.AddComponent<EnemyBehaviorManager>();
    auto& spot = w.world.Create("Spot");
    manager.target = &spot.GetTransform();
    // The comparison is strict, and distanceToTarget holds the squared value: a spot about 2.236
    // away gives 5.0 and is not reached. Going from true to false and back to true shows that the
    // flag is worked out anew and does not stick.
    for (const auto& [squared, reached] :
         std::vector<std::pair<float, bool>>{{4.99f, true}, {5.0f, false}, {0.0f, true}}) {
        spot.GetTransform().SetPosition({std::sqrt(squared), 0, 0});
        w.world.Step();
        EXPECT_EQ(manager.targetReached, reached) << squared;
        EXPECT_NEAR(manager.distanceToTarget, squared, 1e-4f);
    }
}

TEST(EnemyBehaviorManager, RunToPositionRunsWithDetectionOffThenTurnsOnThePlayerAtTheTarget) {
    GlueWorld w;
    Enemy e = w.MakeEnemy({0, 0, 0});
    auto& manager = e.go->AddComponent<EnemyBehaviorManager>();
    manager.behavior = EnemyBehaviorManager::Behaviors::ChangePosition;
    w.world.Step();
    manager.TriggerBehavior();  // no target yet: nothing
    EXPECT_FALSE(manager.isFleeing);
    auto& spot = w.world.Create("Spot");
    spot.GetTransform().SetPosition({8, 0, 0});
    manager.target = &spot.GetTransform();
    manager.TriggerBehavior();
    EXPECT_TRUE(manager.isFleeing);
    EXPECT_EQ(e.system->detectionRadius, 0);
    EXPECT_EQ(e.system->behaviourType, NpcBehaviourType::Coward);
    EXPECT_EQ(e.system->movementState, platform::npcai::NpcMovementState::Run);
    ASSERT_TRUE(w.world.RunUntil([&] { return !manager.isFleeing; }, 10.0));
    // Arrival counts below a squared distance of 5, about 2.24 units, so the enemy stops short of
    // the spot; 2.3 leaves a little slack.
    EXPECT_LT(glm::distance(e.go->GetTransform().Position(), glm::vec3(8, 0, 0)), 2.3f);
    EXPECT_EQ(e.system->detectionRadius, 100);
    EXPECT_EQ(e.system->behaviourType, NpcBehaviourType::Aggressive);
    EXPECT_EQ(e.system->combatTarget.Get(), &w.player->GetTransform());
}

TEST(FaceUp, KeepsTheHeadingAndDropsPitchAndRoll) {
    DungeonWorld w;
    auto& go = w.world.Create("Totem");
    go.AddComponent<FaceUp>();
    for (const glm::vec3& euler : {glm::vec3(30, 45, 10), glm::vec3(-20, -120, 0), glm::vec3(0, 90, 80)}) {
        go.GetTransform().SetEulerAngles(euler);
        const glm::vec3 before = go.GetTransform().Forward();
        w.world.Step();
        const glm::vec3 after = go.GetTransform().Forward();
        EXPECT_NEAR(after.y, 0.0f, 1e-5f);
        EXPECT_NEAR(go.GetTransform().Up().y, 1.0f, 1e-5f);
        // Pitch shortens the level part of the direction, by cos 30 or about 0.87 in the first
        // case, so it is normalised before comparing. The second component of this flat vector
        // holds the world's z.
        const glm::vec2 flat = glm::normalize(glm::vec2(before.x, before.z));
        EXPECT_NEAR(after.x, flat.x, 1e-4f) << euler.x << "," << euler.y;
        EXPECT_NEAR(after.z, flat.y, 1e-4f);
    }
}

TEST(DummyTargetController, AHitFlashesRedForAFifthOfASecondAndAMissingRendererShowsNothing) {
    DungeonWorld w;
    auto& go = w.world.Create("Dummy");
    auto& renderer = go.AddComponent<platform::render::MeshRenderer>();
    renderer.sharedMaterials = {std::make_shared<platform::render::Material>("Cloth")};
    auto& dummy = go.AddComponent<DummyTargetController>();
    // This one has no renderer, so its hit must pass quietly and leave its material null.
    auto& bare = w.world.Add<DummyTargetController>("Bare");
    w.world.Step();
    dummy.OnHit();
    bare.OnHit();
    EXPECT_EQ(dummy.material->GetColor(), Red);
    // 0.18 s and then 0.22 s lie on either side of the fifth of a second.
    w.world.RunFor(0.18);
    EXPECT_EQ(dummy.material->GetColor(), Red);
    w.world.RunFor(0.04);
    EXPECT_EQ(dummy.material->GetColor(), White);
    EXPECT_EQ(bare.material, nullptr);
}

}  // namespace
}  // namespace corvel::testing::dungeon
