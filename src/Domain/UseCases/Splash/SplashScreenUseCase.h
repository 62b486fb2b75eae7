/*
 * Ends the splash in two steps: the service plays the animation, then IHideSplash takes the view
 * away. The task returned by Hide spans both.
 */
#pragma once

#include "Domain/Services/Splash/ISplashService.h"
#include "Domain/UseCases/Splash/IHideSplash.h"
#include "Domain/UseCases/Splash/ISplashScreen.h"
#include "platform/di/Inject.h"

namespace Corvel::Domain::UseCases::Splash {

// Plays the splash's animation, then hides it.
class SplashScreenUseCase final : public ISplashScreen {
public:
    SplashScreenUseCase(IHideSplash& hideSplash, Services::Splash::ISplashService& splashService)
        : _hideSplash(hideSplash), _splashService(splashService) {}

    platform::async::Task<> Hide() override {
        co_await _splashService.PlayAnimation();
        // Hiding before the animation's task completes would cut it off. If PlayAnimation faults,
        // this line isn't reached and the caller gets the exception.
        _hideSplash.HideSplash();
    }

private:
    IHideSplash& _hideSplash;
    Services::Splash::ISplashService& _splashService;
};

}  // namespace Corvel::Domain::UseCases::Splash

template <>
struct platform::di::Inject<Corvel::Domain::UseCases::Splash::SplashScreenUseCase> {
    using Args = platform::di::Args<Corvel::Domain::UseCases::Splash::IHideSplash,
                                    Corvel::Domain::Services::Splash::ISplashService>;
};
