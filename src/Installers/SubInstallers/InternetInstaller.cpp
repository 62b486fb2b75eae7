/*
 * Binds the connection check and the window that goes with it: a shared view model, the controller
 * that answers the check, and the presenter that shows and hides the window under the NoInternet
 * id.
 */
#include "Installers/SubInstallers/InternetInstaller.h"

#include "Domain/Services/WindowService/WindowService.h"
#include "InterfacesAdapters/NoInternet/NoInternetController.h"
#include "InterfacesAdapters/NoInternet/NoInternetPresenter.h"
#include "Shared/InjectionReferences.h"

namespace Corvel::Root::Installers::SubInstallers {

using Refs = Shared::InjectionReferences;

void InternetInstaller::InstallBindings(platform::di::Container& c) {
    c.BindSelf<InterfacesAdapters::NoInternet::NoInternetViewModel>();
    // The controller is also the ICheckInternet implementation, so the check and the window's
    // logic live in one class.
    c.BindSelf<InterfacesAdapters::NoInternet::NoInternetController,
               Domain::Services::InternetChecker::ICheckInternet>();
    c.Bind<Domain::Services::WindowService::IShowView, Domain::Services::WindowService::IHideView>()
        .WithId(Refs::NoInternet)
        .To<InterfacesAdapters::NoInternet::NoInternetPresenter>();
}

}  // namespace Corvel::Root::Installers::SubInstallers
