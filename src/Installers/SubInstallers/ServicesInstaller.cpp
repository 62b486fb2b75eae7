/*
 * Binds the common services that the other installers' classes build on: debug log, event
 * dispatcher, serializers, window service, backend data access, item mapping and region lookup.
 * Several interfaces have more than one implementation here, and the id on the request selects
 * between them. The serializer bound without an id is the default.
 */
#include "Installers/SubInstallers/ServicesInstaller.h"

#include "App/Services/Debug/DebugService.h"
#include "App/Services/EventDispatcher/EventDispatcher.h"
#include "App/Services/Serializer/EngineJsonSerializer.h"
#include "App/Services/Serializer/ExtendedJsonSerializer.h"
#include "App/Services/Serializer/RuntimeJsonSerializer.h"
#include "App/Services/Server/Gateway/ItemMapper.h"
#include "App/Services/Server/Playfab/PlayFabCurrencyService.h"
#include "App/Services/Server/Playfab/PlayFabGetTitleDataService.h"
#include "App/Services/Server/Playfab/PlayFabGetUserDataService.h"
#include "App/Services/Server/Playfab/PlayFabSetUserDataService.h"
#include "Domain/Services/Serializer/ISerializer.h"
#include "Domain/Services/WindowService/WindowService.h"
#include "Domain/UseCases/Ads/RegionDetectUseCase.h"
#include "Shared/InjectionReferences.h"
#include "SystemUtilities/InjectionHelper.h"

namespace Corvel::Root::Installers::SubInstallers {

namespace pf = App::Services::Server::Playfab;
using Domain::Services::Serializer::ISerializer;
using Refs = Shared::InjectionReferences;

void ServicesInstaller::InstallBindings(
    platform::di::Container& c, App::Services::WeaponModifier::WeaponModifierLibrary& weaponModifierLibrary) {
    c.Bind<Domain::Services::Debug::IDebugService>().To<App::Services::Debug::DebugService>();
    c.Bind<Domain::Services::EventDispatcher::IEventDispatcherService>()
        .To<App::Services::EventDispatcher::EventDispatcher>();
    // A plain ISerializer request gets RuntimeJsonSerializer, one with ExtendedJson gets
    // ExtendedJsonSerializer, and one with EngineJson gets EngineJsonSerializer. Leaving out the
    // id therefore selects a different class and is not an error.
    c.Bind<ISerializer>().To<App::Services::Serializer::RuntimeJsonSerializer>();
    c.Bind<ISerializer>().WithId(Refs::ExtendedJson).To<App::Services::Serializer::ExtendedJsonSerializer>();
    c.Bind<ISerializer>().WithId(Refs::EngineJson).To<App::Services::Serializer::EngineJsonSerializer>();
    c.Bind<Domain::Services::WindowService::IWindowService>()
        .To<Domain::Services::WindowService::WindowService>();
    // Reading and writing player data share the UserService id and are told apart by interface.
    // Title data below is bound for reading only, so ISetDataService has no TitleData binding
    // here.
    c.Bind<pf::IGetDataService>().WithId(Refs::UserService).To<pf::PlayFabGetUserDataService>();
    c.Bind<pf::ISetDataService>().WithId(Refs::UserService).To<pf::PlayFabSetUserDataService>();
    c.Bind<pf::IGetDataService>().WithId(Refs::TitleData).To<pf::PlayFabGetTitleDataService>();
    // The currency service is bound by its interfaces and without an id, unlike the data services
    // above.
    SystemUtilities::InjectionHelper::BindInterfaces<pf::PlayFabCurrencyService>(c)
        .To<pf::PlayFabCurrencyService>();
    c.BindInstance(weaponModifierLibrary);
    c.BindSelf<App::Services::Server::Gateway::ItemMapper>();
    c.Bind<Domain::UseCases::Ads::IRegionDetect>().To<Domain::UseCases::Ads::RegionDetectUseCase>();
}

}  // namespace Corvel::Root::Installers::SubInstallers
