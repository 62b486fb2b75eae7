#include "Installers/MainMenuInstaller.h"

#include "Domain/UseCases/Currency/CurrencyUseCase.h"
#include "InterfacesAdapters/Currency/CurrencyPresenter.h"
#include "InterfacesAdapters/Footer/FooterViewModel.h"
#include "InterfacesAdapters/HomeScreen/HomeScreenController.h"
#include "InterfacesAdapters/HomeScreen/HomeScreenPresenter.h"
#include "InterfacesAdapters/ToolBar/ToolBarController.h"
#include "InterfacesAdapters/ToolBar/ToolBarPresenter.h"
#include "platform/di/Container.h"

namespace Corvel::Root::Installers {

void MainMenuInstaller::InstallBindings(platform::di::Container& c) {
    c.BindSelf<InterfacesAdapters::Footer::FooterViewModel>().AsCached();

    namespace home = InterfacesAdapters::HomeScreen;
    c.BindSelf<home::HomeScreenViewModel>().AsCached();
    c.BindSelf<home::HomeScreenPresenter>().AsCached();
    c.BindSelf<home::HomeScreenController>().AsCached();

    using InterfacesAdapters::Currency::CurrencyPresenter;
    c.BindSelf<InterfacesAdapters::Currency::CurrencyViewModel>().AsCached();
    c.BindSelf<CurrencyPresenter, Domain::UseCases::Currency::ICurrencyOutputBoundary>().AsCached();
    c.BindSelf<Domain::UseCases::Currency::CurrencyUseCase>().AsCached();

    namespace tool = InterfacesAdapters::ToolBar;
    c.BindSelf<tool::ToolBarViewModel>().AsCached();
    c.BindSelf<tool::ToolBarPresenter>().AsCached();
    c.BindSelf<tool::ToolBarController>().AsCached();
}

}  // namespace Corvel::Root::Installers
