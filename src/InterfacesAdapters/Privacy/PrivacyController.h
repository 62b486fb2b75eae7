/*
 * Subscribes to the view model's Close command when built and turns each press into a CloseWindow
 * call until Dispose.
 */
#pragma once

// The privacy window's close button: closes the window on top of the stack.

#include <vector>

#include "Domain/Services/WindowService/IWindowService.h"
#include "InterfacesAdapters/Privacy/PrivacyViewModel.h"
#include "platform/di/IDisposable.h"
#include "platform/di/Inject.h"
#include "platform/reactive/Disposable.h"

namespace Corvel::InterfacesAdapters::Privacy {

// Holds references only, so the view model and window service must outlive it.
class PrivacyController final : public platform::di::IDisposable {
public:
    PrivacyController(PrivacyViewModel& viewModel,
                      Domain::Services::WindowService::IWindowService& windowService)
        : _viewModel(viewModel), _windowService(windowService) {
        // The handler captures this, so the subscription must end before the controller goes.
        _disposables.push_back(_viewModel.Close->Subscribe([this] { _windowService.CloseWindow(); }));
    }
    // Safe to repeat: the list is emptied after its entries are disposed.
    void Dispose() override {
        for (auto& d : _disposables)
            d.Dispose();
        _disposables.clear();
    }

private:
    PrivacyViewModel& _viewModel;
    Domain::Services::WindowService::IWindowService& _windowService;
    // Holds the single Close subscription until Dispose.
    std::vector<platform::reactive::Disposable> _disposables;
};

}  // namespace Corvel::InterfacesAdapters::Privacy

// The types stand in the order of the constructor's parameters.
template <>
struct platform::di::Inject<Corvel::InterfacesAdapters::Privacy::PrivacyController> {
    using Args = platform::di::Args<Corvel::InterfacesAdapters::Privacy::PrivacyViewModel,
                                    Corvel::Domain::Services::WindowService::IWindowService>;
};
