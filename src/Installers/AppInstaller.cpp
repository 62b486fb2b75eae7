/*
 * Composes the application by filling one container from two sources: the configuration assets
 * named by the authored fields, and the program's parts that GameHost left in the world's
 * HostServices module. InstallBindings loads the assets first, binds the engine's and the host's
 * objects next, then passes the container through the sub-installers and ends in Initialization. A
 * gap in either source is raised as a ContentError carrying the name of the field or part. Later,
 * pause and resume are passed on to the ads SDK.
 */
#include "Installers/AppInstaller.h"

#include "App/Services/Ads/AdConfigurationObject.h"
#include "App/Services/Analytic/AnalyticConfigurationObject.h"
#include "App/Services/Audio/MusicLibrary.h"
#include "App/Services/Audio/SFXAudioLibrary.h"
#include "App/Services/IAP/IAPConfigurationObject.h"
#include "App/Services/Icon/IconLibrary.h"
#include "App/Services/Leaderboards/LeaderboardsConfigurationObject.h"
#include "App/Services/Levels/LevelSelectorScriptable.h"
#include "App/Services/Offerwalls/OfferwallConfigurationObject.h"
#include "App/Services/PowerUps/PowerUpsLibrary.h"
#include "App/Services/Preloader/PreLoaderUseCase.h"
#include "App/Services/PushNotifications/NotificationConfigurationObject.h"
#include "App/Services/RateUs/RateUsService.h"
#include "App/Services/Server/Playfab/IGameServicesSignIn.h"
#include "App/Services/Server/Playfab/PlayFabSettings.h"
#include "App/Services/WeaponModifier/WeaponModifierLibrary.h"
#include "App/SystemUtilities/DataAsset.h"
#include "Domain/UseCases/AppInitialization/AppInitializer.h"
#include "Domain/UseCases/Settings/SaveSettingsUseCase.h"
#include "Installers/HostServices.h"
#include "Installers/SubInstallers/AdInstaller.h"
#include "Installers/SubInstallers/AnalyticInstaller.h"
#include "Installers/SubInstallers/AudioInstaller.h"
#include "Installers/SubInstallers/HostInstaller.h"
#include "Installers/SubInstallers/IAPInstaller.h"
#include "Installers/SubInstallers/IconInstaller.h"
#include "Installers/SubInstallers/InputInstaller.h"
#include "Installers/SubInstallers/InternetInstaller.h"
#include "Installers/SubInstallers/LeaderboardsInstaller.h"
#include "Installers/SubInstallers/LevelInstaller.h"
#include "Installers/SubInstallers/LoadingInstaller.h"
#include "Installers/SubInstallers/NotificationsInstaller.h"
#include "Installers/SubInstallers/OfferWallInstaller.h"
#include "Installers/SubInstallers/PowerUpInstaller.h"
#include "Installers/SubInstallers/ProgressionInstaller.h"
#include "Installers/SubInstallers/ServicesInstaller.h"
#include "Installers/SubInstallers/SplashInstaller.h"
#include "Installers/SubInstallers/TransitionInstaller.h"
#include "Installers/SubInstallers/UserInstaller.h"
#include "InterfacesAdapters/ExitLevel/ExitLevelController.h"
#include "InterfacesAdapters/ExitLevel/ExitLevelPresenter.h"
#include "InterfacesAdapters/NoLivesPlay/NoLivesPlayController.h"
#include "InterfacesAdapters/NoLivesPlay/NoLivesPlayPresenter.h"
#include "InterfacesAdapters/Privacy/PrivacyController.h"
#include "InterfacesAdapters/Privacy/PrivacyPresenter.h"
#include "InterfacesAdapters/Settings/SettingsController.h"
#include "InterfacesAdapters/Settings/SettingsPresenter.h"
#include "Root/CheatCode.h"
#include "Shared/InjectionReferences.h"
#include "platform/backend/BackendClient.h"
#include "platform/di/Container.h"
#include "platform/engine/Application.h"
#include "platform/engine/AssetSystem.h"
#include "platform/engine/Errors.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/World.h"
#include "platform/loop/CalendarClock.h"
#include "platform/sdk/AdMediationSdk.h"
#include "platform/sdk/AnalyticsSdk.h"
#include "platform/sdk/GameServices.h"
#include "platform/sdk/NativeBridge.h"
#include "platform/sdk/NotificationCenter.h"
#include "platform/sdk/OfferwallSdk.h"
#include "platform/sdk/ReviewClient.h"
#include "platform/web/IWebClient.h"

