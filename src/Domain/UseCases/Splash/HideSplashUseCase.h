/*
 * Passes the hide request straight to the splash's view; SplashScreenUseCase reaches it through
 * IHideSplash once the animation has ended.
 */
#pragma once

#include "Domain/Services/WindowService/IHideView.h"
#include "Domain/UseCases/Splash/IHideSplash.h"
#include "Shared/InjectionReferences.h"
#include "platform/di/Inject.h"

namespace Corvel::Domain::UseCases::Splash {

// Hides the splash through its presenter (the IHideView bound under Splash).
class HideSplashUseCase final : public IHideSplash {
public:
    explicit HideSplashUseCase(Services::WindowService::IHideView& hideView) : _hideView(hideView) {}
    // Waits for nothing, so a caller that wants the animation seen must await it first.
    void HideSplash() override { _hideView.Hide(); }

private:
    // Borrowed, not owned: the view must outlive this use case.
    Services::WindowService::IHideView& _hideView;
};

}  // namespace Corvel::Domain::UseCases::Splash

template <>
struct platform::di::Inject<Corvel::Domain::UseCases::Splash::HideSplashUseCase> {
    using Args = platform::di::Args<platform::di::Id<Corvel::Domain::Services::WindowService::IHideView,
                                                     Corvel::Shared::InjectionReferences::Splash>>;
};
