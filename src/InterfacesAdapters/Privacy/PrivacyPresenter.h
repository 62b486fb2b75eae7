/*
 * Links the window service's show and hide calls to the privacy view model's visibility. The
 * constructor registers the object for both and the destructor withdraws both, so the registration
 * lasts exactly as long as the object.
 */
#pragma once

// The privacy window's presenter, registered with the window service under its own type when
// made; Dispose does not withdraw it (it stays for the application's life), its destruction does.

#include <vector>

#include "Domain/Services/WindowService/IHideView.h"
#include "Domain/Services/WindowService/IShowView.h"
#include "Domain/Services/WindowService/IWindowService.h"
#include "InterfacesAdapters/Privacy/PrivacyViewModel.h"
#include "platform/di/IDisposable.h"
#include "platform/di/Inject.h"
#include "platform/reactive/Disposable.h"

namespace Corvel::InterfacesAdapters::Privacy {

// The window service gets this object by reference, so it must stay at one address while
// registered.
class PrivacyPresenter final : public Domain::Services::WindowService::IShowView,
                               public Domain::Services::WindowService::IHideView,
                               public platform::di::IDisposable {
public:
    PrivacyPresenter(PrivacyViewModel& viewModel,
                     Domain::Services::WindowService::IWindowService& windowService)
        : _viewModel(viewModel), _windowService(windowService) {
        // Registered under the concrete type, the same one the destructor names when it removes
        // the views.
        _windowService.AddShow(*this);
        _windowService.AddHide(*this);
    }
    // The window service must still be alive here, so it has to be destroyed after the presenter.
    ~PrivacyPresenter() override {
        _windowService.RemoveShow<PrivacyPresenter>();
        _windowService.RemoveHide<PrivacyPresenter>();
    }

    // Changes visibility alone; the time scale is left as it is.
    void Show() override { _viewModel.Visible->SetValue(true); }
    void Hide() override { _viewModel.Visible->SetValue(false); }
    // Leaves Show and Hide working, since it touches the subscription list and not the
    // registrations.
    void Dispose() override {
        for (auto& d : _disposables)
            d.Dispose();
        _disposables.clear();
    }

private:
    PrivacyViewModel& _viewModel;
    Domain::Services::WindowService::IWindowService& _windowService;
    std::vector<platform::reactive::Disposable> _disposables;  // stays empty
};

}  // namespace Corvel::InterfacesAdapters::Privacy

// The types stand in the order of the constructor's parameters.
template <>
struct platform::di::Inject<Corvel::InterfacesAdapters::Privacy::PrivacyPresenter> {
    using Args = platform::di::Args<Corvel::InterfacesAdapters::Privacy::PrivacyViewModel,
                                    Corvel::Domain::Services::WindowService::IWindowService>;
};
