/*
 * Fills a container with the data layer's real repositories, gateways and services on top of
 * instances the test supplies, then loads their data in a fixed order. InstallBindings has to run
 * first, because PreLoad finds its work by resolving from that same container. The two are tied
 * together by ids: a preload step names an id, and the binding of IPreLoaderService under that id
 * decides which class does the loading. An id changed on one side must be changed on the other.
 */
#include "DataAccessTestInstaller.h"

#include <memory>
#include <utility>

#include "App/DataAccess/AchievementsProgressRepository.h"
#include "App/DataAccess/AdConfigurationProvider.h"
#include "App/DataAccess/AnalyticConfigurationProvider.h"
#include "App/DataAccess/CurrencyRepository.h"
#include "App/DataAccess/DailyMissionsProgressRepository.h"
#include "App/DataAccess/EconomyJournalFile.h"
#include "App/DataAccess/IAPConfigurationProvider.h"
#include "App/DataAccess/IconRepository.h"
#include "App/DataAccess/InventoryRepository.h"
#include "App/DataAccess/LevelRepository.h"
#include "App/DataAccess/LocalRepository.h"
#include "App/DataAccess/NotificationConfigurationProvider.h"
#include "App/DataAccess/OfferWallConfigurationProvider.h"
#include "App/DataAccess/PowerUpsRepository.h"
#include "App/DataAccess/TitleRepository.h"
#include "App/DataAccess/UserRepository.h"
#include "App/DataAccess/WeaponRepository.h"
#include "App/Services/EventDispatcher/EventDispatcher.h"
#include "App/Services/Host/LoopHost.h"
#include "App/Services/Serializer/EngineJsonSerializer.h"
#include "App/Services/Serializer/ExtendedJsonSerializer.h"
#include "App/Services/Serializer/RuntimeJsonSerializer.h"
#include "App/Services/Server/Gateway/CatalogGateWay.h"
#include "App/Services/Server/Gateway/ItemCustomData.h"
#include "App/Services/Server/Gateway/ItemMapper.h"
#include "App/Services/Server/Gateway/LocalConfigurationGateway.h"
#include "App/Services/Server/Gateway/PlayFabCurrencyGateway.h"
#include "App/Services/Server/Gateway/PlayFabInventoryGateway.h"
#include "App/Services/Server/Gateway/TitleDataGateway.h"
#include "App/Services/Server/Gateway/UserGateway.h"
#include "App/Services/Server/Playfab/PlayFabCatalog.h"
#include "App/Services/Server/Playfab/PlayFabCurrencyService.h"
#include "App/Services/Server/Playfab/PlayFabDefaultAndroid.h"
#include "App/Services/Server/Playfab/PlayFabGetTitleDataService.h"
#include "App/Services/Server/Playfab/PlayFabGetUserDataService.h"
#include "App/Services/Server/Playfab/PlayFabGooglePlay.h"
#include "App/Services/Server/Playfab/PlayFabSetUserDataService.h"
#include "App/Services/Server/Playfab/PlayFabUserInventoryService.h"
#include "Domain/Services/Reward/EconomyJournal.h"
#include "Domain/UseCases/VersionChecker/VersionCheckUseCase.h"
#include "Shared/InjectionReferences.h"
#include "SystemUtilities/InjectionHelper.h"

