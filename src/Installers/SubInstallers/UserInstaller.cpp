/*
 * Binds everything that concerns the player and the backend data: login, gateways, repositories,
 * the economy journal, rewards and the use case that initialises the user. Gateways stand between
 * the backend services and the repositories, and the domain sees the repositories through its data
 * access interfaces. Several gateways and repositories are also bound as preload services under
 * their own ids, so that they can be loaded before play.
 */
#include "Installers/SubInstallers/UserInstaller.h"

#include "App/DataAccess/AchievementsProgressRepository.h"
#include "App/DataAccess/CurrencyRepository.h"
#include "App/DataAccess/DailyMissionsProgressRepository.h"
#include "App/DataAccess/EconomyJournalFile.h"
#include "App/DataAccess/InventoryRepository.h"
#include "App/DataAccess/LocalRepository.h"
#include "App/DataAccess/TitleRepository.h"
#include "App/DataAccess/UserRepository.h"
#include "App/DataAccess/WeaponRepository.h"
#include "App/Services/Server/Gateway/CatalogGateWay.h"
#include "App/Services/Server/Gateway/LocalConfigurationGateway.h"
#include "App/Services/Server/Gateway/PlayFabCurrencyGateway.h"
#include "App/Services/Server/Gateway/PlayFabInventoryGateway.h"
#include "App/Services/Server/Gateway/TitleDataGateway.h"
#include "App/Services/Server/Gateway/UserGateway.h"
#include "App/Services/Server/Playfab/PlayFabCatalog.h"
#include "App/Services/Server/Playfab/PlayFabDefaultAndroid.h"
#include "App/Services/Server/Playfab/PlayFabGooglePlay.h"
#include "App/Services/Server/Playfab/PlayFabUserInventoryService.h"
#include "Domain/Services/PreLoader/IPreLoaderService.h"
#include "Domain/Services/Reward/EconomyJournal.h"
#include "Domain/Services/Reward/RewardService.h"
#include "Domain/UseCases/Login/LoginUseCase.h"
#include "Domain/UseCases/UserInitialization/UserInitializationUseCase.h"
#include "Domain/UseCases/VersionChecker/VersionCheckUseCase.h"
#include "Shared/InjectionReferences.h"
#include "SystemUtilities/InjectionHelper.h"

namespace Corvel::Root::Installers::SubInstallers {

namespace gw = App::Services::Server::Gateway;
namespace pf = App::Services::Server::Playfab;
using Domain::Services::PreLoader::IPreLoaderService;
using Refs = Shared::InjectionReferences;

void UserInstaller::InstallBindings(platform::di::Container& c) {
    // A plain IAuthenticateService request gets PlayFabDefaultAndroid, and one with FallBackLogin
    // gets PlayFabGooglePlay. Swapping the two lines' classes would change which login is the
    // default.
    c.Bind<Domain::DataAccess::IAuthenticateService>().To<pf::PlayFabDefaultAndroid>();
    c.Bind<Domain::DataAccess::IAuthenticateService>()
        .WithId(Refs::FallBackLogin)
        .To<pf::PlayFabGooglePlay>();
    c.Bind<Domain::UseCases::Login::ILoginRequester>().To<Domain::UseCases::Login::LoginUseCase>();
    // The three IGateway bindings in this method differ only by id: LocalConfig, TitleData and
    // UserService. Each is also an IPreLoaderService under the same id, so the id used to preload
    // a gateway is the one used to read from it.
    c.Bind<gw::IGateway, IPreLoaderService>().WithId(Refs::LocalConfig).To<gw::LocalConfigurationGateway>();
    // LocalRepository is bound by class and by interface in one statement, so a user may ask for
    // either; neither request takes an id.
    c.BindSelf<App::DataAccess::LocalRepository, Domain::DataAccess::ILocalDataAccess>();
    c.Bind<gw::IGateway, IPreLoaderService>().WithId(Refs::TitleData).To<gw::TitleDataGateway>();
    c.Bind<Domain::DataAccess::ITitleDataAccess>().To<App::DataAccess::TitleRepository>();
    c.BindSelf<Domain::UseCases::VersionChecker::VersionCheckUseCase>();
    // UserService also names the backend's get and set data services in ServicesInstaller. The ids
    // do not clash, because those are bound under other interfaces.
    c.Bind<gw::IGateway, IPreLoaderService>().WithId(Refs::UserService).To<gw::UserGateway>();
    c.BindSelf<App::DataAccess::UserRepository, Domain::DataAccess::IUserDataAccess>();
    // The two progress repositories must be bound before ProgressionInstaller runs, since its
    // services work over them.
    c.BindSelf<App::DataAccess::AchievementsProgressRepository,
               Domain::DataAccess::IAchievementsProgressAccess>();
    c.BindSelf<App::DataAccess::DailyMissionsProgressRepository,
               Domain::DataAccess::IDailyMissionsProgressAccess>();
    c.Bind<pf::ICatalogService>().To<pf::PlayFabCatalog>();
    // The catalogue has its own preload interface, ICatalogPreloadService, and no id, so it is not
    // requested in the way the gateways above are.
    c.Bind<gw::ICatalogGateway, Domain::Services::PreLoader::ICatalogPreloadService>()
        .To<gw::CatalogGateWay>();
    SystemUtilities::InjectionHelper::BindInterfaces<pf::PlayFabUserInventoryService>(c)
        .To<pf::PlayFabUserInventoryService>();
    c.Bind<gw::IInventoryGateway>().To<gw::PlayFabInventoryGateway>();
    // Weapons have no separate gateway id here: the repository itself is the preload service,
    // bound under Weapon together with its data access.
    c.Bind<Domain::DataAccess::IWeaponDataAccess, IPreLoaderService>()
        .WithId(Refs::Weapon)
        .To<App::DataAccess::WeaponRepository>();
    // The gateway and the repository below share the Currency id at two different layers; the
    // interface requested decides which of them is returned.
    c.Bind<gw::ICurrencyGateway>().WithId(Refs::Currency).To<gw::PlayFabCurrencyGateway>();
    SystemUtilities::InjectionHelper::BindInterfaces<App::DataAccess::CurrencyRepository>(c)
        .WithId(Refs::Currency)
        .To<App::DataAccess::CurrencyRepository>();
    c.Bind<Domain::DataAccess::IInventoryDataAccess>().To<App::DataAccess::InventoryRepository>();
    // The journal is split in two: EconomyJournalFile handles the storage behind a data access
    // interface, and EconomyJournal holds the domain side, so the domain class does not depend on
    // where entries are kept.
    c.Bind<Domain::DataAccess::IEconomyJournalDataAccess>().To<App::DataAccess::EconomyJournalFile>();
    c.Bind<Domain::Services::Reward::IEconomyJournal>().To<Domain::Services::Reward::EconomyJournal>();
    c.Bind<Domain::Services::Reward::IRewardService>().To<Domain::Services::Reward::RewardService>();
    // Bound under its own type and IUserInitialization, so callers can start the user's set-up
    // without naming the class.
    c.BindSelf<Domain::UseCases::UserInitialization::UserInitializationUseCase,
               Domain::UseCases::UserInitialization::IUserInitialization>();
}

}  // namespace Corvel::Root::Installers::SubInstallers
