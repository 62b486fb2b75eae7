// The boss's timeline: a one-second game-time clock that starts mechanics at whole seconds and
// stands still while one runs; phases, resets and the phase-up mechanic.

#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "Root/BossSystem/BossMechanics/ResetMechanicTimer.h"
#include "Root/BossSystem/Bosses/ConstructOfJustice.h"
#include "Root/BossSystem/Tools/RangeChecker.h"
#include "platform/engine/SceneManager.h"
#include "platform/physics/SphereCollider.h"
#include "src/Root/BossSystem/BossTestKit.h"

namespace corvel::testing::bosses {
namespace {

using BossFight::BossSystem::Boss;
using BossFight::BossSystem::BossTimeline;

// Keys are seconds. If a second is given twice, the later entry replaces the earlier one.
BossTimeline Timeline(std::initializer_list<std::pair<float, BossFight::BossSystem::BossMechanic*>> entries) {
    BossTimeline t;
    for (const auto& [second, mechanic] : entries)
        t.mechanics[second] = mechanic;
    return t;
}

class TimelineAtStep : public ::testing::TestWithParam<float> {};

// The mechanics are never played here; the test ends one by clearing IsInMechanic itself. The
// clock then goes from 1 to 2 and 3 with nothing due, and the third tick reaches 4 and starts B.
TEST_P(TimelineAtStep, AMechanicStopsTheClockAndTheNextFiresThreeTicksAfterItEnds) {
    Arena a(GetParam());
    auto& first = a.MakeMechanic("A", 1, 0.0f);
    auto& second = a.MakeMechanic("B", 1, 0.0f);
    Boss& boss = a.MakeBoss<Boss>({0, 0, 0}, [&](Boss& b) {
        b.m_mechanics[0] = Timeline({{1, &first}, {4, &second}});
    });
    boss.ActivateBoss();
    EXPECT_EQ(a.LogCount("Boss Up"), 1u);

    // Stops one frame short of the first second, so that the single step after it is the one that
    // ticks.
    a.world.RunFor(1.0 - GetParam());
    EXPECT_FALSE(boss.IsInMechanic);
    a.world.Step();  // the first tick
    EXPECT_TRUE(boss.IsInMechanic);
    EXPECT_EQ(boss.CurrentMechanic(), &first);
    EXPECT_EQ(boss.MechType, 1);
    EXPECT_FLOAT_EQ(boss.CurrentTime(), 1.0f);

    // Ten seconds would pass the entry at 4 if the clock were still counting.
    a.world.RunFor(10.0);  // A runs: the clock stands still
    EXPECT_FLOAT_EQ(boss.CurrentTime(), 1.0f);
    boss.IsInMechanic = false;  // A has ended
    a.world.RunFor(2.0);
    EXPECT_FLOAT_EQ(boss.CurrentTime(), 3.0f);
    EXPECT_FALSE(boss.IsInMechanic);
    a.world.RunFor(1.0);
    EXPECT_FLOAT_EQ(boss.CurrentTime(), 4.0f);
    EXPECT_TRUE(boss.IsInMechanic);
    EXPECT_EQ(boss.CurrentMechanic(), &second);
}

// A quarter second is exact in binary and sums without error; a sixtieth is not, so the second
// size checks that rounding does not shift the ticks.
INSTANTIATE_TEST_SUITE_P(StepSizes, TimelineAtStep, ::testing::Values(0.25f, 1.0f / 60.0f));

// The first tick already brings the clock to 1, so a key of 0 is never met, and whole seconds
// never equal 2.5. The destroyed mechanic at 3 must not stop the clock, which is why it reaches 6.
TEST(Timeline, KeysZeroAndFractionsNeverFireAndAGoneMechanicCountsAsNoEntry) {
    Arena a(0.25f);
    auto& atZero = a.MakeMechanic("Zero", 1, 0.0f);
    auto& atHalf = a.MakeMechanic("Half", 1, 0.0f);
    auto& gone = a.MakeMechanic("Gone", 1, 0.0f);
    Boss& boss = a.MakeBoss<Boss>({0, 0, 0}, [&](Boss& b) {
        b.m_mechanics[0] = Timeline({{0, &atZero}, {2.5f, &atHalf}, {3, &gone}});
    });
    a.world->Destroy(gone.GetGameObject());
    boss.ActivateBoss();
    a.world.RunFor(6.0);
    EXPECT_FALSE(boss.IsInMechanic);
    EXPECT_FLOAT_EQ(boss.CurrentTime(), 6.0f);
}

TEST(Timeline, StandsStillWhileTheGameIsPausedAndStopsWithTheBoss) {
    Arena a(0.25f);
    auto& m = a.MakeMechanic("A", 1, 0.0f);
    Boss& boss = a.MakeBoss<Boss>({0, 0, 0}, [&](Boss& b) { b.m_mechanics[0] = Timeline({{3, &m}}); });
    boss.ActivateBoss();
    boss.ActivateBoss();  // once only
    EXPECT_EQ(a.LogCount("Boss Up"), 1u);
    a.world.RunFor(2.0);
    // Two seconds are on the clock and the entry is at 3. Five seconds of frames at time scale 0
    // add nothing, and one second after the pause fires it.
    a.world.Loop().SetTimeScale(0.0f);
    a.world.RunFor(5.0);
    EXPECT_FLOAT_EQ(boss.CurrentTime(), 2.0f);
    a.world.Loop().SetTimeScale(1.0f);
    a.world.RunFor(1.0);
    EXPECT_TRUE(boss.IsInMechanic);
    // The mechanic was still running at this point, and the steps that follow must not touch the
    // freed boss.
    a.world->Destroy(boss.GetGameObject());
    a.world.RunFor(3.0);  // no tick reaches a destroyed boss
}

// A boss whose timelines start at phase 1 is activated without the "Boss Up" line, and its phase 0
// stays empty.
TEST(Timeline, WithoutPhaseZeroNothingFiresAndPhasesPastTheLastLeaveAnEmptyTimeline) {
    Arena a(0.25f);
    auto& m = a.MakeMechanic("A", 1, 0.0f);
    Boss& boss = a.MakeBoss<Boss>({0, 0, 0}, [&](Boss& b) { b.m_mechanics[1] = Timeline({{2, &m}}); });
    boss.ActivateBoss();
    EXPECT_EQ(a.LogCount("Boss Up"), 0u);
    a.world.RunFor(3.0);
    EXPECT_FALSE(boss.IsInMechanic);
    boss.PhaseUp();  // phase 1: its entry at 2 is already behind the clock
    EXPECT_EQ(a.LogCount("Phased Up"), 1u);
    // Sets the clock back to 0, so the entry at 2 lies ahead again and fires two seconds later.
    boss.ResetMechanic();
    a.world.RunFor(2.0);
    EXPECT_TRUE(boss.IsInMechanic);
    EXPECT_EQ(boss.CurrentMechanic(), &m);
    // Phase 2 has no timeline. The phase number still rises, but no second "Phased Up" is logged,
    // and the entry of phase 1 at 2 no longer fires within the three seconds.
    boss.PhaseUp();
    boss.ResetMechanic();
    a.world.RunFor(3.0);
    EXPECT_FALSE(boss.IsInMechanic);
    EXPECT_EQ(boss.BossPhase(), 2);
    EXPECT_EQ(a.LogCount("Phased Up"), 1u);
}

TEST(Timeline, AResetAtSecondTwentyFiresTheEntryAtFiveAgainFiveTicksLater) {
    Arena a(0.25f);
    auto& five = a.MakeMechanic("Five", 0, 0.0f);
    auto& resetObject = a.world.Create("Reset");
    auto& reset = resetObject.AddComponent<ResetMechanicTimer>();
    Boss& boss = a.MakeBoss<Boss>({0, 0, 0}, [&](Boss& b) {
        b.m_mechanics[0] = Timeline({{5, &five}, {20, &reset}});
    });
    // Set after the boss is made because the two refer to each other: the boss's timeline needs
    // the mechanic, and the mechanic needs the boss.
    reset.m_boss = &boss;
    boss.ActivateBoss();
    a.world.RunFor(5.0);
    ASSERT_EQ(boss.CurrentMechanic(), &five);
    // Frees the clock at 5, so fifteen more seconds lead to the entry at 20.
    boss.IsInMechanic = false;
    a.world.RunFor(15.0);
    ASSERT_EQ(boss.CurrentMechanic(), &reset);
    EXPECT_FALSE(reset.IsPlayingMechanic());
    // The timeline only selects a mechanic. The reset happens when it is played, and it also
    // clears IsInMechanic, so no separate end is needed.
    reset.PlayMechanic();  // as its state plays it
    EXPECT_FLOAT_EQ(boss.CurrentTime(), 0.0f);
    EXPECT_FALSE(boss.IsInMechanic);
    a.world.RunFor(4.0);
    // The current mechanic stays the last one started, even after it has ended, so this shows that
    // nothing new has fired by second 4.
    EXPECT_EQ(boss.CurrentMechanic(), &reset);
    a.world.RunFor(1.0);
    EXPECT_EQ(boss.CurrentMechanic(), &five);
    EXPECT_TRUE(boss.IsInMechanic);
}

TEST(Timeline, ThePhaseUpMechanicStartsAtOnceAndOnlyOnce) {
    Arena a(0.25f);
    auto& running = a.MakeMechanic("Running", 0, 0.0f);
    auto& phaseUp = a.MakeMechanic("PhaseUp", 1, 0.0f);
    Boss& boss = a.MakeBoss<Boss>({0, 0, 0}, [&](Boss& b) {
        b.m_mechanics[0] = Timeline({{1, &running}});
        b._PhaseUpMechanic = &phaseUp;
    });
    boss.ActivateBoss();
    a.world.RunFor(1.0);
    ASSERT_EQ(boss.CurrentMechanic(), &running);
    boss.ActivatePhaseUpMechanic();  // does not wait for the running one
    EXPECT_EQ(boss.CurrentMechanic(), &phaseUp);
    EXPECT_EQ(boss.MechType, 1);
    // Serves as a marker: a second activation would set the type back to 1.
    boss.MechType = 0;
    boss.ActivatePhaseUpMechanic();
    EXPECT_EQ(boss.MechType, 0);
    EXPECT_EQ(a.LogCount("Phase Up Mechanic Activated"), 1u);
}

TEST(Timeline, AutomaticActivationWaitsForTheFinishedStartUp) {
    Arena a(0.25f);
    Boss& boss = a.MakeBoss<Boss>({0, 0, 0}, [](Boss& b) { b._autoActivate = true; });
    // With the status still at 0, two seconds of frames must not activate the boss.
    a.world.RunFor(2.0);
    EXPECT_FALSE(boss.IsActivated());
    Shared::GameDefault::GameStatus = 1;
    a.world.Step(2);
    EXPECT_TRUE(boss.IsActivated());
    EXPECT_EQ(a.LogCount("Boss : Activated"), 1u);
}

}  // namespace
}  // namespace corvel::testing::bosses

