// Daily missions and achievements, which no screen of the game reaches yet, in a fixture: the
// progress rule, the counted events, the catalogue, the list window with its slots and reward
// boxes routed to their holders, the tab window, and the reward-box data access.

#include <gtest/gtest.h>

#include <any>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "App/DataAccess/AchievementsDataAccess.h"
#include "App/DataAccess/DailyMissionsDataAccess.h"
#include "App/Services/Achievements/AchievementsDataService.h"
#include "App/Services/DailyMissions/DailyMissionsDataService.h"
#include "Domain/Services/Achievements/AchievementsProgressService.h"
#include "Domain/Services/DailyMissions/DailyMissionsProgressService.h"
#include "Domain/UseCases/Achievements/AchievementsRewardsUseCase.h"
#include "Domain/UseCases/Achievements/AchievementsUseCase.h"
#include "Domain/UseCases/DailyMissions/DailyMissionsUpdateUseCase.h"
#include "Domain/UseCases/DailyMissions/DailyMissionsUseCase.h"
#include "Installers/GameRegistration.h"
#include "InterfacesAdapters/Achievements/MissionAchievementsPresenter.h"
#include "View/UI/Achivements/AchievementsView.h"
#include "View/UI/Achivements/RewardBoxFactory.h"
#include "engine_testkit/TestWorld.h"
#include "platform/engine/World.h"
#include "platform/ui/RectTransform.h"
#include "src/InterfacesAdapters/ProgressionDoubles.h"

using namespace Corvel;

