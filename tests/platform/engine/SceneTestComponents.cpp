/*
 * Plays out the gameplay of the scene tests and registers its component types, so that scene JSON
 * can name them. A gun takes bullets from its pool, each bullet schedules its own expiry when
 * enabled, and expiry hands it back through the pool pointer the gun stored on it. A dying enemy
 * reports to the hub, which keeps the count and the score. Registration has to come before loading
 * a scene that uses these types.
 */
#include "SceneTestComponents.h"

#include "engine_testkit/Probe.h"
#include "platform/di/Container.h"
#include "platform/engine/ComponentFields.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/World.h"

// Lets a Loadout be read as one nested JSON object; a key not listed here, such as 'slot', is
// reported as an unknown member.
template <>
struct platform::engine::FieldCodec<platform::engine::testing::scenetest::Loadout> {
    static void Describe(RecordFields<testing::scenetest::Loadout>& f) {
        f.Field("firstPerson", &testing::scenetest::Loadout::firstPerson)
            .Field("thirdPerson", &testing::scenetest::Loadout::thirdPerson)
            .Field("slots", &testing::scenetest::Loadout::slots)
            .Field("weapons", &testing::scenetest::Loadout::weapons);
    }
};

namespace platform::engine::testing::scenetest {

void Hub::Start() {
    // Replaces the initial 100, so the count is 0 when no root is assigned.
    aliveEnemies = 0;
    if (Transform* root = enemiesRoot.Get())
        aliveEnemies = static_cast<int>(root->GetGameObject().GetComponentsInChildren<Enemy>().size());
    if (appLog != nullptr) appLog->Write("Hub counted " + std::to_string(aliveEnemies));
}

void Hub::OneEnemyDown() {
    // Count and score change before the event is raised, so listeners read the new values.
    --aliveEnemies;
    if (score != nullptr) score->Add(10);
    enemyDownEvent.Raise();
}

void Enemy::Die() {
    if (auto* hub = FindObjectOfType<Hub>()) hub->OneEnemyDown();
    Destroy(GetGameObject());
}

void Projectile::OnEnable() {
    ++launches;
    // Runs Expire by name, so the string must match the one bound in DeclareMessages.
    Invoke("Expire", life);
}

void Projectile::Update() {
    GetTransform().Translate(speed * GetWorld().Loop().DeltaTime());
}

void Projectile::Expire() {
    auto* node = GetComponent<PoolNode>();
    if (node != nullptr && node->pool != nullptr && node->controller.Get() == this) node->pool->Release(this);
}

void Gun::Start() {
    pool = std::make_unique<ObjectPool<Projectile*>>(
        [this] {
            ++created;
            GameObject& go = GetWorld().Instantiate(bulletTemplate);  // authored inactive: wakes when taken
            // The pool pointer is read when a bullet is made; while make_unique is still running,
            // the member is not yet set.
            go.GetComponent<PoolNode>()->pool = pool.get();
            return go.GetComponent<Projectile>();
        },
        [this](Projectile*& p) {
            // Placed before activation, so the bullet is already at the gun when OnEnable runs.
            p->GetTransform().SetPositionAndRotation(GetTransform().Position(), GetTransform().Rotation());
            p->GetGameObject().SetActive(true);
        },
        [](Projectile*& p) {
            // Drops a pending Expire; otherwise the old timer of a bullet released early could end
            // its next flight.
            p->CancelInvoke();
            p->GetGameObject().SetActive(false);
        },
        [this](Projectile*& p) {
            ++destroyed;
            Destroy(p->GetGameObject());
        },
        true, 10, static_cast<std::size_t>(maxPoolSize));
}

void Gun::Update() {
    if (!firing || pool == nullptr) return;
    _cooldown -= GetWorld().Loop().DeltaTime();
    if (_cooldown > 0.0f) return;
    // Adding, not resetting, carries the overshoot over: from 0, a frame of 0.016 s gives -0.016,
    // then 0.084 with an interval of 0.1. A frame fires at most one bullet.
    _cooldown += fireInterval;
    pool->Get();
}

void Gun::OnDestroy() {
    // Gun and bullets go with their scene; the bullets are destroyed by it, not by the pool.
    pool.reset();
}

void Persistent::Start() {
    GetWorld().DontDestroyOnLoad(GetGameObject());
}

void RegisterSceneTestContent(World& world, testing::Journal& journal) {
    ComponentRegistry& r = world.Registry();
    testing::RegisterProbe(r, journal);
    r.Register<Hub>("Hub")
        .Field("isUsingMissionManager", &Hub::isUsingMissionManager)
        .Field("enemiesRoot", &Hub::enemiesRoot)
        .Field("playerDeadMultiplier", &Hub::playerDeadMultiplier)
        .Field("team", &Hub::team)
        .Field("loadout", &Hub::loadout)
        .Field("spawnOffset", &Hub::spawnOffset)
        .Field("facing", &Hub::facing)
        .Field("spawnPoints", &Hub::spawnPoints)
        .Field("enemyTemplate", &Hub::enemyTemplate)
        .Field("icon", &Hub::icon);
    r.Register<PlayerHealth>("PlayerHealth").Field("maxHealth", &PlayerHealth::maxHealth);
    r.Register<Enemy>("Enemy").Field("health", &Enemy::health);
    r.Register<PoolNode>("PoolNode").Field("controller", &PoolNode::controller);
    r.Register<Projectile>("Projectile")
        .Field("speed", &Projectile::speed)
        .Field("life", &Projectile::life)
        .Field("damage", &Projectile::damage);
    r.Register<Gun>("Gun")
        .Field("bulletTemplate", &Gun::bulletTemplate)
        .Field("maxPoolSize", &Gun::maxPoolSize)
        .Field("fireInterval", &Gun::fireInterval);
    r.Register<Persistent>("Persistent");
    world.Scenes().RegisterSceneInstaller(
        "ArenaInstaller", [](di::Container& c) { c.Bind<IScoreService>().To<ScoreService>().AsSingle(); });
}

}  // namespace platform::engine::testing::scenetest
