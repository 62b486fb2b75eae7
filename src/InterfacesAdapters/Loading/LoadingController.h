#pragma once

// Listens to the start-up loading screen's start command: each execution lets the held scene load
// switch and hides the screen.

#include <vector>

#include "Domain/Services/SceneLoader/ISceneLoadService.h"
#include "InterfacesAdapters/Loading/LoadingViewModel.h"
#include "platform/di/IDisposable.h"
#include "platform/di/Inject.h"
#include "platform/reactive/Disposable.h"

namespace Corvel::InterfacesAdapters::Loading {

class LoadingController final : public platform::di::IDisposable {
public:
    LoadingController(LoadingViewModel& viewModel,
                      Domain::Services::SceneLoader::ISceneLoadService& sceneLoadService);

    void Start();
    void Dispose() override;

private:
    LoadingViewModel& _viewModel;
    Domain::Services::SceneLoader::ISceneLoadService& _sceneLoadService;
    std::vector<platform::reactive::Disposable> _disposables;
};

}  // namespace Corvel::InterfacesAdapters::Loading

template <>
struct platform::di::Inject<Corvel::InterfacesAdapters::Loading::LoadingController> {
    using Args = platform::di::Args<Corvel::InterfacesAdapters::Loading::LoadingViewModel,
                                    Corvel::Domain::Services::SceneLoader::ISceneLoadService>;
};
