// Health bars, lives, events and death of a behaviour-tree enemy.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Root/SolvaneAI/Runtime/Components/AIAwakeStatus.h"
#include "Root/SolvaneAI/Runtime/Components/AIHealth.h"
#include "Root/SolvaneAI/Runtime/Components/UIBossHP.h"
#include "engine_testkit/TestWorld.h"
#include "platform/ui/RectTransform.h"

namespace corvel::testing::ai {
namespace {

using namespace SolvaneAI::Runtime::Components;

// An enemy that has started, is awake and has an empty event list, so a test sees only what its
// own hits cause. The members initialise one another in the order they are declared: the world
// makes the enemy, and the enemy takes both components.
struct HealthWorld {
    platform::engine::testing::TestWorld world;
    platform::engine::GameObject& enemy = world.Create("Boss");
    AIAwakeStatus& awake = enemy.AddComponent<AIAwakeStatus>();
    AIHealth& health = enemy.AddComponent<AIHealth>();
    std::vector<std::string> events;

    explicit HealthWorld(int lives = 1) {
        // Set before the first step, because Start reports the number of lives.
        health._lives = lives;
        health.OnHPChange.Add([this](float f) { events.push_back("hp " + Text(f)); });
        health.OnDamage.Add(
            [this](float f, bool b) { events.push_back("damage " + Text(f) + (b ? " true" : " false")); });
        health.OnLiveLost.Add([this](int l) { events.push_back("lives " + std::to_string(l)); });
        health.OnDeath.Add([this] { events.push_back("death"); });
        world.Step();  // Start
        // Hits on a sleeping enemy are ignored, so it has to be woken before a test can damage it.
        awake.SetAwake(true);
        events.clear();
    }
    // The %g format leaves out trailing zeros, so 0.7 is written as "0.7" and the expected strings
    // stay short.
    static std::string Text(float f) {
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(f));
        return buffer;
    }
};

// A hit of 30 on a bar of 100 leaves 70. The events carry the remaining share, 0.7, and not the
// points.
TEST(AIHealth, AHitLowersTheBarAndReportsItsShare) {
    HealthWorld w;
    w.health.TakeDamage(30.0f, glm::vec3(0));
    EXPECT_FLOAT_EQ(w.health.CurrentHitPoints(), 70.0f);
    EXPECT_FLOAT_EQ(w.health.CurrentHealth(), 0.7f);
    EXPECT_EQ(w.events, (std::vector<std::string>{"hp 0.7", "damage 0.7 false"}));
    EXPECT_TRUE(w.world.Log().Contains("AIHealth TakeDamage 30"));
}

TEST(AIHealth, ABarEmptiedByMoreThanItHoldsIsLostWithoutCarryingTheRestOver) {
    HealthWorld w;
    w.health.TakeDamage(150.0f, glm::vec3(0));
    // 150 on a bar of 100 gives -50, reported as a share of -0.5. Only then is the life taken and
    // the next bar of 200 filled, reported as 1. The 50 points too many are not taken from it.
    EXPECT_EQ(w.events, (std::vector<std::string>{"hp -0.5", "damage -0.5 false", "hp 1", "lives 0",
                                                  "damage 1 false"}));
    EXPECT_FLOAT_EQ(w.health.CurrentHitPoints(), 200.0f);
    EXPECT_EQ(w.health.Lives(), 0);
}

TEST(AIHealth, ABarTakenToExactlyZeroIsLostAndTheLastHitWithoutLivesKills) {
    HealthWorld w;
    w.health.TakeDamage(100.0f, glm::vec3(0));
    EXPECT_EQ(w.health.Lives(), 0);
    w.events.clear();
    // No life is left, so emptying the second bar of 200 ends in death and not in another lost
    // life.
    w.health.TakeDamage(200.0f, glm::vec3(0));
    EXPECT_EQ(w.events, (std::vector<std::string>{"hp 0", "damage 0 false", "death"}));
    EXPECT_TRUE(w.enemy.IsDestroyed());
}

TEST(AIHealth, HitsLandingInTheFrameOfTheDeathDieOnlyOnce) {
    HealthWorld w;
    // With no lives left, the first hit of 120 already kills. The other two land before the world
    // has stepped, while the enemy can still be reached, and must not raise the death again.
    w.health._lives = 0;
    int deaths = 0;
    w.health.OnDeath.Add([&] { ++deaths; });
    for (int pellet = 0; pellet < 3; ++pellet)
        w.health.TakeDamage(120.0f, glm::vec3(0));
    EXPECT_EQ(deaths, 1);
    w.world.Step();
    EXPECT_EQ(w.world->Find("Boss"), nullptr);
}

// Each hit takes exactly what the current bar holds. The bars grow from 100 to 200 to 300, and the
// third lost life brings another 300 because the size grows no further. The enemy is then at zero
// lives but still alive.
TEST(AIHealth, WithThreeLivesTheBarsUsedAre100_200_300_300) {
    HealthWorld w(3);
    std::vector<float> bars{w.health.CurrentHitPoints()};
    for (int i = 0; i < 3; ++i) {
        w.health.TakeDamage(w.health.CurrentHitPoints(), glm::vec3(0));
        bars.push_back(w.health.CurrentHitPoints());
    }
    EXPECT_EQ(bars, (std::vector<float>{100, 200, 300, 300}));
    EXPECT_EQ(w.health.Lives(), 0);
}

TEST(AIHealth, ASleepingEnemyIgnoresHitsWithoutTrace) {
    HealthWorld w;
    w.awake.SetAwake(false);
    // Clears what the set-up logged, so any TakeDamage text found later could only come from this
    // hit.
    w.world.Log().Clear();
    w.health.TakeDamage(500.0f, glm::vec3(0));
    EXPECT_TRUE(w.events.empty());
    EXPECT_FLOAT_EQ(w.health.CurrentHitPoints(), 100.0f);
    EXPECT_FALSE(w.world.Log().Contains("TakeDamage"));
}

TEST(AIHealth, StartReportsTheLives) {
    platform::engine::testing::TestWorld world;
    auto& health = world.Create("E").AddComponent<AIHealth>();
    health._lives = 2;
    int reported = -1;
    // The listener is added before the first step, since Start runs in it and reports then. The
    // initial -1 cannot be mistaken for a real number of lives.
    health.OnLiveLost.Add([&](int l) { reported = l; });
    world.Step();
    EXPECT_EQ(reported, 2);
}

TEST(UIBossHP, TheBarShowsTheShareAndTheHeartsTheLives) {
    platform::engine::testing::TestWorld world;
    auto& hud = world.Create("BossBar");
    auto& bar = hud.AddComponent<platform::ui::Scrollbar>();
    auto& handle = platform::ui::RectTransform::Ensure(world.Create("Handle", &hud.GetTransform()));
    bar.SetHandleRect(&handle);
    auto& ui = hud.AddComponent<UIBossHP>();
    ui._slider = &bar;
    for (int i = 0; i < 4; ++i)
        ui._hearts.emplace_back(&world.Create("Heart" + std::to_string(i)));

    // Takes a share from 0 to 1 and not points. A quarter gives the bar a size of 0.25, and the
    // handle's anchors end up that far apart.
    ui.SetMaxHealth(0.25f);
    EXPECT_FLOAT_EQ(bar.Size(), 0.25f);
    EXPECT_FLOAT_EQ(handle.AnchorMax().x - handle.AnchorMin().x, 0.25f);
    ui.SetHearts(2);
    std::vector<bool> shown;
    for (const auto& heart : ui._hearts)
        shown.push_back(heart->ActiveSelf());
    // Hearts are shown from the front of the list, so with two lives the first two stay lit and
    // the rest are switched off.
    EXPECT_EQ(shown, (std::vector<bool>{true, true, false, false}));
    ui.SetHearts(0);
    for (const auto& heart : ui._hearts)
        EXPECT_FALSE(heart->ActiveSelf());
}

}  // namespace
}  // namespace corvel::testing::ai
