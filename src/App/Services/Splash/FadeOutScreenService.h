#pragma once

// The splash's animation: a wait of FadeOutDuration seconds on the real clock (so a paused game
// does not hold the start-up). It does not touch the canvas group it holds.

#include "Domain/Services/Splash/IFadeCanvasGroup.h"
#include "Domain/Services/Splash/ISplashService.h"
#include "Shared/InjectionReferences.h"
#include "platform/async/Waits.h"
#include "platform/di/Inject.h"

namespace Corvel::App::Services::Splash {

class FadeOutScreenService final : public Domain::Services::Splash::ISplashService {
public:
    static constexpr float FadeOutDuration = 3.5f;  // seconds

    explicit FadeOutScreenService(Domain::Services::Splash::IFadeCanvasGroup& fadeCanvasGroup)
        : _fadeCanvasGroup(fadeCanvasGroup) {}

    platform::async::Task<> PlayAnimation() override {
        co_await platform::async::Delay(static_cast<int>(FadeOutDuration * 1000.0f));
    }

private:
    [[maybe_unused]] Domain::Services::Splash::IFadeCanvasGroup& _fadeCanvasGroup;
};

}  // namespace Corvel::App::Services::Splash

template <>
struct platform::di::Inject<Corvel::App::Services::Splash::FadeOutScreenService> {
    using Args = platform::di::Args<platform::di::Id<Corvel::Domain::Services::Splash::IFadeCanvasGroup,
                                                     Corvel::Shared::InjectionReferences::Splash>>;
};
