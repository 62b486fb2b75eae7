#include "Installers/GamePlayInstaller.h"

#include "Domain/UseCases/Currency/CurrencyUseCase.h"
#include "InterfacesAdapters/Currency/CurrencyPresenter.h"
#include "platform/di/Container.h"

void GamePlayInstaller::InstallBindings(platform::di::Container& c) {
    using Corvel::InterfacesAdapters::Currency::CurrencyPresenter;
    c.BindSelf<Corvel::InterfacesAdapters::Currency::CurrencyViewModel>().AsCached();
    c.BindSelf<CurrencyPresenter, Corvel::Domain::UseCases::Currency::ICurrencyOutputBoundary>().AsCached();
    c.BindSelf<Corvel::Domain::UseCases::Currency::CurrencyUseCase>().AsCached();
}