namespace corvel::testing::bosses {
namespace {

// Type 1 is played in place and type 0 is walked to. ActivatePhaseUpMechanic makes the mechanic
// current without playing it, so the play counted at the end comes from the teleport.
TEST(Teleport, RestartsAnInPlaceMechanicAfterOnePointFiveFiveSecondsAndAWalkToOneNever) {
    for (const int type : {1, 0}) {
        // A new arena for each type keeps call counts and positions apart.
        Arena a(0.05f);
        a.PlacePlayer({10, 0, 10});
        auto& visual = a.world.Create("Visual");
        auto& m = a.MakeMechanic("M", type, 100.0f);
        BossFight::BossSystem::Boss& boss = a.MakeBoss<BossFight::BossSystem::Boss>({0, 0, 0}, [&](auto& b) {
            b.m_visual = &visual;
            b._PhaseUpMechanic = &m;
        });
        boss.ActivatePhaseUpMechanic();  // m is the current mechanic
        boss.Teleport({4, 0, 0});
        EXPECT_TRUE(boss.IsTeleporting);
        EXPECT_FALSE(visual.ActiveSelf());
        EXPECT_EQ(boss.GetTransform().Position(), glm::vec3(4, 0, 0));
        // From (4, 0) to the player at (10, 10) is a direction of (6, 10). Its normalised z is
        // 10/√136, which equals 1/√(1 + 0.36), about 0.857.
        EXPECT_NEAR(boss.GetTransform().Forward().z, 1.0f / std::sqrt(1.0f + 0.36f),
                    1e-3f);  // faces (10, 10)
        // The checks at 1.5 s and 1.6 s bracket the return at 1.55 s, with a frame of 0.05 s on
        // either side.
        a.world.RunFor(1.5);
        EXPECT_FALSE(visual.ActiveSelf());
        a.world.RunFor(0.1);
        EXPECT_TRUE(visual.ActiveSelf());
        EXPECT_FALSE(boss.IsTeleporting);
        EXPECT_EQ(m.plays, type == 1 ? 1 : 0) << type;
    }
}

// The trigger method is called directly, so no physics overlap is needed. The crate is ignored;
// the player's collider activates the boss and switches the gate object off.
TEST(RangeChecker, ThePlayersEntryActivatesTheBossOnce) {
    Arena a;
    auto& boss = a.MakeBoss<BossFight::BossSystem::Boss>({0, 0, 0});
    auto& volume = a.world.Add<::BossSystem::Tools::RangeChecker>("Gate");
    volume.m_boss = &boss;
    auto& crate = a.world.Create("Crate").AddComponent<platform::physics::SphereCollider>();
    volume.OnTriggerEnter(crate);
    EXPECT_FALSE(boss.IsActivated());
    volume.OnTriggerEnter(a.player->AddComponent<platform::physics::SphereCollider>());
    EXPECT_TRUE(boss.IsActivated());
    EXPECT_FALSE(volume.GetGameObject().ActiveSelf());
}

// The boss refers to "r", which comes after it in the document, so references must be resolved
// once all children exist. Whole and fractional keys are both read as seconds.
TEST(TimelineField, ATimelineIsReadFromItsSecondsAndABadOneRefusesTheObject) {
    Arena a;
    auto& registry = a.world->Scenes();
    registry.RegisterPrefab("GoodBoss", nlohmann::ordered_json::parse(R"({
        "name": "GoodBoss", "children": [
          {"id": "b", "name": "Boss", "components": [
            {"type": "ConstructOfJustice", "fields": {"m_mechanics": [
              {"key": 0, "value": [{"key": 3, "value": {"ref": "r"}}, {"key": 2.5, "value": {"ref": "r"}}]}]}}]},
          {"id": "r", "name": "Reset", "components": [{"type": "ResetMechanicTimer", "fields": {"m_boss": {"ref": "b"}}}]}]})"));
    auto& good = a.world->Instantiate(registry.GetPrefab("GoodBoss"));
    auto* boss = good.GetComponentInChildren<BossFight::BossSystem::Bosses::ConstructOfJustice>();
    ASSERT_NE(boss, nullptr);
    ASSERT_EQ(boss->m_mechanics.at(0).mechanics.size(), 2u);
    EXPECT_NE(boss->m_mechanics.at(0).mechanics.at(2.5f).Get(), nullptr);

    int n = 0;
    // Three kinds of bad timeline: 1 and 1.0 are the same second twice, a key that is text, and an
    // object where a list is expected.
    for (const char* bad : {R"([{"key": 1, "value": {"ref": "r"}}, {"key": 1.0, "value": {"ref": "r"}}])",
                            R"([{"key": "one", "value": {"ref": "r"}}])", R"({"key": 1})"}) {
        std::string doc =
            std::string(R"({"name": "BadBoss", "children": [{"id": "b", "name": "Boss", "components": [
            {"type": "ConstructOfJustice", "fields": {"m_mechanics": [{"key": 0, "value": )") +
            bad + R"(}]}}]}, {"id": "r", "name": "Reset", "components": [{"type": "ResetMechanicTimer"}]}]})";
        // Each document gets its own prefab name, so a failure cannot come from a name already
        // registered.
        const std::string name = "BadBoss" + std::to_string(++n);
        // Refusal may come while registering or while instantiating; either passes, as long as the
        // message names the field.
        try {
            registry.RegisterPrefab(name, nlohmann::ordered_json::parse(doc));
            a.world->Instantiate(registry.GetPrefab(name));
            ADD_FAILURE() << "accepted " << bad;
        } catch (const std::exception& e) {
            EXPECT_NE(std::string(e.what()).find("m_mechanics"), std::string::npos)
                << bad << ": " << e.what();
        }
    }
}

}  // namespace
}  // namespace corvel::testing::bosses
