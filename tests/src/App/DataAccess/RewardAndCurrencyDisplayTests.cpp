// Rewards and the currency display on the real wallet and weapon repository: currency added one
// pair after another with a display refresh after each, weapons granted in one request, and the
// display waiting for the start-up before it shows anything.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "DataAccessWorld.h"
#include "Domain/DataAccess/ICurrencyDataAccess.h"
#include "Domain/DataAccess/IWeaponDataAccess.h"
#include "Domain/Services/EventDispatcher/IEventDispatcherService.h"
#include "Domain/Services/Reward/RewardService.h"
#include "Domain/UseCases/Currency/CurrencyUseCase.h"
#include "Shared/GameDefault.h"
#include "Shared/InjectionReferences.h"

namespace corvel::testing::dataaccess {
namespace {

using Corvel::Shared::CurrencyName;
using Refs = Corvel::Shared::InjectionReferences;

// Runs the reward service and the currency display against a preloaded world and watches both
// ends: the balances in the wallet and the calls that reach the screen. This recorder keeps each
// update in arrival order, so a test can count refreshes as well as look for a value. The display
// holds back until the global game status becomes 1, and after that it reacts to wallet changes
// until it is disposed.
class Screen final : public Corvel::Domain::UseCases::Currency::ICurrencyOutputBoundary {
public:
    void UpdateCurrency(CurrencyName id, int amount) override { shown.emplace_back(id, amount); }
    std::vector<std::pair<CurrencyName, int>> shown;
};

class Rewards : public ::testing::Test {
protected:
    // Members are built before this body runs, so the reward service already refers to the wallet
    // and the weapons that the preload then fills. The status is global to the process and is
    // zeroed first, since the display waits on it. EXPECT is used because ASSERT cannot return
    // from a constructor.
    Rewards() {
        Corvel::Shared::GameDefault::GameStatus = 0;
        EXPECT_TRUE(world.Login());
        world.Preload();
    }
    ~Rewards() override { Corvel::Shared::GameDefault::GameStatus = 0; }

    Corvel::Domain::DataAccess::ICurrencyDataAccess& Wallet() {
        return world.Resolve<Corvel::Domain::DataAccess::ICurrencyDataAccess>(Refs::Currency);
    }
    Corvel::Domain::DataAccess::IWeaponDataAccess& Weapons() {
        return world.Resolve<Corvel::Domain::DataAccess::IWeaponDataAccess>(Refs::Weapon);
    }
    int Balance(CurrencyName name) { return Wallet().GetCurrency(name)->Amount; }

    // Must stay above the reward service: that member is built from objects this world resolves,
    // and it is destroyed before the world.
    DataAccessWorld world;
    Corvel::Domain::Services::Reward::RewardService rewards{
        Wallet(), Weapons(), world.Resolve<Corvel::Domain::Services::Host::IUnhandledErrorSink>()};
};

TEST_F(Rewards, CurrencyPairsAreAddedInOrderAndTheDisplayRefreshesAfterEach) {
    Screen screen;
    Corvel::Domain::UseCases::Currency::CurrencyUseCase display(
        Wallet(), screen, world.Resolve<Corvel::Domain::Services::EventDispatcher::IEventDispatcherService>(),
        world.Resolve<Corvel::Domain::Services::Host::IUnhandledErrorSink>());
    display.Initialize();
    world.Settle();
    EXPECT_TRUE(screen.shown.empty()) << "nothing is shown before the start-up has finished";
    // This is the signal the display waits for; the next Settle lets it notice and draw for the
    // first time.
    Corvel::Shared::GameDefault::GameStatus = 1;
    world.Settle();
    // A refresh sends one update per currency, so the list grows in steps of this size.
    const std::size_t perRefresh = Wallet().GetAllCurrencies().size();
    ASSERT_EQ(screen.shown.size(), perRefresh);

    const int cubes = Balance(CurrencyName::Cube);
    const int gems = Balance(CurrencyName::Gem);
    // The task is started without being awaited, and Settle runs it to its end.
    rewards.RewardCurrency({{CurrencyName::Cube, 100}, {CurrencyName::Gem, 5}}).Forget();
    world.Settle();
    EXPECT_EQ(Balance(CurrencyName::Cube), cubes + 100);
    EXPECT_EQ(Balance(CurrencyName::Gem), gems + 5);
    // The first drawing plus one per pair makes three; a single refresh for both pairs would give
    // only two.
    EXPECT_EQ(screen.shown.size(), perRefresh * 3) << "one full refresh per addition";
    EXPECT_THAT(screen.shown, ::testing::Contains(std::make_pair(CurrencyName::Cube, cubes + 100)));

    display.Dispose();
    rewards.RewardCurrency({{CurrencyName::Cube, 1}}).Forget();
    world.Settle();
    EXPECT_EQ(screen.shown.size(), perRefresh * 3) << "a disposed display hears nothing";
}

TEST_F(Rewards, WeaponsAreGrantedInOneRequestAndAnEmptyListGrantsNothing) {
    // Drops the requests counted during login and preload.
    world.Transport().Reset();
    world.Await(rewards.RewardWeapon({}));
    EXPECT_EQ(world.Transport().Count("Trusted/GrantItems"), 0);
    world.Await(rewards.RewardWeapon({"M4", "Magnum44", "TommyGun"}));
    EXPECT_EQ(world.Transport().Count("Trusted/GrantItems"), 1);
    // Ownership is visible without another preload, so the grant also updates the repository's own
    // list.
    for (const char* id : {"M4", "Magnum44", "TommyGun"})
        EXPECT_TRUE(Weapons().UserWeaponContains(id)) << id;
}

}  // namespace
}  // namespace corvel::testing::dataaccess
