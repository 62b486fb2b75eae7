// The level hub: the end-of-level scores, how a kill-all and a mission level are won and handed to
// the reward screen, the relays of the mission runner's commands, the collectible counts and the
// damage-indicator anchors.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Domain/Services/MissionSystem/ActionExecution.h"
#include "Domain/Services/MissionSystem/ActivateObjectByID.h"
#include "Domain/Services/MissionSystem/MissionData.h"
#include "Domain/Services/MissionSystem/MissionStep.h"
#include "Domain/Services/MissionSystem/QuestLineComplete.h"
#include "Domain/Services/MissionSystem/SpawnByEnemyType.h"
#include "Root/Player/Core/EnemyType.h"
#include "Root/Player/Core/IEnemyDeathCount.h"
#include "Root/Player/Hud/DamageIndicatorHelper.h"
#include "Root/Player/Level/LevelManager.h"
#include "Root/Player/Pickups/CollectiblePickup.h"
#include "Shared/ProcessWideState.h"
#include "common/LevelDoubles.h"
#include "engine_testkit/TestWorld.h"
#include "platform/engine/Application.h"
#include "platform/loop/MainLoop.h"

using namespace ZQ::Scripts::Root::Player;

namespace corvel::testing::level {
namespace {

namespace ms = Corvel::Domain::Services::MissionSystem;
using corvel::testing::level::LevelServices;
using ::testing::ElementsAre;

// ---- scores ----

struct ScoreCase {
    // Row label, printed through SCOPED_TRACE so that a failed check says which case it belongs
    // to.
    const char* name;
    std::vector<EnemyDefeatedData> defeated;
    int deaths;
    // Collectibles on the level and collectibles picked up; the bonus depends on the two being
    // equal and above zero.
    int onLevel, gathered;
    // The four expected scores, all whole numbers because the fractions are cut off rather than
    // rounded.
    int kill, headshot, noDeath, collectible;
};

// Builds the list the hub scores from, one entry per defeated enemy, as {was a head shot, health}.
// Body kills come first and head shots after them, so the order of the arguments sets the order in
// which the healths are summed.
std::vector<EnemyDefeatedData> Enemies(const std::vector<int>& normal, const std::vector<int>& headshot) {
    std::vector<EnemyDefeatedData> out;
    for (int hp : normal)
        out.push_back({false, hp});
    for (int hp : headshot)
        out.push_back({true, hp});
    return out;
}

// The rows fix one set of rules. x is 0.6 of the average health, a head shot pays trunc(x) and a
// body kill trunc(x * 2/3). The no-death base is a tenth of the total health and the collectible
// bonus a fifth. With only head shots of 90 and 90, the total is 180 and x is 54, which gives 2 x
// 54 = 108 and a base of 18. The cut comes before the multiplication by the count: 2 x 33 is 66,
// not trunc(66.6) from the uncut 33.3.
TEST(LevelScores, SinglePrecisionBreakdownInTheWrittenOrder) {
    const std::vector<ScoreCase> cases = {
        // HP 1000, x = 120: head shots 2 x 120, kills 3 x trunc(80), base 100 - 20, bonus 200.
        {"worked example", Enemies({200, 200, 200}, {200, 200}), 1, 4, 4, 240, 240, 80, 200},
        // HP 250, x = 50: kills 2 x trunc(33.3).
        {"kill score cut toward zero", Enemies({100, 100}, {50}), 0, 0, 0, 66, 50, 25, 0},
        {"no enemy defeated: every score 0", {}, 0, 3, 3, 0, 0, 0, 0},
        {"seven deaths take the no-death score to 0, never below", Enemies({500, 500}, {}), 7, 0, 0, 400, 0,
         0, 0},
        {"a collectible left behind pays no bonus", Enemies({1000}, {}), 0, 5, 4, 400, 0, 100, 0},
        // HP 333 over 3: x = 199.8f / 3 = 66.6, head shots 2 x 66, kills trunc(44.4); base trunc(33.3).
        {"uneven health", Enemies({111}, {111, 111}), 0, 1, 1, 44, 132, 33, 66},
        {"only head shots", Enemies({}, {90, 90}), 0, 0, 0, 0, 108, 18, 0},
    };
    for (const ScoreCase& c : cases) {
        SCOPED_TRACE(c.name);
        // One death at 20.0f takes 20 off a base of 100; seven would take 140, and the result then
        // stops at 0.
        const auto s = LevelManager::ComputeScores(c.defeated, 20.0f, c.deaths, c.onLevel, c.gathered);
        EXPECT_EQ(s.killScore, c.kill);
        EXPECT_EQ(s.headshotScore, c.headshot);
        EXPECT_EQ(s.noDeathScore, c.noDeath);
        EXPECT_EQ(s.collectibleScore, c.collectible);
        // The flag is independent of the score. In the row without a defeated enemy 3 of 3 were
        // gathered, so the flag is true while the bonus is 0; with 0 of 0 it stays false.
        EXPECT_EQ(s.collectibleBonusReached, c.onLevel > 0 && c.gathered == c.onLevel);
    }
}

// ---- a level scene built in code ----

class DeathCounter final : public platform::engine::Behaviour, public IEnemyDeathCount {
public:
    // Not owned, and null until MakeHub ties the counter to its hub, which happens only after the
    // hub has been activated.
    LevelManager* hub = nullptr;
    int counted = 0;
    // Stands in for an enemy's own death report: it passes the death on to the hub, so a kill of
    // the whole level can bring aliveEnemies down without real enemies in the scene.
    void CountDeath() override {
        ++counted;
        if (hub != nullptr) hub->OneEnemyDown();
    }
};

// The parameter is the frame step in seconds. Each test runs once per step size, so its waits need
// margins that hold for a coarse frame as well as a fine one.
class LevelHubTest : public ::testing::TestWithParam<float> {
protected:
    // Reset on both sides of a test, so that it neither inherits process-wide state from an
    // earlier test nor leaves any to a later one.
    void SetUp() override { Corvel::Shared::ResetProcessWideState(); }
    void TearDown() override { Corvel::Shared::ResetProcessWideState(); }

