// Mission progress (achievements and daily missions) on the backend, the mission definition
// mapping, the reward-screen forwarder and the reward mapping.

#include <gtest/gtest.h>

#include <stdexcept>

#include "App/DataAccess/AchievementDataMapper.h"
#include "App/DataAccess/DailyMissionDataMapper.h"
#include "App/DataAccess/RewardBoxService.h"
#include "App/DataAccess/RewardDataMapper.h"
#include "App/DataAccess/RewardScreenService.h"
#include "DataAccessWorld.h"
#include "Domain/DataAccess/IAchievementsProgressAccess.h"
#include "Domain/DataAccess/IDailyMissionsProgressAccess.h"
#include "Domain/DataAccess/IIconDataAccess.h"
#include "Shared/Exceptions.h"
#include "Shared/InjectionReferences.h"

namespace corvel::testing::dataaccess {
namespace {

using Corvel::Domain::DataAccess::IAchievementsProgressAccess;
using Corvel::Domain::DataAccess::IDailyMissionsProgressAccess;
using Refs = Corvel::Shared::InjectionReferences;

// Follows mission progress from creation to the backend and back, then checks the mappers and
// forwarders that carry missions and rewards elsewhere. The fixture logs in and preloads the user
// data before each test, because the progress tables are stored with the player on the backend. A
// table has to be created or loaded before it is read; updates change it in memory, and a flush
// sends it out. The remaining tests need no login: they feed hand-built values to the mappers, or
// use a recording presenter in place of the real screen.
class MissionProgress : public ::testing::Test {
protected:
    void SetUp() override { Start(); }
    // Kept apart from SetUp because a restarted application needs the login and the user data
    // again. It returns void, as ASSERT_TRUE requires.
    void Start() {
        ASSERT_TRUE(world.Login());
        world.Await(world.Resolve<Corvel::Domain::Services::PreLoader::IPreLoaderService>(Refs::UserService)
                        .PreLoadData());
    }
    DataAccessWorld world;
};

TEST_F(MissionProgress, AchievementsAreCreatedUpdatedFlushedAndLoadedBack) {
    auto& achievements = world.Resolve<IAchievementsProgressAccess>();
    EXPECT_TRUE(achievements.IsNewUser());
    // Entries are created in the order of the ids, with their progress at zero.
    achievements.CreateAchievements({3, 7});
    const auto fresh = achievements.getAllAchievements();
    ASSERT_EQ(fresh.size(), 2u);
    EXPECT_EQ(fresh[0]._id, 3);
    EXPECT_EQ(fresh[1]._id, 7);
    EXPECT_EQ(fresh[1]._currentRepetitions, 0);
    // The same id twice is refused with an exception, and the table made above survives it: the
    // update of 7 and the reload further down still find 3 and 7.
    EXPECT_THROW(achievements.CreateAchievements({1, 1}), Corvel::Shared::ArgumentException);

    // The arguments after the id are repetitions, completed count and the completed flag, so 2 and
    // 5 must come back in that order after the reload.
    achievements.UpdateAchievements(7, 2, 5, true);
    achievements.UpdateAchievements(9, 1, 1, false);  // not in the table: logged, nothing changes
    EXPECT_TRUE(world.Debug().Contains("Can't update achievement. ID 9 not found "));
    // Reading an unknown id throws, although updating the same id only logs.
    EXPECT_THROW(achievements.getAchievementsProgress(9), Corvel::Shared::KeyNotFoundException);
    // The flush has to finish before the restart, which would otherwise take the updated table
    // with it.
    world.Await(achievements.FlushAchievements());

    world.RestartApplication();
    Start();
    // Resolved again because the earlier reference belongs to the application from before the
    // restart.
    auto& loaded = world.Resolve<IAchievementsProgressAccess>();
    // Already answered correctly before LoadAchievements, so the answer does not depend on the
    // table being loaded.
    EXPECT_FALSE(loaded.IsNewUser());
    world.Await(loaded.LoadAchievements());
    const auto& seven = loaded.getAchievementsProgress(7);
    EXPECT_EQ(seven._currentRepetitions, 2);
    EXPECT_EQ(seven._currentCompleted, 5);
    EXPECT_TRUE(seven._isCompleted);
    // The order of creation survives the round trip as well.
    EXPECT_EQ(loaded.getAllAchievements().front()._id, 3);
}

TEST_F(MissionProgress, DailyMissionsKeepTheirOwnRecord) {
    auto& daily = world.Resolve<IDailyMissionsProgressAccess>();
    daily.CreateDailyMissions({0, 1});
    daily.UpdateDailyMissions(1, 0, 4, false);
    world.Await(daily.FlushDailyMissions());
    // Reads the record straight from the backend client, past the repository, so the check sees
    // what was really sent.
    const auto stored = world.Await(world.Client().GetPlayerData({}));
    // Mission 0 was never updated, yet it appears with zeros: a flush writes the whole table, not
    // just the changed entries.
    EXPECT_EQ(
        stored.Data.at("DailyMissionProgressHolder").Value,
        R"({"DailyMissionProgressData":[{"DailyMissionID":0,"CurrentRepetitions":0,"CurrentCompleted":0,)"
        R"("IsCompleted":false},{"DailyMissionID":1,"CurrentRepetitions":0,"CurrentCompleted":4,"IsCompleted":false}]})");
    // Storing daily missions must not make the player look known to the achievements, which decide
    // this from their own record.
    EXPECT_TRUE(world.Resolve<IAchievementsProgressAccess>().IsNewUser());

    daily.UpdateDailyMissions(9, 1, 1, false);  // not in the table: logged in the family's own words
    EXPECT_TRUE(world.Debug().Contains("Can't update daily mission. ID 9 not found "));
    EXPECT_FALSE(world.Debug().Contains("Can't update achievement."));
}

// Each progress table used before it was created or loaded names itself in the error.
TEST_F(MissionProgress, ATableUsedTooEarlySaysWhichItIs) {
    // Written as try and catch because the message itself is compared. ADD_FAILURE only records a
    // failure and throws nothing, so the handler below cannot swallow it.
    try {
        world.Resolve<IAchievementsProgressAccess>().getAllAchievements();
        ADD_FAILURE() << "the achievement table was read before it existed";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "The achievement progress is used before it was created or loaded");
    }
    try {
        world.Resolve<IDailyMissionsProgressAccess>().getDailyMissionsProgress(0);
        ADD_FAILURE() << "the daily-mission table was read before it existed";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "The daily mission progress is used before it was created or loaded");
    }
}

