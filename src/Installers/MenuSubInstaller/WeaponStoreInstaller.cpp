/*
 * Binds the weapon store's parts into the menu scene's container, from the box templates and
 * registries through the services and the use case to the pop-up and the store screen. Several
 * parts are bound behind interfaces, so their users need not name the concrete classes. The order
 * of the last two bindings matters, because one listens to the other.
 */
#include "Installers/MenuSubInstaller/WeaponStoreInstaller.h"

#include "App/DataAccess/WeaponStoreService.h"
#include "App/Services/Instantiator/WeaponBoxFactory.h"
#include "App/Services/Instantiator/WeaponInstantiator.h"
#include "App/Services/WeaponStore/WeaponStoreUpdater.h"
#include "Domain/UseCases/WeaponStore/WeaponStoreUseCase.h"
#include "InterfacesAdapters/WeaponStore/WeaponPopUpController.h"
#include "InterfacesAdapters/WeaponStore/WeaponPopUpPresenter.h"
#include "InterfacesAdapters/WeaponStore/WeaponStorePresenter.h"
#include "InterfacesAdapters/WeaponStore/WeaponStorePresenterStatExtension.h"
#include "InterfacesAdapters/WeaponStore/WeaponStoreSolvaneController.h"

namespace Corvel::Root::Installers::MenuSubInstaller {

void WeaponStoreInstaller::InstallBindings(platform::di::Container& c,
                                           const platform::engine::ObjectTemplate& weaponBox,
                                           const platform::engine::ObjectTemplate& weaponSlot) {
    namespace inst = App::Services::Instantiator;
    namespace ws = InterfacesAdapters::WeaponStore;
    // Both templates have the same type, so binding them separately would not tell box from slot;
    // the struct gives each a named place. The initialiser goes by position, and swapping the two
    // arguments would still compile.
    c.BindInstance(
        std::make_shared<inst::WeaponBoxTemplates>(inst::WeaponBoxTemplates{weaponBox, weaponSlot}));
    c.BindSelf<inst::WeaponBoxPresenters>().AsCached();
    c.BindSelf<inst::WeaponBoxControllers>().AsCached();
    c.BindSelf<ws::WeaponStoreViewModel>().AsCached();
    c.BindSelf<ws::WeaponPopUpViewModel>().AsCached();

    c.BindSelf<ws::WeaponStorePresenter, Domain::DataAccess::IWeaponStorePresenter>().AsCached();
    c.BindSelf<App::Services::WeaponStore::WeaponStoreUpdater>().AsCached();
    // The interface is a template, so a request must name the same two arguments, IWeaponBox and
    // WeaponBoxConfigurator, to reach this factory.
    c.Bind<inst::IAddressableFactory<ws::IWeaponBox, Shared::WeaponBoxConfigurator>>()
        .To<inst::WeaponBoxFactory>();
    c.Bind<inst::IWeaponBoxInstantiator>().To<inst::WeaponInstantiator>();
    c.Bind<Domain::DataAccess::IWeaponStoreDataAccess>().To<App::DataAccess::WeaponStoreService>();
    // The use case is also bound as IWeaponStoreServices, so code that asks for the interface
    // shares the one cached use case and its state.
    c.BindSelf<Domain::UseCases::WeaponStore::WeaponStoreUseCase,
               Domain::UseCases::WeaponStore::IWeaponStoreServices>()
        .AsCached();
    c.BindSelf<ws::WeaponPopUpPresenter>().AsCached();
    c.BindSelf<ws::WeaponPopUpController>().AsCached();
    // The stat extension hears the controller's first selection, so it comes first.
    c.BindSelf<ws::WeaponStorePresenterStatExtension>().AsCached();
    c.BindSelf<ws::WeaponStoreSolvaneController>().AsCached();
}

}  // namespace Corvel::Root::Installers::MenuSubInstaller
