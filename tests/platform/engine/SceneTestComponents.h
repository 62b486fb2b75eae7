#pragma once

// Components of the test content under fixtures/: a level hub with every kind of serialized field
// and an injection, a gun that fires pooled bullets, bullets that return to the pool, a player
// health that takes damage messages, and an object that survives scene loads.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine_testkit/Journal.h"
#include "platform/core/IDisposable.h"
#include "platform/di/Inject.h"
#include "platform/engine/AssetReference.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/ObjectPool.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ObjectTemplate.h"

namespace platform::engine {
class World;
}

namespace platform::engine::testing::scenetest {

enum class Team : int { Red = 0, Blue = 1, Green = 2 };

struct Loadout {
    bool firstPerson = true;
    bool thirdPerson = false;
    int slots = 6;
    std::vector<std::string> weapons;
};

// Application-wide: a log the hub gets by field injection.
class IAppLog {
public:
    virtual ~IAppLog() = default;
    virtual void Write(const std::string& line) = 0;
};

class AppLog final : public IAppLog {
public:
    std::vector<std::string> lines;
    void Write(const std::string& line) override { lines.push_back(line); }
};

// Scene-wide: bound by the scene installer "ArenaInstaller", disposed with the scene.
class IScoreService {
public:
    virtual ~IScoreService() = default;
    virtual void Add(int points) = 0;
    virtual int Total() const = 0;
};

class ScoreService final : public IScoreService, public platform::IDisposable {
public:
    static inline int disposed = 0;
    void Add(int points) override { _total += points; }
    int Total() const override { return _total; }
    void Dispose() override { ++disposed; }

private:
    int _total = 0;
};

class Hub final : public Behaviour {
public:
    bool isUsingMissionManager = false;
    ObjectRef<Transform> enemiesRoot;
    float playerDeadMultiplier = 20.0f;
    Team team = Team::Red;
    Loadout loadout;
    glm::vec3 spawnOffset{0.0f};
    glm::quat facing{1.0f, 0.0f, 0.0f, 0.0f};
    std::vector<ObjectRef<Transform>> spawnPoints;
    ObjectTemplate enemyTemplate;
    AssetReference icon;

    IAppLog* appLog = nullptr;  // injected field
    IScoreService* score = nullptr;
    bool configuredBeforeAwake = false;
    int aliveEnemies = 100;  // not serialized
    Event<> enemyDownEvent;

    void Configure(IScoreService& s) { score = &s; }
    void Awake() override { configuredBeforeAwake = score != nullptr && appLog != nullptr; }
    void Start() override;
    void OneEnemyDown();
};

class PlayerHealth final : public Behaviour {
public:
    struct DamageInfo {
        int damage = 0;
    };
    float maxHealth = 100.0f;
    float health = 0.0f;
    void Awake() override { health = maxHealth; }
    void DeclareMessages(MessageBinder& m) override {
        m.On("GetDamageMessage", &PlayerHealth::GetDamageMessage);
        m.On("RestorePlayer", &PlayerHealth::RestorePlayer);
    }
    void GetDamageMessage(const DamageInfo& info) { health -= static_cast<float>(info.damage); }
    void RestorePlayer() { health = maxHealth; }
};

class Enemy final : public Behaviour {
public:
    int health = 50;
    void Die();
};

class Projectile;

// Hands its projectile back to the pool that made it.
class PoolNode final : public Behaviour {
public:
    ObjectRef<Projectile> controller;  // serialized: the projectile on the same object
    ObjectPool<Projectile*>* pool = nullptr;
};

class Projectile final : public Behaviour {
public:
    glm::vec3 speed{0.0f, 0.0f, 1.0f};
    float life = 5.0f;
    int damage = 10;
    int launches = 0;  // not serialized

    void OnEnable() override;
    void Update() override;
    void DeclareMessages(MessageBinder& m) override { m.On("Expire", &Projectile::Expire); }
    void Expire();
};

// Fires a pooled bullet every fireInterval seconds of game time while firing is on.
class Gun final : public Behaviour {
public:
    ObjectTemplate bulletTemplate;
    int maxPoolSize = 50;
    float fireInterval = 0.1f;

    bool firing = true;
    int created = 0;
    int destroyed = 0;
    std::unique_ptr<ObjectPool<Projectile*>> pool;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    float _cooldown = 0.0f;
};

// Marks its object to survive scene loads when it starts.
class Persistent final : public Behaviour {
public:
    void Start() override;
};

// Registers the types above (and the testkit's Probe), and the scene installer "ArenaInstaller".
void RegisterSceneTestContent(World& world, testing::Journal& journal);

}  // namespace platform::engine::testing::scenetest

template <>
struct platform::di::Inject<platform::engine::testing::scenetest::Hub> {
    using ConfigureArgs = di::Args<platform::engine::testing::scenetest::IScoreService>;
    using Fields = di::Fields<di::Field<&platform::engine::testing::scenetest::Hub::appLog>>;
};
