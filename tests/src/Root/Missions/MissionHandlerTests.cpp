// The mission runner: its step table on kills, pickups, keys and doors, re-entrant dispatch,
// rewards, parallel mission objects, the start-up, and the save and restore of a quest line.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Domain/Services/MissionSystem/ActionDeniedOpenDoor.h"
#include "Domain/Services/MissionSystem/ActionExecution.h"
#include "Domain/Services/MissionSystem/ActivateMission.h"
#include "Domain/Services/MissionSystem/ActivateObjectByID.h"
#include "Domain/Services/MissionSystem/ChangeWeather.h"
#include "Domain/Services/MissionSystem/CollectObject.h"
#include "Domain/Services/MissionSystem/GiveKeyToPlayer.h"
#include "Domain/Services/MissionSystem/KillEnemy.h"
#include "Domain/Services/MissionSystem/MissionData.h"
#include "Domain/Services/MissionSystem/MissionStep.h"
#include "Domain/Services/MissionSystem/QuestLineComplete.h"
#include "Domain/Services/MissionSystem/SpawnByEnemyType.h"
#include "Domain/Services/MissionSystem/TryCloseDoor.h"
#include "Domain/Services/MissionSystem/TryOpenDoor.h"
#include "Root/Missions/MissionHandler.h"
#include "Shared/GameDefault.h"
#include "Shared/ProcessWideState.h"
#include "common/LevelDoubles.h"
#include "engine_testkit/TestWorld.h"

using namespace ZQ::Scripts::Root::Missions;

