// The reward screen: score lines 300 ms apart on real time with the time scale at 0, the
// difficulty points, the payout, save and leaderboard post, a failed analytics send that stops
// none of them, runs that outlive the screen, continue and play again.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "App/DataAccess/RewardScreenService.h"
#include "Domain/UseCases/RewardScreen/RewardScreenUseCase.h"
#include "InterfacesAdapters/RewardScreen/RewardScreenController.h"
#include "InterfacesAdapters/RewardScreen/RewardScreenPresenter.h"
#include "engine_testkit/TestWorld.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/World.h"
#include "src/InterfacesAdapters/ProgressionDoubles.h"

using namespace Corvel;
using namespace Corvel::InterfacesAdapters::RewardScreen;

namespace corvel::testing::progression {
namespace {

using Shared::CurrencyName;
using Shared::SolvaneLevelDifficulty;

// The fixed lines add up to 600, so a final score is 600 plus the difficulty points. The
// constructor takes the total before the collected count, the reverse of the parameters here.
Shared::LevelManagerXPData Scores(int difficultyHP, int collected = 5, int total = 5) {
    // kills 300, head shots 150, no death 100, collectables 50
    return Shared::LevelManagerXPData(6, 300, 3, 150, 0, 100, 50, total, collected, difficultyHP);
}

// Wires the real presenter, data access, use case and controller to the fakes. Members are built
// in declaration order and each takes references to earlier ones, so the order must be kept.
struct Screen {
    explicit Screen(platform::engine::World& world) : world(world) {}
    // Opens the screen, then hands over the result. The first score line is already set when this
    // returns, without a loop step. The world and level texts are placeholders; the tests expect
    // names that come from the level fake instead.
    void Finish(Shared::LevelManagerXPData xp, int cubes = 42) {
        useCase.ShowRewardScreen();
        useCase.SetFinishedLevelData(
            "ignored", "ignored",
            Shared::MakeRecordList<Shared::LevelRewardData>({{CurrencyName::Cube, cubes}}), std::nullopt, xp);
    }

    platform::engine::World& world;
    corvel::testing::Windows windows;
    corvel::testing::LevelProgressDouble levels;
    corvel::testing::RewardServiceDouble rewards;
    corvel::testing::LeaderboardDouble leaderboards;
    corvel::testing::AnalyticsDouble analytics;
    corvel::testing::AdsDouble ads;
    corvel::testing::SceneLoaderDouble scenes;
    RewardScreenViewModel viewModel;
    // Held by pointer, like the controller, so that a test can destroy both while the services and
    // the view model live on.
    std::unique_ptr<RewardScreenPresenter> presenter = std::make_unique<RewardScreenPresenter>(
        viewModel, windows.service, levels, rewards, leaderboards, analytics, windows.debug);
    App::DataAccess::RewardScreenService dataAccess{*presenter};
    Domain::UseCases::RewardScreen::RewardScreenUseCase useCase{dataAccess, levels};
    std::unique_ptr<RewardScreenController> controller = std::make_unique<RewardScreenController>(
        viewModel, windows.service, ads, scenes, *presenter, levels, world);
};

class RewardScreen : public ::testing::TestWithParam<float> {
protected:
    void SetUp() override {
        // Index 14 is the third level of World B, which starts at 12, so a world index of 0 or a
        // mix-up between index and name would show up in the expected values.
        screen.levels.current = 14;  // world B
        screen.levels.difficulty = SolvaneLevelDifficulty::Easy;
        loop().SetTimeScale(0.0f);  // the level manager freezes the level once the screen is open
    }
    platform::loop::MainLoop& loop() { return testWorld.Loop(); }
    // Takes milliseconds, while the loop takes seconds. The test parameter is the step length: 300
    // ms is 18 steps of 1/60 s or 6 steps of 0.05 s.
    void RunMs(double ms) { loop().RunFor(ms / 1000.0, GetParam()); }

