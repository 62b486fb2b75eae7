// The leaderboard service on the game-services stand-in: the level-name mapping (first entry wins,
// nothing before the start step), posts that complete at once and are only logged, and reads of the
// rows around the player with their user names.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "App/DataAccess/LeaderboardConfigurationProvider.h"
#include "App/Services/Debug/DebugService.h"
#include "App/Services/Host/LoopHost.h"
#include "App/Services/Leaderboards/GoogleLeaderboardStrategy.h"
#include "App/Services/Leaderboards/NoLeaderBoardStrategy.h"
#include "Domain/UseCases/Leaderboards/InitLeaderboardUseCase.h"
#include "Installers/SubInstallers/LeaderboardsInstaller.h"
#include "InterfacesAdapters/Leaderboards/LeaderboardService.h"
#include "platform/di/Container.h"
#include "platform/loop/MainLoop.h"
#include "platform/sdk/GameServices.h"

using namespace Corvel;
using namespace Corvel::App::Services;
using namespace Corvel::App::Services::Leaderboards;

namespace corvel::testing::progression {
namespace {

using Entities::LeaderboardIdData;
using Entities::LeaderboardsConfiguration;

// Runs the leaderboard service over scripted game services and a manually driven loop. The
// settings built here seed the boards and user names. The fixture chains them through the strategy
// into the service, so a test can act on the service and then inspect the game services' recorded
// calls and stored scores. Since time moves only when the loop is run, a check made before running
// it shows what was done inside the call itself. The last test wires the same parts through the
// container instead.
platform::sdk::GameServicesSettings Board() {
    platform::sdk::GameServicesSettings settings;
    settings.Leaderboards["board-a"] = {{"board-a", "ash", 2400, 0}, {"board-a", "birch", 900, 0}};
    settings.Leaderboards["board-b"] = {};
    settings.UserNames = {{"ash", "Ash"}, {"birch", "Birch"}};
    return settings;
}

LeaderboardsConfiguration Config(std::vector<LeaderboardIdData> ids) {
    return LeaderboardsConfiguration(std::move(ids));
}

class Leaderboards : public ::testing::Test {
protected:
    void SignIn() {
        // The result is ignored. The second of loop time below lets the sign-in finish before the
        // test goes on.
        gameServices.Authenticate([](bool) {});
        loop.RunFor(1.0);
    }
    std::size_t Reports() const { return gameServices.Calls().Count("GameServices.ReportScore"); }

    // Declared first because the game services are built on it; each later member refers to ones
    // above it.
    platform::loop::MainLoop loop;
    platform::sdk::GameServices gameServices{loop, Board()};
    Debug::DebugService debug;
    GoogleLeaderboardStrategy strategy{gameServices, debug};
    InterfacesAdapters::Leaderboards::LeaderboardService service{strategy};
};

TEST_F(Leaderboards, TheFirstEntryOfALevelNameWinsAndNothingAnswersBeforeInit) {
    EXPECT_EQ(service.GetLeaderboardId("5"), std::nullopt);
    // Level "5" is listed twice, with board-a before board-b, so a mapping that let later entries
    // overwrite would answer board-b. Level "6" shows that board-b itself is accepted.
    service.Init(Config({{"5", "board-a"}, {"5", "board-b"}, {"6", "board-b"}}));
    EXPECT_EQ(service.GetLeaderboardId("5"), "board-a");
    EXPECT_EQ(service.GetLeaderboardId("6"), "board-b");
    EXPECT_EQ(service.GetLeaderboardId("7"), std::nullopt);
}

TEST_F(Leaderboards, APostReportsToTheMappedBoardAndCompletesAtOnce) {
    SignIn();
    service.Init(Config({{"5", "board-a"}}));
    auto posted = service.SetScore(850, "5");
    // Checked before the loop runs, so completion cannot depend on the outcome of the report.
    EXPECT_TRUE(posted.IsCompletedSuccessfully());
    // A level without a board also completes successfully. The report count of 1 below shows that
    // it sent nothing.
    auto unmapped = service.SetScore(850, "6");
    EXPECT_TRUE(unmapped.IsCompletedSuccessfully());
    loop.RunFor(1.0);
    EXPECT_EQ(gameServices.PlayerBest("board-a"), 850);
    EXPECT_EQ(Reports(), 1u);
}

TEST_F(Leaderboards, ARefusedReportIsOnlyLogged) {
    SignIn();
    // Makes score reports fail by default. The post must still complete successfully, and the
    // player's best stays at 0 because the refused score is not stored.
    gameServices.Script().SetDefault("report-score", platform::sdk::Outcome::Failure(1, "refused"));
    service.Init(Config({{"5", "board-a"}}));
    EXPECT_TRUE(service.SetScore(10, "5").IsCompletedSuccessfully());
    loop.RunFor(1.0);
    EXPECT_EQ(gameServices.PlayerBest("board-a"), 0);
}

TEST_F(Leaderboards, AReadGivesTheRowsWithTheirUserNames) {
    SignIn();
    service.Init(Config({{"5", "board-a"}}));
    // Unlike a post, a read needs loop time to bring its rows, so the result is taken only after
    // the run below.
    auto read = service.GetLeaderboard("5", 5);
    loop.RunFor(1.0);
    ASSERT_TRUE(read.IsCompletedSuccessfully());
    const auto& rows = read.Result();
    // A lower bound protects the two index accesses and leaves room for further rows.
    ASSERT_GE(rows.size(), 2u);
    EXPECT_EQ(rows[0], Shared::LeaderboardData("board-a", "ash", "Ash", 2400));
    EXPECT_EQ(rows[1], Shared::LeaderboardData("board-a", "birch", "Birch", 900));
}

TEST_F(Leaderboards, AReadBeforeInitOrOfAnUnknownNameIsEmpty) {
    auto before = service.GetLeaderboard("5", 5);
    // The loop has not run, so the empty answer is given inside the call.
    ASSERT_TRUE(before.IsCompletedSuccessfully());
    EXPECT_TRUE(before.Result().empty());
    NoLeaderBoardStrategy none;
    EXPECT_TRUE(none.GetLeaderboard("5", 3).Result().empty());
    EXPECT_EQ(none.GetLeaderboardId("5"), std::nullopt);
}

TEST_F(Leaderboards, TheStartStepHandsTheAssetOverAfterTenMilliseconds) {
    // The asset and the host are declared before the container, so they outlive what it builds
    // from them.
    LeaderboardsConfigurationObject asset;
    asset.LeaderboardsIds = {{"5", "board-a"}};
    Corvel::App::Services::Host::LoopHost host{loop};
    platform::di::Container app{loop};
    app.BindInstance(gameServices);
    // The installer's services need these bindings, so they are in place before Build.
    app.Bind<Domain::Services::Debug::IDebugService>().FromInstance(debug);
    app.Bind<Domain::Services::Host::IUnhandledErrorSink>().FromInstance(host);
    Root::Installers::SubInstallers::LeaderboardsInstaller::InstallBindings(app, asset);
    app.Build();
    auto& bound = app.Resolve<Domain::UseCases::Leaderboards::ILeaderboardService>();
    // Build alone is not enough: the mapping stays unanswered until the loop has passed the wait.
    // The 50 ms run below is well beyond it.
    EXPECT_EQ(bound.GetLeaderboardId("5"), std::nullopt);
    loop.RunFor(0.05);
    EXPECT_EQ(bound.GetLeaderboardId("5"), "board-a");
}

}  // namespace
}  // namespace corvel::testing::progression
