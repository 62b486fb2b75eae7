#pragma once

// Every scene change of the game (see ISceneLoader).

#include <string>
#include <vector>

#include "Domain/DataAccess/IInventoryDataAccess.h"
#include "Domain/Services/Host/ICursor.h"
#include "Domain/Services/Host/ISceneNames.h"
#include "Domain/Services/Host/ITimeScale.h"
#include "Domain/Services/SceneLoader/ILoadProgress.h"
#include "Domain/Services/SceneLoader/ISceneLoadService.h"
#include "Domain/Services/WindowService/IHideView.h"
#include "Domain/Services/WindowService/IShowView.h"
#include "Domain/UseCases/SceneLoader/ISceneLoader.h"
#include "Shared/InjectionReferences.h"
#include "platform/di/Inject.h"

namespace Corvel::Domain::UseCases::SceneLoader {

// The start-up load reports to the start-up loading screen (id LoadingScreen) and leaves activation
// to it; every later change uses the level loading screen (id InteractiveLoading). Besides the
// screens, it takes the cursor, the time scale and the scenes' names.
//
// A later change that fails goes back to the menu scene (MenuScene, as
// LoadLevelWithLoadingScreen(MenuScene, true) would) instead of leaving the player on the loading
// screen: a load that fails (a scene the registry lacks, a broken scene file) ends the change there,
// the steps after it do not run and the task completes; a switch that fails (found at the end of the
// frame that activates: a field value of the wrong type, a constructor that throws) is watched after
// the change's task has gone on. The engine log has the error, once. When the menu scene itself
// fails, the level loading screen is hidden and the game stays where the failed load left it.
// Main thread only.
class SceneLoaderUseCase final : public ISceneLoader {
public:
    static constexpr const char* MenuScene = "Main";

    SceneLoaderUseCase(Services::SceneLoader::ISceneLoadService& sceneLoadService,
                       Services::SceneLoader::ILoadProgress& loadProgress,
                       Services::WindowService::IHideView& hideView,
                       Services::WindowService::IShowView& showView,
                       Services::SceneLoader::ILoadProgress& loadProgressView,
                       DataAccess::IInventoryDataAccess& inventoryDataAccess, Services::Host::ICursor& cursor,
                       Services::Host::ITimeScale& timeScale, Services::Host::ISceneNames& sceneNames)
        : _sceneLoadService(sceneLoadService),
          _loadProgress(loadProgress),
          _hideView(hideView),
          _showView(showView),
          _loadProgressView(loadProgressView),
          _inventoryDataAccess(inventoryDataAccess),
          _cursor(cursor),
          _timeScale(timeScale),
          _sceneNames(sceneNames) {}

    // The start-up load; one that fails ends its task with the error.
    platform::async::Task<> Load(std::string sceneName) override;
    // Cursor unlocked and shown; screen shown; load; time scale 1; in-level ammunition reset; activate;
    // with autoHide, hidden 200 ms (real time) later.
    platform::async::Task<> LoadLevelWithLoadingScreen(std::string sceneName, bool autoHide) override;
    // Cursor unlocked and shown; screen shown if asked; ammunition reset (before the load here); load of
    // the active scene (progress reported to the level screen even when it is not shown); time scale 1;
    // activate; hidden 200 ms later only with both flags.
    platform::async::Task<> ReloadCurrentScene(bool useLoadingScreen, bool autoHide) override;
    void ActivateScene() override { _sceneLoadService.ActivateScene(); }

private:
    void FreeCursor();
    // Whether the load reached its end; a failure other than a cancellation is answered false.
    platform::async::Task<bool> Loaded(std::string sceneName);
    // Lets the loaded scene switch in, at the end of this frame, and watches the switch: one that
    // fails leaves the failed load. The change's own task goes on at once, as without a watch.
    void ActivateWatched(const std::string& sceneName);
    platform::async::Task<> WatchActivation(std::string sceneName);
    platform::async::Task<> LeaveFailedLoad(const std::string& sceneName);

    Services::SceneLoader::ISceneLoadService& _sceneLoadService;
    Services::SceneLoader::ILoadProgress& _loadProgress;      // the start-up screen
    Services::WindowService::IHideView& _hideView;            // the level loading screen
    Services::WindowService::IShowView& _showView;            // the level loading screen
    Services::SceneLoader::ILoadProgress& _loadProgressView;  // the level loading screen
    DataAccess::IInventoryDataAccess& _inventoryDataAccess;
    Services::Host::ICursor& _cursor;
    Services::Host::ITimeScale& _timeScale;
    Services::Host::ISceneNames& _sceneNames;
    std::vector<platform::async::Task<>> _watches;  // of switches not yet made; stop with this object
};

}  // namespace Corvel::Domain::UseCases::SceneLoader

template <>
struct platform::di::Inject<Corvel::Domain::UseCases::SceneLoader::SceneLoaderUseCase> {
    using Refs = Corvel::Shared::InjectionReferences;
    using Args = platform::di::Args<
        Corvel::Domain::Services::SceneLoader::ISceneLoadService,
        platform::di::Id<Corvel::Domain::Services::SceneLoader::ILoadProgress, Refs::LoadingScreen>,
        platform::di::Id<Corvel::Domain::Services::WindowService::IHideView, Refs::InteractiveLoading>,
        platform::di::Id<Corvel::Domain::Services::WindowService::IShowView, Refs::InteractiveLoading>,
        platform::di::Id<Corvel::Domain::Services::SceneLoader::ILoadProgress, Refs::InteractiveLoading>,
        Corvel::Domain::DataAccess::IInventoryDataAccess, Corvel::Domain::Services::Host::ICursor,
        Corvel::Domain::Services::Host::ITimeScale, Corvel::Domain::Services::Host::ISceneNames>;
};
