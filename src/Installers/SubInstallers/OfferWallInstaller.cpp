#include "Installers/SubInstallers/OfferWallInstaller.h"

#include "App/DataAccess/AchievementsProgressRepository.h"
#include "App/DataAccess/AdConfigurationProvider.h"
#include "App/DataAccess/AnalyticConfigurationProvider.h"
#include "App/DataAccess/CurrencyRepository.h"
#include "App/DataAccess/DailyMissionsProgressRepository.h"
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
#include "App/Services/Analytic/ByteBrewStrategy.h"
#include "App/Services/Audio/AudioService.h"
#include "App/Services/Debug/DebugService.h"
#include "App/Services/EventDispatcher/EventDispatcher.h"
#include "App/Services/IAP/StoreIAPStrategy.h"
#include "App/Services/SceneLoader/EngineSceneLoaderService.h"
#include "App/Services/Serializer/EngineJsonSerializer.h"
#include "App/Services/Serializer/ExtendedJsonSerializer.h"
#include "App/Services/Serializer/RuntimeJsonSerializer.h"
#include "App/Services/Server/Gateway/CatalogGateWay.h"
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
#include "App/Services/Splash/FadeOutScreenService.h"
#include "Domain/Services/WindowService/WindowService.h"
#include "Domain/UseCases/Analytics/InitAnalyticUseCase.h"
#include "Domain/UseCases/Audio/PlayButtonAudioUseCase.h"
#include "Domain/UseCases/IAP/InitIAPServices.h"
#include "Domain/UseCases/Login/LoginUseCase.h"
#include "Domain/UseCases/SceneLoader/HideLoadingUseCase.h"
#include "Domain/UseCases/SceneLoader/SceneLoaderUseCase.h"
#include "Domain/UseCases/SceneLoader/ShowLoadingUseCase.h"
#include "Domain/UseCases/Splash/HideSplashUseCase.h"
#include "Domain/UseCases/Splash/SplashScreenUseCase.h"
#include "Domain/UseCases/UserInitialization/UserInitializationUseCase.h"
#include "Domain/UseCases/VersionChecker/VersionCheckUseCase.h"
#include "InterfacesAdapters/Analytic/AnalyticService.h"
#include "InterfacesAdapters/IAP/IAPService.h"
#include "InterfacesAdapters/Loading/LevelLoadingPresenter.h"
#include "InterfacesAdapters/Loading/LoadingController.h"
#include "InterfacesAdapters/Loading/LoadingPresenter.h"
#include "InterfacesAdapters/NoInternet/NoInternetController.h"
#include "InterfacesAdapters/NoInternet/NoInternetPresenter.h"
#include "InterfacesAdapters/Splash/SplashPresenter.h"
#include "Shared/InjectionReferences.h"
#include "SystemUtilities/InjectionHelper.h"

namespace Corvel::Root::Installers::SubInstallers {

namespace gw = App::Services::Server::Gateway;
namespace pf = App::Services::Server::Playfab;
using Domain::Services::PreLoader::IPreLoaderService;
using Domain::Services::Serializer::ISerializer;
using Refs = Shared::InjectionReferences;

void OfferWallInstaller::InstallBindings(platform::di::Container& c, App::Services::Offerwalls::OfferwallConfigurationObject& configuration) {
    c.BindInstance(configuration);
    c.Bind<Domain::DataAccess::IOfferWallConfigurationDataAccess>().To<App::DataAccess::OfferWallConfigurationProvider>();
}

}  // namespace Corvel::Root::Installers::SubInstallers
