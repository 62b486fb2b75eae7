/*
 * Fills the reward screen score by score, then pays the reward, saves the result and posts the
 * leaderboard score. SetRewardsData starts a detached Run for each finished level and keeps its
 * RunState in _runs. FinishRuns uses that state to cancel the waits and to await the end of each
 * run. A run works on a RunContext and not on the presenter, so it doesn't need the presenter to
 * stay alive.
 */
#include "InterfacesAdapters/RewardScreen/RewardScreenPresenter.h"

#include <cmath>
#include <exception>
#include <string>
#include <utility>

#include "Shared/Helpers.h"
#include "platform/async/CancellationToken.h"
#include "platform/async/OperationCanceledException.h"
#include "platform/async/TaskCompletionSource.h"
#include "platform/async/Waits.h"

namespace Corvel::InterfacesAdapters::RewardScreen {

using Shared::SolvaneLevelDifficulty;

// Shared by the presenter's list and the run itself, so it lasts until both have let go.
struct RewardScreenPresenter::RunState {
    platform::async::CancellationTokenSource hurry;  // cancelled: skip the remaining waits
    platform::async::TaskCompletionSource<> finished;
};

namespace {

// What a run writes and calls; every part outlives the level scene.
struct RunContext {
    // Shared pointers keep the properties alive for the run, while the raw pointers below own
    // nothing.
    std::shared_ptr<platform::reactive::ReactiveProperty<int>> totalKillScore, headShotScore, difficultyScore,
        noDeathScore, collectableScore, finalScore;
    std::shared_ptr<platform::reactive::ReactiveProperty<std::optional<std::string>>> collectableText;
    Domain::DataAccess::ILevelDataAccess* levels;
    Domain::Services::Reward::IRewardService* rewards;
    Domain::UseCases::Leaderboards::ILeaderboardService* leaderboards;
    Domain::UseCases::Analytics::IAnalyticsService* analytics;
    Domain::Services::Debug::IDebugService* debug;
};

// Gives a quarter of the points for Easy, half for Normal and the full amount for any other
// difficulty.
float DifficultyFactor(SolvaneLevelDifficulty difficulty) {
    switch (difficulty) {
        case SolvaneLevelDifficulty::Easy:
            return 0.25f;
        case SolvaneLevelDifficulty::Normal:
            return 0.5f;
        default:
            return 1.0f;
    }
}

// Waits one pause between scores. A cancel before the pause skips it and a cancel during it ends
// it early; neither stops the run, so hurrying changes the timing and not the result.
platform::async::Task<> Step(platform::async::CancellationToken hurry) {
    if (hurry.IsCancellationRequested()) co_return;
    try {
        platform::async::Task<> wait = platform::async::Delay(RewardScreenPresenter::StepMilliseconds, hurry);
        co_await std::move(wait);
    } catch (const platform::async::OperationCanceledException&) {
        // hurried: the run goes on at once
    }
}

// Takes its arguments by value, because the coroutine goes on after SetRewardsData has returned
// and the caller's level data may be gone.
platform::async::Task<> Run(RunContext c, Shared::LevelCompletedData levelData,
                            std::shared_ptr<RewardScreenPresenter::RunState> state) {
    try {
        const Shared::LevelManagerXPData& xp = levelData.levelManagerXPData;
        const platform::async::CancellationToken hurry = state->hurry.Token();
        // With 3 of 5 collected the text starts with the red colour tag and reads Collectables
        // 3/5; with 5 of 5 there is no tag.
        const std::string tag = xp.collectedCollectable < xp.totalCollectable ? "<color=\"red\">" : "";
        c.collectableText->SetValue(tag + " Collectables " + std::to_string(xp.collectedCollectable) + "/" +
                                    std::to_string(xp.totalCollectable));
        c.debug->Log("hp: " + std::to_string(xp.difficultyHP));
        // Read before the first wait, so a later change of the current level cannot alter this
        // run's score.
        const SolvaneLevelDifficulty difficulty = c.levels->GetCurrentLevelDifficulty();
        const float points = static_cast<float>(xp.difficultyHP) * DifficultyFactor(difficulty);
        // Rounds down to whole points: 75 hit points on Normal give 37.5 and so 37, on Easy 18.75
        // and so 18.
        const int difficultyPoints = static_cast<int>(std::floor(points));
        c.totalKillScore->SetValue(xp.killCountScore);
        co_await Step(hurry);
        c.headShotScore->SetValue(xp.headshotScore);
        co_await Step(hurry);
        c.difficultyScore->SetValue(difficultyPoints);
        co_await Step(hurry);
        c.noDeathScore->SetValue(xp.NoDeathScore);
        co_await Step(hurry);
        c.collectableScore->SetValue(xp.collectableScore);
        co_await Step(hurry);
        // Sums the five parts shown: difficulty 37, collectables 20, no death 10, headshots 30 and
        // kills 100 give 197.
        const int finalScore =
            difficultyPoints + xp.collectableScore + xp.NoDeathScore + xp.headshotScore + xp.killCountScore;
        c.finalScore->SetValue(finalScore);

        // The player's cubes and the level result must not hang on an analytics outage.
        try {
            // Awaited inside its own try, so a failed event is logged and the payout below still
            // runs.
            platform::async::Task<> sent = c.analytics->SendLevelCompletedEvent(
                levelData.world, levelData.levelName, difficulty, finalScore);
            co_await std::move(sent);
        } catch (const std::exception& error) {
            c.debug->LogError(std::string("The level-completed event could not be sent: ") + error.what());
        }

        // Only the first reward is paid. A missing or empty list is logged, and the save and
        // leaderboard post still follow.
        if (levelData.rewards && !levelData.rewards->empty()) {
            const Shared::LevelRewardData& reward = levelData.rewards->front();
            // Started without being awaited, as is the leaderboard post, so the run can end before
            // either has completed.
            c.rewards->RewardCurrency({{reward.reward, reward.amount}}).Forget();
        } else {
            c.debug->LogError("The finished level carries no reward to pay");
        }
        c.levels->SaveCurrentLevel(Entities::LevelDataEntity(finalScore, 0));
        c.leaderboards->SetScore(finalScore, RewardScreenPresenter::LeaderboardLevel).Forget();
    } catch (const std::exception& error) {
        // Whatever came after the failing step is skipped: if the save throws, no score is posted.
        c.debug->LogError(std::string("The reward screen's payout stopped: ") + error.what());
    }
    // Stands after the catch, so a run stopped by a logged error still releases a FinishRuns that
    // is waiting for it.
    state->finished.TrySetResult();
}

}  // namespace

RewardScreenPresenter::RewardScreenPresenter(
    RewardScreenViewModel& viewModel, Domain::Services::WindowService::IWindowService& windowService,
    Domain::DataAccess::ILevelDataAccess& levelDataAccess,
    Domain::Services::Reward::IRewardService& rewardService,
    Domain::UseCases::Leaderboards::ILeaderboardService& leaderboardService,
    Domain::UseCases::Analytics::IAnalyticsService& analyticsService,
    Domain::Services::Debug::IDebugService& debugService)
    : _viewModel(viewModel),
      _windowService(windowService),
      _levelDataAccess(levelDataAccess),
      _rewardService(rewardService),
      _leaderboardService(leaderboardService),
      _analyticsService(analyticsService),
      _debugService(debugService) {
    // Both views are registered under this type, which Dispose names again to remove them.
    _windowService.AddHide<RewardScreenPresenter>(*this);
    _windowService.AddShow<RewardScreenPresenter>(*this);
    _registered = true;
}

RewardScreenPresenter::~RewardScreenPresenter() {
    Dispose();
}

void RewardScreenPresenter::Dispose() {
    // The destructor calls Dispose too, so the flag keeps an earlier explicit call from removing
    // the views twice.
    if (!_registered) return;
    _registered = false;
    _windowService.RemoveHide<RewardScreenPresenter>();
    _windowService.RemoveShow<RewardScreenPresenter>();
}

void RewardScreenPresenter::SetRewardsData(const Shared::LevelCompletedData& levelData) {
    // Noted before the run starts, because the run's save can move the current level on and a
    // replay needs the one just finished.
    _finishedLevel = _levelDataAccess.GetCurrentLevel();
    auto state = std::make_shared<RunState>();
    // Listed before the run starts, so FinishRuns can find it from the outset.
    _runs.push_back(state);
    RunContext context{_viewModel.TotalKillScore,  _viewModel.HeadShotScore,    _viewModel.DifficultyScore,
                       _viewModel.NoDeathScore,    _viewModel.CollectableScore, _viewModel.FinalScore,
                       _viewModel.CollectableText, &_levelDataAccess,           &_rewardService,
                       &_leaderboardService,       &_analyticsService,          &_debugService};
    // Detached: the caller gets control back without waiting for the payout, and the end is
    // reported through the state.
    Run(std::move(context), levelData, std::move(state)).Forget();
}

platform::async::Task<> RewardScreenPresenter::FinishRuns() {
    // A copy, because SetRewardsData may add to _runs while this coroutine is suspended. A run
    // added after this point is neither hurried nor awaited.
    const std::vector<std::shared_ptr<RunState>> runs = _runs;
    // All runs are hurried before the first is awaited, so they finish side by side and not one
    // after another.
    for (const auto& run : runs)
        run->hurry.Cancel();
    // A run that has already finished does not hold this up, and with no runs the loop is passed
    // over.
    for (const auto& run : runs) {
        platform::async::Task<> done = run->finished.Task();
        co_await std::move(done);
    }
}

}  // namespace Corvel::InterfacesAdapters::RewardScreen
