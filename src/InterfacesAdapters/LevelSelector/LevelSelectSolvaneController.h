#pragma once

// The level selector's controller.

#include <vector>

#include "Domain/DataAccess/ILevelDataAccess.h"
#include "Domain/Services/Debug/IDebugService.h"
#include "Domain/UseCases/Ads/IAdService.h"
#include "Domain/UseCases/Analytics/IAnalyticsService.h"
#include "Domain/UseCases/SceneLoader/ISceneLoader.h"
#include "InterfacesAdapters/LevelSelector/LevelSelectSolvaneModel.h"
#include "Shared/InjectionReferences.h"
#include "platform/async/Task.h"
#include "platform/di/IDisposable.h"
#include "platform/di/Inject.h"
#include "platform/reactive/Disposable.h"

namespace Corvel::InterfacesAdapters::LevelSelector {

// Subscriptions are made in the constructor in this order (select, difficulty, play, home,
// advertisement) and ended by Dispose. Main thread only.
class LevelSelectSolvaneController final : public platform::di::IDisposable {
public:
    static constexpr const char* MenuScene = "Main";

    LevelSelectSolvaneController(LevelSelectSolvaneModel& viewModel,
                                 Domain::DataAccess::ILevelDataAccess& levelDataAccess,
                                 Domain::UseCases::SceneLoader::ISceneLoader& sceneLoader,
                                 Domain::Services::Debug::IDebugService& debugService,
                                 Domain::UseCases::Ads::IAdService& adsService,
                                 Domain::UseCases::Analytics::IAnalyticsService& analyticsService);
    ~LevelSelectSolvaneController() override { Dispose(); }

    // The level becomes the current one and its band sets the difficulty: with d = the level division
    // and n = index + 1, n <= d is Easy, d < n < 2d is Normal and n > 2d is Hard (n = 2d keeps the
    // difficulty it had).
    void SelectLevel(int level);
    // Stores the chosen difficulty as the current one.
    void SelectDifficulty(Shared::SolvaneLevelDifficulty difficulty);
    // Play loads the current level's scene (the loading screen left for the level to hide); home loads
    // "Main".
    void LoadScene();
    // The unlock-all routine: analytics event, rewarded advertisement UnlockLevel; on Ok every level is
    // unlocked and the scene reloaded without a loading screen.
    void ShowAdToUnlockLevel();
    void Dispose() override;

private:
    platform::async::Task<> UnlockLevels();

    LevelSelectSolvaneModel& _viewModel;
    Domain::DataAccess::ILevelDataAccess& _levelDataAccess;
    Domain::UseCases::SceneLoader::ISceneLoader& _sceneLoader;
    Domain::Services::Debug::IDebugService& _debugService;
    Domain::UseCases::Ads::IAdService& _adsService;
    Domain::UseCases::Analytics::IAnalyticsService& _analyticsService;
    std::vector<platform::reactive::Disposable> _disposables;
};

}  // namespace Corvel::InterfacesAdapters::LevelSelector

template <>
struct platform::di::Inject<Corvel::InterfacesAdapters::LevelSelector::LevelSelectSolvaneController> {
    using Args = platform::di::Args<
        Corvel::InterfacesAdapters::LevelSelector::LevelSelectSolvaneModel,
        platform::di::Id<Corvel::Domain::DataAccess::ILevelDataAccess,
                         Corvel::Shared::InjectionReferences::LevelDataService>,
        Corvel::Domain::UseCases::SceneLoader::ISceneLoader, Corvel::Domain::Services::Debug::IDebugService,
        Corvel::Domain::UseCases::Ads::IAdService, Corvel::Domain::UseCases::Analytics::IAnalyticsService>;
};
