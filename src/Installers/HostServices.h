#pragma once

// What the program hands the application installer: the process-level parts that no scene holds
// (the backend client and its sign-in, the outside-SDK stand-ins, the web client, the calendar).
// The program fills the world's HostServices module before it loads the first scene; the
// application installer binds each part as a given instance. Every part is borrowed: the program
// keeps them alive until the world has ended. A part left null is a ContentError when the first
// scene installs (naming the part), not a crash later.

#include <string>

namespace platform::backend {
class BackendClient;
}
namespace platform::engine {
class World;
}
namespace platform::loop {
class ICalendarClock;
}
namespace platform::sdk {
class AdMediationSdk;
class AnalyticsSdk;
class GameServices;
class NativeBridge;
class NotificationCenter;
class OfferwallSdk;
class PurchasingStore;
class ReviewClient;
}  // namespace platform::sdk
namespace platform::web {
class IWebClient;
}
namespace Corvel::App::Services::Server::Playfab {
class IGameServicesSignIn;
struct PlayFabSettings;
}  // namespace Corvel::App::Services::Server::Playfab

namespace Corvel::Root::Installers {

struct HostServices {
    explicit HostServices(platform::engine::World&) {}

    platform::backend::BackendClient* client = nullptr;
    App::Services::Server::Playfab::IGameServicesSignIn* gameServicesSignIn = nullptr;
    App::Services::Server::Playfab::PlayFabSettings* backendSettings = nullptr;
    platform::loop::ICalendarClock* calendar = nullptr;
    platform::web::IWebClient* web = nullptr;
    platform::sdk::AdMediationSdk* ads = nullptr;
    platform::sdk::AnalyticsSdk* analytics = nullptr;
    platform::sdk::PurchasingStore* purchasing = nullptr;
    platform::sdk::ReviewClient* review = nullptr;
    platform::sdk::NotificationCenter* notifications = nullptr;
    platform::sdk::GameServices* gameServices = nullptr;
    platform::sdk::OfferwallSdk* offerwall = nullptr;
    platform::sdk::NativeBridge* nativeBridge = nullptr;
};

}  // namespace Corvel::Root::Installers
