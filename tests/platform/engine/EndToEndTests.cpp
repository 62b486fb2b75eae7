// A level from JSON on the frame loop, start to finish: load, life cycle, pooled prefabs,
// messages, preferences across a restart, and a clean unload.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "SceneTestComponents.h"
#include "engine_testkit/Journal.h"
#include "engine_testkit/Probe.h"
#include "engine_testkit/TestWorld.h"
#include "platform/engine/Engine.h"

namespace platform::engine::testing {
namespace {

using namespace scenetest;
using testing::Journal;
using testing::TestWorld;

class EngineEndToEnd : public ::testing::TestWithParam<float> {};

// The same run at two frame steps gives the same outcome.
TEST_P(EngineEndToEnd, ALevelRunsFromLoadToUnload) {
    ScoreService::disposed = 0;
    AppLog appLog;
    Journal journal;
    TestWorld w({.contentRoot = ENGINE_FIXTURES,
                 .dt = GetParam(),
                 .setup = [&](World& world) { RegisterSceneTestContent(world, journal); },
                 .appInstaller = [&](di::Container& c) { c.Bind<IAppLog>().FromInstance(appLog); }});

    w.LoadScene("Arena");
    w.RunFor(1.0);
    Hub* hub = w->FindObjectOfType<Hub>();
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(hub->aliveEnemies, 2);
    EXPECT_EQ(journal.Count("player.Start"), 1u);

    // Pooled bullets fly and come back.
    Gun* gun = w->FindObjectOfType<Gun>();
    EXPECT_GE(gun->created, 5);
    EXPECT_LE(gun->created, 7);

    // Damage reaches the player by message; the revive message restores it.
    GameObject* player = w->Find("Player");
    ASSERT_NE(player, nullptr);
    player->SendMessage("GetDamageMessage", PlayerHealth::DamageInfo{30});
    EXPECT_FLOAT_EQ(player->GetComponent<PlayerHealth>()->health, 170.0f);
    player->SendMessage("RestorePlayer");
    EXPECT_FLOAT_EQ(player->GetComponent<PlayerHealth>()->health, 200.0f);

    // Enemies die; the hub counts them and scores through its injected service.
    int downEvents = 0;
    hub->enemyDownEvent.Add([&] { ++downEvents; });
    for (Enemy* e : w->FindObjectsOfType<Enemy>())
        e->Die();
    w.Step();
    EXPECT_EQ(hub->aliveEnemies, 0);
    EXPECT_EQ(downEvents, 2);
    EXPECT_EQ(hub->score->Total(), 20);
    EXPECT_EQ(w->FindObjectsOfType<Enemy>().size(), 0u);
    EXPECT_EQ(w->FindObjectsOfType<Enemy>(true).size(), 1u) << "the sleeper was never active";

    w->Prefs().SetInt("best", hub->score->Total());
    w.Restart();
    EXPECT_EQ(w->Prefs().GetInt("best"), 20);
    EXPECT_EQ(ScoreService::disposed, 1) << "the level's container went with the shutdown";

    w.LoadScene("Arena");
    w.RunFor(0.5);
    w.LoadScene("Menu");
    w.Step();
    EXPECT_EQ(ScoreService::disposed, 2);
    EXPECT_EQ(w->FindObjectOfType<Gun>(true), nullptr);
    EXPECT_EQ(w->FindObjectOfType<Projectile>(true), nullptr) << "pooled bullets went with their scene";
    // What is left: the menu and the object that survives scene loads.
    std::vector<std::string> names;
    for (const auto& go : w->Objects())
        names.push_back(go->Name());
    EXPECT_THAT(names, ::testing::UnorderedElementsAre("GlobalObject", "MenuRoot"));
    EXPECT_TRUE(w.Loop().UnhandledErrors().empty());
    EXPECT_EQ(w.Log().Count(EngineLog::Level::Error), 0u);
}

INSTANTIATE_TEST_SUITE_P(FrameSteps, EngineEndToEnd, ::testing::Values(1.0f / 60.0f, 1.0f / 30.0f));

}  // namespace
}  // namespace platform::engine::testing
