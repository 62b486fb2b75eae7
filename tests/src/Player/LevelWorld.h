/*
 * Supplies what a test needs to load a whole level: LevelServices owns the services, and
 * LevelOptions turns them into the options of a test world. A test first fills in the doubles, for
 * example the equipped weapons, then builds the world from the options and loads the scene. Test
 * and level work on the same service objects, so a test can read afterwards what the level did to
 * them.
 */
#pragma once

// The content's test level, loaded as the game loads a level: the game's registrations, the
// application container holding the services a level takes (doubles where they belong to the
// other subsystems' stand-ins), then the scene.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "App/Services/EventDispatcher/EventDispatcher.h"
#include "ControllerDoubles.h"
#include "Domain/DataAccess/ICurrencyDataAccess.h"
#include "Installers/GameRegistration.h"
#include "platform/di/Container.h"

namespace corvel::testing::player {

// A wallet that stays empty: adding currency completes without storing it, removal reports false
// and a lookup finds nothing.
class Wallet final : public Corvel::Domain::DataAccess::ICurrencyDataAccess {
public:
    const std::vector<Corvel::Entities::Currency>& GetAllCurrencies() const override { return _all; }
    void SetDefaultCurrency(const std::string&) override {}
    std::string GetDefaultCurrency() const override { return {}; }
    std::optional<Corvel::Entities::Currency> GetCurrency(Corvel::Shared::CurrencyName) const override { return std::nullopt; }
    platform::async::Task<> AddCurrency(Corvel::Shared::CurrencyName, int) override { co_return; }
    platform::async::Task<bool> RemoveCurrency(Corvel::Entities::Currency, int) override { co_return false; }

private:
    std::vector<Corvel::Entities::Currency> _all;
};

// Declare it ahead of the test world, as the level fixture does: members are destroyed in reverse
// order, so the world goes first and the services still exist while it shuts down.
struct LevelServices {
    Services s;
    LocalSettingsDouble settings;
    Analytics analytics;
    LoadingScreen loading;
    LevelDataDouble levels;
    Wallet wallet;
    Corvel::App::Services::EventDispatcher::EventDispatcher signals;
};

inline platform::engine::testing::TestWorld::Options LevelOptions(LevelServices& l, float dt) {
    namespace Refs = Corvel::Shared;
    using Corvel::Shared::InjectionReferences;
    // The setup lambda captures nothing, but the installer holds l by reference, so it must not
    // run after the services are gone.
    return {.contentRoot = CORVEL_CONTENT_DIR,
            .dt = dt,
            .setup = [](platform::engine::World& world) { Corvel::Root::Installers::RegisterGameTypes(world); },
            .appInstaller = [&l](platform::di::Container& c) {
                // Where a binding has an id, the id has to match the one under which the game asks
                // for that interface.
                c.Bind<Corvel::Domain::Services::Audio::IAudioService>()
                    .WithId(InjectionReferences::AudioService)
                    .FromInstance(l.s.audio);
                c.Bind<Corvel::Domain::Services::Debug::IDebugService>().FromInstance(l.s.debug);
                c.Bind<Corvel::Domain::DataAccess::IInventoryDataAccess>().FromInstance(l.s.inventory);
                c.Bind<Corvel::Domain::DataAccess::IWeaponDataAccess>()
                    .WithId(InjectionReferences::Weapon)
                    .FromInstance(l.s.catalogue);
                c.Bind<Corvel::Domain::UseCases::PowerUp::IPowerUp>().FromInstance(l.s.powerUps);
                c.Bind<Corvel::Domain::UseCases::Ads::IShowSaveMe>().FromInstance(l.s.saveMe);
                c.Bind<Corvel::Domain::UseCases::PushNotifications::INotificationService>().FromInstance(
                    l.s.notifications);
                c.Bind<Corvel::Domain::DataAccess::ILocalDataAccess>().FromInstance(l.settings);
                c.Bind<Corvel::Domain::UseCases::Analytics::IAnalyticsService>().FromInstance(l.analytics);
                c.Bind<Corvel::Domain::Services::WindowService::IHideView>()
                    .WithId(InjectionReferences::InteractiveLoading)
                    .FromInstance(l.loading);
                c.Bind<Corvel::Domain::DataAccess::ILevelDataAccess>()
                    .WithId(InjectionReferences::LevelDataService)
                    .FromInstance(l.levels);
                c.Bind<Corvel::Domain::DataAccess::ICurrencyDataAccess>()
                    .WithId(InjectionReferences::Currency)
                    .FromInstance(l.wallet);
                // The game's own dispatcher, not a double.
                c.Bind<Corvel::Domain::Services::EventDispatcher::IEventDispatcherService>().FromInstance(l.signals);
            }};
}

}  // namespace corvel::testing::player
