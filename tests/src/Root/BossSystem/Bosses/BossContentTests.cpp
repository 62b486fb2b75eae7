// The two bosses as shipped under content/: each prefab, dropped into an arena with a scripted
// player, wakes once the start-up has finished, runs its timeline (a walk-to throw, the summons
// that advance its phase), hurts the player, and dies to the player's hits.

#include <gtest/gtest.h>

#include "Root/BossSystem/Bosses/ConstructOfJustice.h"
#include "Root/BossSystem/Bosses/TheCommander.h"
#include "Root/SolvaneAI/Runtime/Components/AIHealth.h"
#include "platform/engine/SceneManager.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/SphereCollider.h"
#include "src/Root/BossSystem/BossTestKit.h"

namespace corvel::testing::bosses {
namespace {

struct ShippedArena {
    platform::engine::testing::TestWorld world{
        {.contentRoot = BOSS_CONTENT, .dt = 1.0f / 30.0f, .setup = [](platform::engine::World& w) {
             Root::Installers::RegisterGameTypes(w);
         }}};
    platform::engine::GameObject* player = nullptr;
    DamageLog* damage = nullptr;

    ShippedArena() {
        Shared::GameDefault::GameStatus = 0;
        ::BossSystem::BossMechanics::MoveSphere::Player = {};
        auto& floor = world.Create("Floor");
        floor.SetActive(false);
        floor.AddComponent<platform::nav::NavMeshSurface>().boxes.push_back(
            platform::nav::NavBox{{0, -0.5f, 0}, {80, 1, 80}, {1, 0, 0, 0}, 0});
        floor.AddComponent<platform::physics::BoxCollider>().SetSize({80, 1, 80});
        floor.GetTransform().SetPosition({0, -0.5f, 0});
        floor.SetActive(true);
        player = &world.Create("Player");
        player->SetTag("Player");
        player->SetLayer(3);
        player->GetTransform().SetPosition({0, 0.5f, 14});
        player->AddComponent<platform::physics::SphereCollider>().SetRadius(0.4f);
        damage = &player->AddComponent<DamageLog>();
    }
    ~ShippedArena() { Shared::GameDefault::GameStatus = 0; }

    template <typename B>
    B& Drop(const std::string& prefab) {
        auto& arena =
            world->Instantiate(world->Scenes().GetPrefab(prefab), glm::vec3(0, 0, 0), glm::quat(1, 0, 0, 0));
        B* boss = arena.GetComponentInChildren<B>();
        EXPECT_NE(boss, nullptr);
        return *boss;
    }
    std::size_t Count(const std::string& name) {
        std::size_t n = 0;
        for (const auto& go : world->Objects())
            if (go->Name() == name && !go->IsDestroyed()) ++n;
        return n;
    }
    bool Logged(const std::string& line) {
        for (const auto& e : world.Log().Entries())
            if (e.text == line) return true;
        return false;
    }
    // The scripted player: four seconds engaged, four seconds away. Engaged, once the boss has
    // arrived nearer than 4, it steps back to 5 in front of it, into the band where blows land;
    // away, it keeps 12 from the boss, so the boss follows it out of a finished mechanic.
    void Play(BossFight::BossSystem::Boss& boss, double seconds) {
        const platform::engine::ObjectRef<BossFight::BossSystem::Boss> target = &boss;
        world.RunUntil(
            [&] {
                if (target) BackOff(*target);
                return false;
            },
            seconds);
    }
    bool PlayUntil(BossFight::BossSystem::Boss& boss, const std::function<bool()>& done, double limit) {
        return world.RunUntil(
            [&] {
                BackOff(boss);
                return done();
            },
            limit);
    }
    void BackOff(BossFight::BossSystem::Boss& boss) {
        const glm::vec3 at = boss.GetTransform().Position();
        const glm::vec3 me = player->GetTransform().Position();
        const glm::vec2 gap(me.x - at.x, me.z - at.z);
        const bool away = static_cast<int>(world.Loop().GameTime() / 4.0) % 2 == 1;
        if (away) {
            if (glm::length(gap) >= 9.0f) return;
            const glm::vec2 out = glm::length(gap) > 0.01f ? glm::normalize(gap) : glm::vec2(0, 1);
            player->GetTransform().SetPosition(glm::vec3(at.x + out.x * 12.0f, 0.5f, at.z + out.y * 12.0f));
            return;
        }
        if (glm::length(gap) >= 4.0f || !boss.IsInRange) return;  // let it arrive first
        const glm::vec3 forward = boss.GetTransform().Forward();
        player->GetTransform().SetPosition(glm::vec3(at.x, 0.5f, at.z) +
                                           glm::vec3(forward.x, 0, forward.z) * 5.0f);
    }
    // The player fires: 50 a shot, two shots a second, until the boss is gone.
    bool ShootDown(platform::engine::GameObject& boss, double limit) {
        const platform::engine::ObjectRef<platform::engine::GameObject> target = &boss;
        int frame = 0;
        return world.RunUntil(
            [&] {
                if (!target) return true;
                if (++frame % 15 == 0)
                    target->GetComponent<SolvaneAI::Runtime::Components::AIHealth>()->TakeDamage(50.0f, {});
                return false;
            },
            limit);
    }
};

template <typename B>
void FightThrough(const std::string& prefab) {
    ShippedArena a;
    B& boss = a.Drop<B>(prefab);
    platform::engine::GameObject& body = boss.GetGameObject();
    a.world.RunFor(2.0);
    EXPECT_FALSE(boss.IsActivated());  // waits for the finished start-up
    Shared::GameDefault::GameStatus = 1;
    a.world.RunFor(1.0);
    EXPECT_TRUE(boss.IsActivated());
    EXPECT_EQ(boss.Player(), a.player);  // found by its tag

    ASSERT_TRUE(a.PlayUntil(
        boss, [&] { return a.Logged("Enter Middle Mechanic"); }, 15.0))
        << prefab;
    ASSERT_TRUE(a.PlayUntil(
        boss, [&] { return boss.BossPhase() == 1; }, 90.0))
        << prefab;
    EXPECT_EQ(a.Count("BossAdd"), 3u);  // the summons that advanced the phase
    EXPECT_TRUE(a.Logged("Phased Up"));
    a.Play(boss, 10.0);
    EXPECT_FALSE(a.damage->received.empty()) << prefab;  // blows, blasts or dives reached the player
    ASSERT_TRUE(a.ShootDown(body, 60.0)) << prefab;
    a.world.RunFor(2.0);  // nothing of the boss ticks on
    EXPECT_EQ(a.Count(prefab), 0u);
    EXPECT_EQ(a.Count(prefab + "Arena"), 1u);
}

TEST(ShippedBosses, TheMeleeBossFightRunsFromActivationToItsDeath) {
    FightThrough<BossFight::BossSystem::Bosses::ConstructOfJustice>("ConstructOfJustice");
}

TEST(ShippedBosses, TheTwoDistanceBossFightRunsFromActivationToItsDeath) {
    FightThrough<BossFight::BossSystem::Bosses::TheCommander>("TheCommander");
}

}  // namespace
}  // namespace corvel::testing::bosses
