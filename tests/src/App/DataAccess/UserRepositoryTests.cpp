// The player's record on the backend: new and returning players, the player id of whichever login
// succeeded, the wallet text and the mission save list.

#include <gtest/gtest.h>

#include "DataAccessWorld.h"
#include "Domain/DataAccess/IAuthenticateService.h"
#include "Domain/DataAccess/IUserDataAccess.h"
#include "Shared/InjectionReferences.h"

namespace corvel::testing::dataaccess {
namespace {

using Corvel::Domain::DataAccess::IAuthenticateService;
using Corvel::Domain::DataAccess::IUserDataAccess;
using Corvel::Shared::MissionProgressData;
using Refs = Corvel::Shared::InjectionReferences;

// SetUp gives every test a logged-in player with the user service preloaded. A test that restarts
// the application must call Start again before it uses the repository.
class PlayerRecord : public ::testing::Test {
protected:
    void SetUp() override { Start(); }
    void Start() {
        ASSERT_TRUE(world.Login());
        world.Await(world.Resolve<Corvel::Domain::Services::PreLoader::IPreLoaderService>(Refs::UserService)
                        .PreLoadData());
    }
    // Resolved at every call, so that after a restart the tests get the new application's
    // repository and not a reference kept from the old one.
    IUserDataAccess& User() { return world.Resolve<IUserDataAccess>(); }
    // Asks the backend through the client and not through the repository, so a test sees what was
    // really stored. The marker text tells a missing key from one stored with an empty value.
    std::string Stored(const std::string& key) {
        const auto data = world.Await(world.Client().GetPlayerData({}));
        return data.Data.contains(key) ? data.Data.at(key).Value : std::string("<absent>");
    }
    // The four lists hold different numbers, so a swapped pair would show: EnemiesKilled is the
    // third list and is expected as 3 below.
    static MissionProgressData Line(int id, int last) {
        auto list = [](int v) { return std::make_shared<std::vector<int>>(std::vector<int>{v}); };
        return MissionProgressData(
            id, last, std::make_shared<std::map<int, int>>(std::map<int, int>{{id, 1}}),
            std::make_shared<std::vector<Corvel::Shared::Key>>(), list(1), list(2), list(3), list(4));
    }
    // Probes the ids 0 to 9, so the result is in id order and not in stored order, and an id above
    // 9 would not appear.
    std::vector<int> SavedIds() {
        std::vector<int> ids;
        for (int id = 0; id < 10; ++id)
            if (User().GetQuestLine(id)) ids.push_back(id);
        return ids;
    }

    DataAccessWorld world;
};

TEST_F(PlayerRecord, ANewPlayerIsCreatedOnceAndIsReturningAfterARestart) {
    EXPECT_TRUE(User().IsNewUser());
    EXPECT_FALSE(User().QuestInitialized());
    world.Await(User().CreateUser());
    EXPECT_TRUE(User().GetUser().IsAlreadyUser);
    EXPECT_EQ(Stored("IsAlreadyUser"), R"({"IsAlready":true})");

    // The backend keeps the record across the restart. IsNewUser is already false after the
    // preload, before LoadUser fills the user again.
    world.RestartApplication();
    Start();
    EXPECT_FALSE(User().IsNewUser());
    world.Await(User().LoadUser());
    EXPECT_TRUE(User().GetUser().IsAlreadyUser);
    EXPECT_EQ(User().GetUserId(), world.Resolve<IAuthenticateService>().UserId());
}

TEST_F(PlayerRecord, TheWalletTextIsStoredOnlyWhenItChanges) {
    world.Await(User().CreateUser());
    User().SetUserWalletAccount("wallet-1");
    // The setter is not awaited, so the request it started has to finish before the backend is
    // read.
    world.Settle();
    EXPECT_EQ(Stored("WallerAccount"), R"({"Account":"wallet-1"})");
    // Counting starts again from zero here, so the count below covers just the second call, which
    // repeats the stored text and must send nothing.
    world.Transport().Reset();
    User().SetUserWalletAccount("wallet-1");
    world.Settle();
    EXPECT_EQ(world.Transport().Count(), 0);

    world.RestartApplication();
    Start();
    world.Await(User().LoadUser());
    EXPECT_EQ(User().GetUserWalletAccount(), "wallet-1");
}

TEST_F(PlayerRecord, TheFirstQuestListAndSavedLinesMovingToTheEnd) {
    world.Await(User().CreateQuestList());
    EXPECT_EQ(
        Stored("QuestListStatus"),
        R"({"MissionSave":[{"MissionID":0,"LastMissionID":0,"MissionIndex":[0],"Collectable":{"0":0},)"
        R"("Keys":[{"ID":0,"Amount":0}],"ActiveMissionIndex":[0],"ActiveMissionStep":[0],"EnemiesKilled":[0]}]})");
    const auto first = User().GetQuestLine(0);
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->LastMission, 0);
    EXPECT_EQ(first->Keys->size(), 1u);
    EXPECT_EQ(*first->Collectable, (std::map<int, int>{{0, 0}}));
    EXPECT_EQ(*first->ActiveMissionStep, std::vector<int>{0});

