// The campaign's shape and the player's progress: level numbers across worlds, unlocking, best
// points and latest stars per difficulty, the current level's content, and the progress record on
// the backend (stored at once for a returning player who had none, so a finished level can be saved).

#include <gtest/gtest.h>

#include "App/DataAccess/LevelRepository.h"
#include "App/Services/Server/Gateway/IGateway.h"
#include "DataAccessWorld.h"
#include "Domain/DataAccess/ILevelDataAccess.h"
#include "Domain/DataAccess/IUserDataAccess.h"
#include "Shared/InjectionReferences.h"

namespace corvel::testing::dataaccess {
namespace {

using Corvel::Domain::DataAccess::ILevelDataAccess;
using Corvel::Entities::LevelDataEntity;
using Corvel::Shared::SolvaneLevelDifficulty;
using Corvel::Shared::WeatherType;
using Refs = Corvel::Shared::InjectionReferences;
using Corvel::App::Services::Levels::LevelDifficultyData;
using Corvel::App::Services::Levels::LevelProperties;
using Corvel::App::Services::Levels::WorldProperties;

class Levels : public ::testing::Test {
protected:
    // Not part of SetUp, because some tests first prepare a player, and others restart the
    // application and call this again. The login has to come before the preload, which reads the
    // player's data.
    void Start() {
        ASSERT_TRUE(world.Login());
        world.Preload();
    }
    ILevelDataAccess& Level() { return world.Resolve<ILevelDataAccess>(Refs::LevelDataService); }
    // Reads the progress from the backend, past the repository. Settling first lets saves that are
    // still under way arrive, and the marker text tells a missing record from a stored one.
    std::string StoredProgress() {
        world.Settle();
        const auto data = world.Await(world.Client().GetPlayerData({}));
        return data.Data.contains("LevelProgressHolder") ? data.Data.at("LevelProgressHolder").Value
                                                         : "<absent>";
    }

