#include "Domain/UseCases/SceneLoader/SceneLoaderUseCase.h"

#include "platform/async/Waits.h"
#include "platform/engine/Application.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/World.h"

namespace Corvel::Domain::UseCases::SceneLoader {

void SceneLoaderUseCase::FreeCursor() {
    _world.App().SetCursorLockState(platform::engine::CursorLockMode::None);
    _world.App().SetCursorVisible(true);
}

platform::async::Task<> SceneLoaderUseCase::Load(std::string sceneName) {
    co_await _sceneLoadService.LoadScene(std::move(sceneName), _loadProgress);
}

platform::async::Task<> SceneLoaderUseCase::LoadLevelWithLoadingScreen(std::string sceneName, bool autoHide) {
    FreeCursor();
    _showView.Show();
    co_await _sceneLoadService.LoadScene(std::move(sceneName), _loadProgressView);
    _world.Loop().SetTimeScale(1.0f);
    _inventoryDataAccess.ResetAmmo();
    ActivateScene();
    if (autoHide) {
        co_await platform::async::Delay(200);
        _hideView.Hide();
    }
}

platform::async::Task<> SceneLoaderUseCase::ReloadCurrentScene(bool useLoadingScreen, bool autoHide) {
    FreeCursor();
    if (useLoadingScreen) _showView.Show();
    _inventoryDataAccess.ResetAmmo();
    co_await _sceneLoadService.LoadScene(_world.Scenes().ActiveSceneName(), _loadProgressView);
    _world.Loop().SetTimeScale(1.0f);
    ActivateScene();
    if (autoHide && useLoadingScreen) {
        co_await platform::async::Delay(200);
        _hideView.Hide();
    }
}

}  // namespace Corvel::Domain::UseCases::SceneLoader
