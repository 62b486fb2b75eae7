#pragma once

// Opens and closes the home screen as a window, together with the footer. Registered with the
// window service under its own type while the menu scene lives; withdrawn when the scene's
// container disposes it, so the next menu scene's presenter takes the place.

#include "Domain/Services/WindowService/IHideView.h"
#include "Domain/Services/WindowService/IShowView.h"
#include "Domain/Services/WindowService/IWindowService.h"
#include "InterfacesAdapters/Footer/FooterViewModel.h"
#include "InterfacesAdapters/HomeScreen/HomeScreenViewModel.h"
#include "platform/di/IDisposable.h"
#include "platform/di/Inject.h"

namespace Corvel::InterfacesAdapters::HomeScreen {

class HomeScreenPresenter final : public Domain::Services::WindowService::IShowView,
                                  public Domain::Services::WindowService::IHideView,
                                  public platform::di::IDisposable {
public:
    HomeScreenPresenter(HomeScreenViewModel& viewModel, Footer::FooterViewModel& footerViewModel,
                        Domain::Services::WindowService::IWindowService& windowService)
        : _viewModel(viewModel), _footerViewModel(footerViewModel), _windowService(windowService) {
        _windowService.AddShow(*this);
        _windowService.AddHide(*this);
    }
    ~HomeScreenPresenter() override { Dispose(); }

    void Show() override {
        _viewModel.Visible->SetValue(true);
        _footerViewModel.Visible->SetValue(true);
    }
    void Hide() override {
        _viewModel.Visible->SetValue(false);
        _footerViewModel.Visible->SetValue(false);
    }
    void Dispose() override {
        if (_withdrawn) return;
        _withdrawn = true;
        _windowService.RemoveHide<HomeScreenPresenter>();
        _windowService.RemoveShow<HomeScreenPresenter>();
    }

private:
    HomeScreenViewModel& _viewModel;
    Footer::FooterViewModel& _footerViewModel;
    Domain::Services::WindowService::IWindowService& _windowService;
    bool _withdrawn = false;
};

}  // namespace Corvel::InterfacesAdapters::HomeScreen

template <>
struct platform::di::Inject<Corvel::InterfacesAdapters::HomeScreen::HomeScreenPresenter> {
    using Args = platform::di::Args<Corvel::InterfacesAdapters::HomeScreen::HomeScreenViewModel,
                                    Corvel::InterfacesAdapters::Footer::FooterViewModel,
                                    Corvel::Domain::Services::WindowService::IWindowService>;
};
