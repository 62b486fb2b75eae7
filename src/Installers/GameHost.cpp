/*
 * Builds the program's long-lived parts in dependency order and publishes them to the world as
 * plain pointers. The constructor picks a backend transport, puts the client on it, makes the web
 * client and the SDK objects from the settings in the content folder, and hands two of them to
 * process-wide users. Last it fills HostServices, from which AppInstaller binds the container.
 * GameHost keeps the ownership throughout, and its destructor detaches the process-wide users
 * before the parts go.
 */
#include "Installers/GameHost.h"

#include <cstdio>

#include "App/Services/IAP/StoreIAPManager.h"
#include "App/Services/Server/Playfab/LocalGameServicesSignIn.h"
#include "App/Services/Server/Playfab/PlayFabSettings.h"
#include "Installers/HostServices.h"
#include "InterfacesAdapters/NoInternet/CheckInternet.h"
#include "platform/async/Worker.h"
#include "platform/backend/BackendClient.h"
#include "platform/backend/EmbeddedBackend.h"
#include "platform/backend/HttpTransport.h"
#include "platform/engine/Application.h"
#include "platform/engine/EngineLog.h"
#include "platform/engine/World.h"
#include "platform/input/UIInputModule.h"
#include "platform/loop/CalendarClock.h"
#include "platform/nav/NavMesh.h"
#include "platform/sdk/AdMediationSdk.h"
#include "platform/sdk/AnalyticsSdk.h"
#include "platform/sdk/GameServices.h"
#include "platform/sdk/NativeBridge.h"
#include "platform/sdk/NotificationCenter.h"
#include "platform/sdk/OfferwallSdk.h"
#include "platform/sdk/PurchasingStore.h"
#include "platform/sdk/ReviewClient.h"
#include "platform/web/StandInWebClient.h"

