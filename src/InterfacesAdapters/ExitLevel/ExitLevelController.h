#pragma once

// The exit-level window's answers: Close closes every open window (not only this one) and the
// player stays in the level; Exit closes every window, then loads the menu scene "Main" behind the
// loading screen, hidden automatically. The subscriptions last until Dispose (the application's
// end). Main thread only.

#include <vector>

#include "Domain/Services/WindowService/IWindowService.h"
#include "Domain/UseCases/SceneLoader/ISceneLoader.h"
#include "InterfacesAdapters/ExitLevel/ExitLevelViewModel.h"
#include "platform/di/IDisposable.h"
#include "platform/di/Inject.h"
#include "platform/reactive/Disposable.h"

namespace Corvel::InterfacesAdapters::ExitLevel {

class ExitLevelController final : public platform::di::IDisposable {
public:
    static constexpr const char* MenuScene = "Main";

    ExitLevelController(ExitLevelViewModel& viewModel,
                        Domain::Services::WindowService::IWindowService& windowService,
                        Domain::UseCases::SceneLoader::ISceneLoader& sceneLoader);

    void Dispose() override;

private:
    void OnExit();
    void OnClose();

    ExitLevelViewModel& _viewModel;
    Domain::Services::WindowService::IWindowService& _windowService;
    Domain::UseCases::SceneLoader::ISceneLoader& _sceneLoader;
    std::vector<platform::reactive::Disposable> _disposables;
};

}  // namespace Corvel::InterfacesAdapters::ExitLevel

template <>
struct platform::di::Inject<Corvel::InterfacesAdapters::ExitLevel::ExitLevelController> {
    using Args = platform::di::Args<Corvel::InterfacesAdapters::ExitLevel::ExitLevelViewModel,
                                    Corvel::Domain::Services::WindowService::IWindowService,
                                    Corvel::Domain::UseCases::SceneLoader::ISceneLoader>;
};