    DataAccessWorld world;
};

TEST_F(Levels, ANewPlayerStartsWithLevelZeroUnlockedAndStored) {
    Start();
    EXPECT_TRUE(Level().IsLevelUnlocked(0));
    EXPECT_FALSE(Level().IsLevelUnlocked(1));
    EXPECT_EQ(Level().GetHighestUnlockedLevel(), 0);
    EXPECT_EQ(Level().GetHighestLevel(), 0);
    EXPECT_EQ(Level().GetHighestUnlockedLevelHard(), 0);
    EXPECT_EQ(Level().GetCurrentLevel(), 0);
    EXPECT_EQ(Level().GetCurrentLevelDifficulty(), SolvaneLevelDifficulty::Easy);
    EXPECT_EQ(Level().GetCurrentLevelName(), "Level1");
    EXPECT_EQ(Level().GetWorldsCount(), 1);
    EXPECT_EQ(Level().GetWorldName(0), "Tessik");
    EXPECT_EQ(Level().GetLevelsCount(0), 12);
    EXPECT_EQ(Level().GetLevelDivision(), 12);
    EXPECT_TRUE(Level().GetMagicUnlock());
    // The whole text is compared, so the names and order of the fields are fixed too. Only level 0
    // has an entry: other levels get one when they are first needed.
    EXPECT_EQ(
        StoredProgress(),
        R"({"LevelProgressDatas":[{"LevelID":0,"Points":0,"PointsHard":0,"PointsInsane":0,"StarsLevelNormal":0,)"
        R"("StarsLevelHard":0,"StarsLevelInsane":0,"Locked":false,"Current":false}]})");
}

TEST_F(Levels, AReturningPlayerWithoutProgressCanSaveAFinishedLevel) {
    // A player set up before (no progress record yet) whose start-up saves nothing else.
    ASSERT_TRUE(world.Login());
    auto& userPreload =
        world.Resolve<Corvel::Domain::Services::PreLoader::IPreLoaderService>(Refs::UserService);
    // Preloads the user service alone and creates the user, so that the level repository does not
    // store a progress record yet.
    world.Await(userPreload.PreLoadData());
    world.Await(world.Resolve<Corvel::Domain::DataAccess::IUserDataAccess>().CreateUser());
    // The restart gives a fresh application on the same backend, where the player now exists
    // without progress.
    world.RestartApplication();
    Start();
    world.Await(world.Resolve<Corvel::Domain::DataAccess::IUserDataAccess>().LoadUser());
    EXPECT_NE(StoredProgress(), "<absent>");  // the default holder was stored when it was made

    EXPECT_NO_THROW(Level().SaveCurrentLevel(LevelDataEntity(700, 3)));
    // The new application stands at level 0 on Easy, whose points go into the plain Points field.
    EXPECT_NE(StoredProgress().find(R"("LevelID":0,"Points":700)"), std::string::npos);
    EXPECT_NO_THROW(Level().SaveCurrentLevel(LevelDataEntity(10, 1)));  // a second level right after
}

// A save writes the result to the current level, unlocks the next one and moves on to it. Points
// keep the maximum while stars take the latest value, and both are kept for each difficulty
// separately.
TEST_F(Levels, BestPointsAndLatestStarsPerDifficultyAndTheNextLevelUnlocked) {
    Start();
    Level().SetCurrentLevel(3);  // no record: added locked with the result, the next one unlocked
    Level().SetCurrentLevelDifficulty(SolvaneLevelDifficulty::Normal);
    Level().SaveCurrentLevel(LevelDataEntity(500, 2));
    EXPECT_EQ(Level().GetCurrentLevel(), 4);
    EXPECT_TRUE(Level().IsLevelUnlocked(4));
    // Saving a result does not unlock the level itself; level 3 was selected without having been
    // unlocked.
    EXPECT_FALSE(Level().IsLevelUnlocked(3));
    EXPECT_EQ(Level().GetLevelPoints(3), 500);
    EXPECT_EQ(Level().GetLevelPoints(3, SolvaneLevelDifficulty::Easy), 0);

    // The save above moved on to level 4, so level 3 has to be selected again before its second
    // result.
    Level().SetCurrentLevel(3);
    // Fewer points and fewer stars than before: the 500 points stay, but the stars drop from 2 to
    // 1.
    Level().SaveCurrentLevel(LevelDataEntity(300, 1));
    EXPECT_EQ(Level().GetLevelPoints(3, SolvaneLevelDifficulty::Normal), 500);
    // Results on Normal are stored in the fields named Hard, so the names in the record do not
    // match the difficulty's own name.
    EXPECT_NE(StoredProgress().find(
                  R"("LevelID":3,"Points":0,"PointsHard":500,"PointsInsane":0,"StarsLevelNormal":0,)"
                  R"("StarsLevelHard":1)"),
              std::string::npos);
    EXPECT_EQ(Level().GetHighestLevel(), 4);
    EXPECT_EQ(Level().GetHighestUnlockedLevel(), 4);

    Level().SetCurrentLevelDifficulty(SolvaneLevelDifficulty::Hard);
    Level().SetCurrentLevel(4);
    Level().SaveCurrentLevel(LevelDataEntity(900, 3));
    EXPECT_EQ(Level().GetHighestUnlockedLevelHard(), 4);
    // The save moved on to level 5, so level 4 is selected again to read back its points on Hard.
    Level().SetCurrentLevel(4);
    EXPECT_EQ(Level().GetCurrentLevelPoints(), 900);

    // The shipped campaign has 12 levels, numbered 0 to 11.
    Level().SetCurrentLevel(11);  // the last level: nothing advances, nothing more unlocks
    Level().SaveCurrentLevel(LevelDataEntity(50, 1));
    EXPECT_EQ(Level().GetCurrentLevel(), 11);
    EXPECT_FALSE(Level().IsLevelUnlocked(12));

    // The progress is the player's: it comes back after a restart.
    world.RestartApplication();
    Start();
    EXPECT_EQ(Level().GetLevelPoints(3, SolvaneLevelDifficulty::Normal), 500);
    // Level 5 was unlocked by the result saved for level 4, before the restart.
    EXPECT_TRUE(Level().IsLevelUnlocked(5));
}

TEST_F(Levels, UnlockAllLevelsKeepsBestPointsAndTheSelectedLevel) {
    Start();
    Level().SaveCurrentLevel(LevelDataEntity(400, 3));
    // The save above moved on to level 1; a level chosen by hand shows that unlocking leaves the
    // selection alone.
    Level().SetCurrentLevel(6);
    Level().UnlockAllLevels();
    EXPECT_EQ(Level().GetCurrentLevel(), 6);
    for (int level = 0; level < 12; ++level)
        EXPECT_TRUE(Level().IsLevelUnlocked(level)) << level;
    EXPECT_EQ(Level().GetLevelPoints(0), 400);
}

// A campaign of three worlds (12, 12 and 8 levels); level 13's difficulty data is missing.
LevelSelectorScriptable Campaign() {
    LevelSelectorScriptable campaign;
    // The level numbers run on from world to world: 0 to 11, 12 to 23 and 24 to 31.
    for (const int count : {12, 12, 8}) {
        WorldProperties world;
        // The world is not in the list yet, so the size is its own index and the names start at
        // World0.
        world._worldName = "World" + std::to_string(campaign.LevelSelectorData.size());
        for (int i = 0; i < count; ++i) {
            LevelProperties level;
            // The texts carry the difficulty that reads them, not the field's name: Easy takes
            // _missionNormal and Hard takes _missionInsane.
            level._missionNormal = world._worldName + "-" + std::to_string(i) + "-easy";
            level._missionInsane = world._worldName + "-" + std::to_string(i) + "-hard";
            auto data = std::make_shared<LevelDifficultyData>();
            // Only the health multiplier and the weather are set for Hard; the damage multiplier
            // keeps the default of its type.
            data->HardHPMultiplier = 2.0f;
            data->HardWeatherType = {WeatherType::Day};
            level.levelDifficultyData = std::move(data);
            world.levels.push_back(std::move(level));
        }
        campaign.LevelSelectorData.push_back(std::move(world));
    }
    // World 1 begins at level 12, so its index 1 is level 13.
    campaign.LevelSelectorData[1].levels[1].levelDifficultyData.reset();
    return campaign;
}

TEST_F(Levels, LevelNumbersRunAcrossWorldsAndPickTheLevelsContent) {
    ASSERT_TRUE(world.Login());
    auto& userPreload =
        world.Resolve<Corvel::Domain::Services::PreLoader::IPreLoaderService>(Refs::UserService);
    world.Await(userPreload.PreLoadData());
    LevelSelectorScriptable campaign = Campaign();
    // Built by hand, so that it runs on this campaign instead of the shipped one. The user service
    // is preloaded before it because the progress is read through that gateway.
    Corvel::App::DataAccess::LevelRepository levels(
        world.Resolve<Corvel::App::Services::Server::Gateway::IGateway>(Refs::UserService),
        world.Resolve<Corvel::Domain::DataAccess::ITitleDataAccess>(), campaign, world.World().Log());
    world.Await(levels.PreLoadData());
    // The pairs lie on the borders: 11 ends world 0, 12 opens world 1 and 31 = 12 + 12 + 8 - 1 is
    // the last level. Numbers outside the campaign, 32 and -1, fall back to world 0.
    for (const auto& [level, expected] :
         std::vector<std::pair<int, int>>{{11, 0}, {12, 1}, {31, 2}, {32, 0}, {-1, 0}})
        EXPECT_EQ(levels.GetWorldFromLevel(level), expected) << level;

    levels.SetCurrentLevel(13);
    levels.SetCurrentLevelDifficulty(SolvaneLevelDifficulty::Hard);
    // Level 13 is index 13 - 12 = 1 of world 1. The mission text is stored on the level, so it is
    // there even without difficulty data.
    EXPECT_EQ(levels.GetMissionTextCurrentLevel(), "World1-1-hard");
    EXPECT_EQ(levels.GetHPModifier(), 1.0f);  // no difficulty data: neutral multipliers and Day
    EXPECT_EQ(levels.GetDamageModifier(), 1.0f);
    EXPECT_EQ(levels.GetWeatherType(), WeatherType::Day);
    EXPECT_FALSE(levels.GetCurrentLevelMission().has_value());

    levels.SetCurrentLevel(14);
    // Level 14 has its difficulty data: 2.0 is the value set in Campaign, and 1.5 is the default
    // it left in place.
    EXPECT_EQ(levels.GetHPModifier(), 2.0f);
    EXPECT_EQ(levels.GetDamageModifier(), 1.5f);
    levels.SetCurrentLevelDifficulty(SolvaneLevelDifficulty::Easy);
    EXPECT_EQ(levels.GetMissionTextCurrentLevel(), "World1-2-easy");

    levels.SetCurrentLevel(40);  // beyond the last level: world 0, level 0's data
    EXPECT_EQ(levels.GetMissionTextCurrentLevel(), "World0-0-easy");

    // A number that is none of the difficulties raises instead of falling back to one of the
    // texts.
    levels.SetCurrentLevelDifficulty(static_cast<SolvaneLevelDifficulty>(7));
    EXPECT_THROW(levels.GetMissionTextCurrentLevel(), Corvel::Shared::ArgumentOutOfRangeException);
}

}  // namespace
}  // namespace corvel::testing::dataaccess
