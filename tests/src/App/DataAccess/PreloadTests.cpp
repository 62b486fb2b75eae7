// The data layer's wiring (ids, contracts, single instances) and its preload from a freshly seeded
// embedded backend in the start-up's order; a failed backend read stops the preload with
// "Error initializing gateway data".

#include <gtest/gtest.h>

#include "App/Services/Serializer/EngineJsonSerializer.h"
#include "App/Services/Serializer/ExtendedJsonSerializer.h"
#include "App/Services/Serializer/RuntimeJsonSerializer.h"
#include "App/Services/Server/Gateway/IGateway.h"
#include "App/Services/Server/Playfab/PlayFabDefaultAndroid.h"
#include "App/Services/Server/Playfab/PlayFabGooglePlay.h"
#include "DataAccessWorld.h"
#include "Domain/DataAccess/IAdConfigurationDataAccess.h"
#include "Domain/DataAccess/IAnalyticConfigurationDataAccess.h"
#include "Domain/DataAccess/ICurrencyDataAccess.h"
#include "Domain/DataAccess/IIAPConfigurationDataAccess.h"
#include "Domain/DataAccess/IIconDataAccess.h"
#include "Domain/DataAccess/IInventoryDataAccess.h"
#include "Domain/DataAccess/ILevelDataAccess.h"
#include "Domain/DataAccess/ILocalDataAccess.h"
#include "Domain/DataAccess/INotificationConfigurationDataAccess.h"
#include "Domain/DataAccess/IOfferWallConfigurationDataAccess.h"
#include "Domain/DataAccess/IPowerUpDataAccess.h"
#include "Domain/DataAccess/ITitleDataAccess.h"
#include "Domain/DataAccess/IUserDataAccess.h"
#include "Domain/DataAccess/IWeaponDataAccess.h"
#include "Shared/InjectionReferences.h"
#include "platform/backend/Operations.h"

