/*
 * Gives dungeon tests a steppable scene in which the enemies' collaborators are plain components
 * that implement the game's interfaces. Calls made through those interfaces end up in public lists
 * and counters, which a test reads after running the world, while public fields such as id, group
 * and failBoss steer how a component answers. DungeonWorld registers the game types during set-up,
 * so they are known before objects are added. AddPlayer has to come before MovePlayer, because the
 * player pointer is null until then. After a transform is set by hand, Sync brings physics up to
 * date for rays and casts.
 */
#pragma once

// Stand-ins for the player, the level hub and the cube drops that the enemy side reaches through
// its seams, recording what they were asked; and a small world to build enemies in.

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "App/Services/EventDispatcher/EventDispatcher.h"
#include "Domain/Services/MissionSystem/KillEnemy.h"
#include "Installers/GameRegistration.h"
#include "Root/Player/Core/ICubePickupManager.h"
#include "Root/Player/Core/IDoorMissionDispatcher.h"
#include "Root/Player/Core/ILevelManager.h"
#include "Root/Player/Core/IObjectMissionDispatcher.h"
#include "Root/Player/Core/IPlayerController.h"
#include "Root/Player/Core/IPlayerHealth.h"
#include "engine_testkit/TestWorld.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsScene.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Material.h"

namespace corvel::testing::dungeon {

namespace App = Corvel::App;
namespace Domain = Corvel::Domain;
namespace P = ZQ::Scripts::Root::Player;
namespace Root = Corvel::Root;
namespace Shared = Corvel::Shared;

// One call of either GetDamage overload, stamped with the game time at which it arrived.
struct PlayerHit {
    int damage;
    bool deathZone;
    platform::engine::Transform* origin;
    double time;
};

class PlayerStandIn final : public platform::engine::Behaviour,
                            public P::IPlayerController,
                            public P::IPlayerHealth {
public:
    std::vector<PlayerHit> hits;
    // The position is dropped and origin is stored as null. A null origin passed to the other
    // overload would look the same, so the list alone does not prove which overload was used.
    void GetDamage(int damage, bool isDeathZone, glm::vec3) override {
        hits.push_back({damage, isDeathZone, nullptr, GetWorld().Loop().GameTime()});
    }
    // This overload carries no death-zone flag, so false is recorded for it.
    void GetDamage(int damage, platform::engine::Transform* origin) override {
        hits.push_back({damage, false, origin, GetWorld().Loop().GameTime()});
    }
    // Sums both overloads since the component was created. Nothing clears the list, so two bursts
    // of 15 read as 15 and then 30.
    int Total() const {
        int sum = 0;
        for (const auto& h : hits)
            sum += h.damage;
        return sum;
    }
};

// Keeps the two ways of reporting a kill apart: signals on the bus fill kills, while direct calls
// touch defeated and enemiesDown. A test can thus assert which way an enemy took.
class LevelHubStandIn final : public platform::engine::Behaviour, public P::ILevelManager {
public:
    std::vector<P::EnemyDefeatedData> defeated;
    int enemiesDown = 0;
    App::Services::EventDispatcher::EventDispatcher bus;
    std::vector<Shared::EnemyIDs> kills;

    // The subscription exists only from Awake on, so the hub has to be awake before an enemy dies
    // or the signal is missed.
    void Awake() override {
        bus.Subscribe<Domain::Services::MissionSystem::KillEnemy>(
            Domain::Services::EventDispatcher::SignalDelegate(
                [this](const Domain::Services::EventDispatcher::ISignal& s) {
                    // The cast is unchecked and relies on the subscription being for KillEnemy,
                    // which makes that the type delivered here.
                    kills.push_back(static_cast<const Domain::Services::MissionSystem::KillEnemy&>(s).ID);
                }));
    }
    // Hands out the list itself by reference, so entries that a caller appends are directly
    // visible to the test.
    std::vector<P::EnemyDefeatedData>& EnemiesDefeatedData() override { return defeated; }
    void OneEnemyDown() override { ++enemiesDown; }
    Domain::Services::EventDispatcher::IEventDispatcherService* EventDispatcherService() override {
        return &bus;
    }
};

// Holds the material as a shared pointer, so it can still be compared after the enemy that owned
// it is gone.
struct CubeBurst {
    glm::vec3 pos;
    std::shared_ptr<platform::render::Material> material;
    int cubes;
};

class CubePickupsStandIn final : public platform::engine::Behaviour, public P::ICubePickupManager {
public:
    std::vector<CubeBurst> bursts;
    bool failBoss = false;
    void EnemyExplosion(glm::vec3 pos, std::shared_ptr<platform::render::Material> material) override {
        // The call has no count, so 10 is filled in, the number of cubes that the real manager's
        // test sees for the same call.
        bursts.push_back({pos, std::move(material), 10});
    }
    void EnemyExplosionBoss(glm::vec3 pos, std::shared_ptr<platform::render::Material> material,
                            int cubes) override {
        // Throws before recording, so a failed burst leaves no entry behind.
        if (failBoss) throw std::runtime_error("no cube pool");
        bursts.push_back({pos, std::move(material), cubes});
    }
};

class ObjectDispatcherStandIn final : public platform::engine::Behaviour, public P::IObjectMissionDispatcher {
public:
    int group = 0;
    int signals = 0;
    void SendObjectCollectedSignal() override { ++signals; }
    int SpawnPointGroup() const override { return group; }
};

class DoorStandIn final : public platform::engine::Behaviour, public P::IDoorMissionDispatcher {
public:
    int id = 0;
    // Times instead of a counter, so a test can check both how often and when the door was worked.
    std::vector<double> actions;  // game times of the manual actions
    int DoorID() const override { return id; }
    void SetManualAction() override { actions.push_back(GetWorld().Loop().GameTime()); }
};

struct DungeonWorld {
    platform::engine::testing::TestWorld world;
    PlayerStandIn* player = nullptr;

    // With the default step of 1/60 s, RunFor(0.05) is about three frames.
    explicit DungeonWorld(float dt = 1.0f / 60.0f)
        : world(platform::engine::testing::TestWorld::Options{
              .dt = dt,
              .setup = [](platform::engine::World& w) { Root::Installers::RegisterGameTypes(w); }}) {}

    // The player: tagged "Player", with a box collider on `layer`.
    PlayerStandIn& AddPlayer(const glm::vec3& at, int layer = 3) {
        auto& go = world.Create("Player");
        go.SetTag("Player");
        go.SetLayer(layer);
        go.GetTransform().SetPosition(at);
        auto& body = go.AddComponent<platform::physics::BoxCollider>();
        body.SetSize(glm::vec3(0.6f, 1.8f, 0.6f));
        body.SetCenter(glm::vec3(0.0f, 0.9f, 0.0f));  // standing on its position
        player = &go.AddComponent<PlayerStandIn>();
        return *player;
    }
    // A jump, not a walk: triggers between the old and the new place are not crossed. The sync
    // lets a ray cast directly afterwards find the player at the new place.
    void MovePlayer(const glm::vec3& to) {
        player->GetTransform().SetPosition(to);
        Sync();
    }
    void Sync() { platform::physics::PhysicsScene::Of(world.GetWorld()).SyncTransforms(); }
    template <typename T>
    T& Add(const std::string& name = "GameObject") {
        return world.Add<T>(name);
    }
};

}  // namespace corvel::testing::dungeon