TEST(MissionDefinitions, RewardEntriesBecomeRewardLinesByKind) {
    using Properties = Corvel::App::Services::Achievements::AchievementsProperties;
    Properties definition;
    definition._id = 4;
    definition._title = "not carried";
    definition._description = "Kill ten";
    definition._repetitionsLimit = 2;
    definition._completedLimit = 10;
    // The currency row's 9 and its final true do not reach the reward line, which carries 50 and a
    // false _onlyFirstTime. The cast 9 in the last row is a kind the mapper does not know: its
    // line is kept with amount 2 and an empty type, not dropped.
    definition.rewards = {
        {Properties::rewardType::Currency, Corvel::Shared::CurrencyName::Gem, {}, 9, 50, true},
        {Properties::rewardType::Ammo, {}, Corvel::Shared::AmmoType::Sniper, 0, 10, false},
        {Properties::rewardType::Other, {}, {}, 0, 1, false},
        {static_cast<Properties::rewardType>(9), {}, {}, 0, 2, false}};
    const auto record = Corvel::App::DataAccess::AchievementDataMapper::ParseAchievement(definition);
    EXPECT_EQ(record._id, 4);
    EXPECT_EQ(record._description, "Kill ten");
    EXPECT_EQ(record._repetitions, 2);
    EXPECT_EQ(record._completed, 10);
    // Fatal on purpose, since the loop below indexes the rewards by the size of the expected list.
    ASSERT_EQ(record._rewards.size(), 4u);
    // Each tuple is id, type, sub-type and amount. The id comes from the currency or the
    // ammunition, depending on the kind, and stays empty for the other kinds.
    const std::vector<std::tuple<std::string, std::string, std::string, int>> expected{
        {"Gem", "Currency", "", 50}, {"Sniper", "Ammo", "", 10}, {"", "Other", "", 1}, {"", "", "", 2}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const auto& reward = record._rewards[i];
        EXPECT_EQ(std::make_tuple(reward._id, reward._type, reward._subType, reward._amount), expected[i])
            << i;
        EXPECT_FALSE(reward._onlyFirstTime);
    }
    Corvel::App::Services::DailyMissions::DailyMissionsProperties daily;
    daily._id = 1;
    EXPECT_EQ(Corvel::App::DataAccess::DailyMissionDataMapper::ParseAchievement(daily)._id, 1);
}