    world.Await(User().SaveMissionProgress(Line(3, 1)));
    world.Await(User().SaveMissionProgress(Line(5, 2)));
    // The list goes from 0, 3, 5 to 0, 5, 3: the older entry for 3 is replaced and the new one,
    // with last mission 7, is appended.
    world.Await(User().SaveMissionProgress(Line(3, 7)));  // saved again: moves to the end
    world.RestartApplication();
    Start();
    ASSERT_TRUE(User().QuestInitialized());
    world.Await(User().LoadQuest());
    const std::string stored = Stored("QuestListStatus");
    // Positions in the stored text stand for the list order. The opening quote in the search text
    // keeps it from matching inside "LastMissionID".
    EXPECT_LT(stored.find(R"("MissionID":0)"), stored.find(R"("MissionID":5)"));
    EXPECT_LT(stored.find(R"("MissionID":5)"), stored.find(R"("MissionID":3)"));
    EXPECT_EQ(User().GetQuestLine(3)->LastMission, 7);
    EXPECT_EQ(*User().GetQuestLine(5)->EnemiesKilled, std::vector<int>{3});
    EXPECT_FALSE(User().GetQuestLine(9).has_value());

    world.Await(User().RemoveQuestLine(Line(5, 0)));
    world.Await(User().RemoveQuestLine(Line(8, 0)));  // unknown: the unchanged list is stored
    EXPECT_EQ(SavedIds(), (std::vector<int>{0, 3}));
}

TEST_F(PlayerRecord, TheProgressSharesTheRunnersLists) {
    world.Await(User().CreateQuestList());
    auto line = Line(4, 0);
    world.Await(User().SaveMissionProgress(line));
    // The saved progress holds the same shared lists as the caller's line. If saving copied them,
    // the repository would still answer with just the 3.
    line.EnemiesKilled->push_back(9);  // the runner keeps working on its lists
    EXPECT_EQ(*User().GetQuestLine(4)->EnemiesKilled, (std::vector<int>{3, 9}));
}

// Builds its own world because the fixture's SetUp would log in the usual way. Here the default
// service never authenticates and its id stays empty, so GetUserId has to take the id from the
// fallback service.
TEST(PlayerId, IsTheFallbackLoginsWhenOnlyThatOneSucceeded) {
    DataAccessWorld world;
    auto& fallback = world.Resolve<IAuthenticateService>(Refs::FallBackLogin);
    EXPECT_TRUE(world.Await(fallback.Authenticate()));
    EXPECT_TRUE(world.Resolve<IAuthenticateService>().UserId().empty());
    EXPECT_EQ(world.Resolve<IUserDataAccess>().GetUserId(), fallback.UserId());
}

}  // namespace
}  // namespace corvel::testing::dataaccess
