// Projectiles from the pool: life in whole seconds, contact damage unless the ray hit already
// dealt it, grenade explosions with their fall-off; the decal pools' limits.

#include <gtest/gtest.h>

#include "Root/Player/Effects/HitEffectPools.h"
#include "Root/Player/Projectiles/Projectiles.h"
#include "common/PlayerWorld.h"
#include "platform/npcai/NpcHealth.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/SphereCollider.h"

namespace corvel::testing::player {
namespace {

// Projectiles are taken from a pool and followed through flight, contact or explosion until they
// go back, with enemy health as the measure of damage. The fixture builds one inactive template
// with its physics and pool components, then hands it to the pool. Launch does the weapon
// manager's part, and the enemies are boxes with health. The last two tests do without the fixture
// and check the bullet-hole and fire pools in worlds of their own.
struct Projectiles : PlayerWorld, ::testing::Test {
    ProjectilePoolManager* pool = nullptr;
    platform::engine::GameObject* origin = nullptr;

    void SetUp() override {
        auto& t = w.Create("ProjectileTemplate");
        t.AddComponent<platform::physics::SphereCollider>();
        auto& body = t.AddComponent<platform::physics::Rigidbody>();
        body.SetUseGravity(false);
        t.AddComponent<ProjectileController>();
        t.AddComponent<ProjectileAbility>();
        t.AddComponent<PoolNode>();
        t.SetActive(false);
        pool = &w.Add<ProjectilePoolManager>("Pool");
        pool->projectileTemplate = platform::engine::ObjectTemplate(t);
        origin = &w.Create("Muzzle");
        origin->GetTransform().SetPosition({0, 1, 0});
        pool->SetFireOrigin(&origin->GetTransform());
    }
    // Mode and damage are set on the pool before Get, because the projectile takes them from
    // there. Life is written after Get and before SetProjectileLife, which starts the timer from
    // it.
    ProjectileController& Launch(ProjectileType type, int damage, float life = 5) {
        pool->projectileMode = type;
        pool->currentDamage = damage;
        ProjectileController* p = pool->Pool()->Get();
        p->GetTransform().SetPosition(origin->GetTransform().Position());  // as the weapon manager does
        p->life = life;
        if (type != ProjectileType::Grenade) p->SetProjectileLife();
        return *p;
    }
    // The object stays inactive until startingHealth is set, since the health is read on waking.
    platform::npcai::NpcHealth& Enemy(glm::vec3 at, int hp, const char* tag = "Enemy",
                                      glm::vec3 size = {1, 1, 1}) {
        auto& go = w.Create("Enemy");
        go.SetTag(tag);
        go.GetTransform().SetPosition(at);
        go.SetActive(false);
        go.AddComponent<platform::physics::BoxCollider>().SetSize(size);
        auto& h = go.AddComponent<platform::npcai::NpcHealth>();
        h.startingHealth = hp;
        go.SetActive(true);
        return h;
    }
};

TEST_F(Projectiles, LifeCountsWholeSecondsOnly) {
    auto& shortLived = Launch(ProjectileType::Bullet, 10, 0.9f);
    auto& longLived = Launch(ProjectileType::Bullet, 10, 5.7f);
    longLived.GetTransform().SetPosition({10, 1, 0});  // apart, so they never touch
    EXPECT_TRUE(shortLived.GetGameObject().ActiveSelf());
    w.Step(2);
    EXPECT_FALSE(shortLived.GetGameObject().ActiveSelf()) << "below 1 s the flight ends on the next frame";
    // The fraction of the life is dropped, so 5.7 becomes 5; this check and the one 0.2 s later
    // lie on either side of 5 s.
    w.RunFor(4.9);
    EXPECT_TRUE(longLived.GetGameObject().ActiveSelf());
    w.RunFor(0.2);
    EXPECT_FALSE(longLived.GetGameObject().ActiveSelf()) << "5.7 s flies 5 s";
    EXPECT_EQ(pool->Pool()->CountInactive(), 2u);
    // The short-lived projectile went back first and the long-lived one last, so a last-in,
    // first-out pool hands out the latter.
    EXPECT_EQ(&Launch(ProjectileType::Bullet, 1), &longLived) << "the last returned is reused first";
}

TEST_F(Projectiles, ABulletFliesAlongItsAxesAndHurtsWhatItTouchesUnlessTheRayAlreadyDid) {
    auto& enemy = Enemy({0, 1, 3}, 100);
    w.Step();
    auto& p = Launch(ProjectileType::Bullet, 25);
    p.speed = {0, 0, 20};
    // At 20 units a second the bullet could cover 10 units in this time; the enemy's near face is
    // at z = 2.5.
    w.RunFor(0.5);
    EXPECT_EQ(enemy.CurrentHealth(), 75);
    EXPECT_EQ(enemy.LastRagdollForce(), 400);
    EXPECT_FALSE(p.GetGameObject().ActiveSelf()) << "returned at once after the contact";
    auto& q = Launch(ProjectileType::Bullet, 25);
    q.speed = {0, 0, 20};
    // With this flag set the contact deals no damage, so health stays at 75, yet the projectile
    // still goes back to the pool.
    q.isUsingRaycast = true;
    w.RunFor(0.5);
    EXPECT_EQ(enemy.CurrentHealth(), 75);
    EXPECT_FALSE(q.GetGameObject().ActiveSelf());
}

TEST_F(Projectiles, AGrenadeExplodesWithLinearFallOffAndNoOneIsHealed) {
    auto& near = Enemy({2.5f, 1, 0}, 100);
    auto& centre = Enemy({0, 1, 0}, 100);
    // Fall-off uses the distance to the enemy's position, not to its surface. Half damage at 2.5
    // puts zero at 5: 40 * (1 - 2.5 / 5) = 20. This box's near face is at 4.5, inside the sphere,
    // but its centre gives 40 * (1 - 7.5 / 5) = -20, which must not heal.
    auto& far = Enemy({0, 1, 7.5f}, 100, "Enemy", {6, 1, 6});  // reaches into the sphere from 7.5
    w.Step();
    platform::physics::PhysicsScene::Of(w.GetWorld()).SyncTransforms();
    auto& g = Launch(ProjectileType::Grenade, 40);
    g.GetTransform().SetPosition({0, 1, 0});
    // Calling the contact handler directly sets off the explosion at a known point, without
    // relying on physics to bring about a collision.
    g.OnCollisionEnter(platform::physics::Collision{});
    EXPECT_EQ(near.CurrentHealth(), 80);
    EXPECT_EQ(centre.CurrentHealth(), 60);
    EXPECT_EQ(far.CurrentHealth(), 100) << "a negative fall-off deals nothing";
}

TEST_F(Projectiles, GrenadesHaveNoLifeTimerAndDoNotFlyByTheFrameStep) {
    auto& g = Launch(ProjectileType::Grenade, 40);
    // Flying by the frame step would move it 2.5 units in 0.05 s; the later 6 s run outlasts the
    // life of 5 that Launch wrote.
    g.speed = {0, 0, 50};
    const glm::vec3 at = g.GetTransform().Position();
    w.RunFor(0.05);
    EXPECT_NEAR(g.GetTransform().Position().z, at.z, 1e-4f);
    w.RunFor(6.0);
    EXPECT_TRUE(g.GetGameObject().ActiveSelf());
}

TEST(DecalPools, AHundredAndFiftyHolesAllShowAndOnlyAHundredStayIdle) {
    PlayerWorld pw;
    auto& hole = pw.w.Create("Hole");
    hole.SetActive(false);
    auto& holes = pw.w.Add<BulletHolePoolManager>("Holes");
    holes.holeTemplate = platform::engine::ObjectTemplate(hole);
    std::vector<platform::engine::GameObject*> taken;
    for (int i = 0; i < 150; ++i)
        taken.push_back(holes.Take());
    pw.w.RunFor(9.9);
    for (auto* h : taken)
        ASSERT_TRUE(h->ActiveSelf());
    pw.w.RunFor(0.2);
    // The limit applies to idle holes, not to those on show: 150 come back after about 10 s, 100
    // are kept and the other 50 leave the pool's count.
    EXPECT_EQ(holes.Pool().CountInactive(), 100u);
    EXPECT_EQ(holes.Pool().CountAll(), 100u);
}

TEST(FirePool, AFireIsPlacedHalfAUnitBelowTheAskedPoint) {
    PlayerWorld pw;
    auto& fire = pw.w.Create("Fire");
    fire.SetActive(false);
    auto& fires = pw.w.Add<FireFXPoolManager>("Fires");
    fires.fireFXTemplate = platform::engine::ObjectTemplate(fire);
    fires.flamePosition = {0, 2, 0};
    auto* taken = fires.Take();
    ASSERT_NE(taken, nullptr);
    EXPECT_NEAR(taken->GetTransform().Position().y, 1.5f, 1e-5f);
    pw.w.RunFor(10.1);
    EXPECT_FALSE(taken->GetGameObject().ActiveSelf());
    // A request under this pool type yields null, so callers have to check what Take returns.
    fires.poolType = FireFXPoolManager::PoolType::SpecialA;
    EXPECT_EQ(fires.Take(), nullptr);
}

}  // namespace
}  // namespace corvel::testing::player
