/*
 * Loads a scene in two phases: LoadScene waits until the data is nearly complete while activation
 * is held back, then ActivateScene lets the switch happen and Activation waits for its end. The
 * phases share _loadSceneAsync, which Start replaces on each load, so LoadScene must have begun
 * before the other two have any effect.
 */
#include "App/Services/SceneLoader/EngineSceneLoaderService.h"

#include <exception>

#include "platform/async/Waits.h"
#include "platform/engine/SceneLoadOperation.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/World.h"

namespace Corvel::App::Services::SceneLoader {

namespace {
void ThrowIfFailed(const platform::engine::SceneLoadOperation& op) {
    if (op.IsFaulted()) std::rethrow_exception(op.Error());
}
}  // namespace

std::shared_ptr<platform::engine::SceneLoadOperation> EngineSceneLoaderService::Start(
    const std::string& sceneName) {
    auto op = _world.Scenes().LoadSceneAsync(sceneName);
    _loadSceneAsync = op;
    // Set straight after the start; without it the scene could activate itself before
    // ActivateScene is called.
    op->SetAllowSceneActivation(false);
    return op;
}

platform::async::Task<> EngineSceneLoaderService::LoadScene(
    std::string sceneName, Domain::Services::SceneLoader::ILoadProgress& progress) {
    bool done = false;
    // Reported before the load starts, so the listener is at zero even when the load then fails.
    progress.ReportProgress(0.0f);
    const auto op = Start(sceneName);
    while (!done) {
        ThrowIfFailed(*op);
        // Held-back progress of 0.9 passes 0.89, while a wait for 1.0 would not end. The listener
        // is given 1.0 here, not the raw 0.9. Three frames then pass before the task completes:
        // one here, one at the loop's end and one after it.
        if (op->Progress() >= LoadPercentage) {
            done = true;
            progress.ReportProgress(1.0f);
            co_await platform::async::NextFrame();
        } else {
            progress.ReportProgress(op->Progress());
            co_await platform::async::NextFrame();
        }
        co_await platform::async::NextFrame();
    }
    co_await platform::async::NextFrame();
}

platform::async::Task<> EngineSceneLoaderService::LoadScene(std::string sceneName) {
    const auto op = Start(sceneName);
    // Exactly 0.89 keeps this loop waiting, whereas the overload with progress stops there.
    while (op->Progress() <= LoadPercentage) {
        ThrowIfFailed(*op);
        co_await platform::async::NextFrame();
    }
    co_await platform::async::NextFrame();
}

void EngineSceneLoaderService::ActivateScene() {
    if (_loadSceneAsync) _loadSceneAsync->SetAllowSceneActivation(true);
}

platform::async::Task<> EngineSceneLoaderService::Activation() {
    // A new LoadScene during the wait replaces the member, but this wait stays with the operation
    // it began with.
    const std::shared_ptr<platform::engine::SceneLoadOperation> op =
        _loadSceneAsync;  // kept while waited for
    if (!op) co_return;
    platform::async::Task<> completion = op->Completion();
    co_await completion;
}

}  // namespace Corvel::App::Services::SceneLoader