namespace corvel::testing::dataaccess {

namespace app = Corvel::App;
namespace da = Corvel::App::DataAccess;
namespace dd = Corvel::Domain::DataAccess;
namespace gw = Corvel::App::Services::Server::Gateway;
namespace pf = Corvel::App::Services::Server::Playfab;
using Corvel::Domain::Services::PreLoader::ICatalogPreloadService;
using Corvel::Domain::Services::PreLoader::IPreLoaderService;
using Corvel::Domain::Services::Serializer::ISerializer;
using Corvel::Domain::UseCases::VersionChecker::VersionCheckUseCase;
using Corvel::SystemUtilities::InjectionHelper;
using Refs = Corvel::Shared::InjectionReferences;
using platform::async::Task;

void DataAccessTestInstaller::InstallBindings(platform::di::Container& c) {
    // Each handle read from this set is dereferenced during installation, so all of those used
    // below must be filled in beforehand, even for a test that cares about only one repository.
    const DataAccessInstances& i = _instances;

    // What the platform and the application installer hand over.
    c.BindInstance(*i.preferences);
    c.BindInstance(*i.application);
    c.BindInstance(*i.assets);
    c.BindInstance(*i.engineLog);
    c.BindInstance(*i.client);
    // Bound under the interface, so classes ask for ICalendarClock and a test can put in whichever
    // clock it likes.
    c.Bind<platform::loop::ICalendarClock>().FromInstance(*i.clock);
    c.Bind<pf::IGameServicesSignIn>().FromInstance(*i.gameServices);
    c.BindInstance(*i.settings);
    // The one object built on the spot here: the test supplies just the loop, and the host around
    // it is handed over as a shared pointer.
    InjectionHelper::BindInterfaces<app::Services::Host::LoopHost>(c).FromInstance(
        std::make_shared<app::Services::Host::LoopHost>(*i.loop));

    // ServicesInstaller (its data-layer part).
    c.Bind<Corvel::Domain::Services::Debug::IDebugService>().FromInstance(*i.debugService);
    c.Bind<Corvel::Domain::Services::EventDispatcher::IEventDispatcherService>()
        .To<app::Services::EventDispatcher::EventDispatcher>();
    // Three serializers share one interface. A request without an id gets the runtime one; the
    // extended and engine ones have to be asked for by id.
    c.Bind<ISerializer>().To<app::Services::Serializer::RuntimeJsonSerializer>();
    c.Bind<ISerializer>().WithId(Refs::ExtendedJson).To<app::Services::Serializer::ExtendedJsonSerializer>();
    c.Bind<ISerializer>().WithId(Refs::EngineJson).To<app::Services::Serializer::EngineJsonSerializer>();
    // Reading is bound for both user data and title data, writing for user data only, so resolving
    // ISetDataService with the TitleData id finds no binding made here.
    c.Bind<pf::IGetDataService>().WithId(Refs::UserService).To<pf::PlayFabGetUserDataService>();
    c.Bind<pf::ISetDataService>().WithId(Refs::UserService).To<pf::PlayFabSetUserDataService>();
    c.Bind<pf::IGetDataService>().WithId(Refs::TitleData).To<pf::PlayFabGetTitleDataService>();
    InjectionHelper::BindInterfaces<pf::PlayFabCurrencyService>(c).To<pf::PlayFabCurrencyService>();
    c.BindInstance(*i.weaponModifierLibrary);
    c.BindSelf<gw::ItemMapper>();

    // Configuration providers of the analytics, purchase, ad, offerwall and notification installers.
    c.BindInstance(*i.analyticConfiguration);
    c.Bind<dd::IAnalyticConfigurationDataAccess>().To<da::AnalyticConfigurationProvider>();
    c.BindInstance(*i.iapConfiguration);
    c.Bind<dd::IIAPConfigurationDataAccess>().To<da::IAPConfigurationProvider>();
    c.BindInstance(*i.adConfiguration);
    c.Bind<dd::IAdConfigurationDataAccess>().To<da::AdConfigurationProvider>();
    c.BindInstance(*i.offerwallConfiguration);
    c.Bind<dd::IOfferWallConfigurationDataAccess>().To<da::OfferWallConfigurationProvider>();

    // IconInstaller, PowerUpInstaller.
    c.BindInstance(*i.iconLibrary);
    // PreLoad asks for IPreLoaderService under this id, so the repository has to keep that
    // interface among those BindInterfaces registers.
    InjectionHelper::BindInterfaces<da::IconRepository>(c).WithId(Refs::Icon).To<da::IconRepository>();
    c.BindInstance(*i.powerUpsLibrary);
    // One class is bound under two interfaces: IPowerUpDataAccess for those who read the
    // power-ups, and IPreLoaderService for PreLoad, which picks it out by the id.
    c.Bind<dd::IPowerUpDataAccess, IPreLoaderService>().WithId(Refs::PowerUp).To<da::PowerUpsRepository>();

    // UserInstaller.
    c.Bind<dd::IAuthenticateService>().To<pf::PlayFabDefaultAndroid>();
    c.Bind<dd::IAuthenticateService>().WithId(Refs::FallBackLogin).To<pf::PlayFabGooglePlay>();
    c.Bind<gw::IGateway, IPreLoaderService>().WithId(Refs::LocalConfig).To<gw::LocalConfigurationGateway>();
    c.BindSelf<da::LocalRepository, dd::ILocalDataAccess>();
    // TitleData already names an IGetDataService above. The two do not collide, because a lookup
    // goes by interface and id together; UserService is reused in the same way below.
    c.Bind<gw::IGateway, IPreLoaderService>().WithId(Refs::TitleData).To<gw::TitleDataGateway>();
    c.Bind<dd::ITitleDataAccess>().To<da::TitleRepository>();
    c.BindSelf<VersionCheckUseCase>();
    c.Bind<gw::IGateway, IPreLoaderService>().WithId(Refs::UserService).To<gw::UserGateway>();
    c.BindSelf<da::UserRepository, dd::IUserDataAccess>();
    c.BindSelf<da::AchievementsProgressRepository, dd::IAchievementsProgressAccess>();
    c.BindSelf<da::DailyMissionsProgressRepository, dd::IDailyMissionsProgressAccess>();
    c.Bind<pf::ICatalogService>().To<pf::PlayFabCatalog>();
    // Bound without an id, and under ICatalogPreloadService instead of IPreLoaderService, so
    // PreLoad resolves it directly and not through its step helper.
    c.Bind<gw::ICatalogGateway, ICatalogPreloadService>().To<gw::CatalogGateWay>();
    InjectionHelper::BindInterfaces<pf::PlayFabUserInventoryService>(c).To<pf::PlayFabUserInventoryService>();
    c.Bind<gw::IInventoryGateway>().To<gw::PlayFabInventoryGateway>();
    c.Bind<dd::IWeaponDataAccess, IPreLoaderService>().WithId(Refs::Weapon).To<da::WeaponRepository>();
    c.Bind<gw::ICurrencyGateway>().WithId(Refs::Currency).To<gw::PlayFabCurrencyGateway>();
    // The gateway above and this repository share the Currency id under different interfaces. The
    // preload step asks for IPreLoaderService, so it reaches the repository and not the gateway.
    InjectionHelper::BindInterfaces<da::CurrencyRepository>(c)
        .WithId(Refs::Currency)
        .To<da::CurrencyRepository>();
    c.Bind<dd::IInventoryDataAccess>().To<da::InventoryRepository>();
    c.Bind<dd::IEconomyJournalDataAccess>().To<da::EconomyJournalFile>();
    c.Bind<Corvel::Domain::Services::Reward::IEconomyJournal>()
        .To<Corvel::Domain::Services::Reward::EconomyJournal>();

    // LevelInstaller.
    c.BindInstance(*i.levelSelector);
    c.Bind<dd::ILevelDataAccess, IPreLoaderService>()
        .WithId(Refs::LevelDataService)
        .To<da::LevelRepository>();

    // NotificationsInstaller.
    c.BindInstance(*i.notificationConfiguration);
    c.Bind<dd::INotificationConfigurationDataAccess>().To<da::NotificationConfigurationProvider>();
}

// A coroutine that keeps both parameters as references, so the caller must keep the container and
// the asset system alive until the returned task has finished.
Task<> DataAccessTestInstaller::PreLoad(platform::di::Container& c, platform::engine::AssetSystem& assets) {
    // Resolves the loader bound under the id and returns its task without awaiting it; the caller
    // awaits. Each id passed below needs an IPreLoaderService binding from InstallBindings.
    auto step = [&c](int id) { return c.Resolve<IPreLoaderService>(id).PreLoadData(); };

    Task<> assetSystem = assets.InitializeAsync();
    // Each load is awaited before the next is started, so they run strictly one after another, and
    // an exception from one leaves the later ones unstarted.
    co_await std::move(assetSystem);
    Task<> local = step(Refs::LocalConfig);
    co_await std::move(local);
    // A direct call with nothing awaited, placed after the local configuration has loaded and
    // before the title data is requested.
    c.Resolve<VersionCheckUseCase>().BuildDataBase();
    Task<> title = step(Refs::TitleData);
    co_await std::move(title);
    Task<> icons = step(Refs::Icon);
    co_await std::move(icons);
    // The catalogue load needs a catalogue name and an item data type, which PreLoadData() has no
    // room for, hence the separate service. It finishes before the weapon repository's turn comes.
    Task<> catalogue = c.Resolve<ICatalogPreloadService>().PreLoad<gw::ItemCustomData>("GUNS");
    co_await std::move(catalogue);
    Task<> weapons = step(Refs::Weapon);
    co_await std::move(weapons);
    Task<> powerUps = step(Refs::PowerUp);
    co_await std::move(powerUps);
    // Of the classes bound under UserService, this reaches UserGateway, the one registered as an
    // IPreLoaderService; the get and set data services under that id are not touched by the
    // lookup.
    Task<> user = step(Refs::UserService);
    co_await std::move(user);
    Task<> currencies = step(Refs::Currency);
    co_await std::move(currencies);
    Task<> levels = step(Refs::LevelDataService);
    co_await std::move(levels);
}

}  // namespace corvel::testing::dataaccess
