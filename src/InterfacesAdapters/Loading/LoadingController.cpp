/*
 * Connects StartCommand to the scene load service for as long as the subscription lasts, from
 * construction until Dispose.
 */
#include "InterfacesAdapters/Loading/LoadingController.h"

namespace Corvel::InterfacesAdapters::Loading {

LoadingController::LoadingController(LoadingViewModel& viewModel,
                                     Domain::Services::SceneLoader::ISceneLoadService& sceneLoadService)
    : _viewModel(viewModel), _sceneLoadService(sceneLoadService) {
    _disposables.push_back(_viewModel.StartCommand->Subscribe([this] { Start(); }));
}

void LoadingController::Start() {
    // Activation is requested before the screen is hidden, and nothing here guards against a
    // second execution repeating both steps.
    _sceneLoadService.ActivateScene();
    _viewModel.Visible->SetValue(false);
}

void LoadingController::Dispose() {
    for (auto& d : _disposables)
        d.Dispose();
    _disposables.clear();
}

}  // namespace Corvel::InterfacesAdapters::Loading
