#pragma once

// The splash's presenter (bound under Splash for both contracts): Hide clears the visibility,
// Fade sets the canvas group's alpha.

#include "Domain/Services/Splash/IFadeCanvasGroup.h"
#include "Domain/Services/WindowService/IHideView.h"
#include "InterfacesAdapters/Splash/SplashViewModel.h"
#include "platform/di/Inject.h"

namespace Corvel::InterfacesAdapters::Splash {

class SplashPresenter final : public Domain::Services::WindowService::IHideView,
                              public Domain::Services::Splash::IFadeCanvasGroup {
public:
    explicit SplashPresenter(SplashViewModel& viewModel) : _viewModel(viewModel) {}

    void Hide() override { _viewModel.Visible->SetValue(false); }
    void Fade(float value) override { _viewModel.ComponentAlpha->SetValue(value); }

private:
    SplashViewModel& _viewModel;
};

}  // namespace Corvel::InterfacesAdapters::Splash

template <>
struct platform::di::Inject<Corvel::InterfacesAdapters::Splash::SplashPresenter> {
    using Args = platform::di::Args<Corvel::InterfacesAdapters::Splash::SplashViewModel>;
};
