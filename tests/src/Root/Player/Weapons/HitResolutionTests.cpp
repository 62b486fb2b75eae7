// Instant ray hits by the struck object's tag, the bullet-hole chance, melee strikes and the beam's
// impact volume, against real colliders.

#include <gtest/gtest.h>

#include "Root/Player/Core/EnemyHitReceivers.h"
#include "Root/Player/Effects/HitEffectPools.h"
#include "Root/Player/Projectiles/PlasmaBeamImpactController.h"
#include "Root/Player/Projectiles/Projectiles.h"
#include "Root/Player/Weapons/MeleeWeaponHit.h"
#include "Root/SolvaneAI/Runtime/Components/AIAwakeStatus.h"
#include "Root/SolvaneAI/Runtime/Components/AIHealth.h"
#include "common/PlayerWorld.h"
#include "platform/engine/EngineLog.h"
#include "platform/npcai/NpcHealth.h"

namespace corvel::testing::player {
namespace {

// Rays, blade strikes and a beam volume are tested by what the struck objects receive. Small
// recording components stand on the targets and note damage, alerts and hits, while package health
// shows the loss. The fixture equips a rifle, waits until it is selected and keeps a bullet that
// is never launched but supplies the damage. Ray tests place tagged boxes ahead of the fire
// origin, call Settle and then shoot; the melee and beam tests work far from there, through
// triggers.
class HitRecord final : public platform::engine::Behaviour, public IEnemyTakeDamage {
public:
    std::vector<std::pair<float, bool>> hits;
    int alerts = 0;
    platform::engine::Transform* attacker = nullptr;
    // Stays -1 until a hit arrives on an object that has package health.
    int healthWhenHit = -1;
    void SetPlayerTransform(platform::engine::Transform* t) override { attacker = t; }
    void OnTakeDamage(float amount, bool head) override {
        hits.emplace_back(amount, head);
        // Reading the health during the call shows the order: a full value means the report came
        // before the damage, a lowered one that it came after.
        if (auto* h = GetComponent<platform::npcai::NpcHealth>()) healthWhenHit = h->CurrentHealth();
    }
    void AwareOtherEnemies() override { ++alerts; }
};

class Boss final : public platform::engine::Behaviour, public IBossController {
public:
    // A list rather than a sum, so a shot delivered twice would show.
    std::vector<int> taken;
    void TakeDamage(int damage) override { taken.push_back(damage); }
};

class Target final : public platform::engine::Behaviour, public IDummyTargetController {
public:
    int hits = 0;
    void OnHit() override { ++hits; }
};

struct Hits : PlayerWorld, ::testing::Test {
    ProjectileController* bullet = nullptr;
    void SetUp() override {
        s.catalogue.owned = {{"AK47", 33.0f}};
        Build({"AK47"}, {TableRow("AK47", AmmoType::Rifle, 30)});
        // The first weapon is selected one second after the start; before that the manager has no
        // rifle in hand.
        w.RunFor(1.2);
        bullet = &w.Add<ProjectileController>("Bullet");
        bullet->damage = 33;
    }
    platform::engine::GameObject& Box(const std::string& name, const std::string& tag, glm::vec3 at,
                                      platform::engine::Transform* parent = nullptr) {
        auto& go = w.Create(name, parent);
        go.SetTag(tag);
        go.GetTransform().SetPosition(at);
        go.AddComponent<platform::physics::BoxCollider>().SetSize({1, 1, 1});
        return go;
    }
    // Call this after placing objects and before a ray: the step lets new components start, and
    // the sync brings moved transforms into the physics scene that the ray queries.
    void Settle() {
        w.Step();
        platform::physics::PhysicsScene::Of(w.GetWorld()).SyncTransforms();
    }
    // An enemy with package health; the health is read when the enemy wakes, so it is set first.
    platform::npcai::NpcHealth& Health(platform::engine::GameObject& go, int starting) {
        go.SetActive(false);
        auto& health = go.AddComponent<platform::npcai::NpcHealth>();
        health.startingHealth = starting;
        go.SetActive(true);
        return health;
    }
    // Distances run along world z from the fire origin. A unit box placed at 10 has its near face
    // at 9.5.
    glm::vec3 Ahead(float z) { return wm->weaponFireOrigin->Position() + glm::vec3(0, 0, z); }
};

TEST_F(Hits, ABodyShotDealsTheRoundedUpProductAndReportsAfterTheDamage) {
    s.powerUps.damage = 1.25f;
    auto& enemy = Box("Enemy", "Enemy", Ahead(10));
    auto& health = Health(enemy, 500);
    auto& record = enemy.AddComponent<HitRecord>();
    Settle();
    wm->RayCastHitOnEnemy(*bullet);
    // 33 * 1.25 = 41.25, rounded up to 42. The hit record gets the plain 33, without the power-up
    // factor.
    EXPECT_EQ(health.CurrentHealth(), 500 - 42);
    EXPECT_EQ(health.LastRagdollForce(), 400);
    EXPECT_EQ(health.LastAttacker(), &player->GetTransform());
    ASSERT_EQ(record.hits.size(), 1u);
    EXPECT_EQ(record.hits[0], (std::pair<float, bool>{33.0f, false}));
    EXPECT_EQ(record.healthWhenHit, 458) << "the body's hit record follows the damage";
}

TEST_F(Hits, AHeadShotTriplesReportsBeforeTheDamageAndRaisesTheBanner) {
    s.powerUps.damage = 1.25f;
    auto& enemy = w.Create("Enemy");
    auto& health = Health(enemy, 500);
    auto& record = enemy.AddComponent<HitRecord>();
    // Only the head has a collider, while health and record sit on its parent, so the hit has to
    // find them up the hierarchy.
    Box("Head", "EnemyHead", Ahead(10), &enemy.GetTransform());
    int banners = 0;
    wm->headShotEvent.Add([&] { ++banners; });
    Settle();
    wm->RayCastHitOnEnemy(*bullet);
    // 33 * 3 * 1.25 = 123.75, rounded up to 124. Rounding comes last; tripling an already rounded
    // 42 would give 126.
    EXPECT_EQ(health.CurrentHealth(), 500 - 124);
    ASSERT_EQ(record.hits.size(), 1u);
    EXPECT_TRUE(record.hits[0].second);
    EXPECT_EQ(record.healthWhenHit, 500) << "reported before the damage";
    EXPECT_EQ(banners, 1);
}

TEST_F(Hits, AHeadWithoutHealthStillRaisesTheBannerAndDealsNothing) {
    // This head has no parent, so no health can be found, and the banner must not depend on it.
    Box("Head", "EnemyHead", Ahead(10));
    int banners = 0;
    wm->headShotEvent.Add([&] { ++banners; });
    Settle();
    wm->RayCastHitOnEnemy(*bullet);
    EXPECT_EQ(banners, 1);
}

TEST_F(Hits, BossesAndBehaviourTreeEnemiesTakeTheShotWithoutThePowerUp) {
    s.powerUps.damage = 2.0f;
    auto& boss = Box("Boss", "Enemy", Ahead(10)).AddComponent<Boss>();
    Settle();
    wm->RayCastHitOnEnemy(*bullet);
    ASSERT_EQ(boss.taken.size(), 1u);
    // With a factor of 2 a body shot on package health would deal 66; the boss gets the bullet's
    // own 33.
    EXPECT_EQ(boss.taken[0], 33);
    // The boss occupies the same spot as the next target and would otherwise still be in the ray's
    // way.
    w->Destroy(boss.GetGameObject());
    auto& tree = Box("Tree", "EnemyBoss", Ahead(10));
    tree.AddComponent<SolvaneAI::Runtime::Components::AIAwakeStatus>().SetAwake(true);
    auto& ai = tree.AddComponent<SolvaneAI::Runtime::Components::AIHealth>();
    Settle();
    wm->RayCastHitOnEnemy(*bullet);
    EXPECT_FLOAT_EQ(ai.CurrentHitPoints(), 100.0f - 33.0f) << "without the power-up factor";
}

TEST_F(Hits, TheCameraRayTintsTrainingTargetsAndLeavesHolesByChance) {
    auto& cam = w.Create("FPV");
    cam.SetTag("FPVCam");
    // The camera stands one unit behind the fire origin, in line with the target, so its ray meets
    // the same box.
    cam.GetTransform().SetPosition(Ahead(-1));
    auto& target = Box("Dummy", "Interactable", Ahead(10)).AddComponent<Target>();
    auto& holeTemplate = w.Create("Hole");
    holeTemplate.SetActive(false);
    auto& holes = w.Add<BulletHolePoolManager>("Holes");
    holes.holeTemplate = platform::engine::ObjectTemplate(holeTemplate);
    wm->bulletHoleProbability = 100;
    Settle();
    for (int i = 0; i < 5; ++i)
        wm->RayCastHitOnEnemy(*bullet);
    EXPECT_EQ(target.hits, 5);
    // Holes become children of the struck object, so the child count tells how many were left. One
    // draw in 101 fails even at 100 %, so the test asks for three of five; three misses would come
    // about once in 100,000 runs.
    EXPECT_GE(target.GetTransform().ChildCount(), 3u) << "100 % leaves a hole on 100 of 101 draws";
    wm->bulletHoleProbability = 0;
    const auto before = target.GetTransform().ChildCount();
    for (int i = 0; i < 5; ++i)
        wm->RayCastHitOnEnemy(*bullet);
    EXPECT_EQ(target.GetTransform().ChildCount(), before);
}

TEST(Chance, OutOfRangeProbabilitiesAreErrorsAndNeverPass) {
    platform::engine::testing::TestWorld w;
    // The outcome is drawn at random, so one refusal would prove little. 101 is refused outright,
    // not treated as 100.
    for (int i = 0; i < 50; ++i) {
        EXPECT_FALSE(WeaponManager::CheckProbability(0));
        EXPECT_FALSE(WeaponManager::CheckProbability(101, &w.Log()));
        EXPECT_FALSE(WeaponManager::CheckProbability(-1));
    }
}

TEST_F(Hits, AMeleeBladeHurtsBodiesAlertsAndIgnoresHeads) {
    s.powerUps.damage = 1.0f;
    // A blade takes its damage from the weapon in hand, not from the fixture's bullet.
    wm->currentWeapon.damage = 24.9f;
    auto& blade = w.Create("Blade", &wm->weaponHolder.Get()->GetGameObject().GetTransform());
    auto& hit = blade.AddComponent<MeleeWeaponHit>();
    auto& enemy = Box("Enemy", "Enemy", {50, 0, 0});
    auto& health = Health(enemy, 100);
    auto& record = enemy.AddComponent<HitRecord>();
    auto& head = Box("Head", "EnemyHead", {60, 0, 0});
    w.Step();
    // The trigger handler is called directly, so the blade need not be moved to the enemy at x =
    // 50.
    hit.OnTriggerEnter(*enemy.GetComponent<platform::physics::BoxCollider>());
    EXPECT_EQ(health.CurrentHealth(), 75) << "ceil(24.9)";
    EXPECT_EQ(record.alerts, 1);
    EXPECT_EQ(s.audio.Count("SWORD_Swing_Stab_Body_Gore_stereo"), 1);
    // The head has no health to read, so the unchanged sound count is the sign that it was
    // ignored.
    hit.OnTriggerEnter(*head.GetComponent<platform::physics::BoxCollider>());
    EXPECT_EQ(s.audio.Count("SWORD_Swing_Stab_Body_Gore_stereo"), 1);
}

TEST_F(Hits, TheBeamVolumeDealsItsDamageOnEveryPhysicsStep) {
    auto& beam = w.Create("Beam");
    beam.GetTransform().SetPosition({100, 0, 0});
    beam.AddComponent<platform::physics::BoxCollider>().SetIsTrigger(true);
    // A kinematic body keeps the volume in place while it overlaps the enemy.
    beam.AddComponent<platform::physics::Rigidbody>().SetIsKinematic(true);
    auto& impact = beam.AddComponent<PlasmaBeamImpactController>();
    impact.damage = 2;
    auto& enemy = Box("Enemy", "Enemy", {100, 0, 0});
    auto& health = Health(enemy, 1000);
    w.RunFor(0.2);
    // This holds the health lost, at 2 points per physics step: 16 stands for eight steps, and an
    // even number shows that the damage came in whole portions.
    const int steps = 1000 - health.CurrentHealth();
    EXPECT_GE(steps, 16);
    EXPECT_EQ(steps % 2, 0);
    EXPECT_EQ(health.LastRagdollForce(), 3800);
}

}  // namespace
}  // namespace corvel::testing::player
