/*
 * Turns the window service's show and hide calls into writes to the store view model's Visible
 * flag, which is the only view state touched here. Registration spans the object's life: the
 * constructor adds both roles, and the first Dispose, whether called from outside or by the
 * destructor, removes them.
 */
#pragma once

// Opens and closes the store window for the window service, which it joins when made and leaves
// when disposed.

#include "Domain/Services/WindowService/IHideView.h"
#include "Domain/Services/WindowService/IShowView.h"
#include "Domain/Services/WindowService/IWindowService.h"
#include "InterfacesAdapters/IAP/IAPViewModel.h"
#include "platform/di/IDisposable.h"
#include "platform/di/Inject.h"

namespace Corvel::InterfacesAdapters::IAP {

class IAPPresenter final : public Domain::Services::WindowService::IHideView,
                           public Domain::Services::WindowService::IShowView,
                           public platform::di::IDisposable {
public:
    IAPPresenter(IAPViewModel& viewModel, Domain::Services::WindowService::IWindowService& windowService)
        : _viewModel(viewModel), _windowService(windowService) {
        _windowService.AddShow(*this);
        _windowService.AddHide(*this);
    }
    // Withdraws the registration if nobody disposed the presenter earlier; otherwise the flag
    // makes this call do nothing.
    ~IAPPresenter() override { Dispose(); }

    void Hide() override { _viewModel.Visible->SetValue(false); }
    // Showing a window that is already visible notifies nobody, since the flag keeps its value.
    void Show() override { _viewModel.Visible->SetValue(true); }
    void Dispose() override {
        if (_withdrawn) return;
        // Set before the removals, so a nested or later call returns at once.
        _withdrawn = true;
        // Removal goes by type, not by instance. Without the flag, a late second Dispose could
        // withdraw a newer presenter registered under the same type.
        _windowService.RemoveHide<IAPPresenter>();
        _windowService.RemoveShow<IAPPresenter>();
    }

private:
    IAPViewModel& _viewModel;
    Domain::Services::WindowService::IWindowService& _windowService;
    bool _withdrawn = false;
};

}  // namespace Corvel::InterfacesAdapters::IAP

template <>
struct platform::di::Inject<Corvel::InterfacesAdapters::IAP::IAPPresenter> {
    using Args = platform::di::Args<Corvel::InterfacesAdapters::IAP::IAPViewModel,
                                    Corvel::Domain::Services::WindowService::IWindowService>;
};
