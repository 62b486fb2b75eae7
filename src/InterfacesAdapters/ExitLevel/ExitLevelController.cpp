/*
 * Turns the view model's Exit and Close commands into window and scene calls, through
 * subscriptions held in one list until Dispose.
 */
#include "InterfacesAdapters/ExitLevel/ExitLevelController.h"

namespace Corvel::InterfacesAdapters::ExitLevel {

ExitLevelController::ExitLevelController(ExitLevelViewModel& viewModel,
                                         Domain::Services::WindowService::IWindowService& windowService,
                                         Domain::UseCases::SceneLoader::ISceneLoader& sceneLoader)
    : _viewModel(viewModel), _windowService(windowService), _sceneLoader(sceneLoader) {
    // Both handlers capture this, so Dispose must run while the controller still exists.
    _disposables.push_back(_viewModel.Exit->Subscribe([this] { OnExit(); }));
    _disposables.push_back(_viewModel.Close->Subscribe([this] { OnClose(); }));
}

void ExitLevelController::OnExit() {
    // Windows close before the load is started, so none stays open behind the loading screen.
    _windowService.CloseAllWindow();
    // The load outlives the level that asked for it; a failure reaches the engine log.
    _sceneLoader.LoadLevelWithLoadingScreen(MenuScene, true).Forget();
}

void ExitLevelController::OnClose() {
    _windowService.CloseAllWindow();
}

void ExitLevelController::Dispose() {
    for (auto& d : _disposables)
        d.Dispose();
    // Emptying the list makes a second Dispose harmless.
    _disposables.clear();
}

}  // namespace Corvel::InterfacesAdapters::ExitLevel