namespace Corvel::Root::Installers {

namespace be = platform::backend;
namespace sdk = platform::sdk;
namespace pf = App::Services::Server::Playfab;

// Members are destroyed in reverse order of declaration, so the client, declared after both
// transports, goes before the one it refers to. Keep that order when adding members. Only one of
// embedded and http is set in a run.
struct GameHost::Parts {
    std::unique_ptr<be::EmbeddedBackend> embedded;
    std::unique_ptr<be::HttpTransport> http;
    std::unique_ptr<be::BackendClient> client;
    std::unique_ptr<pf::LocalGameServicesSignIn> signIn;
    pf::PlayFabSettings backendSettings;
    platform::loop::SystemCalendarClock calendar;
    std::unique_ptr<platform::web::StandInWebClient> web;
    std::unique_ptr<sdk::AdMediationSdk> ads;
    std::unique_ptr<sdk::AnalyticsSdk> analytics;
    std::unique_ptr<sdk::PurchasingStore> purchasing;
    std::unique_ptr<sdk::ReviewClient> review;
    std::unique_ptr<sdk::NotificationCenter> notifications;
    std::unique_ptr<sdk::GameServices> gameServices;
    std::unique_ptr<sdk::OfferwallSdk> offerwall;
    std::unique_ptr<sdk::NativeBridge> nativeBridge;
};

// The list is built on the first call and lives until the process ends, so the returned reference
// stays valid for callers that keep it.
const std::vector<std::string>& GameHost::ProbeAddresses() {
    static const std::vector<std::string> probes = {
        "https://probe1.corvel.example/ping", "https://probe2.corvel.example/ping",
        "https://probe3.corvel.example/ping", "https://probe4.corvel.example/ping"};
    return probes;
}

GameHost::GameHost(platform::engine::World& world, GameHostOptions options)
    : _parts(std::make_unique<Parts>()) {
    Parts& p = *_parts;
    auto& loop = world.Loop();
    // Builds the path of a settings file: a content root of "content" and the name "ads.json" give
    // content/sdk/ads.json. It captures by reference and is for use within this constructor only.
    const auto sdkFile = [&](const char* name) { return (options.contentRoot / "sdk" / name).string(); };
    // Comes before the log is opened, since opening a file does not create its folder. An existing
    // folder is no error.
    std::filesystem::create_directories(options.dataFolder);
    world.Log().OpenFile(options.dataFolder / "corvel.log");
    // Levels' navigation meshes are baked once per content and kept with the player's files.
    world.Module<platform::nav::NavMesh>().SetCacheFolder(options.dataFolder / "navcache");

    // A non-owning pointer that both branches below set, so it is not null when the client is
    // built on it.
    be::ITransport* transport = nullptr;
    // What the client says of a backend it cannot reach goes to the console.
    be::BackendClientOptions clientOptions;
    clientOptions.Log = [](const std::string& line) { std::fprintf(stderr, "corvel: %s\n", line.c_str()); };
    if (options.backendPort) {
        // The HTTP limits are derived from the client's own timeout. This has to happen before
        // clientOptions is moved into the client further down.
        p.http = std::make_unique<be::HttpTransport>(*options.backendPort,
                                                     be::HttpTransportOptions::Within(clientOptions.Timeout));
        transport = p.http.get();
    } else {
        be::EmbeddedBackendOptions backend;
        backend.DataFolder = options.dataFolder / "backend";
        backend.ContentFolder = options.contentRoot / "backend";
        // Carries the backend's lines into the engine log: errors and warnings keep their level,
        // and every other level is written as Info.
        backend.Log = [&world](be::LogLevel level, const std::string& line) {
            using L = platform::engine::EngineLog::Level;
            world.Log().Write(level == be::LogLevel::Error     ? L::Error
                              : level == be::LogLevel::Warning ? L::Warning
                                                               : L::Info,
                              line);
        };
        p.embedded = std::make_unique<be::EmbeddedBackend>(std::move(backend));
        transport = &p.embedded->Transport();
    }
    p.client = std::make_unique<be::BackendClient>(*transport, loop, std::move(clientOptions));
    p.backendSettings.TitleId = "C0RVE1";
    // The embedded backend knows its own title id, which replaces the preset one; over HTTP the
    // preset stays.
    if (p.embedded) p.backendSettings.TitleId = p.embedded->GetService().TitleId();
    pf::LocalGameServicesSettings signIn;
    signIn.SignInSucceeds = false;  // no game-services account on this machine: the fallback login fails
    p.signIn = std::make_unique<pf::LocalGameServicesSignIn>(signIn, loop);

    p.web = std::make_unique<platform::web::StandInWebClient>(loop, &world.App());
    p.web->LoadTable(options.contentRoot / "sdk" / "web.json");

    p.ads = std::make_unique<sdk::AdMediationSdk>(loop, sdk::AdsSettings::Load(sdkFile("ads.json")));
    auto analytics = sdk::AnalyticsSettings::Load(sdkFile("analytics.json"));
    // Settings are read from the content folder, but the output path is set here, after loading,
    // so that events are written under the data folder whatever the settings file says. The store
    // account below is treated the same way.
    analytics.OutputFile = (options.dataFolder / "analytics-events.jsonl").string();
    p.analytics = std::make_unique<sdk::AnalyticsSdk>(loop, std::move(analytics));
    p.analytics->SetErrorSink([&world](const std::string& error) { world.Log().LogError(error); });
    auto purchasing = sdk::PurchasingSettings::Load(sdkFile("purchasing.json"));
    purchasing.AccountFile = (options.dataFolder / "store-account.json").string();
    p.purchasing = std::make_unique<sdk::PurchasingStore>(loop, std::move(purchasing));
    p.review = std::make_unique<sdk::ReviewClient>(loop, sdk::ReviewSettings::Load(sdkFile("review.json")));
    p.notifications = std::make_unique<sdk::NotificationCenter>(
        loop, sdk::NotificationSettings::Load(sdkFile("notifications.json")));
    p.gameServices = std::make_unique<sdk::GameServices>(
        loop, sdk::GameServicesSettings::Load(sdkFile("gameservices.json")));
    p.offerwall =
        std::make_unique<sdk::OfferwallSdk>(loop, sdk::OfferwallSettings::Load(sdkFile("offerwall.json")));
    p.nativeBridge = std::make_unique<sdk::NativeBridge>();

    // This and the purchase manager keep process-wide state that uses parts owned here, so both
    // calls follow the creation of those parts and are undone in the destructor.
    SystemUtilities::CheckInternet::Setup(*p.web, world.App(), world.Log(), ProbeAddresses());
    App::Services::IAP::StoreIAPManager::Instance().UseStore(*p.purchasing, world.Log(),
                                                             world.App().Identifier());

    // Touches reach the UI as they do on a device: whoever feeds the touch screen (a window, the bot)
    // presses the buttons under the finger.
    world.Module<platform::input::UIInputModule>();

    // These pointers do not own anything. A part that AppInstaller asks for through Need has to be
    // set here, or the application's installation throws.
    HostServices& host = world.Module<HostServices>();
    host.client = p.client.get();
    host.gameServicesSignIn = p.signIn.get();
    host.backendSettings = &p.backendSettings;
    // A calendar given in the options stays the caller's property and must outlast its use;
    // otherwise the member clock of Parts is used.
    host.calendar = options.calendar != nullptr ? options.calendar : &p.calendar;
    host.web = p.web.get();
    host.ads = p.ads.get();
    host.analytics = p.analytics.get();
    host.purchasing = p.purchasing.get();
    host.review = p.review.get();
    host.notifications = p.notifications.get();
    host.gameServices = p.gameServices.get();
    host.offerwall = p.offerwall.get();
    host.nativeBridge = p.nativeBridge.get();
}

// The backend requests are drained first and the workers awaited second, so a worker job started
// while draining is waited for as well.
void GameHost::WaitForWork() {
    _parts->client->Drain();
    platform::async::WaitForWorkersIdle();
}

// The body runs before _parts is released, so both process-wide users are reset while the web
// client and the store still exist. It is defined in this file because destroying the unique_ptr
// needs the complete Parts type.
GameHost::~GameHost() {
    SystemUtilities::CheckInternet::Reset();
    App::Services::IAP::StoreIAPManager::Reset();
}

}  // namespace Corvel::Root::Installers
