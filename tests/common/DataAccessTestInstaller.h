#pragma once

// The data layer's bindings as the application installer makes them (ids, contracts, single eager
// instances), for tests and benchmarks until the composition root binds them itself: the backend
// data services and the serializers of the services installer, the icon and power-up repositories,
// the user installer's logins, gateways and repositories, the level repository, and the
// configuration providers of the outside services. The configured objects the application
// installer hands to its sub-installers come in through DataAccessInstances (borrowed: they must
// outlive the container).
//
// PreLoad runs the data layer's part of the start-up preload in its fixed order: the asset system,
// the local configuration (8), the new-device defaults, the title data (511), icons (29), the
// catalogue "GUNS", weapons (22), power-ups (139), the per-player data (4), currencies (21) and
// levels (24). (The local-save version check, the waits, audio and the online-services platform
// belong to the start-up itself.)

#include "App/Services/Ads/AdConfigurationObject.h"
#include "App/Services/Analytic/AnalyticConfigurationObject.h"
#include "App/Services/IAP/IAPConfigurationObject.h"
#include "App/Services/Icon/IconLibrary.h"
#include "App/Services/Levels/LevelSelectorScriptable.h"
#include "App/Services/Offerwalls/OfferwallConfigurationObject.h"
#include "App/Services/PowerUps/PowerUpsLibrary.h"
#include "App/Services/PushNotifications/NotificationConfigurationObject.h"
#include "App/Services/Server/Playfab/IGameServicesSignIn.h"
#include "App/Services/Server/Playfab/PlayFabSettings.h"
#include "App/Services/WeaponModifier/WeaponModifierLibrary.h"
#include "Domain/Services/Debug/IDebugService.h"
#include "platform/async/Task.h"
#include "platform/backend/BackendClient.h"
#include "platform/di/Container.h"
#include "platform/engine/Application.h"
#include "platform/engine/AssetSystem.h"
#include "platform/engine/EngineLog.h"
#include "platform/engine/Preferences.h"
#include "platform/loop/CalendarClock.h"
#include "platform/loop/MainLoop.h"

namespace corvel::testing::dataaccess {

struct DataAccessInstances {
    platform::engine::Preferences* preferences = nullptr;
    platform::engine::Application* application = nullptr;
    platform::engine::AssetSystem* assets = nullptr;
    platform::engine::EngineLog* engineLog = nullptr;
    platform::backend::BackendClient* client = nullptr;
    platform::loop::ICalendarClock* clock = nullptr;
    platform::loop::MainLoop* loop = nullptr;
    Corvel::Domain::Services::Debug::IDebugService* debugService = nullptr;
    Corvel::App::Services::Server::Playfab::IGameServicesSignIn* gameServices = nullptr;
    Corvel::App::Services::Server::Playfab::PlayFabSettings* settings = nullptr;
    Corvel::App::Services::Icon::IconLibrary* iconLibrary = nullptr;
    Corvel::App::Services::PowerUps::PowerUpsLibrary* powerUpsLibrary = nullptr;
    Corvel::App::Services::WeaponModifier::WeaponModifierLibrary* weaponModifierLibrary = nullptr;
    LevelSelectorScriptable* levelSelector = nullptr;
    Corvel::App::Services::Ads::AdConfigurationObject* adConfiguration = nullptr;
    Corvel::App::Services::Analytic::AnalyticConfigurationObject* analyticConfiguration = nullptr;
    Corvel::App::Services::IAP::IAPConfigurationObject* iapConfiguration = nullptr;
    Corvel::App::Services::PushNotifications::NotificationConfigurationObject* notificationConfiguration =
        nullptr;
    Corvel::App::Services::Offerwalls::OfferwallConfigurationObject* offerwallConfiguration = nullptr;
};

class DataAccessTestInstaller {
public:
    explicit DataAccessTestInstaller(DataAccessInstances instances) : _instances(instances) {}

    void InstallBindings(platform::di::Container& container);

    static platform::async::Task<> PreLoad(platform::di::Container& container,
                                           platform::engine::AssetSystem& assets);

private:
    DataAccessInstances _instances;
};

}  // namespace corvel::testing::dataaccess