namespace corvel::testing::progression {
namespace {

using App::Services::Achievements::AchievementsProperties;
using App::Services::DailyMissions::DailyMissionsProperties;
using Entities::Achievements::AchievementsData;
using Entities::Achievements::AchievementsProgress;
using Entities::DailyMissions::DailyMissionsProgress;

// Progress kept in memory as the per-player repositories keep it.
template <class Progress>
struct ProgressTable {
    // Keyed by id in an ordered map, so All() lists progress in ascending id order. An empty table
    // is also what both doubles report as a new user.
    std::map<int, Progress> rows;
    std::vector<std::string> errors;
    // Clearing first means a second call drops the progress gathered so far. An id repeated in the
    // list yields one row, because emplace leaves an existing key alone.
    void Create(const std::vector<int>& ids) {
        rows.clear();
        for (int id : ids)
            rows.emplace(id, Progress(id, 0, 0, false));
    }
    // Hands out a reference into the map, so a caller that changes it changes the stored row. The
    // reference survives the adding of other rows but not a later Create, which clears the table.
    // An unknown id throws instead of quietly gaining a row, as operator[] on the map would give
    // it.
    Progress& Get(int id) {
        const auto found = rows.find(id);
        if (found == rows.end()) throw Shared::KeyNotFoundException(std::to_string(id));
        return found->second;
    }
    // The rows are copied out, so a change made to the returned list does not reach the table;
    // changes go through Get or Update.
    std::vector<Progress> All() const {
        std::vector<Progress> all;
        for (const auto& [id, p] : rows)
            all.push_back(p);
        return all;
    }
    // An unknown id is treated differently here than in Get: nothing is thrown, the message goes
    // into errors and the rows stay as they were.
    void Update(int id, int r, int c, bool s) {
        const auto found = rows.find(id);
        if (found == rows.end()) {
            errors.push_back("Can't update achievement. ID " + std::to_string(id) + " not found ");
            return;
        }
        found->second.updateValues(r, c, s);
    }
};

// Joins the daily-missions port to the shared table by forwarding its calls. A test holds the same
// object the progress service writes to, so it can read, overwrite or erase rows behind the
// service's back.
class DailyProgress final : public Domain::DataAccess::IDailyMissionsProgressAccess,
                            public ProgressTable<DailyMissionsProgress> {
public:
    // True until Create has been given at least one id, and true again if it is later given an
    // empty list.
    bool IsNewUser() override { return rows.empty(); }
    DailyMissionsProgress& getDailyMissionsProgress(int id) override { return Get(id); }
    std::vector<DailyMissionsProgress> getAllDailyMissions() const override { return All(); }
    void CreateDailyMissions(const std::vector<int>& ids) override { Create(ids); }
    // Loading and flushing hand back finished tasks, since the map itself is the store. Neither
    // touches the rows, so a flush cannot be observed through this double.
    platform::async::Task<> LoadDailyMissions() override { return platform::async::Task<>::CompletedTask(); }
    platform::async::Task<> FlushDailyMissions() override { return platform::async::Task<>::CompletedTask(); }
    void UpdateDailyMissions(int id, int r, int c, bool s) override { Update(id, r, c, s); }
};

// The same table behind the achievements port. Each double inherits its own copy of the table, so
// daily missions and achievements never share rows even though their ids overlap.
class AchievementProgress final : public Domain::DataAccess::IAchievementsProgressAccess,
                                  public ProgressTable<AchievementsProgress> {
public:
    bool IsNewUser() override { return rows.empty(); }
    AchievementsProgress& getAchievementsProgress(int id) override { return Get(id); }
    std::vector<AchievementsProgress> getAllAchievements() const override { return All(); }
    void CreateAchievements(const std::vector<int>& ids) override { Create(ids); }
    platform::async::Task<> LoadAchievements() override { return platform::async::Task<>::CompletedTask(); }
    platform::async::Task<> FlushAchievements() override { return platform::async::Task<>::CompletedTask(); }
    void UpdateAchievements(int id, int r, int c, bool s) override { Update(id, r, c, s); }
};

// Builds one catalogue entry. The object is filled while still mutable and returned as a pointer
// to const, the form in which the property lists take it. The limit is the number of repetitions
// and the target is the count that makes up one repetition.
template <class Props>
std::shared_ptr<const Props> Asset(int id, int limit, int target,
                                   std::vector<typename Props::rewardDta> rewards = {}) {
    auto p = std::make_shared<Props>();
    p->_id = id;
    p->_description = "Goal " + std::to_string(id);
    p->_repetitionsLimit = limit;
    p->_completedLimit = target;
    p->rewards = std::move(rewards);
    return p;
}

// Numbers the goals from 0 to count - 1 without gaps, which the data services need to list their
// ids. The default limit of 3 and target of 10 are built into the expected numbers of the event
// tests, so changing them here breaks those tests.
template <class Props>
std::vector<std::shared_ptr<const Props>> Goals(int count, int limit = 3, int target = 10) {
    std::vector<std::shared_ptr<const Props>> all;
    for (int i = 0; i < count; ++i)
        all.push_back(Asset<Props>(i, limit, target));
    return all;
}

// ---- progress rule and counted events

struct StepCase {
    // A goal is reached limit times, with target counts to a repetition.
    int limit, target;
    // Applied one after another to the same progress, so a later add starts from what the earlier
    // ones left.
    std::vector<int> adds;
    // Expected state after the last add, not after each one.
    int repetitions, count;
    bool completed;
};

// Holds no state of its own; it only carries the parameter, and the record and the progress are
// made afresh inside the test body.
class ProgressRule : public ::testing::TestWithParam<StepCase> {};

// Runs the adds through the rule and compares both objects it writes. The rule turns full targets
// into repetitions and keeps the remainder as the current count; once the repetitions would go
// past the limit, the values are held at limit and target and the progress is marked completed.
TEST_P(ProgressRule, CarriesOverAndCompletesPastTheLimit) {
    const StepCase& c = GetParam();
    Entities::DailyMissions::DailyMissionsData record;
    // On the record these two fields are the goal's bounds, despite their names; what the player
    // has reached is in the _current fields checked below.
    record._repetitions = c.limit;
    record._completed = c.target;
    DailyMissionsProgress progress(1, 0, 0, false);
    for (int add : c.adds)
        Domain::Services::DailyMissions::CalculateMissionProgress(record, progress, add);
    EXPECT_EQ(progress._currentRepetitions, c.repetitions);
    EXPECT_EQ(progress._currentCompleted, c.count);
    EXPECT_EQ(progress._isCompleted, c.completed);
    // The rule writes the same numbers to the record as to the progress, so a screen that reads
    // the record sees the new state without another copy.
    EXPECT_EQ(record._currentRepetitions, c.repetitions);
    EXPECT_EQ(record._currentCompleted, c.count);
    // The status on the record stays false even in the cases that complete; completion is marked
    // on the progress alone.
    EXPECT_FALSE(record._status);
}

// With limit 3 and target 10, an add of 25 gives 2 repetitions and 5 left over. A further 20 makes
// 45 in all, which is 4 repetitions, past the limit, so the state is held at (3, 10) and
// completed; another 7 changes nothing. Reaching the limit exactly is not enough: limit 1 with one
// add of 10 stands at (1, 0), still open, and the next 10 completes it. A target of 0 completes on
// the first add, at (2, 0).
INSTANTIATE_TEST_SUITE_P(
    Steps, ProgressRule,
    ::testing::Values(StepCase{3, 10, {25}, 2, 5, false}, StepCase{3, 10, {25, 20}, 3, 10, true},
                      StepCase{3, 10, {25, 20, 7}, 3, 10, true}, StepCase{1, 10, {10}, 1, 0, false},
                      StepCase{1, 10, {10, 10}, 1, 10, true}, StepCase{2, 0, {1}, 2, 0, true},
                      StepCase{5, 4, {3, 3}, 1, 2, false}));

// The daily-missions chain over the in-memory table. Members are built in the order they are
// declared and later ones take earlier ones, so access and debug must stay above the services, and
// the services above the use cases.
struct Daily {
    App::Services::Debug::DebugService debug;
    DailyProgress access;
    // Ids 0 to 17, all with limit 3 and target 10.
    App::Services::DailyMissions::DailyMissionsPropertiesList assets{Goals<DailyMissionsProperties>(18)};
    App::Services::DailyMissions::DailyMissionsDataService data{assets, debug};
    Domain::Services::DailyMissions::DailyMissionsProgressService progress{debug, access};
    Domain::UseCases::DailyMissions::DailyMissionsUpdateUseCase update{data, debug, progress};
    Domain::UseCases::DailyMissions::DailyMissionsUseCase read{data, debug, progress};
    // Seeds one row per catalogue id. Without the rows any event would fail, because Get throws
    // for an id it does not know.
    Daily() { progress.CreateDailyMissions(data.GetDailyMissionsIds()); }
    // Packs both numbers into one for short expectations: 2 repetitions and 5 counted read as 25.
    // The full state (3, 10) reads as 40, which no other state can give while the limit is 3.
    int Count(int id) { return access.Get(id)._currentCompleted + 10 * access.Get(id)._currentRepetitions; }
};

// Fires a mix of events once and then looks at all goals, so an event that reaches a wrong goal
// shows up as well as one that is missed. Weapon rarities and level difficulties are matched by
// exact spelling: of the four names sent, the two lower-case ones count, which gives the two goals
// that stand at 1.
TEST(MissionEvents, EachEventAdvancesItsGoalsOnly) {
    Daily d;
    d.update.addCubes(50);
    d.update.addEnemyKills(3);
    d.update.addUnlockedWeapon("epic");
    d.update.addUnlockedWeapon("Epic");  // not a listed name
    d.update.addLevelFinish("Normal");   // capitalised: nothing
    d.update.addLevelFinish("hard");
    d.update.addColledtedStars(2);
    // 50 cubes are 5 repetitions of 10, past the limit of 3: goals 4 and 5 stand completed at (3, 10).
    std::map<int, int> expected{{1, 3}, {4, 40}, {5, 40}, {6, 1}, {15, 1}, {16, 2}};
    // Looking up an id that is not listed inserts a 0, so the other twelve goals are checked to
    // have stayed at zero. This needs the map to be non-const.
    for (int id = 0; id < 18; ++id)
        EXPECT_EQ(d.Count(id), expected[id]) << "goal " << id;
    // Count does not look at the completion flag, so it is checked apart.
    EXPECT_TRUE(d.access.Get(4)._isCompleted);
    EXPECT_TRUE(d.access.Get(5)._isCompleted);
}

// Progress lives in two places, the stored row and the catalogue record. The test makes them
// differ and shows which read brings the record up to date.
TEST(MissionEvents, ReadingOneCopiesItsProgressReadingAllDoesNot) {
    Daily d;
    d.update.addEnemyKills(25);
    // Only the record is zeroed; the stored row still holds the 2 repetitions and 5 counts that
    // the 25 kills gave.
    d.data.GetDailyMission(1)._currentCompleted = 0;  // as after a reload
    d.data.GetDailyMission(1)._currentRepetitions = 0;
    // This must come before the single read, which writes the stored progress into the very record
    // this list points at.
    EXPECT_EQ(d.read.getDailyMissions()[1]->_currentCompleted, 0);
    const auto& one = d.read.getDailyMission(1);
    EXPECT_EQ(one._currentRepetitions, 2);
    EXPECT_EQ(one._currentCompleted, 5);
    // Addresses are compared, not values: the single read hands out the catalogue's own record, so
    // the list now shows the refreshed numbers too.
    EXPECT_EQ(&one, d.read.getDailyMissions()[1]);  // the same record
}

// Shows at which moment each kind of bad catalogue is refused: a gap only when the ids are listed,
// a duplicate already when the service is built.
TEST(MissionCatalogue, IdsMustRunFromZeroAndBeUnique) {
    App::Services::Debug::DebugService debug;
    App::Services::DailyMissions::DailyMissionsPropertiesList gap{
        {Asset<DailyMissionsProperties>(1, 1, 1), Asset<DailyMissionsProperties>(2, 1, 1)}};
    App::Services::DailyMissions::DailyMissionsDataService service{gap, debug};
    // A catalogue with ids 1 and 2 is accepted and counted; nothing has asked for id 0 yet.
    EXPECT_EQ(service.GetDailyMissionsCount(), 2);
    // The ids are expected to start at 0, so with two entries the ids 0 and 1 are looked for and 0
    // is not there.
    EXPECT_THROW(service.GetDailyMissionsIds(), Shared::KeyNotFoundException);
    App::Services::DailyMissions::DailyMissionsPropertiesList twice{
        {Asset<DailyMissionsProperties>(0, 1, 1), Asset<DailyMissionsProperties>(0, 1, 1)}};
    // The extra parentheses keep the comma inside the braces from being read as a separator of
    // macro arguments.
    EXPECT_THROW((App::Services::DailyMissions::DailyMissionsDataService{twice, debug}),
                 Shared::ArgumentException);
}

// The exception from the table passes through the progress service and the use case up to the
// caller. It concerns only the goal that lacks its row; an event for another goal still works.
TEST(MissionCatalogue, AGoalWithoutProgressRaisesToTheCaller) {
    Daily d;
    // The catalogue keeps goal 7, so the goal is still found there and the failure comes from its
    // missing progress.
    d.access.rows.erase(7);
    EXPECT_THROW(d.update.addOpenGifs(3), Shared::KeyNotFoundException);
    EXPECT_NO_THROW(d.update.addEnemyKills(1));
}

// ---- the achievements window with its boxes

using Reward = AchievementsProperties::rewardDta;
// The braces fill the reward by position, and two integers stand side by side: the first is left 0
// and the amount is the second. A change in the field order of rewardDta must be followed here.
Reward Currency(Shared::CurrencyName c, int amount) {
    return Reward{AchievementsProperties::rewardType::Currency, c, {}, 0, amount, false};
}

// The progress messages of the two list windows, as the presenters say them.
class Said final : public Domain::Services::Debug::IDebugService {
public:
    // any_cast matches the stored type exactly, so a literal and a std::string need a cast each.
    // The pointer form gives null on a mismatch, so a message of another type is skipped without
    // an exception.
    void Log(const std::any& message) override {
        if (const auto* text = std::any_cast<const char*>(&message)) lines.emplace_back(*text);
        if (const auto* text = std::any_cast<std::string>(&message)) lines.push_back(*text);
    }
    // Errors are dropped, so the line comparisons below see only what came through Log.
    void LogError(const std::any&) override {}
    std::vector<std::string> lines;
};

// The two lists share one presenter; each keeps its own words, and only the achievements list
// says that it clears its slots (on the first show, the one that builds them).
TEST(MissionWindows, EachListSaysItsOwnWordsWhenShown) {
    corvel::testing::Windows windows;
    Daily daily;
    Said dailySaid;
    InterfacesAdapters::Achievements::DailyMissionsViewModel dailyModel;
    // The presenter is shown directly and no view is attached, so the words come from the
    // presenter itself and not from a screen that reacts to the model.
    InterfacesAdapters::Achievements::DailyMissionsPresenter dailyList{dailyModel, windows.service, dailySaid,
                                                                       daily.read};
    dailyList.Show();
    dailyList.Show();
    EXPECT_EQ(dailySaid.lines,
              (std::vector<std::string>{"Showing Daily Missions", "Showing Daily Missions"}));

    App::Services::Debug::DebugService debug;
    AchievementProgress access;
    App::Services::Achievements::AchievementsPropertiesList assets{Goals<AchievementsProperties>(2)};
    App::Services::Achievements::AchievementsDataService data{assets, debug};
    Domain::Services::Achievements::AchievementsProgressService progress{debug, access};
    Domain::UseCases::Achievements::AchievementsUseCase read{data, debug, progress};
    Said said;
    InterfacesAdapters::Achievements::AchievementsViewModel model;
    // A separate log and window model for the second list keep its words from mixing with those of
    // the first.
    InterfacesAdapters::Achievements::AchievementsPresenter list{model, windows.service, said, read};
    list.Show();
    list.Show();
    EXPECT_EQ(said.lines, (std::vector<std::string>{"Showing achievements", "Clearing achievements",
                                                    "Showing achievements"}));
}

// The window with its real view, presenter and controllers, and doubles only at the edges. A tap
// goes from the slot view through the slot view model to the slot controller, which calls the
// presenter; the presenter sets the current achievement on the window's view model, the controller
// listening there runs the rewards use case, and the boxes come back through the data access and
// the presenter to the view's holders.
class AchievementsWindow : public ::testing::Test {
protected:
    // Static because it feeds the initialiser of world, the first member, when nothing else in the
    // fixture exists yet.
    static platform::engine::testing::TestWorld::Options Options() {
        platform::engine::testing::TestWorld::Options o;
        // The game's own component types are registered while the world is being set up, ahead of
        // SetUp, which adds such components.
        o.setup = [](platform::engine::World& w) { Root::Installers::RegisterGameTypes(w); };
        return o;
    }
    platform::engine::GameObject& Holder(const char* name) { return world->CreateGameObject(name); }
    // Does by hand the wiring a scene would carry. It runs after all members are constructed, so
    // the view models and the services can be used here.
    void SetUp() override {
        auto& box = world->CreateGameObject("BoxTemplate");
        box.AddComponent<platform::ui::RectTransform>();
        box.AddComponent<platform::ui::Text>();
        auto& boxView = box.AddComponent<View::UI::Achivements::RewardBoxView>();
        boxView._rewardAmount = box.GetComponent<platform::ui::Text>();
        box.SetActive(false);
        // The factory was constructed with this member while it was still empty, so the assignment
        // has to be made to the member itself and before the first box is asked for.
        boxTemplate = platform::engine::ObjectTemplate(box);

        auto& slot = world->CreateGameObject("SlotTemplate");
        slot.AddComponent<platform::ui::Text>();
        auto& slotView = slot.AddComponent<View::UI::Achivements::AchievementsSlotView>();
        slotView._repetitions = slot.GetComponent<platform::ui::Text>();
        slot.SetActive(false);

        auto& window = world->CreateGameObject("Achievements");
        view = &window.AddComponent<View::UI::Achivements::AchievementsView>();
        // The slots are placed under this object, so its child count is the number of slots.
        view->_itemContainer = &Holder("Items");
        view->_achievementsItem = platform::engine::ObjectTemplate(slot);
        view->_CubesIcon = &Holder("Cubes");
        view->_GemsIcon = &Holder("Gems");
        view->_StarsIcon = &Holder("Stars");
        view->_SimIcon = &Holder("Sim");
        view->_AmmoIcon = &Holder("Ammo");
        // The view gets the same two view models that the presenter and the controllers were built
        // with; this is the only link between them and the view.
        view->Configure(viewModel, slotViewModel);
        // Creates a row for each of the ids 0, 1 and 2. A test that sets progress through
        // access.Get before the first show depends on it.
        progress.CreateAchievements(data.GetAchievementsIds());
    }
    // Leaves out children whose object is already destroyed, which a plain ChildCount() might
    // still include.
    std::size_t Boxes(const platform::engine::ObjectRef<platform::engine::GameObject>& holder) {
        std::size_t n = 0;
        for (auto* child : holder->GetTransform().Children())
            if (!child->GetGameObject().IsDestroyed()) ++n;
        return n;
    }

