#pragma once

// Opens the save-me window with the revives left. Not a window of the back stack: the device's
// back button does not close it.

#include "Domain/Services/WindowService/IHideView.h"
#include "Domain/Services/WindowService/IShowView.h"
#include "Domain/UseCases/Ads/IShowAdView.h"
#include "InterfacesAdapters/Ads/SaveMeViewModel.h"
#include "platform/di/Inject.h"

namespace Corvel::InterfacesAdapters::Ads {

class SaveMePresenter final : public Domain::Services::WindowService::IHideView,
                              public Domain::Services::WindowService::IShowView,
                              public Domain::UseCases::Ads::IShowAdView {
public:
    explicit SaveMePresenter(SaveMeViewModel& viewModel) : _viewModel(viewModel) {}

    void Hide() override { _viewModel.Visible->SetValue(false); }
    void Show() override { _viewModel.Visible->SetValue(true); }
    void Show(int lives) override {
        _viewModel.Lives->SetValue(lives);
        Show();
    }

private:
    SaveMeViewModel& _viewModel;
};

}  // namespace Corvel::InterfacesAdapters::Ads

template <>
struct platform::di::Inject<Corvel::InterfacesAdapters::Ads::SaveMePresenter> {
    using Args = platform::di::Args<Corvel::InterfacesAdapters::Ads::SaveMeViewModel>;
};