    platform::engine::testing::TestWorld testWorld;
    Screen screen{testWorld.GetWorld()};
};

// Each step checks the line that has just appeared and that the next one is still at 0, which pins
// the times from both sides.
TEST_P(RewardScreen, LinesAppear300MsApartOnRealTimeThenPaySaveAndPost) {
    screen.Finish(Scores(1001));
    const auto& vm = screen.viewModel;
    EXPECT_TRUE(vm.Visible->Value());
    EXPECT_EQ(vm.TotalKillScore->Value(), 300);  // at 0 ms
    EXPECT_EQ(vm.HeadShotScore->Value(), 0);
    RunMs(300);
    EXPECT_EQ(vm.HeadShotScore->Value(), 150);
    EXPECT_EQ(vm.DifficultyScore->Value(), 0);
    RunMs(300);
    EXPECT_EQ(vm.DifficultyScore->Value(), 250);  // 1001 x 0.25 rounded down
    EXPECT_EQ(vm.NoDeathScore->Value(), 0);
    RunMs(300);
    EXPECT_EQ(vm.NoDeathScore->Value(), 100);
    EXPECT_EQ(vm.CollectableScore->Value(), 0);
    RunMs(300);
    EXPECT_EQ(vm.CollectableScore->Value(), 50);
    EXPECT_EQ(vm.FinalScore->Value(), 0);
    // Nothing may be paid while lines are still appearing; the payout belongs to the fifth pause,
    // when the total is shown.
    EXPECT_TRUE(screen.rewards.currencies.empty());
    RunMs(300);  // 1500 ms
    // 300 + 150 + 250 + 100 + 50 = 850, the sum of the five lines.
    EXPECT_EQ(vm.FinalScore->Value(), 850);
    EXPECT_EQ(vm.TimeLevel->Value(), 0);
    EXPECT_EQ(vm.Stars->Value(), 0);

    ASSERT_EQ(screen.analytics.events.size(), 1u);
    EXPECT_EQ(screen.analytics.events[0].a, "World1");
    EXPECT_EQ(screen.analytics.events[0].b, "Level15");
    EXPECT_EQ(screen.analytics.events[0].value, 850);
    EXPECT_EQ(screen.rewards.currencies,
              (std::vector<std::pair<CurrencyName, int>>{{CurrencyName::Cube, 42}}));
    // The save is recorded under 14, the level just played, although the fake has moved on to 15
    // by now.
    EXPECT_EQ(screen.levels.saves, (std::vector<std::pair<int, int>>{{14, 850}}));
    EXPECT_EQ(screen.leaderboards.posts, (std::vector<std::pair<int, std::string>>{{850, "5"}}));
}

INSTANTIATE_TEST_SUITE_P(StepSizes, RewardScreen, ::testing::Values(1.0f / 60.0f, 0.05f));

struct DifficultyCase {
    SolvaneLevelDifficulty difficulty;
    int points;
};

class DifficultyPoints : public ::testing::TestWithParam<DifficultyCase> {};

// Leaves the time scale untouched and runs 2 seconds, past the 1500 ms at which the final score
// appears, so both values are settled.
TEST_P(DifficultyPoints, ScaleTheDefeatedEnemiesHealth) {
    platform::engine::testing::TestWorld testWorld;
    Screen screen{testWorld.GetWorld()};
    screen.levels.difficulty = GetParam().difficulty;
    screen.Finish(Scores(1001));
    testWorld.Loop().RunFor(2.0);
    EXPECT_EQ(screen.viewModel.DifficultyScore->Value(), GetParam().points);
    EXPECT_EQ(screen.viewModel.FinalScore->Value(), GetParam().points + 600);
}

INSTANTIATE_TEST_SUITE_P(Difficulties, DifficultyPoints,
                         ::testing::Values(DifficultyCase{SolvaneLevelDifficulty::Easy, 250},
                                           DifficultyCase{SolvaneLevelDifficulty::Normal, 500},
                                           DifficultyCase{SolvaneLevelDifficulty::Hard, 1001},
                                           DifficultyCase{static_cast<SolvaneLevelDifficulty>(7), 1001}));

// The text is set as soon as the result is handed over, so the loop never runs here. The second
// screen has its own view model and shows that a complete set carries no colour tag.
TEST(RewardScreenCollectables, MissingOnesTurnTheLineRed) {
    platform::engine::testing::TestWorld testWorld;
    Screen screen{testWorld.GetWorld()};
    EXPECT_EQ(screen.viewModel.CollectableText->Value(), std::nullopt);
    screen.Finish(Scores(0, 3, 5));
    EXPECT_EQ(screen.viewModel.CollectableText->Value(), "<color=\"red\"> Collectables 3/5");
    Screen full{testWorld.GetWorld()};
    full.Finish(Scores(0, 5, 5));
    EXPECT_EQ(full.viewModel.CollectableText->Value(), " Collectables 5/5");
}

// The fake returns a task holding an exception. The payout, save and post must each still happen,
// and exactly once.
TEST_P(RewardScreen, AFailedAnalyticsSendIsLoggedAndStillPaysSavesAndPosts) {
    screen.analytics.fail = true;
    screen.Finish(Scores(1001));
    RunMs(1600);
    EXPECT_EQ(screen.rewards.currencies.size(), 1u);
    EXPECT_EQ(screen.levels.saves.size(), 1u);
    EXPECT_EQ(screen.leaderboards.posts.size(), 1u);
}

TEST_P(RewardScreen, ARunOutlivesItsScreen) {
    screen.Finish(Scores(1001));
    // At 400 ms two lines have appeared, at 0 and 300 ms, and the payout is still more than a
    // second away.
    RunMs(400);
    // The controller was built with a reference to the presenter, so it goes first.
    screen.controller.reset();
    screen.presenter.reset();  // the level scene is gone
    // Brings the total to 1600 ms, past the payout at 1500 ms. The full 850 must still be saved,
    // so the run may not depend on the destroyed presenter.
    RunMs(1200);
    EXPECT_EQ(screen.rewards.currencies.size(), 1u);
    EXPECT_EQ(screen.levels.saves, (std::vector<std::pair<int, int>>{{14, 850}}));
    EXPECT_EQ(screen.leaderboards.posts.size(), 1u);
}

// At 150 ms only the first line would normally be visible, yet the save must already hold the full
// 850.
TEST_P(RewardScreen, ContinueEarlyFinishesThePayoutShowsOneInterstitialAndLoadsTheLevelSelector) {
    screen.Finish(Scores(1001));
    RunMs(100);
    screen.viewModel.Continue->Execute();
    RunMs(50);
    EXPECT_EQ(screen.ads.interstitials, 1);
    EXPECT_EQ(screen.levels.saves, (std::vector<std::pair<int, int>>{{14, 850}}));  // before the load
    ASSERT_EQ(screen.scenes.loads.size(), 1u);
    EXPECT_EQ(screen.scenes.loads[0].scene, "LevelSelector_TESSIK");
    EXPECT_TRUE(screen.scenes.loads[0].autoHide);
    // Runs past the moment when the normal payout would have come, so a run left going in the
    // background would show up as a second payment.
    RunMs(2000);
    EXPECT_EQ(screen.rewards.currencies.size(), 1u);  // paid once
}

// The save has made 15 the current level, so replaying needs the level set back to 14 before the
// scene loads; otherwise the player would get the next level.
TEST_P(RewardScreen, PlayAgainReplaysTheSameLevelAndRecordsUnderIt) {
    screen.Finish(Scores(1001));
    RunMs(1600);
    EXPECT_EQ(screen.levels.current, 15);  // the save moved on
    screen.viewModel.PlayAgain->Execute();
    RunMs(20);
    EXPECT_EQ(screen.levels.current, 14);
    ASSERT_EQ(screen.scenes.loads.size(), 1u);
    EXPECT_EQ(screen.scenes.loads[0].scene, testWorld.GetWorld().Scenes().ActiveSceneName());
    EXPECT_TRUE(screen.scenes.loads[0].autoHide);
    EXPECT_EQ(screen.ads.interstitials, 0);
}

// Fixes the order pay, save, post: the currency has been paid by the time the save throws, and the
// score is not posted.
TEST_P(RewardScreen, AFailedSaveEndsTheRunBeforeThePost) {
    screen.levels.failSave = true;
    screen.Finish(Scores(1001));
    RunMs(1600);
    EXPECT_EQ(screen.rewards.currencies.size(), 1u);
    EXPECT_TRUE(screen.leaderboards.posts.empty());
}

}  // namespace
}  // namespace corvel::testing::progression
