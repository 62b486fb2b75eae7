#pragma once

// The reward screen's presenter, registered with the window service under its own type when made
// (withdrawn when destroyed).

#include <memory>
#include <optional>
#include <vector>

#include "Domain/DataAccess/ILevelDataAccess.h"
#include "Domain/Services/Debug/IDebugService.h"
#include "Domain/Services/Reward/IRewardService.h"
#include "Domain/Services/WindowService/IHideView.h"
#include "Domain/Services/WindowService/IShowView.h"
#include "Domain/Services/WindowService/IWindowService.h"
#include "Domain/UseCases/Analytics/IAnalyticsService.h"
#include "Domain/UseCases/Leaderboards/ILeaderboardService.h"
#include "InterfacesAdapters/RewardScreen/IRewardScreenPresenter.h"
#include "InterfacesAdapters/RewardScreen/RewardScreenViewModel.h"
#include "Shared/InjectionReferences.h"
#include "platform/async/Task.h"
#include "platform/di/IDisposable.h"
#include "platform/di/Inject.h"

namespace Corvel::InterfacesAdapters::RewardScreen {

// Main thread only.
class RewardScreenPresenter final : public IRewardScreenPresenter,
                                    public Domain::Services::WindowService::IShowView,
                                    public Domain::Services::WindowService::IHideView,
                                    public platform::di::IDisposable {
public:
    static constexpr int StepMilliseconds = 300;  // real time between two score lines
    static constexpr const char* LeaderboardLevel = "5";

    RewardScreenPresenter(RewardScreenViewModel& viewModel,
                          Domain::Services::WindowService::IWindowService& windowService,
                          Domain::DataAccess::ILevelDataAccess& levelDataAccess,
                          Domain::Services::Reward::IRewardService& rewardService,
                          Domain::UseCases::Leaderboards::ILeaderboardService& leaderboardService,
                          Domain::UseCases::Analytics::IAnalyticsService& analyticsService,
                          Domain::Services::Debug::IDebugService& debugService);
    ~RewardScreenPresenter() override;

    void Show() override { _viewModel.Visible->SetValue(true); }
    void Hide() override { _viewModel.Visible->SetValue(false); }
    // Starts one run per finished level and returns at once: the score lines appear 300 ms apart on real
    // time (so they count while the time scale is 0), then the level-completed event is sent, the first
    // reward paid, the level result saved and the final score posted to the leaderboard "5". A run
    // belongs to nobody in the scene: it holds only the view model's values (shared) and app-wide
    // services, so it finishes its payout, save and post even when the level scene is gone. A failed
    // analytics send is logged and the payout, save and post still happen.
    void SetRewardsData(const Shared::LevelCompletedData& levelData) override;
    void Dispose() override;

    // Hurries every unfinished run through its remaining waits and completes when every run started so
    // far has paid, saved and posted (or failed); the screen's buttons await it before they leave, so
    // the next scene reads the saved result.
    platform::async::Task<> FinishRuns();
    // The level (index) that was played when the last run started; none before any.
    std::optional<int> FinishedLevel() const { return _finishedLevel; }

    struct RunState;

private:
    RewardScreenViewModel& _viewModel;
    Domain::Services::WindowService::IWindowService& _windowService;
    Domain::DataAccess::ILevelDataAccess& _levelDataAccess;
    Domain::Services::Reward::IRewardService& _rewardService;
    Domain::UseCases::Leaderboards::ILeaderboardService& _leaderboardService;
    Domain::UseCases::Analytics::IAnalyticsService& _analyticsService;
    Domain::Services::Debug::IDebugService& _debugService;
    std::vector<std::shared_ptr<RunState>> _runs;
    std::optional<int> _finishedLevel;
    bool _registered = false;
};

}  // namespace Corvel::InterfacesAdapters::RewardScreen

template <>
struct platform::di::Inject<Corvel::InterfacesAdapters::RewardScreen::RewardScreenPresenter> {
    using Args = platform::di::Args<Corvel::InterfacesAdapters::RewardScreen::RewardScreenViewModel,
                                    Corvel::Domain::Services::WindowService::IWindowService,
                                    platform::di::Id<Corvel::Domain::DataAccess::ILevelDataAccess,
                                                     Corvel::Shared::InjectionReferences::LevelDataService>,
                                    Corvel::Domain::Services::Reward::IRewardService,
                                    Corvel::Domain::UseCases::Leaderboards::ILeaderboardService,
                                    Corvel::Domain::UseCases::Analytics::IAnalyticsService,
                                    Corvel::Domain::Services::Debug::IDebugService>;
};