namespace corvel::testing::level {
namespace {

namespace ms = Corvel::Domain::Services::MissionSystem;
using Corvel::Shared::ActionOnMissions;
using Corvel::Shared::EnemyIDs;
using Corvel::Shared::GiveRewardIDs;
using Corvel::Shared::Mission;
using Corvel::Shared::MissionIDs;
using Corvel::Shared::ObjectIDs;
using corvel::testing::level::LevelServices;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// This helper and the three after it each build one step and set the fields its kind needs; the
// rest keep the defaults of ActionOnMissions. The tests put such steps into missions, missions
// into level data or mission objects, and then drive the runner by dispatching signals on the bus.
ActionOnMissions Kill(EnemyIDs kind, int amount) {
    ActionOnMissions a;
    a.MissionID = MissionIDs::Kill;
    a.EnemyID = kind;
    a.Amount = amount;
    return a;
}
// The id is what a CollectObject signal is matched against, while the object kind shows up in the
// step's text. Collect(5, 2) is announced as "Collect 2 of Collectible objects" together with
// "objects 5 x2".
ActionOnMissions Collect(int id, int amount) {
    ActionOnMissions a;
    a.MissionID = MissionIDs::Collect;
    a.ObjectID = ObjectIDs::Collectible;
    a.ID = id;
    a.Amount = amount;
    return a;
}
ActionOnMissions Step(MissionIDs kind, int id = 0) {
    ActionOnMissions a;
    a.MissionID = kind;
    a.ID = id;
    return a;
}
// Goes through Step so that the id lands in the same field as a door's or an object's. Give(Key,
// 3, 2) is therefore a reward of key 3 with amount 2.
ActionOnMissions Give(GiveRewardIDs reward, int id, int amount) {
    ActionOnMissions a = Step(MissionIDs::Give, id);
    a.GiveRewardID = reward;
    a.Amount = amount;
    return a;
}
// The name is moved into the mission first, so the description has to be built from m.Name: the
// parameter is already moved from by then. "M1" gets the description "M1.Description".
Mission MakeMission(std::string name, std::vector<ActionOnMissions> steps,
                    std::vector<ActionOnMissions> done = {}, std::string reward = {}) {
    Mission m;
    m.Name = std::move(name);
    m.Description = m.Name + ".Description";
    m.Actions = std::move(steps);
    m.OnCompleteActions = std::move(done);
    m.Reward = std::move(reward);
    return m;
}
// Returns a shared pointer so that a test can keep its own copy and later compare it by identity
// with the entries of _activeMissionObjects.
std::shared_ptr<MissionHandler::MissionObject> Object(std::vector<Mission> missions) {
    auto o = std::make_shared<MissionHandler::MissionObject>();
    o->_missions = std::move(missions);
    return o;
}

// Records the runner's outgoing signals in order, as text.
class Outbox {
public:
    std::vector<std::string> sent;
    // Each listener captures this, so the Outbox has to stay at the address where it was built;
    // the fixture holds it as a member and does not copy it. A signal type that has no line here
    // leaves no trace in the log.
    explicit Outbox(Corvel::Domain::Services::EventDispatcher::IEventDispatcherService& bus) {
        Listen<ms::MissionData>(bus, [](const ms::MissionData& s) { return "data " + s.Name; });
        Listen<ms::MissionStep>(bus, [](const ms::MissionStep& s) { return "step " + s.Description; });
        Listen<ms::SpawnByEnemyType>(bus, [](const ms::SpawnByEnemyType& s) {
            return "spawn " + std::to_string(static_cast<int>(s.ID)) + " x" + std::to_string(s.Amount);
        });
        Listen<ms::ActivateObjectByID>(bus, [](const ms::ActivateObjectByID& s) {
            return "objects " + std::to_string(s.ID) + " x" + std::to_string(s.Amount);
        });
        // One signal type carries both directions of a door: Val 0 is written as open and any
        // other value as close.
        Listen<ms::ActionExecution>(bus, [](const ms::ActionExecution& s) {
            return std::string(s.Val == 0 ? "open " : "close ") + std::to_string(s.ID);
        });
        Listen<ms::ActionDeniedOpenDoor>(
            bus, [](const ms::ActionDeniedOpenDoor& s) { return "denied " + std::to_string(s.ID); });
        Listen<ms::ChangeWeather>(bus, [](const ms::ChangeWeather& s) {
            return "weather " + std::to_string(static_cast<int>(s.weather));
        });
        Listen<ms::QuestLineComplete>(bus,
                                      [](const ms::QuestLineComplete&) { return std::string("complete"); });
    }
    // Hands over the log and leaves it empty, so a check sees just the signals sent since the
    // previous Take. A test that skips the Take after the start-up finds the start-up signals at
    // the head of its next check.
    std::vector<std::string> Take() { return std::exchange(sent, {}); }

private:
    // T cannot be deduced and must be named by the caller, since it selects the subscription; F is
    // deduced from the lambda.
    template <class T, class F>
    void Listen(Corvel::Domain::Services::EventDispatcher::IEventDispatcherService& bus, F text) {
        bus.Subscribe<T>(Corvel::Domain::Services::EventDispatcher::SignalDelegate(
            std::function<void(const Corvel::Domain::Services::EventDispatcher::ISignal&)>(
                [this, text](const Corvel::Domain::Services::EventDispatcher::ISignal& s) {
                    // The bus delivers the base ISignal, hence the cast. Casting to a reference
                    // throws std::bad_cast on a mismatch, so a signal delivered under the wrong
                    // type cannot be logged as something else.
                    sent.push_back(text(dynamic_cast<const T&>(s)));
                })));
    }
};

class MissionRunnerTest : public ::testing::Test {
protected:
    // StartUp sets GameStatus to 1 for the whole process, and the first test needs a runner that
    // is still waiting for it. Resetting before and after each test keeps the order of the tests
    // from mattering.
    void SetUp() override { Corvel::Shared::ResetProcessWideState(); }
    void TearDown() override { Corvel::Shared::ResetProcessWideState(); }

    LevelServices s;  // outlives the world, whose objects unsubscribe when they go
    platform::engine::testing::TestWorld w;
    // Declared after the services because its constructor subscribes on s.bus, and members are
    // built in the order of their declaration.
    Outbox out{s.bus};

