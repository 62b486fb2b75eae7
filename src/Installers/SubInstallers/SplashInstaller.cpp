/*
 * Binds the splash screen: its view model, the presenter that hides and fades it, the service for
 * the fade, and the use cases for running and hiding it.
 */
#include "Installers/SubInstallers/SplashInstaller.h"

#include "App/Services/Splash/FadeOutScreenService.h"
#include "Domain/Services/WindowService/WindowService.h"
#include "Domain/UseCases/Splash/HideSplashUseCase.h"
#include "Domain/UseCases/Splash/SplashScreenUseCase.h"
#include "InterfacesAdapters/Splash/SplashPresenter.h"
#include "Shared/InjectionReferences.h"

namespace Corvel::Root::Installers::SubInstallers {

using Refs = Shared::InjectionReferences;

void SplashInstaller::InstallBindings(platform::di::Container& c) {
    c.BindSelf<InterfacesAdapters::Splash::SplashViewModel>();
    // The presenter is bound for hiding and fading but not for IShowView, so the splash cannot be
    // opened through the Splash id as other windows are. IFadeCanvasGroup gives the fade a way to
    // reach the view without naming the presenter.
    c.Bind<Domain::Services::WindowService::IHideView, Domain::Services::Splash::IFadeCanvasGroup>()
        .WithId(Refs::Splash)
        .To<InterfacesAdapters::Splash::SplashPresenter>();
    c.Bind<Domain::UseCases::Splash::IHideSplash>().To<Domain::UseCases::Splash::HideSplashUseCase>();
    c.Bind<Domain::Services::Splash::ISplashService>().To<App::Services::Splash::FadeOutScreenService>();
    c.Bind<Domain::UseCases::Splash::ISplashScreen>().To<Domain::UseCases::Splash::SplashScreenUseCase>();
}

}  // namespace Corvel::Root::Installers::SubInstallers
