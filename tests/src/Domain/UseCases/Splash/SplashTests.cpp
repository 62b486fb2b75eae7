// The splash: hidden 3500 ms (real time) after the start-up asks, whatever the game clock does.

#include <gtest/gtest.h>

#include "App/Services/Splash/FadeOutScreenService.h"
#include "Domain/UseCases/Splash/HideSplashUseCase.h"
#include "Domain/UseCases/Splash/SplashScreenUseCase.h"
#include "InterfacesAdapters/Splash/SplashPresenter.h"
#include "platform/loop/MainLoop.h"

using namespace Corvel;
using namespace Corvel::Domain::UseCases::Splash;

namespace corvel::testing::domain {
namespace {

TEST(Splash, IsVisibleFromTheStartAndHiddenAfter3500MsOfRealTimeEvenWhenTheGameIsPaused) {
    platform::loop::MainLoop loop;
    // With the game clock stopped, only real time can bring the splash to its end.
    loop.SetTimeScale(0.0f);
    InterfacesAdapters::Splash::SplashViewModel viewModel;
    InterfacesAdapters::Splash::SplashPresenter presenter(viewModel);
    App::Services::Splash::FadeOutScreenService animation(presenter);
    HideSplashUseCase hide(presenter);
    SplashScreenUseCase splash(hide, animation);
    EXPECT_TRUE(viewModel.Visible->Value());
    EXPECT_EQ(viewModel.ComponentAlpha->Value(), 0.0f);

    // The task is kept and not waited for; running the loop below is what moves it on.
    auto task = splash.Hide();
    loop.RunFor(3.4);
    EXPECT_TRUE(viewModel.Visible->Value());
    // The two runs add up to 3.51 seconds. The first stops 100 ms before the 3.5 second mark and
    // the second ends 10 ms after it, so the hide is pinned between them.
    loop.RunFor(0.11);
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_FALSE(viewModel.Visible->Value());
    EXPECT_EQ(viewModel.ComponentAlpha->Value(), 0.0f) << "the animation leaves the canvas group alone";

    // Fade writes the alpha straight to the view model, even after the splash is hidden.
    presenter.Fade(0.4f);
    EXPECT_EQ(viewModel.ComponentAlpha->Value(), 0.4f);
}

}  // namespace
}  // namespace corvel::testing::domain
