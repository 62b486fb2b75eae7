/*
 * Connects the level selector's view model to level data, scene loading, advertisements and
 * analytics. Choosing a level stores it and may write the difficulty observable, whose own
 * subscription then stores the difficulty. Play reads the stored level back to find its scene, so
 * level data is the state the separate handlers share. The unlock flow runs as one coroutine, each
 * step waiting for the one before it.
 */
#include "InterfacesAdapters/LevelSelector/LevelSelectSolvaneController.h"

#include <string>
#include <utility>

#include "Shared/Helpers.h"

namespace Corvel::InterfacesAdapters::LevelSelector {

using Shared::Helpers;
using Shared::SolvaneLevelDifficulty;

LevelSelectSolvaneController::LevelSelectSolvaneController(
    LevelSelectSolvaneModel& viewModel, Domain::DataAccess::ILevelDataAccess& levelDataAccess,
    Domain::UseCases::SceneLoader::ISceneLoader& sceneLoader,
    Domain::Services::Debug::IDebugService& debugService, Domain::UseCases::Ads::IAdService& adsService,
    Domain::UseCases::Analytics::IAnalyticsService& analyticsService)
    : _viewModel(viewModel),
      _levelDataAccess(levelDataAccess),
      _sceneLoader(sceneLoader),
      _debugService(debugService),
      _adsService(adsService),
      _analyticsService(analyticsService) {
    _disposables.push_back(_viewModel.SelectLevel->Subscribe([this](int level) { SelectLevel(level); }));
    // SelectLevel writes this same observable, so a difficulty derived from the level and one
    // picked directly are stored by the same handler.
    _disposables.push_back(
        _viewModel.SelectDifficulty->Subscribe([this](SolvaneLevelDifficulty d) { SelectDifficulty(d); }));
    _disposables.push_back(_viewModel.Play->Subscribe([this] { LoadScene(); }));
    _disposables.push_back(_viewModel.ShowAd->Subscribe([this] { ShowAdToUnlockLevel(); }));
    // Passes true here, unlike LoadScene, which passes false and leaves the loading screen for the
    // level to hide.
    _disposables.push_back(_viewModel.Home->Subscribe(
        [this] { _sceneLoader.LoadLevelWithLoadingScreen(MenuScene, true).Forget(); }));
}

void LevelSelectSolvaneController::Dispose() {
    // The destructor calls Dispose too; once the list is cleared, a repeated call loops over
    // nothing.
    for (auto& subscription : _disposables)
        subscription.Dispose();
    _disposables.clear();
}

void LevelSelectSolvaneController::SelectLevel(int level) {
    // The level is a zero-based index, while the bands are counted from one.
    const int n = level + 1;
    // Stored before the difficulty is written, so subscribers told of a new difficulty already
    // find the new current level.
    _levelDataAccess.SetCurrentLevel(level);
    _debugService.Log(Helpers::Yellow("LevelSelected " + std::to_string(level)));
    // With a division of 10, index 9 gives n = 10 and is Easy, index 10 gives 11 and is Normal,
    // and index 20 gives 21 and is Hard.
    if (n <= _levelDataAccess.GetLevelDivision()) {
        _viewModel.SelectDifficulty->SetValue(SolvaneLevelDifficulty::Easy);
        _debugService.Log(Helpers::Yellow("Selecting Diff Easy"));
    }
    if (n > _levelDataAccess.GetLevelDivision() && n < _levelDataAccess.GetLevelDivision() * 2) {
        _viewModel.SelectDifficulty->SetValue(SolvaneLevelDifficulty::Normal);
        _debugService.Log(Helpers::Yellow("Selecting Diff Normal"));
    }
    if (n > _levelDataAccess.GetLevelDivision() * 2) {
        _viewModel.SelectDifficulty->SetValue(SolvaneLevelDifficulty::Hard);
        _debugService.Log(Helpers::Yellow("Selecting Diff Hard"));
    }
}

void LevelSelectSolvaneController::SelectDifficulty(SolvaneLevelDifficulty difficulty) {
    _levelDataAccess.SetCurrentLevelDifficulty(difficulty);
}

void LevelSelectSolvaneController::LoadScene() {
    // The name is read when Play fires, so the level stored last decides the scene.
    _sceneLoader.LoadLevelWithLoadingScreen(_levelDataAccess.GetCurrentLevelName(), false).Forget();
}

void LevelSelectSolvaneController::ShowAdToUnlockLevel() {
    // The command handler returns at once, and the routine carries on without it.
    UnlockLevels().Forget();
}

platform::async::Task<> LevelSelectSolvaneController::UnlockLevels() {
    platform::async::Task<> sent = _analyticsService.SendEvent("ShowAdToUnlockLevel", "UnlockLevels", 1);
    // Awaited before the advertisement is requested, so the event counts requests, including those
    // whose advertisement is not completed.
    co_await std::move(sent);
    platform::async::Task<Shared::RewardedAdStatus> shown =
        _adsService.ShowRewardedAd(Shared::AdRewardType::UnlockLevel);
    const Shared::RewardedAdStatus status = co_await std::move(shown);
    // Any status but Ok leaves the levels and the scene as they were.
    if (status != Shared::RewardedAdStatus::Ok) co_return;
    _levelDataAccess.UnlockAllLevels();
    // Reloading comes after the unlock, so the rebuilt scene starts from the updated level data.
    platform::async::Task<> reload = _sceneLoader.ReloadCurrentScene(false, false);
    co_await std::move(reload);
}

}  // namespace Corvel::InterfacesAdapters::LevelSelector
