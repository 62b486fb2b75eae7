/*
 * Runs scene changes as coroutines: free the cursor, show the level screen, load, then activate
 * and watch the switch. A failed load or switch goes through LeaveFailedLoad, which loads the menu
 * scene instead. The start-up Load bypasses all this and lets its errors reach the caller.
 */
#include "Domain/UseCases/SceneLoader/SceneLoaderUseCase.h"

#include "platform/async/OperationCanceledException.h"
#include "platform/async/Waits.h"

namespace Corvel::Domain::UseCases::SceneLoader {

void SceneLoaderUseCase::FreeCursor() {
    _cursor.SetCursorLockState(Services::Host::CursorLock::None);
    _cursor.SetCursorVisible(true);
}

platform::async::Task<> SceneLoaderUseCase::Load(std::string sceneName) {
    co_await _sceneLoadService.LoadScene(std::move(sceneName), _loadProgress);
}

// Answers failure with a bool because C++ forbids co_await inside a catch handler, and the callers
// must await the fallback.
platform::async::Task<bool> SceneLoaderUseCase::Loaded(std::string sceneName) {
    try {
        co_await _sceneLoadService.LoadScene(std::move(sceneName), _loadProgressView);
    } catch (const platform::async::OperationCanceledException&) {
        throw;
    } catch (...) {
        // The scene manager has written the failure to the engine log.
        co_return false;
    }
    co_return true;
}

void SceneLoaderUseCase::ActivateWatched(const std::string& sceneName) {
    ActivateScene();
    // Finished watches are dropped first, so the list does not grow with every scene change.
    std::erase_if(_watches, [](const platform::async::Task<>& t) { return t.IsCompleted(); });
    _watches.push_back(WatchActivation(sceneName));
}

// Takes the name by value: this coroutine outlives the call that started it, so a reference could
// dangle.
platform::async::Task<> SceneLoaderUseCase::WatchActivation(std::string sceneName) {
    try {
        co_await _sceneLoadService.Activation();
        co_return;
    } catch (const platform::async::OperationCanceledException&) {
        throw;
    } catch (...) {
        // The scene manager has written the failure to the engine log.
    }
    co_await LeaveFailedLoad(sceneName);
}

platform::async::Task<> SceneLoaderUseCase::LeaveFailedLoad(const std::string& sceneName) {
    // Stops the fallback from repeating forever when "Main" itself fails. Canonical names are
    // compared so that two spellings of one scene count as equal.
    if (_sceneNames.CanonicalName(sceneName) == _sceneNames.CanonicalName(MenuScene)) {
        _hideView.Hide();
        co_return;
    }
    // Otherwise the player would wait on the loading screen for a scene that is not coming.
    co_await LoadLevelWithLoadingScreen(MenuScene, true);
}

platform::async::Task<> SceneLoaderUseCase::LoadLevelWithLoadingScreen(std::string sceneName, bool autoHide) {
    FreeCursor();
    _showView.Show();
    platform::async::Task<bool> loaded = Loaded(sceneName);
    if (!co_await loaded) {
        co_await LeaveFailedLoad(sceneName);
        co_return;
    }
    // Reached only after a successful load; the scene is still held back, so it starts with time
    // running and ammunition reset.
    _timeScale.SetTimeScale(1.0f);
    _inventoryDataAccess.ResetAmmo();
    ActivateWatched(sceneName);
    if (autoHide) {
        co_await platform::async::Delay(200);
        _hideView.Hide();
    }
}

platform::async::Task<> SceneLoaderUseCase::ReloadCurrentScene(bool useLoadingScreen, bool autoHide) {
    FreeCursor();
    if (useLoadingScreen) _showView.Show();
    _inventoryDataAccess.ResetAmmo();
    const std::string sceneName = _sceneNames.ActiveSceneName();
    platform::async::Task<bool> loaded = Loaded(sceneName);
    if (!co_await loaded) {
        co_await LeaveFailedLoad(sceneName);
        co_return;
    }
    _timeScale.SetTimeScale(1.0f);
    ActivateWatched(sceneName);
    // Without useLoadingScreen this call showed no screen, so there is none to hide.
    if (autoHide && useLoadingScreen) {
        co_await platform::async::Delay(200);
        _hideView.Hide();
    }
}

}  // namespace Corvel::Domain::UseCases::SceneLoader
