/*
 * Fills a level scene's container with the cached parts of the currency bar, then hands the same
 * container to the reward screen and power-up installers, which add their own bindings to it.
 */
#include "Installers/GamePlayInstaller.h"

#include "Domain/UseCases/Currency/CurrencyUseCase.h"
#include "Installers/SubInstallers/PowerUpInstaller.h"
#include "Installers/SubInstallers/RewardScreenInstaller.h"
#include "InterfacesAdapters/Currency/CurrencyPresenter.h"
#include "platform/di/Container.h"

void GamePlayInstaller::InstallBindings(platform::di::Container& c) {
    using Corvel::InterfacesAdapters::Currency::CurrencyPresenter;
    namespace sub = Corvel::Root::Installers::SubInstallers;
    c.BindSelf<Corvel::InterfacesAdapters::Currency::CurrencyViewModel>().AsCached();
    // One cached presenter answers for its own type and for ICurrencyOutputBoundary, so both
    // requests reach the same object.
    c.BindSelf<CurrencyPresenter, Corvel::Domain::UseCases::Currency::ICurrencyOutputBoundary>().AsCached();
    c.BindSelf<Corvel::Domain::UseCases::Currency::CurrencyUseCase>().AsCached();
    sub::RewardScreenInstaller::InstallBindings(c);
    sub::PowerUpInstaller::InstallLevelBindings(c);
}
