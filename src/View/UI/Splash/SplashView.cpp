/*
 * Drives the splash's game object from three view model signals subscribed in Configure: one
 * destroys the object, one switches it on or off and one sets its opacity. The view sends nothing
 * back.
 */
#include "View/UI/Splash/SplashView.h"

#include "platform/engine/ComponentFields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

namespace Corvel::View::UI::Splash {

void SplashView::Configure(InterfacesAdapters::Splash::SplashViewModel& viewModel) {
    _viewModel = &viewModel;
    AddSubscription(viewModel.Destroy->Subscribe([this] { GetWorld().Destroy(GetGameObject()); }));
    AddSubscription(
        viewModel.Visible->Subscribe([this](bool visible) { GetGameObject().SetActive(visible); }));
    // Fading is separate from visibility: an alpha of 0 leaves the object active, and without a
    // canvas group the value is ignored.
    AddSubscription(viewModel.ComponentAlpha->Subscribe([this](float alpha) {
        if (_splashScreenCanvasGroup) _splashScreenCanvasGroup->alpha = alpha;
    }));
}

void SplashView::DescribeFields(platform::engine::ComponentTypeBuilder<SplashView>& f) {
    f.Field("_splashScreenCanvasGroup", &SplashView::_splashScreenCanvasGroup);
}

}  // namespace Corvel::View::UI::Splash
