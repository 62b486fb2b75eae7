#include "Installers/MainMenuInstaller.h"

#include "Domain/UseCases/Currency/CurrencyUseCase.h"
#include "Installers/MenuSubInstaller/WeaponStoreInstaller.h"
#include "InterfacesAdapters/Currency/CurrencyPresenter.h"
#include "platform/di/Container.h"

namespace Corvel::Root::Installers {

void MainMenuInstaller::InstallBindings(platform::di::Container& c) {
    MenuSubInstaller::WeaponStoreInstaller::InstallBindings(c, _weaponBox, _weaponSlot);
    using InterfacesAdapters::Currency::CurrencyPresenter;
    c.BindSelf<InterfacesAdapters::Currency::CurrencyViewModel>().AsCached();
    c.BindSelf<CurrencyPresenter, Domain::UseCases::Currency::ICurrencyOutputBoundary>().AsCached();
    c.BindSelf<Domain::UseCases::Currency::CurrencyUseCase>().AsCached();
}

}  // namespace Corvel::Root::Installers