// Stands in for the screen: it counts the shows and keeps the level name from each data call, so
// the test can see exactly what the service passed on.
class RecordingRewardScreen final : public Corvel::InterfacesAdapters::RewardScreen::IRewardScreenPresenter {
public:
    void Show() override { ++shows; }
    void SetRewardsData(const Corvel::Shared::LevelCompletedData& levelData) override {
        levels.push_back(levelData.levelName);
    }
    int shows = 0;
    std::vector<std::string> levels;
};

TEST(RewardScreenService, ForwardsTheLevelDataAndOnlyAVisibleShow) {
    RecordingRewardScreen screen;
    Corvel::App::DataAccess::RewardScreenService service(screen);
    service.AddFinishedLevelData(
        Corvel::Shared::LevelCompletedData("Level3", "World0", {}, std::nullopt, {}));
    // A false argument reaches the presenter as no call at all, not as a request to hide.
    service.Show(false);
    EXPECT_EQ(screen.shows, 0);
    service.Show(true);
    EXPECT_EQ(screen.shows, 1);
    // Exactly one entry, so neither call to Show sent the level data a second time.
    EXPECT_EQ(screen.levels, std::vector<std::string>{"Level3"});
}

TEST(RewardDataMapper, OnlyCubeAndGemCurrencyRewardsBecomeLevelRewards) {
    using Corvel::App::DataAccess::RewardDataMapper;
    using Corvel::Entities::RewardData;
    // The third argument, the sub-type, picks the currency. With an empty id and sub-type Cube the
    // reward is still mapped, while id Cube with an empty sub-type gives nothing.
    const auto gem = RewardDataMapper::ParseRewardData(RewardData("Gem", "Currency", "Gem", 25, false));
    ASSERT_TRUE(gem.has_value());
    EXPECT_EQ(gem->reward, Corvel::Shared::CurrencyName::Gem);
    EXPECT_EQ(gem->amount, 25);
    EXPECT_EQ(RewardDataMapper::ParseRewardData(RewardData("", "Currency", "Cube", 5, false))->reward,
              Corvel::Shared::CurrencyName::Cube);
    EXPECT_FALSE(RewardDataMapper::ParseRewardData(RewardData("Sniper", "Ammo", "", 10, false)).has_value());
    EXPECT_FALSE(
        RewardDataMapper::ParseRewardData(RewardData("Cube", "Currency", "", 10, false)).has_value());
}

TEST(RewardBoxService, IsNotImplemented) {
    DataAccessWorld world;
    Corvel::App::DataAccess::RewardBoxService service(
        world.Resolve<Corvel::Domain::DataAccess::IIconDataAccess>(Refs::Icon));
    // The call itself returns normally and the failure travels in the task; reading Result is what
    // throws it.
    auto box = service.AddRewardBox(Corvel::Entities::RewardItem("Gem", "Currency", 5));
    ASSERT_TRUE(box.IsFaulted());
    EXPECT_THROW(box.Result(), std::logic_error);
}

}  // namespace
}  // namespace corvel::testing::dataaccess
