/*
 * Wires the no-lives window's two commands to the device and the window service; all the work
 * happens in the subscribed callbacks.
 */
#include "InterfacesAdapters/NoLivesPlay/NoLivesPlayController.h"

#include "platform/engine/Application.h"

namespace Corvel::InterfacesAdapters::NoLivesPlay {

NoLivesPlayController::NoLivesPlayController(NoLivesPlayViewModel& viewModel,
                                             Domain::Services::WindowService::IWindowService& windowService,
                                             const std::string& link,
                                             Domain::Services::Debug::IDebugService& debugService,
                                             platform::engine::Application& device)
    : _viewModel(viewModel),
      _windowService(windowService),
      _debugService(debugService),
      _link(link),
      _device(device) {
    // The callback reads _link, the controller's own copy, so the string passed in need not
    // outlive construction.
    _disposables.push_back(_viewModel.PurchaseCommand->Subscribe([this] { _device.OpenURL(_link); }));
    _disposables.push_back(_viewModel.ExitCommand->Subscribe([this] { _windowService.CloseWindow(); }));
}

void NoLivesPlayController::Dispose() {
    for (auto& d : _disposables)
        d.Dispose();
    // Clearing the list leaves a repeated Dispose with nothing to do.
    _disposables.clear();
}

}  // namespace Corvel::InterfacesAdapters::NoLivesPlay
