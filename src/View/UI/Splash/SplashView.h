#pragma once

// The splash: shown while its view model says so, its canvas group's alpha following
// ComponentAlpha; the view model's Destroy destroys it.

#include "InterfacesAdapters/Splash/SplashViewModel.h"
#include "View/View.h"
#include "platform/di/Inject.h"
#include "platform/engine/FieldsForward.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/CanvasGroup.h"

namespace Corvel::View::UI::Splash {

class SplashView final : public View {
public:
    platform::engine::ObjectRef<platform::ui::CanvasGroup> _splashScreenCanvasGroup;  // authored

    void Configure(InterfacesAdapters::Splash::SplashViewModel& viewModel);

    static void DescribeFields(platform::engine::ComponentTypeBuilder<SplashView>& f);

private:
    InterfacesAdapters::Splash::SplashViewModel* _viewModel = nullptr;
};

}  // namespace Corvel::View::UI::Splash

template <>
struct platform::di::Inject<Corvel::View::UI::Splash::SplashView> {
    using ConfigureArgs = platform::di::Args<Corvel::InterfacesAdapters::Splash::SplashViewModel>;
};