    LevelServices s;  // outlives the world, whose objects unsubscribe when they go
    platform::engine::testing::TestWorld w{{.dt = GetParam()}};

    // Builds the enemies first and the hub last, because a kill-all hub counts what lies under
    // enemiesRoot when it starts. The caller must still step the world once before that count can
    // be read.
    LevelManager& MakeHub(bool missionLevel, int enemies) {
        auto& root = w.Create("Enemies");
        for (int i = 0; i < enemies; ++i) {
            auto& enemy = w.Create("Enemy" + std::to_string(i), &root.GetTransform());
            enemy.AddComponent<EnemyType>();
            enemy.AddComponent<DeathCounter>();
        }
        auto& go = w.Create("LevelManager");
        // The object stays inactive while the component is added and filled in. Otherwise the hub
        // would wake before it had its mode, its enemy root and its services.
        go.SetActive(false);
        auto& hub = go.AddComponent<LevelManager>();
        hub.isUsingMissionManager = missionLevel;
        hub.enemiesRoot = platform::engine::ObjectRef<platform::engine::Transform>(&root.GetTransform());
        hub.Configure(s.audio, s.levelData, s.debug, s.bus, s.inventory, s.rewardScreen);
        go.SetActive(true);
        // The search starts at the root and reaches the enemies as its children, giving each
        // counter the hub it must report to.
        for (auto* counter : root.GetComponentsInChildren<DeathCounter>())
            counter->hub = &hub;
        return hub;
    }
};

INSTANTIATE_TEST_SUITE_P(StepSizes, LevelHubTest, ::testing::Values(1.0f / 60.0f, 0.05f));

TEST_P(LevelHubTest, KillAllLevelIsWonOnceByTheDeathThatEmptiesIt) {
    auto& hub = MakeHub(false, 3);
    std::vector<int> left;
    hub._enemyKilledEvent.Add([&](int n) { left.push_back(n); });
    int defeated = 0;
    hub.enemyDefeatedEvent.Add([&] { ++defeated; });
    // The first step lets the hub start and replace its initial count with the three enemies found
    // under the root.
    w.Step();
    EXPECT_EQ(hub.aliveEnemies, 3);
    // OneEnemyDown carries no health, so the score data is set by hand. Three kills of 200 make a
    // total of 600 and x = 120.
    hub.enemiesDefeatedData = Enemies({200, 200, 200}, {});
    hub.cubes = 7;
    // Four reports for three enemies: the extra one still raises the event, but with 0, since a
    // kill-all level does not count below zero.
    for (int i = 0; i < 4; ++i)
        hub.OneEnemyDown();
    EXPECT_THAT(left, ElementsAre(2, 1, 0, 0));
    EXPECT_EQ(hub.aliveEnemies, 0);

    // The two runs end at 4.9 s and 5.1 s, one on each side of the 5 s wait, with room for a frame
    // of 0.05 s.
    w.RunFor(4.9);
    EXPECT_EQ(s.rewardScreen.shown, 0) << "the reward screen waits 5 s of game time";
    hub.cubes = 9;  // cubes that reach the player during the wait are paid
    w.RunFor(0.2);
    ASSERT_EQ(s.rewardScreen.shown, 1) << "a fourth report starts nothing";
    ASSERT_EQ(s.rewardScreen.handOvers.size(), 1u);
    const auto& h = s.rewardScreen.handOvers[0];
    EXPECT_EQ(h.levelName, "01");
    EXPECT_EQ(h.world, "World 1");
    ASSERT_EQ(h.rewards->size(), 1u);
    // The reward holds 9 cubes, not the 7 held at the last death, so the amount is read when the
    // wait ends.
    EXPECT_EQ((*h.rewards)[0], Corvel::Shared::LevelRewardData(Corvel::Shared::CurrencyName::Cube, 9));
    EXPECT_FALSE(h.weapon.has_value());
    // 3 kills at trunc(80) make 240, and a tenth of the 600 health gives the 60 for no deaths; the
    // last value is the total health.
    EXPECT_EQ(h.xp, Corvel::Shared::LevelManagerXPData(3, 240, 0, 0, 0, 60, 0, 0, 0, 600));
    EXPECT_EQ(s.inventory.saves, 1);
    EXPECT_THAT(s.audio.stoppedLoops, ElementsAre("Circle_of_Death_LOOP"));
    EXPECT_EQ(w.Loop().TimeScale(), 0.0f);
    EXPECT_EQ(defeated, 1);
    // Game time stands still after the hand-over, yet the frames go on, so a second showing would
    // still be noticed here.
    w.RunFor(10.0);
    EXPECT_EQ(s.rewardScreen.shown, 1);
}

// The end wait counts scaled time: 2.0 s before the pause and 3.1 s after it make 5.1 s, while the
// 10 s at time scale 0 add nothing.
TEST_P(LevelHubTest, APauseDuringTheEndWaitDelaysTheRewardScreen) {
    auto& hub = MakeHub(false, 1);
    w.Step();
    hub.OneEnemyDown();
    w.RunFor(2.0);
    w.Loop().SetTimeScale(0.0f);
    w.RunFor(10.0);
    EXPECT_EQ(s.rewardScreen.shown, 0);
    w.Loop().SetTimeScale(1.0f);
    w.RunFor(3.1);
    EXPECT_EQ(s.rewardScreen.shown, 1);
}

// The win is tied to a death report and not to the count being 0, so a level that starts without
// enemies, or whose enemies are spawned later, does not end by itself.
TEST_P(LevelHubTest, ACountOfZeroDoesNotWinByItself) {
    auto& hub = MakeHub(false, 0);
    w.RunFor(6.0);
    EXPECT_EQ(hub.aliveEnemies, 0);
    EXPECT_EQ(s.rewardScreen.shown, 0);
    hub.GetEnemiesOnLevel(true, 2);
    EXPECT_EQ(hub.aliveEnemies, 2) << "a spawn's count replaces the count";
}

// The two enemies made here are not counted, so the number starts at 100 and serves only as a
// running tally. The end of the level comes from the bus instead.
TEST_P(LevelHubTest, MissionLevelDeathsGoBelowZeroAndNeverEndTheLevel) {
    auto& hub = MakeHub(true, 2);
    w.Step();
    EXPECT_EQ(hub.aliveEnemies, 100) << "a mission level does not count its enemies at start";
    int downs = 0;
    hub.enemyDownEvent.Add([&] { ++downs; });
    // 102 reports take the tally from 100 through 0 to -2. Passing 0 must neither clamp it nor
    // start the end wait, as it would on a kill-all level.
    for (int i = 0; i < 102; ++i)
        hub.OneEnemyDown();
    EXPECT_EQ(hub.aliveEnemies, -2);
    EXPECT_EQ(downs, 102);
    w.RunFor(6.0);
    EXPECT_EQ(s.rewardScreen.shown, 0);

    // This signal is what wins a mission level: the fanfare sounds at once, and the reward screen
    // follows after the same wait as on a kill-all level.
    s.bus.Dispatch(ms::QuestLineComplete());
    EXPECT_THAT(s.audio.sfx, ElementsAre("fanfare"));
    w.RunFor(5.1);
    EXPECT_EQ(s.rewardScreen.shown, 1);
}

TEST_P(LevelHubTest, KillAllCountsEveryCountedEnemyATenthOfASecondApart) {
    auto& hub = MakeHub(false, 3);
    w.Step();
    hub.KillAllEnemiesOnLevel();
    EXPECT_EQ(hub.aliveEnemies, 2) << "the first at once";
    // With one death at once and the others 0.1 s apart, the last is due at 0.2 s; 0.25 s leaves
    // one coarse frame of room.
    w.RunFor(0.25);
    EXPECT_EQ(hub.aliveEnemies, 0);
}

// Every accepted command raises its own relay event first and then a pathfind event with the next
// goal number. All handlers write to one list so that this order is checked too.
TEST_P(LevelHubTest, RelaysTheRunnersCommandsAndCountsPathGoals) {
    auto& hub = MakeHub(true, 0);
    w.Step();
    std::vector<std::string> seen;
    std::vector<bool> collectMission;
    hub.spawnObjectByIDEvent.Add([&](Corvel::Shared::ObjectIDs kind, int id, int amount) {
        seen.push_back("objects " + std::to_string(static_cast<int>(kind)) + " " + std::to_string(id) + " " +
                       std::to_string(amount));
    });
    hub.spawnEnemyByTypeEvent.Add([&](Corvel::Shared::EnemyIDs kind, int amount) {
        seen.push_back("enemies " + std::to_string(static_cast<int>(kind)) + " " + std::to_string(amount));
    });
    hub.environmentActionEvent.Add(
        [&](const ms::ActionExecution& a) { seen.push_back("door " + std::to_string(a.ID)); });
    hub.missionPathfindEvent.Add(
        [&](int index, const std::string& info) { seen.push_back(std::to_string(index) + ": " + info); });
    // The Key activation reports true, the enemy spawn and the door report false, and the ignored
    // action reports nothing: three entries for four signals.
    hub.OnCollectibleMissionEvent.Add([&](bool on) { collectMission.push_back(on); });

    s.bus.Dispatch(ms::ActivateObjectByID(Corvel::Shared::ObjectIDs::Key, 4, 2));
    s.bus.Dispatch(ms::ActionExecution(Corvel::Shared::ObjectIDs::Enemy, 1, 0));  // not a door: ignored
    s.bus.Dispatch(ms::SpawnByEnemyType(Corvel::Shared::EnemyIDs::Melee, 3));
    s.bus.Dispatch(ms::ActionExecution::OpenDoor(7));
    // In "objects 10 4 2" the 10 is the enum value of Key, 4 the id and 2 the amount. The ignored
    // action leaves no gap in the goal numbers, which run 0, 1, 2.
    EXPECT_THAT(seen, ElementsAre("objects 10 4 2", "0: ActivateObjectByID 4, Type: Key", "enemies 1 3",
                                  "1: SpawnByEnemyType: Melee", "door 7", "2: OnActionExecution Door"));
    EXPECT_THAT(collectMission, ElementsAre(true, false, false));
    // The field holds the number of the latest goal, not the one to be given out next.
    EXPECT_EQ(hub.currentPathfinderTarget, 2);
}

// Both signals are sent before anything can show them, so the hub has to keep them and later raise
// them in the order they came.
TEST_P(LevelHubTest, MissionTextsWaitForThePanelAndThePlayer) {
    auto& hub = MakeHub(true, 0);
    std::vector<std::string> shown;
    hub.missionVisualFeedbackEvent.Add(
        [&](const Corvel::Domain::Services::EventDispatcher::ISignal& signal, int kind) {
            if (const auto* d = dynamic_cast<const ms::MissionData*>(&signal))
                shown.push_back("data " + d->Name);
            if (const auto* st = dynamic_cast<const ms::MissionStep*>(&signal))
                shown.push_back("step " + st->Description);
            // Each signal sent here is one of the two types above, so back() is the entry just
            // added. The kind is 0 for mission data and 1 for a step.
            shown.back() += " " + std::to_string(kind);
        });
    s.bus.Dispatch(ms::MissionData("Rescue", "Find the pilot"));
    s.bus.Dispatch(ms::MissionStep("Kill 3 of Melee enemies"));
    w.Step(3);
    hub.isMissionUIReady = true;
    w.Step(3);
    EXPECT_TRUE(shown.empty()) << "the player is not in control yet";
    hub.playerIsReady = true;
    w.Step(2);
    EXPECT_THAT(shown, ElementsAre("data Rescue 0", "step Kill 3 of Melee enemies 1"));
}

TEST_P(LevelHubTest, CollectiblesAreCountedOnceAndFreeOnesRaiseNoPickupEvent) {
    auto& hub = MakeHub(false, 1);
    // The type is set before the world's first step, so the hub's count at start already sees it.
    // An object made with active = false stays out of that count.
    auto add = [&](LevelManager::CollectibleType type, bool active) -> CollectiblePickup& {
        auto& go = w.Create("Collectible");
        auto& c = go.AddComponent<CollectiblePickup>();
        c.collectibleType = type;
        go.SetActive(active);
        return c;
    };
    add(LevelManager::CollectibleType::TypeB, true);
    add(LevelManager::CollectibleType::TypeB, true);
    auto& hidden = add(LevelManager::CollectibleType::TypeB, false);
    add(LevelManager::CollectibleType::TypeA, true);
    w.Step();
    EXPECT_EQ(hub.collectiblesOnLevel[LevelManager::CollectibleType::TypeB], 2);
    hidden.GetGameObject().SetActive(true);
    // Two recounts in a row must give 3: the newly shown object is added once, and the two already
    // counted are not added again.
    hub.GetCollectiblesOnLevel();
    hub.GetCollectiblesOnLevel();
    EXPECT_EQ(hub.collectiblesOnLevel[LevelManager::CollectibleType::TypeB], 3)
        << "a recount adds only new ones";

    std::vector<std::pair<int, int>> picked;
    hub.OnCollectiblePickedEvent.Add(
        [&](int gathered, int onLevel) { picked.emplace_back(gathered, onLevel); });
    // The last argument marks a free collectible. It still adds to the gathered count and to the
    // XP but raises no event, and a score for enemies leaves the collectible tallies alone.
    hub.AddScore(5, LevelManager::ScoreType::Collectibles, LevelManager::CollectibleType::TypeB, false);
    hub.AddScore(5, LevelManager::ScoreType::Collectibles, LevelManager::CollectibleType::TypeB, true);
    hub.AddScore(5, LevelManager::ScoreType::Enemies, LevelManager::CollectibleType::TypeB, false);
    // The event reports counts for the picked type only: 1 of the 3 of TypeB, not of the 4 on the
    // level.
    EXPECT_THAT(picked, ElementsAre(std::pair{1, 3}));
    EXPECT_THAT(hub.collectiblesGathered, ElementsAre(0, 2, 0, 0));
    EXPECT_THAT(hub.collectiblesXPerType, ElementsAre(0, 10, 0, 0));
    EXPECT_EQ(hub.totalCollectiblesOnLevel, 4);
}

TEST_P(LevelHubTest, EveryCollectiblePickedUpPaysTheBonusAtTheEnd) {
    auto& hub = MakeHub(false, 1);
    auto& go = w.Create("Collectible");
    go.AddComponent<CollectiblePickup>().collectibleType = LevelManager::CollectibleType::TypeC;
    w.Step(2);
    // SetType is called directly in place of a player's contact; it reports the pickup to the hub
    // and hides the object.
    go.GetComponent<CollectiblePickup>()->SetType();
    EXPECT_FALSE(go.ActiveSelf());
    hub.enemiesDefeatedData = Enemies({}, {1000});
    hub.OneEnemyDown();
    w.RunFor(5.1);
    ASSERT_EQ(s.rewardScreen.handOvers.size(), 1u);
    // One head shot on 1000 health gives x = 600, the base is 100, and 1 of 1 gathered pays a
    // fifth of the health, 200.
    EXPECT_EQ(s.rewardScreen.handOvers[0].xp,
              Corvel::Shared::LevelManagerXPData(0, 0, 1, 600, 0, 100, 200, 1, 1, 1000));
    EXPECT_TRUE(hub.collectibleBonusReached);
}

// The hub is built by hand here because it needs the anchor template before it is activated, and
// MakeHub activates it before returning.
TEST_P(LevelHubTest, DamageIndicatorAnchorsFollowTheCountedEnemies) {
    auto& templateObject = w.Create("AnchorTemplate");
    templateObject.AddComponent<DamageIndicatorHelper>();
    templateObject.SetActive(false);
    auto& root = w.Create("Enemies");
    auto& enemy = w.Create("Enemy", &root.GetTransform());
    enemy.AddComponent<EnemyType>();
    enemy.GetTransform().SetPosition({4, 0, 2});
    auto& go = w.Create("LevelManager");
    go.SetActive(false);
    auto& hub = go.AddComponent<LevelManager>();
    hub.enemiesRoot = platform::engine::ObjectRef<platform::engine::Transform>(&root.GetTransform());
    hub.damageIndicatorHelperTemplate = platform::engine::ObjectTemplate(templateObject);
    hub.Configure(s.audio, s.levelData, s.debug, s.bus, s.inventory, s.rewardScreen);
    go.SetActive(true);
    w.Step();

    auto* anchor = hub.GetIndicatorHelper(&enemy.GetTransform());
    ASSERT_NE(anchor, nullptr);
    EXPECT_EQ(anchor->Parent()->GetGameObject().Name(), "DamageIndicatorsRoot");
    // Only a counted enemy has an anchor; any other transform gives null, so callers have to
    // check.
    EXPECT_EQ(hub.GetIndicatorHelper(&root.GetTransform()), nullptr);
    enemy.GetTransform().SetPosition({10, 0, 0});
    // The anchor has followed the enemy to x = 10 by now, and sits at a height of 0.65 while the
    // enemy stands at 0.
    w.RunFor(0.6);
    EXPECT_FLOAT_EQ(anchor->Position().x, 10.0f);
    EXPECT_FLOAT_EQ(anchor->Position().y, 0.65f);
    EXPECT_FLOAT_EQ(hub.GetDamageModifier(), 1.25f);
}

}  // namespace
}  // namespace corvel::testing::level