namespace corvel::testing::dataaccess {
namespace {

namespace be = platform::backend;
namespace dd = Corvel::Domain::DataAccess;
namespace gw = Corvel::App::Services::Server::Gateway;
using Corvel::Domain::Services::PreLoader::IPreLoaderService;
using Corvel::Domain::Services::Serializer::ISerializer;
using Refs = Corvel::Shared::InjectionReferences;

// Checks how the container puts the data layer together and what a preload leaves in its stores.
// Object identity shows that a repository and its preload step are one instance, so the data a
// preload fetches is the data readers get. The preload tests then count requests at the transport
// and read the filled stores through their public interfaces. Each test builds its own world, so
// counters, preferences and login state do not carry over.
TEST(DataLayerWiring, EachRepositoryAnswersItsDataAccessAndItsPreloadUnderOneId) {
    DataAccessWorld world;
    // The two interfaces are different bases of one object, so their plain addresses may differ.
    // Casting to a void pointer with dynamic_cast gives the address of the complete object, which
    // makes them comparable.
    auto same = [&](auto& dataAccess, int id) {
        return dynamic_cast<const void*>(&dataAccess) ==
               dynamic_cast<const void*>(&world.Resolve<IPreLoaderService>(id));
    };
    EXPECT_TRUE(same(world.Resolve<dd::IWeaponDataAccess>(Refs::Weapon), Refs::Weapon));
    EXPECT_TRUE(same(world.Resolve<dd::ICurrencyDataAccess>(Refs::Currency), Refs::Currency));
    EXPECT_TRUE(same(world.Resolve<dd::ILevelDataAccess>(Refs::LevelDataService), Refs::LevelDataService));
    EXPECT_TRUE(same(world.Resolve<dd::IIconDataAccess>(Refs::Icon), Refs::Icon));
    EXPECT_TRUE(same(world.Resolve<dd::IPowerUpDataAccess>(Refs::PowerUp), Refs::PowerUp));
    // Three gateways share this one interface, so the id alone tells them apart; a swapped id
    // would compile and preload the wrong store.
    EXPECT_TRUE(same(world.Resolve<gw::IGateway>(Refs::LocalConfig), Refs::LocalConfig));
    EXPECT_TRUE(same(world.Resolve<gw::IGateway>(Refs::UserService), Refs::UserService));
    EXPECT_TRUE(same(world.Resolve<gw::IGateway>(Refs::TitleData), Refs::TitleData));

    // The pointer form of dynamic_cast gives null for another concrete type, so these lines check
    // which serializer each id selects, with the runtime one bound without an id.
    EXPECT_NE(dynamic_cast<Corvel::App::Services::Serializer::RuntimeJsonSerializer*>(
                  &world.Resolve<ISerializer>()),
              nullptr);
    EXPECT_NE(dynamic_cast<Corvel::App::Services::Serializer::ExtendedJsonSerializer*>(
                  &world.Resolve<ISerializer>(Refs::ExtendedJson)),
              nullptr);
    EXPECT_NE(dynamic_cast<Corvel::App::Services::Serializer::EngineJsonSerializer*>(
                  &world.Resolve<ISerializer>(Refs::EngineJson)),
              nullptr);
    // The sign-in service follows the same pattern: no id gives the default Android login, the
    // fallback id gives the Google Play one.
    EXPECT_NE(dynamic_cast<Corvel::App::Services::Server::Playfab::PlayFabDefaultAndroid*>(
                  &world.Resolve<dd::IAuthenticateService>()),
              nullptr);
    EXPECT_NE(dynamic_cast<Corvel::App::Services::Server::Playfab::PlayFabGooglePlay*>(
                  &world.Resolve<dd::IAuthenticateService>(Refs::FallBackLogin)),
              nullptr);
    // The same address twice means the binding hands out a single instance, so callers share one
    // view of the user data.
    EXPECT_EQ(&world.Resolve<dd::IUserDataAccess>(), &world.Resolve<dd::IUserDataAccess>());
}

TEST(DataLayerPreload, FillsEveryStoreFromAFreshlySeededBackendInOrder) {
    DataAccessWorld world;
    ASSERT_TRUE(world.Login());
    // Clears the requests made by the login, so the counts below belong to the preload alone.
    world.Transport().Reset();
    world.Preload();

    // The backend reads of the preload, one at a time, in the start-up's order.
    EXPECT_EQ(world.Transport().Count(be::ops::GetTitleData), 1);
    // One request each, although several stores are filled from what these reads return; a second
    // count here would mean that a step fetches again.
    EXPECT_EQ(world.Transport().Count(be::ops::GetCatalog), 1);
    EXPECT_EQ(world.Transport().Count(be::ops::TrustedGetPlayerInventory), 1);
    EXPECT_EQ(world.Transport().Count(be::ops::GetPlayerData), 1);
    EXPECT_EQ(world.Transport().Count(be::ops::GetInventory), 1);

    auto& title = world.Resolve<dd::ITitleDataAccess>();
    EXPECT_EQ(title.GetVersion(), 1);
    // The same six ids are used as the slot list at the end of this test.
    EXPECT_EQ(title.GetInitialWeapons().size(), 6u);
    auto& weapons = world.Resolve<dd::IWeaponDataAccess>(Refs::Weapon);
    EXPECT_EQ(weapons.GetAllWeapons().size(), 17u);
    // The catalogue is known, but the player owns nothing yet: the preload only reads and grants
    // no weapons.
    EXPECT_TRUE(weapons.GetAllUserWeapons().empty());
    // A new device's defaults store version 0, so 1, the same as the title's version, shows that
    // the preload brought the local number up to date.
    EXPECT_EQ(world.Resolve<dd::ILocalDataAccess>().GetDataBaseVersion(), 1);
    auto& currencies = world.Resolve<dd::ICurrencyDataAccess>(Refs::Currency);
    EXPECT_EQ(currencies.GetCurrency(Corvel::Shared::CurrencyName::Cube)->Amount, 500);
    EXPECT_TRUE(world.Resolve<dd::ILevelDataAccess>(Refs::LevelDataService).IsLevelUnlocked(0));
    EXPECT_EQ(world.Resolve<dd::IPowerUpDataAccess>(Refs::PowerUp).GetAllPowerUps().size(), 5u);
    EXPECT_NE(world.Resolve<dd::IIconDataAccess>(Refs::Icon).GetIcon("AK47"), nullptr);
    EXPECT_FALSE(world.Resolve<dd::ILocalDataAccess>().CheckIfNewDevice());  // the new-device defaults

    // Slots and ammunition start from the title and the defaults.
    auto& inventory = world.Resolve<dd::IInventoryDataAccess>();
    // The slot record has to exist before InitWeapons builds the inventory from it; a new device's
    // defaults do not include one.
    world.Resolve<dd::ILocalDataAccess>().RestoreDataWeapon(title.GetInitialWeapons());
    inventory.InitAmmo();
    inventory.InitWeapons();
    // The slots are filled although the player owned no weapons above and nothing was granted
    // since, so InitWeapons does not depend on ownership.
    EXPECT_EQ(inventory.GetEquippedUserWeapons(), title.GetInitialWeapons());
    // The rifle amount of the new-device defaults, reached here through InitAmmo.
    EXPECT_EQ(inventory.GetAmmo(Corvel::Shared::AmmoType::Rifle), 90);
}

TEST(DataLayerPreload, AFailedBackendReadStopsItWithErrorInitializingGatewayData) {
    DataAccessWorld world;  // the login never happened: the backend refuses the title-data read
    // Takes the task itself instead of awaiting it, so that the failure can be examined as a state
    // of the task.
    auto preload = world.PreloadTask();
    // The loop has to be driven until the task ends; before that IsFaulted would say nothing about
    // the outcome.
    ASSERT_TRUE(world.Pump(preload));
    ASSERT_TRUE(preload.IsFaulted());
    try {
        // The task holds the error as an exception pointer, and rethrowing it is the way to read
        // its message. The caller sees the general gateway text, not the backend's own refusal.
        std::rethrow_exception(preload.Exception());
    } catch (const std::exception& error) {
        EXPECT_STREQ(error.what(), "Error initializing gateway data");
    }
    EXPECT_EQ(world.Transport().Count(be::ops::GetCatalog), 0);  // the steps after it never ran
}

TEST(ConfigurationProviders, CopyTheirAssetsAfterTenMilliseconds) {
    DataAccessWorld world;
    const double start = world.loop.RealTime();
    const auto ad = world.Await(world.Resolve<dd::IAdConfigurationDataAccess>().GetConfiguration());
    // The loop's time is in seconds, so 0.010 is the ten milliseconds. The 1e-7 absorbs rounding
    // in the subtraction of two floating-point times; there is no upper limit.
    EXPECT_GE(world.loop.RealTime() - start, 0.010 - 1e-7);
    EXPECT_TRUE(ad.Id.empty());
    // Only the first provider is timed. The others are awaited for their values, each through its
    // own interface.
    EXPECT_FALSE(world.Await(world.Resolve<dd::IAnalyticConfigurationDataAccess>().GetConfiguration())
                     .ValidatePurchaseAndroid);
    EXPECT_FALSE(world.Await(world.Resolve<dd::IIAPConfigurationDataAccess>().GetConfiguration())
                     .InitializeWithCatalog);
    EXPECT_EQ(world.Await(world.Resolve<dd::INotificationConfigurationDataAccess>().GetConfiguration())
                  .FireTime.day,
              0);
    EXPECT_TRUE(world.Await(world.Resolve<dd::IOfferWallConfigurationDataAccess>().GetConfiguration())
                    .PlacementId.empty());
}

}  // namespace
}  // namespace corvel::testing::dataaccess
