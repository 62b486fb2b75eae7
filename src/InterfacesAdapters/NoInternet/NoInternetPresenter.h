/*
 * Lets the window service open and close the no-internet window by writing the Visible property of
 * the shared view model, the same one NoInternetController sets after starting a check, so
 * whichever writes last decides.
 */
#pragma once

#include "Domain/Services/WindowService/IHideView.h"
#include "Domain/Services/WindowService/IShowView.h"
#include "InterfacesAdapters/NoInternet/NoInternetViewModel.h"
#include "platform/di/Inject.h"

namespace Corvel::InterfacesAdapters::NoInternet {

// The no-internet window's presenter (bound under NoInternet): Show and Hide set its visibility.
class NoInternetPresenter final : public Domain::Services::WindowService::IShowView,
                                  public Domain::Services::WindowService::IHideView {
public:
    // Holds a reference without owning it, so the view model has to outlive the presenter.
    explicit NoInternetPresenter(NoInternetViewModel& viewModel) : _viewModel(viewModel) {}
    void Show() override { _viewModel.Visible->SetValue(true); }
    void Hide() override { _viewModel.Visible->SetValue(false); }

private:
    NoInternetViewModel& _viewModel;
};

}  // namespace Corvel::InterfacesAdapters::NoInternet

template <>
struct platform::di::Inject<Corvel::InterfacesAdapters::NoInternet::NoInternetPresenter> {
    using Args = platform::di::Args<Corvel::InterfacesAdapters::NoInternet::NoInternetViewModel>;
};
