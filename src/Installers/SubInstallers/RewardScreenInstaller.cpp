/*
 * Binds the reward screen for one level scene: view model, presenter, controller, data access and
 * use case. The presenter can be reached by its class or, under the RewardScreen id, by its
 * interfaces.
 */
#include "Installers/SubInstallers/RewardScreenInstaller.h"

#include "App/DataAccess/RewardScreenService.h"
#include "Domain/UseCases/RewardScreen/RewardScreenUseCase.h"
#include "InterfacesAdapters/RewardScreen/RewardScreenController.h"
#include "InterfacesAdapters/RewardScreen/RewardScreenPresenter.h"
#include "Shared/InjectionReferences.h"

namespace Corvel::Root::Installers::SubInstallers {

void RewardScreenInstaller::InstallBindings(platform::di::Container& c) {
    namespace rs = InterfacesAdapters::RewardScreen;
    namespace ws = Domain::Services::WindowService;
    c.BindSelf<rs::RewardScreenViewModel>().AsCached();
    // Two bindings name this presenter, here and just below. AsSingle on both keeps them to one
    // object; with two presenters, the window shown through the id could differ from the one
    // requested by class.
    c.BindSelf<rs::RewardScreenPresenter>().AsSingle();
    c.Bind<rs::IRewardScreenPresenter, ws::IShowView, ws::IHideView>()
        .WithId(Shared::InjectionReferences::RewardScreen)
        .To<rs::RewardScreenPresenter>()
        .AsSingle();
    c.BindSelf<rs::RewardScreenController>().AsCached();
    c.Bind<Domain::DataAccess::IRewardScreenDataAccess>().To<App::DataAccess::RewardScreenService>();
    c.BindSelf<Domain::UseCases::RewardScreen::RewardScreenUseCase,
               Domain::UseCases::RewardScreen::IRewardScreenServices>();
}

}  // namespace Corvel::Root::Installers::SubInstallers