    // Declared first so that the members below can take the world in their initialisers and are
    // gone before it is torn down.
    platform::engine::testing::TestWorld world{Options()};
    corvel::testing::Windows windows;
    corvel::testing::IconsDouble icons;
    AchievementProgress access;
    // Entry 0 has a reward and still shows no box; entry 1 has one reward for each of four holders
    // and one, Energy, without a holder; entry 2 has a single Cube reward, so a change from 1 to 2
    // must empty holders as well as fill one. The order within entry 1 matters to the missing-icon
    // test.
    App::Services::Achievements::AchievementsPropertiesList assets{
        {Asset<AchievementsProperties>(0, 1, 1, {Currency(Shared::CurrencyName::Gem, 9)}),
         Asset<AchievementsProperties>(
             1, 3, 10,
             {Currency(Shared::CurrencyName::Gem, 5), Currency(Shared::CurrencyName::Cube, 100),
              Currency(Shared::CurrencyName::EpicShard, 2), Currency(Shared::CurrencyName::RareShard, 3),
              Currency(Shared::CurrencyName::Energy, 4)}),
         Asset<AchievementsProperties>(2, 2, 5, {Currency(Shared::CurrencyName::Cube, 7)})}};
    App::Services::Achievements::AchievementsDataService data{assets, windows.debug};
    Domain::Services::Achievements::AchievementsProgressService progress{windows.debug, access};
    Domain::UseCases::Achievements::AchievementsUseCase read{data, windows.debug, progress};
    // Stays empty until SetUp; it is declared ahead of the factory, which takes it.
    platform::engine::ObjectTemplate boxTemplate;
    View::UI::Achivements::RewardBoxPresenters boxPresenters;
    View::UI::Achivements::RewardBoxControllers boxControllers;
    View::UI::Achivements::RewardBoxFactory factory{boxTemplate,     boxPresenters,   boxControllers,
                                                    icons,           windows.service, windows.debug,
                                                    windows.signals, world.GetWorld()};
    View::UI::Achivements::RewardBoxInstantiator instantiator{factory};
    InterfacesAdapters::Achievements::AchievementsViewModel viewModel;
    // One model serves all the slots, so a tap has to carry the id of the achievement it belongs
    // to.
    InterfacesAdapters::Achievements::AchievementSlotViewModel slotViewModel;
    View::UI::Achivements::AchievementsView* view = nullptr;
    InterfacesAdapters::Achievements::AchievementsPresenter presenter{viewModel, windows.service,
                                                                      windows.debug, read};
    App::DataAccess::AchievementsDataAccess boxes{instantiator, data, icons, presenter};
    Domain::UseCases::Achievements::AchievementsRewardsUseCase rewards{data, windows.debug, boxes};
    // No test calls this object, but it must exist: it is the part that holds the rewards use
    // case, and without it a new current achievement would make no boxes.
    InterfacesAdapters::Achievements::AchievementsController controller{viewModel, windows.service, rewards,
                                                                        windows.debug};
    // Turns a tapped slot into a call on the presenter. Like the controller above it works by
    // listening, so it has to be alive before the tap.
    InterfacesAdapters::Achievements::AchievementSlotController slotController{slotViewModel, presenter,
                                                                               windows.debug};
};

TEST_F(AchievementsWindow, TheFirstShowBuildsOneSlotPerAchievementAndLaterShowsDoNot) {
    access.Get(1).updateValues(2, 4, false);
    windows.service.ShowWindow<InterfacesAdapters::Achievements::AchievementsPresenter>();
    EXPECT_EQ(view->_itemContainer->GetTransform().ChildCount(), 3u);
    windows.service.ShowWindow<InterfacesAdapters::Achievements::AchievementsPresenter>();
    // Still 3 and not 6: the second show neither adds slots nor rebuilds them in a way that leaves
    // doubles.
    EXPECT_EQ(view->_itemContainer->GetTransform().ChildCount(), 3u);
    EXPECT_TRUE(viewModel.Visible->Value());
}

TEST_F(AchievementsWindow, TappingASlotRoutesItsBoxesAndTappingItAgainChangesNothing) {
    windows.service.ShowWindow<InterfacesAdapters::Achievements::AchievementsPresenter>();
    // Slots stand in id order, so child 1 belongs to achievement 1, the entry with five rewards.
    auto* slot = view->_itemContainer->GetTransform()
                     .GetChild(1)
                     .GetGameObject()
                     .GetComponent<View::UI::Achivements::AchievementsSlotView>();
    // A fatal check, because the lines below dereference the pointer.
    ASSERT_NE(slot, nullptr);
    // No progress yet, against the repetition limit of 3.
    EXPECT_EQ(slot->_repetitions->GetText(), "0/3");
    slot->achievementSelected();
    EXPECT_EQ(viewModel.CurrentAchievement->Value(), 1);
    EXPECT_EQ(Boxes(view->_CubesIcon), 1u);  // the Gem box: the two holders are crossed
    EXPECT_EQ(Boxes(view->_GemsIcon), 1u);   // the Cube box
    EXPECT_EQ(Boxes(view->_StarsIcon), 1u);
    EXPECT_EQ(Boxes(view->_SimIcon), 1u);
    EXPECT_EQ(Boxes(view->_AmmoIcon), 0u);  // Energy is made but placed nowhere
    // Four boxes in holders and the Energy box in none, so this count tells more than the holders
    // do.
    EXPECT_EQ(boxControllers.Count(), 5u);
    auto* gem = view->_CubesIcon->GetTransform()
                    .GetChild(0)
                    .GetGameObject()
                    .GetComponent<View::UI::Achivements::RewardBoxView>();
    // Amount 5 and the Gem icon prove that the box under the Cubes holder is the Gem reward, not
    // the Cube one with its 100.
    EXPECT_EQ(gem->_rewardAmount->GetText(), "5");
    EXPECT_EQ(gem->Icon()->Name, "Gem");
    EXPECT_EQ(gem->GetTransform().LocalScale(), glm::vec3(1.0f));

    // The current achievement is already 1, so the tap brings no further boxes and the count does
    // not grow.
    slot->achievementSelected();
    EXPECT_EQ(boxControllers.Count(), 5u);

    auto* other = view->_itemContainer->GetTransform()
                      .GetChild(2)
                      .GetGameObject()
                      .GetComponent<View::UI::Achivements::AchievementsSlotView>();
    // Entry 2 has only the Cube reward. It lands in the Gems holder, and the Gem box of entry 1
    // must leave the Cubes holder.
    other->achievementSelected();
    world.Step(1);  // the earlier boxes go at the end of the frame
    EXPECT_EQ(Boxes(view->_CubesIcon), 0u);
    EXPECT_EQ(Boxes(view->_GemsIcon), 1u);  // the new Cube box
}

TEST_F(AchievementsWindow, EntryZeroShowsNoBoxesAndAMissingIconStopsTheRest) {
    windows.service.ShowWindow<InterfacesAdapters::Achievements::AchievementsPresenter>();
    // Entry 0 does have a Gem reward of 9 in the catalogue, so the zero below comes from the way
    // the entry is handled and not from an empty list.
    presenter.changeRewards(0);
    EXPECT_EQ(boxControllers.Count(), 0u);
    icons.missing = {"Cube"};
    // Boxes are made in catalogue order: Gem succeeds, Cube finds no icon, and the two shards and
    // Energy after it are not reached. The call itself still returns normally.
    presenter.changeRewards(1);
    EXPECT_EQ(boxControllers.Count(), 1u);  // the Gem box before it
    EXPECT_EQ(Boxes(view->_CubesIcon), 1u);
    EXPECT_EQ(Boxes(view->_StarsIcon), 0u);
}

// Follows the window stack through the tab window and both lists. Hiding a list and popping it are
// different things, which is why one press of the back button later shows no effect.
TEST(MissionsTabs, ATabOpensItsListAndHidesTheOtherWithoutPoppingIt) {
    corvel::testing::Windows windows;
    App::Services::Debug::DebugService debug;
    DailyProgress dailyAccess;
    AchievementProgress achievementAccess;
    // Two goals are enough, as only visibility is looked at here. The progress tables are not
    // seeded, unlike in Daily.
    App::Services::DailyMissions::DailyMissionsPropertiesList dailyAssets{Goals<DailyMissionsProperties>(2)};
    App::Services::Achievements::AchievementsPropertiesList achievementAssets{
        Goals<AchievementsProperties>(2)};
    App::Services::DailyMissions::DailyMissionsDataService dailyData{dailyAssets, debug};
    App::Services::Achievements::AchievementsDataService achievementData{achievementAssets, debug};
    Domain::Services::DailyMissions::DailyMissionsProgressService dailyProgress{debug, dailyAccess};
    Domain::Services::Achievements::AchievementsProgressService achievementProgress{debug, achievementAccess};
    Domain::UseCases::DailyMissions::DailyMissionsUseCase dailyRead{dailyData, debug, dailyProgress};
    Domain::UseCases::Achievements::AchievementsUseCase achievementRead{achievementData, debug,
                                                                        achievementProgress};
    InterfacesAdapters::Achievements::DailyMissionsViewModel dailyModel;
    InterfacesAdapters::Achievements::AchievementsViewModel achievementModel;
    InterfacesAdapters::Achievements::MissionAchievementsViewModel tabs;
    InterfacesAdapters::Achievements::DailyMissionsPresenter daily{dailyModel, windows.service, debug,
                                                                   dailyRead};
    InterfacesAdapters::Achievements::AchievementsPresenter achievements{achievementModel, windows.service,
                                                                         debug, achievementRead};
    InterfacesAdapters::Achievements::MissionAchievementsPresenter tabPresenter{tabs, windows.service, debug};
    // Holds both list presenters, since opening one tab also means hiding the other. It acts on
    // the commands of the tabs model, so it must exist before a command is executed.
    InterfacesAdapters::Achievements::MissionAchievementsController tabController{
        debug, tabs, daily, achievements, windows.service};

    EXPECT_FALSE(tabs.Visible->Value());
    windows.service.ShowWindow<InterfacesAdapters::Achievements::MissionAchievementsPresenter>();
    // The stack is now the tab window with the achievements list on top.
    windows.service.ShowWindow<InterfacesAdapters::Achievements::AchievementsPresenter>();
    // Puts the daily list on top and hides the achievements list, which keeps its place in
    // between.
    tabs.ShowDailyMissions->Execute();
    EXPECT_TRUE(dailyModel.Visible->Value());
    EXPECT_FALSE(achievementModel.Visible->Value());
    // Removes the daily list. The achievements list beneath stays hidden; it is not shown again by
    // becoming the top.
    windows.service.BackButton();
    EXPECT_FALSE(dailyModel.Visible->Value());
    EXPECT_TRUE(tabs.Visible->Value());
    windows.service.BackButton();  // pops the hidden achievements list: no visible change
    EXPECT_TRUE(tabs.Visible->Value());
    // The third press reaches the tab window, the first one opened.
    windows.service.BackButton();
    EXPECT_FALSE(tabs.Visible->Value());
}

}  // namespace
}  // namespace corvel::testing::progression
