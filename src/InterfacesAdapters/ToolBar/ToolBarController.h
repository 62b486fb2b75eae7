/*
 * Listens to one command of the tool bar's view model and answers it by asking the window service
 * for the settings window, named by its presenter's type. The subscription is made in the
 * constructor and ends in Dispose.
 */
#pragma once

// The tool bar's settings button opens the settings window above whatever is open.

#include <vector>

#include "Domain/Services/WindowService/IWindowService.h"
#include "InterfacesAdapters/Settings/SettingsPresenter.h"
#include "InterfacesAdapters/ToolBar/ToolBarViewModel.h"
#include "platform/di/IDisposable.h"
#include "platform/di/Inject.h"
#include "platform/reactive/Disposable.h"

namespace Corvel::InterfacesAdapters::ToolBar {

class ToolBarController final : public platform::di::IDisposable {
public:
    ToolBarController(ToolBarViewModel& viewModel,
                      Domain::Services::WindowService::IWindowService& windowService)
        : _viewModel(viewModel), _windowService(windowService) {
        // The handler captures this and reaches the window service through it, so the subscription
        // must not outlive the controller.
        _disposables.push_back(_viewModel.SettingsCommand->Subscribe(
            [this] { _windowService.ShowWindow(typeid(Settings::SettingsPresenter)); }));
    }
    void Dispose() override {
        for (auto& d : _disposables)
            d.Dispose();
        // Emptying the list makes a second Dispose do nothing.
        _disposables.clear();
    }

private:
    ToolBarViewModel& _viewModel;
    Domain::Services::WindowService::IWindowService& _windowService;
    std::vector<platform::reactive::Disposable> _disposables;
};

}  // namespace Corvel::InterfacesAdapters::ToolBar

// Same dependencies in the same order as the constructor's parameters; change both together.
template <>
struct platform::di::Inject<Corvel::InterfacesAdapters::ToolBar::ToolBarController> {
    using Args = platform::di::Args<Corvel::InterfacesAdapters::ToolBar::ToolBarViewModel,
                                    Corvel::Domain::Services::WindowService::IWindowService>;
};