    // Builds a runner in one of two modes. With parallel false the missions come from s.levelData,
    // which the test must fill before the start-up; with parallel true they come from the given
    // objects. The mission id 3 set here is the key under which the tests place, save and remove
    // the quest line.
    MissionHandler& Runner(bool parallel,
                           std::vector<std::shared_ptr<MissionHandler::MissionObject>> objects = {}) {
        auto& go = w.Create("MissionHandler");
        go.SetActive(false);
        auto& runner = go.AddComponent<MissionHandler>();
        runner._useInLevelData = parallel;
        runner._missionID = 3;
        runner._tableLocalizeName = "";
        runner._missionObjects = std::move(objects);
        runner.Configure(s.levelData, s.bus, s.rewards, s.userData, s.debug);
        // The object stays inactive until this point so that the runner goes live with its fields
        // set and its services configured.
        go.SetActive(true);
        return runner;
    }
    // Two frames are enough for the runner to notice the status and announce its first step. The
    // weather follows half a second later, so a check made right after this call does not see it.
    void StartUp() {
        Corvel::Shared::GameDefault::GameStatus = 1;
        w.Step(2);
    }
    void Slay(EnemyIDs kind) { s.bus.Dispatch(ms::KillEnemy(kind)); }
};

TEST_F(MissionRunnerTest, StartUpWaitsForTheApplicationThenSetsTheWeatherHalfASecondLater) {
    s.levelData.missions = std::vector<Mission>{MakeMission("M1", {Kill(EnemyIDs::Melee, 2)})};
    s.levelData.weather = Corvel::Shared::WeatherType::Snow;
    Runner(false);
    // One second is longer than the 100 ms look and the half-second delay together, so silence
    // here shows that the weather delay does not count from the creation of the runner.
    w.RunFor(1.0);
    EXPECT_THAT(out.Take(), IsEmpty());
    Corvel::Shared::GameDefault::GameStatus = 1;
    w.RunFor(0.15);
    // A new mission is announced by its data first, then the text of its step, then the spawn
    // request: enemy type 1 (Melee), amount 2.
    EXPECT_THAT(out.Take(), ElementsAre("data Text Not Found", "step Kill 2 of Melee enemies", "spawn 1 x2"));
    // The windows follow from the first look coming 0 to 0.1 s after the status is set, which puts
    // the weather between 0.5 and 0.6 s. Here 0.15 + 0.3 = 0.45 s have passed, too early in either
    // case; after the next 0.3 s it is 0.75 s, late enough in either case.
    w.RunFor(0.3);
    EXPECT_THAT(out.Take(), IsEmpty()) << "the first look after the start-up comes within 100 ms";
    w.RunFor(0.3);
    EXPECT_THAT(out.Take(), ElementsAre("weather " +
                                        std::to_string(static_cast<int>(Corvel::Shared::WeatherType::Snow))));
}

TEST_F(MissionRunnerTest, NoLevelMissionsRunsNoStepButStillSetsTheWeather) {
    Runner(false);
    StartUp();
    // Runs past the half-second delay, so that the weather is in the log and the absence of data,
    // step and complete signals can be checked in the same look.
    w.RunFor(0.6);
    EXPECT_TRUE(s.debug.Has("No Missions for this level"));
    EXPECT_THAT(out.Take(), ElementsAre("weather 0"));
}

// Walks a two-mission line to its end without stepping the world after the start-up. Each expected
// signal must therefore already be in the log when Dispatch returns, which is what proves that the
// runner advances inside the dispatch.
TEST_F(MissionRunnerTest, AKillCompletingAStepActivatesTheNextWithinTheSameDispatch) {
    s.levelData.missions = std::vector<Mission>{
        MakeMission("M1", {Kill(EnemyIDs::Any, 2), Kill(EnemyIDs::Ranged, 1)}),
        MakeMission("M2", {Collect(5, 2)}),
    };
    Runner(false);
    StartUp();
    out.Take();
    Slay(EnemyIDs::Melee);
    EXPECT_THAT(out.Take(), IsEmpty()) << "Any counts every kind";
    // The second kill reaches the 2 of the Any step, so the runner moves on and requests one enemy
    // of type 2 (Ranged).
    Slay(EnemyIDs::Boss);
    EXPECT_THAT(out.Take(), ElementsAre("step Kill 1 of Ranged enemies", "spawn 2 x1"));
    Slay(EnemyIDs::Melee);
    EXPECT_THAT(out.Take(), IsEmpty()) << "a kind the step does not want changes nothing";
    // Ends the last step of M1, so M2 begins and the data signal is sent again. The earlier move
    // from step to step inside M1 sent none.
    Slay(EnemyIDs::Ranged);
    EXPECT_THAT(out.Take(),
                ElementsAre("data Text Not Found", "step Collect 2 of Collectible objects", "objects 5 x2"));
    // Id 4 is not the id the step waits for. Of the three pickups only the two with id 5 count,
    // and the line completes on the second of them.
    s.bus.Dispatch(ms::CollectObject(4));
    s.bus.Dispatch(ms::CollectObject(5));
    EXPECT_THAT(out.Take(), IsEmpty());
    s.bus.Dispatch(ms::CollectObject(5));
    EXPECT_THAT(out.Take(), ElementsAre("complete"));
    Slay(EnemyIDs::Ranged);  // after the end: nothing to count toward
    EXPECT_THAT(out.Take(), IsEmpty());
}

TEST_F(MissionRunnerTest, KeysAndDoors) {
    s.levelData.missions = std::vector<Mission>{MakeMission(
        "M1", {Step(MissionIDs::Open, 7), Step(MissionIDs::Close, 7), Step(MissionIDs::ResetMission)})};
    auto& runner = Runner(false);
    StartUp();
    // A step puts its door into the opposite state when it starts: the Open step first closes door
    // 7, so that there is something to open.
    EXPECT_THAT(out.Take(), ElementsAre("data Text Not Found", "step Open The Door", "close 7"));

    s.bus.Dispatch(ms::TryOpenDoor(7));
    EXPECT_THAT(out.Take(), ElementsAre("denied 7")) << "no key: denied, no step";
    // Two keys are given because a granted open and a granted close use up one each: the amount
    // goes 2, 1, 0, and at 0 the entry leaves the list.
    s.bus.Dispatch(ms::GiveKeyToPlayer(7));
    s.bus.Dispatch(ms::GiveKeyToPlayer(7));
    ASSERT_EQ(runner._keys.size(), 1u);
    EXPECT_EQ(runner._keys[0].Amount, 2) << "a key given twice is one key of amount 2";
    EXPECT_EQ(runner._collectibles[7], 0) << "a key also counts as a collected object (no step wanted it)";

    s.bus.Dispatch(ms::TryOpenDoor(7));
    // The first "open 7" grants the player's attempt. That completes the Open step, and the Close
    // step then opens its own door as preparation, which gives the second "open 7".
    EXPECT_THAT(out.Take(), ElementsAre("open 7", "step Close the Door", "open 7"));
    s.bus.Dispatch(ms::TryCloseDoor(7));
    EXPECT_THAT(out.Take(), ElementsAre("close 7")) << "the second key closes it; the reset step stalls";
    EXPECT_TRUE(runner._keys.empty());
    s.bus.Dispatch(ms::TryCloseDoor(7));
    EXPECT_THAT(out.Take(), IsEmpty()) << "without a key the close is denied (no one listens)";
}

TEST_F(MissionRunnerTest, AGrantedCloseOfTheStepsDoorCompletesASingleLineCloseStep) {
    s.levelData.missions =
        std::vector<Mission>{MakeMission("M1", {Step(MissionIDs::Close, 7), Step(MissionIDs::Open, 8)})};
    Runner(false);
    StartUp();
    EXPECT_THAT(out.Take(), ElementsAre("data Text Not Found", "step Close the Door", "open 7"))
        << "the door to close starts open";
    // Door 5 gets its own key so that its close is granted. What keeps the step waiting is then
    // the door's id and not a refusal.
    s.bus.Dispatch(ms::GiveKeyToPlayer(5));
    s.bus.Dispatch(ms::TryCloseDoor(5));
    EXPECT_THAT(out.Take(), ElementsAre("close 5")) << "another door closes and the step waits";
    s.bus.Dispatch(ms::GiveKeyToPlayer(7));
    s.bus.Dispatch(ms::TryCloseDoor(7));
    EXPECT_THAT(out.Take(), ElementsAre("close 7", "step Open The Door", "close 8"))
        << "the close completes the step and the next one starts within the same dispatch";
}

// Give, ActivateObject and DeactivateObject steps finish as soon as they are reached. One start-up
// therefore runs through the first five steps and stops at Collect(9, 2), the first one that needs
// a signal from outside.
TEST_F(MissionRunnerTest, RewardsAndInstantSteps) {
    auto banana = Give(GiveRewardIDs::Banana, 9, 1);
    s.levelData.missions = std::vector<Mission>{MakeMission(
        "M1",
        {Give(GiveRewardIDs::Cube, 0, 5), Give(GiveRewardIDs::Key, 3, 2), Give(GiveRewardIDs::Key, 3, 1),
         Step(MissionIDs::ActivateObject, 11), Step(MissionIDs::DeactivateObject, 12), Collect(9, 2)},
        {banana, Step(MissionIDs::Open, 4)})};
    auto& runner = Runner(false);
    StartUp();
    EXPECT_THAT(s.rewards.paid, ElementsAre(std::pair{Corvel::Shared::CurrencyName::Cube, 100}))
        << "a cube reward is 100 whatever its amount";
    // The two rewards of key 3 stay separate entries with amounts 2 and 1, unlike keys that arrive
    // by GiveKeyToPlayer, which add up in one entry.
    ASSERT_EQ(runner._keys.size(), 2u) << "a rewarded key is appended, not merged";
    out.Take();
    s.bus.Dispatch(ms::CollectObject(9));
    EXPECT_THAT(out.Take(), IsEmpty());
    s.bus.Dispatch(ms::CollectObject(9));
    // As a completion action, Open sends "open 4" at once. It neither closes the door first nor
    // waits for a key, as an Open step would. The banana reward before it leaves nothing in the
    // log.
    EXPECT_THAT(out.Take(), ElementsAre("open 4", "complete")) << "completion actions, then the end";

    // The value 7 is cast in to get a reward the runner does not know. It stands behind a kill
    // step so that it is reached during a dispatch and not during the start-up.
    auto bad = Give(static_cast<GiveRewardIDs>(7), 0, 1);
    Runner(true, {Object({MakeMission("Bad", {Kill(EnemyIDs::Any, 1), bad})})});
    // GameStatus is still 1 from the StartUp above, so stepping the world is enough to start this
    // second runner. The first one has finished its line, so the coming kill has nothing to count
    // toward there.
    w.Step(2);
    EXPECT_THROW(Slay(EnemyIDs::Melee), std::out_of_range) << "an unknown reward reaches the sender";
}

// Follows two objects through three kills. The first kill ends A's step 0, step 1 starts B and
// ends at once, and A waits at step 2. The second kill makes A 1 of 2 and B 1 of 1. The third
// makes A 2 of 2.
TEST_F(MissionRunnerTest, ParallelObjectsCountOneKillEachAndTheLastObjectEndsTheLine) {
    auto first = Object({MakeMission(
        "A", {Kill(EnemyIDs::Melee, 1), Step(MissionIDs::ActivateMission, 1), Kill(EnemyIDs::Melee, 2)}, {},
        "a rifle")});
    auto last = Object({MakeMission("B", {Kill(EnemyIDs::Melee, 1)})});
    s.userData.questInitialized = false;
    auto& runner = Runner(true, {first, last});
    StartUp();
    EXPECT_THAT(out.Take(), ElementsAre("data Text Not Found", "step Kill 1 of Melee enemies"))
        << "no spawn in parallel mode unless allowed";

    Slay(EnemyIDs::Melee);  // completes A's kill, starts B beside it
    EXPECT_EQ(runner._activeMissionObjects.size(), 2u);
    // One value per active object, in the order of _activeMissionObjects: A is at its third step
    // and B at its first.
    EXPECT_THAT(runner._activeMissionsStep, ElementsAre(2, 0));
    out.Take();
    // B has no reward, so its text stops after "you get ". It is the last of the runner's objects,
    // and its end is what sends "complete".
    Slay(EnemyIDs::Melee);  // one kill counts for both
    EXPECT_THAT(out.Take(), ElementsAre("step Mission Completed: you get ", "complete"))
        << "the last object ends the line while the first still runs";
    // B's counter went away with its entry; the value left is A's, which counted the same kill.
    EXPECT_THAT(runner._enemiesKilledList, ElementsAre(1));
    Slay(EnemyIDs::Melee);
    // A's end brings its reward text but no second "complete", because A is not the last object.
    EXPECT_THAT(out.Take(), ElementsAre("step Mission Completed: you get a rifle"));
    EXPECT_TRUE(runner._activeMissionObjects.empty());
    EXPECT_TRUE(runner._activeMissionsIndex.empty());
}

// Collected objects are counted per id for the whole runner and not per entry, and each entry
// waiting for the id adds one for the same pickup. With both steps wanting 2, the first pickup
// leaves A at 1 and brings B to 2.
TEST_F(MissionRunnerTest, TwoEntriesWaitingForOneIdShareItsCount) {
    // ActivateMission ends at once, so after the start-up both objects already wait on id 5.
    auto a = Object({MakeMission("A", {Step(MissionIDs::ActivateMission, 1), Collect(5, 2)})});
    auto b = Object({MakeMission("B", {Collect(5, 2)})});
    s.userData.questInitialized = false;
    auto& runner = Runner(true, {a, b});
    StartUp();
    s.bus.Dispatch(ms::CollectObject(5));  // A counts 1, then B counts 2
    EXPECT_THAT(runner._activeMissionObjects, ElementsAre(a)) << "B finished on A's count";
    EXPECT_EQ(runner._collectibles[5], 2);
    s.bus.Dispatch(ms::CollectObject(5));
    EXPECT_TRUE(runner._activeMissionObjects.empty());
}

// ---- save and restore ----

TEST_F(MissionRunnerTest, SaveProgressKeepsOneEntryPerActiveObject) {
    auto a = Object({MakeMission("A", {Step(MissionIDs::ActivateMission, 2), Kill(EnemyIDs::Melee, 3)})});
    auto b = Object({MakeMission("B", {Kill(EnemyIDs::Melee, 9)})});
    auto c = Object({MakeMission("C", {Kill(EnemyIDs::Ranged, 9)})});
    s.userData.questInitialized = false;
    auto& runner = Runner(true, {a, b, c});
    runner.SaveProgress();
    EXPECT_THAT(s.userData.saved, IsEmpty()) << "nothing before the start-up";
    StartUp();
    s.bus.Dispatch(ms::GiveKeyToPlayer(4));
    runner.SaveProgress();
    ASSERT_EQ(s.userData.saved.size(), 1u);
    // This refers into the list of saved lines, so it is read in full before SaveProgress is
    // called again.
    const auto& p = s.userData.saved[0];
    EXPECT_EQ(p.MissionID, 3);
    EXPECT_EQ(p.LastMission, 0);
    EXPECT_THAT(*p.ActiveMissionIndex, ElementsAre(0, 0));
    EXPECT_THAT(*p.ActiveMissionStep, ElementsAre(1, 0));
    EXPECT_THAT(*p.EnemiesKilled, ElementsAre(0, 0));
    EXPECT_THAT(*p.MissionIndex, ElementsAre(0, 1));
    ASSERT_EQ(p.Keys->size(), 1u);

    runner.ResetMission();
    runner.SaveProgress();
    EXPECT_EQ(s.userData.saved.size(), 1u) << "no save after a reset";
    EXPECT_THAT(s.userData.removed, ElementsAre(3));
}

// The saved line names object 2, so the runner begins with C and leaves A and B unstarted. The
// object starts from its first step and asks for its full 4 kills.
TEST_F(MissionRunnerTest, ARestoredLineStartsItsSavedObjectAgainWithNoKeysOrCounts) {
    auto a = Object({MakeMission("A", {Kill(EnemyIDs::Melee, 1)})});
    auto b = Object({MakeMission("B", {Kill(EnemyIDs::Melee, 1)})});
    auto c = Object({MakeMission("C", {Kill(EnemyIDs::Ranged, 4)})});
    auto saved = corvel::testing::level::UserDataDouble::DefaultLine(3, 2);
    // The key has to equal the mission id that Runner sets, or the runner would not find the line.
    s.userData.lines[3] = saved;
    auto& runner = Runner(true, {a, b, c});
    StartUp();
    EXPECT_TRUE(runner.checkSaveID);
    EXPECT_EQ(runner.saveID, 2);
    // A single entry shows that the restored object takes the place of the usual first object and
    // does not join it.
    ASSERT_EQ(runner._activeMissionObjects.size(), 1u);
    EXPECT_EQ(runner._activeMissionObjects[0], c);
    EXPECT_TRUE(runner._keys.empty());
    EXPECT_TRUE(runner._collectibles.empty());
    EXPECT_THAT(out.Take(), ElementsAre("data Text Not Found", "step Kill 4 of Ranged enemies"));
}

// Every new player's record holds a line with LastMission 0; a runner with the same id meets it.
TEST_F(MissionRunnerTest, ANewPlayersDefaultLineGivesOneEntryNotTwo) {
    auto a = Object({MakeMission("A", {Kill(EnemyIDs::Melee, 2)})});
    auto b = Object({MakeMission("B", {Kill(EnemyIDs::Melee, 1)})});
    s.userData.lines[3] = corvel::testing::level::UserDataDouble::DefaultLine(3, 0);
    auto& runner = Runner(true, {a, b});
    StartUp();
    EXPECT_THAT(runner._activeMissionObjects, ElementsAre(a));
    EXPECT_THAT(runner._activeMissionsIndex, ElementsAre(0));
    EXPECT_THAT(runner._activeMissionsStep, ElementsAre(0));
    EXPECT_THAT(runner._enemiesKilledList, ElementsAre(0));
    EXPECT_THAT(out.Take(), ElementsAre("data Text Not Found", "step Kill 2 of Melee enemies"))
        << "started once";
    Slay(EnemyIDs::Melee);
    Slay(EnemyIDs::Melee);
    EXPECT_TRUE(runner._activeMissionObjects.empty());
}

// The first kill ends A's step 0 and the second counts 1 of the 5 in step 1, so A has progress
// that a restore could overwrite. The restored C has to be appended with zeros behind A's values
// in each of the lists.
TEST_F(MissionRunnerTest, ARestoreWhileEntriesRunKeepsTheirProgressAndTheListsInStep) {
    auto a = Object({MakeMission("A", {Kill(EnemyIDs::Melee, 1), Kill(EnemyIDs::Melee, 5)})});
    auto b = Object({MakeMission("B", {Kill(EnemyIDs::Melee, 9)})});
    auto c = Object({MakeMission("C", {Kill(EnemyIDs::Ranged, 9)})});
    s.userData.questInitialized = false;
    auto& runner = Runner(true, {a, b, c});
    StartUp();
    Slay(EnemyIDs::Melee);
    Slay(EnemyIDs::Melee);
    // The saved line becomes available only now, in the middle of the run, so the next activation
    // is the one that meets it.
    s.userData.questInitialized = true;
    s.userData.lines[3] = corvel::testing::level::UserDataDouble::DefaultLine(3, 2);
    // The signal asks for object 1, but with a saved line at hand it is the saved object 2 that
    // joins, and B does not start.
    s.bus.Dispatch(ms::ActivateMission(1));
    EXPECT_THAT(runner._activeMissionObjects, ElementsAre(a, c));
    EXPECT_THAT(runner._activeMissionsStep, ElementsAre(1, 0));
    EXPECT_THAT(runner._enemiesKilledList, ElementsAre(1, 0));
    EXPECT_EQ(runner._activeMissionsIndex.size(), 2u);
    s.bus.Dispatch(ms::ActivateMission(1));
    EXPECT_EQ(runner._activeMissionObjects.size(), 2u) << "the saved object is not restored twice";
}

// The completion action resets the line while two entries are active. It sets _reset and removes
// the saved line, yet both entries and their values in the parallel lists have to survive, or
// later kills would index lists of unequal length.
TEST_F(MissionRunnerTest, AResetAmongCompletionActionsKeepsOneEntryPerActiveObject) {
    auto resetting = Step(MissionIDs::ResetMission);
    auto a = Object(
        {MakeMission("A", {Step(MissionIDs::ActivateMission, 1), Kill(EnemyIDs::Melee, 1)}, {resetting}),
         MakeMission("A2", {Kill(EnemyIDs::Boss, 1)})});
    auto b = Object({MakeMission("B", {Kill(EnemyIDs::Ranged, 1), Kill(EnemyIDs::Ranged, 1)})});
    s.userData.questInitialized = false;
    auto& runner = Runner(true, {a, b});
    StartUp();
    Slay(EnemyIDs::Ranged);  // B moves to its second step
    Slay(EnemyIDs::Melee);   // A's first mission completes and resets
    EXPECT_TRUE(runner._reset);
    EXPECT_THAT(s.userData.removed, ElementsAre(3));
    ASSERT_EQ(runner._activeMissionObjects.size(), 2u);
    EXPECT_EQ(runner._activeMissionsIndex.size(), 2u);
    EXPECT_EQ(runner._activeMissionsStep.size(), 2u);
    EXPECT_EQ(runner._enemiesKilledList.size(), 2u);
    EXPECT_THAT(runner._activeMissionsIndex, ElementsAre(1, 0)) << "A goes on with its next mission";
    // Two Ranged kills finish B whether it kept its second step or went back to its first, as each
    // step wants one. The Boss kill then ends A's second mission.
    Slay(EnemyIDs::Ranged);
    Slay(EnemyIDs::Ranged);
    Slay(EnemyIDs::Boss);
    EXPECT_TRUE(runner._activeMissionObjects.empty()) << "both entries still run to their end";
}

TEST_F(MissionRunnerTest, LeavingTheLevelRemovesTheSavedLine) {
    s.userData.questInitialized = false;
    auto& runner = Runner(true, {Object({MakeMission("A", {Kill(EnemyIDs::Melee, 1)})})});
    StartUp();
    w->Destroy(runner.GetGameObject());
    // The destroyed object is let go during this frame, and with it the runner's saved line and
    // its subscriptions.
    w.Step();
    EXPECT_THAT(s.userData.removed, ElementsAre(3));
    Slay(EnemyIDs::Melee);  // unsubscribed: no crash, nothing sent
    // No Take came before this one, so the log still holds the start-up signals; the kill after
    // the destruction has added nothing to them.
    EXPECT_THAT(out.Take(), ElementsAre("data Text Not Found", "step Kill 1 of Melee enemies"));
}

}  // namespace
}  // namespace corvel::testing::level