namespace Corvel::Root::Installers {

using Refs = Shared::InjectionReferences;
namespace sub = SubInstallers;

void AppInstaller::DescribeFields(platform::engine::ComponentTypeBuilder<AppInstaller>& f) {
    // The asset fields and _audioManager are registered under the same strings that
    // InstallBindings passes to Load and Missing, so an error names the field to fill in. Keep the
    // two in step when renaming one.
    f.Field("_dialogContainer", &AppInstaller::_dialogContainer)
        .Field("_sfxAudioLibrary", &AppInstaller::_sfxAudioLibrary)
        .Field("_musicLibrary", &AppInstaller::_musicLibrary)
        .Field("_audioManager", &AppInstaller::_audioManager)
        .Field("_adConfiguration", &AppInstaller::_adConfiguration)
        .Field("_offerwallConfiguration", &AppInstaller::_offerwallConfiguration)
        .Field("_iapConfiguration", &AppInstaller::_iapConfiguration)
        .Field("_analyticConfiguration", &AppInstaller::_analyticConfiguration)
        .Field("_leaderboardsConfiguration", &AppInstaller::_leaderboardsConfiguration)
        .Field("_iconLibrary", &AppInstaller::_iconLibrary)
        .Field("_weaponModifierLibrary", &AppInstaller::_weaponModifierLibrary)
        .Field("_powerUpsLibrary", &AppInstaller::_powerUpsLibrary)
        .Field("_notificationConfigurationObject", &AppInstaller::_notificationConfigurationObject)
        .Field("_levelSelectorScriptable", &AppInstaller::_levelSelectorScriptable)
        .Field("_developerCheats", &AppInstaller::_developerCheats);
}

namespace {

// Being noreturn, it lets callers use the checked value straight after the test, without an else
// branch. The argument goes into the error's field position, whether it is an authored field or a
// part of HostServices.
[[noreturn]] void Missing(const std::string& what) {
    throw platform::engine::ContentError("AppInstaller", "", "AppInstaller", what,
                                         "is not set: the application cannot be composed without it");
}

// Turns a pointer from HostServices into a reference that can be bound, or throws. The name is
// there for the error alone: a null pointer passed with "ads" is reported as "HostServices.ads".
template <class T>
T& Need(T* part, const char* name) {
    if (part == nullptr) Missing(std::string("HostServices.") + name);
    return *part;
}

}  // namespace

// Loads one configuration asset and returns its data, never null for want of an asset: both ways
// to fail throw first. An empty reference is reported as not set, while an address whose load
// yields nothing of type DataAsset<T> is reported with that address, so the author can tell a
// forgotten field from a wrong one. The field argument serves the messages only.
template <class T>
std::shared_ptr<T> AppInstaller::Load(const platform::engine::AssetReference& reference, const char* field) {
    if (reference.Empty()) Missing(field);
    auto asset = GetWorld().Assets().LoadAssetNow<SystemUtilities::DataAsset<T>>(reference.address);
    if (!asset)
        throw platform::engine::ContentError(
            "AppInstaller", "", "AppInstaller", field,
            "'" + reference.address + "' is not an asset of the expected type");
    return SystemUtilities::DataOf(asset);
}

void AppInstaller::InstallBindings(platform::di::Container& c) {
    platform::engine::World& world = GetWorld();
    // FindModule can come back null, which here means that no HostServices was put into this
    // world. GameHost's constructor does that, hence the rule that it is made before the first
    // scene.
    auto* hostModule = world.FindModule<HostServices>();
    if (hostModule == nullptr) Missing("HostServices");
    HostServices& host = *hostModule;
    // Tested here although it is first dereferenced at the AudioInstaller call far below, so an
    // unset reference stops the installation before any binding is made.
    if (!_audioManager) Missing("_audioManager");

    // Every asset is loaded before the first binding, so an asset that is missing or of the wrong
    // type throws while this method has not yet touched the container. Add new assets to this
    // block rather than beside their sub-installer. The locals also hold the loaded data until the
    // method returns, which covers the calls below that receive it by reference.
    const auto sfx = Load<App::Services::Audio::SFXAudioLibrary>(_sfxAudioLibrary, "_sfxAudioLibrary");
    const auto music = Load<App::Services::Audio::MusicLibrary>(_musicLibrary, "_musicLibrary");
    const auto ads = Load<App::Services::Ads::AdConfigurationObject>(_adConfiguration, "_adConfiguration");
    const auto offerwall = Load<App::Services::Offerwalls::OfferwallConfigurationObject>(
        _offerwallConfiguration, "_offerwallConfiguration");
    const auto iap = Load<App::Services::IAP::IAPConfigurationObject>(_iapConfiguration, "_iapConfiguration");
    const auto analytics = Load<App::Services::Analytic::AnalyticConfigurationObject>(
        _analyticConfiguration, "_analyticConfiguration");
    const auto leaderboards = Load<App::Services::Leaderboards::LeaderboardsConfigurationObject>(
        _leaderboardsConfiguration, "_leaderboardsConfiguration");
    const auto icons = Load<App::Services::Icon::IconLibrary>(_iconLibrary, "_iconLibrary");
    const auto modifiers = Load<App::Services::WeaponModifier::WeaponModifierLibrary>(
        _weaponModifierLibrary, "_weaponModifierLibrary");
    const auto powerUps =
        Load<App::Services::PowerUps::PowerUpsLibrary>(_powerUpsLibrary, "_powerUpsLibrary");
    const auto notifications = Load<App::Services::PushNotifications::NotificationConfigurationObject>(
        _notificationConfigurationObject, "_notificationConfigurationObject");
    const auto levels = Load<LevelSelectorScriptable>(_levelSelectorScriptable, "_levelSelectorScriptable");

    // What the engine and the program hand over.
    c.BindInstance(world);
    c.BindInstance(world.Prefs());
    c.BindInstance(world.App());
    c.BindInstance(world.Assets());
    c.BindInstance(world.Log());
    // Need runs before the bind call it feeds, so a null part is never bound. If several parts are
    // missing, the error names the first one in the order of these lines.
    c.BindInstance(Need(host.client, "client"));
    // Bound under the interface and not a concrete clock, because GameHostOptions may supply
    // another calendar in place of the machine's. The sign-in and the web client below are
    // likewise requested by interface.
    c.Bind<platform::loop::ICalendarClock>().FromInstance(Need(host.calendar, "calendar"));
    c.Bind<App::Services::Server::Playfab::IGameServicesSignIn>().FromInstance(
        Need(host.gameServicesSignIn, "gameServicesSignIn"));
    c.BindInstance(Need(host.backendSettings, "backendSettings"));
    c.BindInstance(Need(host.analytics, "analytics"));
    c.BindInstance(Need(host.review, "review"));
    c.BindInstance(Need(host.ads, "ads"));
    c.BindInstance(Need(host.gameServices, "gameServices"));
    c.BindInstance(Need(host.nativeBridge, "nativeBridge"));
    c.BindInstance(Need(host.offerwall, "offerwall"));
    c.BindInstance(Need(host.notifications, "notifications"));
    c.Bind<platform::web::IWebClient>().FromInstance(Need(host.web, "web"));
    sub::HostInstaller::InstallBindings(c, world);

    // A plain string says nothing about its purpose, so the binding carries an id; a request has
    // to name LinkToPaidVersion to get this link.
    c.Bind<std::string>()
        .WithId(Refs::LinkToPaidVersion)
        .FromInstance(std::make_shared<std::string>(DefaultLinkToPaidVersion));
    sub::ServicesInstaller::InstallBindings(c, *modifiers);
    // Unlike the audio manager, the dialog container is optional: when it is unset, no
    // DialogParent binding is made here and the installation goes on.
    if (_dialogContainer)
        c.Bind<platform::ui::RectTransform>().WithId(Refs::DialogParent).FromInstance(*_dialogContainer);
    sub::InputInstaller::InstallBindings(c);
    sub::AudioInstaller::InstallBindings(c, *sfx, *music, *_audioManager);
    sub::AnalyticInstaller::InstallBindings(c, *analytics);
    sub::InternetInstaller::InstallBindings(c);
    sub::LeaderboardsInstaller::InstallBindings(c, *leaderboards);
    c.Bind<Domain::Services::RateUs::IRateUsService>().To<App::Services::RateUs::RateUsService>();
    sub::IAPInstaller::InstallBindings(c, *iap);
    sub::AdInstaller::InstallBindings(c, *ads);
    sub::OfferWallInstaller::InstallBindings(c, *offerwall);
    sub::IconInstaller::InstallBindings(c, *icons);
    sub::TransitionInstaller::InstallBindings(c);
    sub::PowerUpInstaller::InstallBindings(c, *powerUps);
    sub::UserInstaller::InstallBindings(c);
    // Progression is installed in two steps: this one, and the daily reward, which Initialization
    // adds after the window bindings.
    sub::ProgressionInstaller::InstallBindings(c);
    sub::LevelInstaller::InstallBindings(c, *levels);
    sub::LoadingInstaller::InstallBindings(c, world.App());
    sub::SplashInstaller::InstallBindings(c);
    sub::NotificationsInstaller::InstallBindings(c, *notifications);
    // Kept as the last call because it ends with the start-up sequence, which relies on the
    // bindings made above.
    Initialization(c);
}

// Binds what belongs to no sub-installer: the preloader, then the view model, presenter and
// controller of the privacy, settings, no-lives and exit-level windows, and last the initializer.
// It is a separate step of InstallBindings and is not meant to be called alone, since the services
// it builds on are bound there.
void AppInstaller::Initialization(platform::di::Container& c) {
    c.BindSelf<App::Services::Preloader::PreLoaderUseCase, Domain::UseCases::PreLoader::IPreLoader>();
    c.BindSelf<InterfacesAdapters::Privacy::PrivacyViewModel>();
    c.BindSelf<InterfacesAdapters::Privacy::PrivacyController>();
    // The privacy presenter is registered under its own type and also as IShowView and IHideView.
    // The other presenters in this method are bound under their own type alone, so they do not
    // compete for those two interfaces.
    c.BindSelf<InterfacesAdapters::Privacy::PrivacyPresenter, Domain::Services::WindowService::IShowView,
               Domain::Services::WindowService::IHideView>();
    // Callers ask for ISaveSettings, so the implementation can be changed on this line without
    // touching them.
    c.Bind<Domain::UseCases::Settings::ISaveSettings>().To<Domain::UseCases::Settings::SaveSettingsUseCase>();
    c.BindSelf<InterfacesAdapters::Settings::SettingsViewModel>();
    c.BindSelf<InterfacesAdapters::Settings::SettingsPresenter>();
    c.BindSelf<InterfacesAdapters::Settings::SettingsController>();
    c.BindSelf<InterfacesAdapters::NoLivesPlay::NoLivesPlayViewModel>();
    c.BindSelf<InterfacesAdapters::NoLivesPlay::NoLivesPlayPresenter>();
    c.BindSelf<InterfacesAdapters::NoLivesPlay::NoLivesPlayController>();
    c.BindSelf<InterfacesAdapters::ExitLevel::ExitLevelViewModel>();
    c.BindSelf<InterfacesAdapters::ExitLevel::ExitLevelPresenter>();
    c.BindSelf<InterfacesAdapters::ExitLevel::ExitLevelController>();
    sub::ProgressionInstaller::InstallDailyReward(c);
    // With the flag at its default of false, this installer makes no CheatCode binding at all,
    // rather than binding one that is switched off.
    if (_developerCheats) c.BindSelf<CheatCode>();
    // The start-up sequence comes last: its start step runs once everything above exists.
    c.BindSelf<Domain::UseCases::AppInitialization::AppInitializer,
               Domain::UseCases::AppInitialization::IAppInitializer>();
}

// Looks the host up again on each call instead of keeping a pointer from the installation. If the
// module or its ads pointer is absent the event is dropped, whereas InstallBindings throws for the
// same gap. The flag is forwarded unchanged, so false reaches the SDK as the resume.
void AppInstaller::OnApplicationPause(bool paused) {
    if (auto* host = GetWorld().FindModule<HostServices>(); host != nullptr && host->ads != nullptr)
        host->ads->OnApplicationPause(paused);
}

}  // namespace Corvel::Root::Installers
