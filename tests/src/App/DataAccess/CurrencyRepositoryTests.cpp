// The wallet over the real embedded backend: balances as the backend answers them, the refusal of
// an overdraft, and the UpdateCurrency signal after every change attempt.

#include <gtest/gtest.h>

#include "DataAccessWorld.h"
#include "Domain/DataAccess/ICurrencyDataAccess.h"
#include "Domain/Services/EventDispatcher/IEventDispatcherService.h"
#include "Domain/UseCases/Currency/UpdateCurrency.h"
#include "Shared/InjectionReferences.h"
#include "platform/backend/Operations.h"

namespace corvel::testing::dataaccess {
namespace {

namespace be = platform::backend;
using Corvel::Domain::DataAccess::ICurrencyDataAccess;
using Corvel::Domain::UseCases::Currency::UpdateCurrency;
using Corvel::Shared::CurrencyName;
using Refs = Corvel::Shared::InjectionReferences;

class Wallet : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(world.Login());
        world.Preload();
        // Subscribed after login and preload, so signals raised during those are not counted.
        world.Resolve<Corvel::Domain::Services::EventDispatcher::IEventDispatcherService>()
            .Subscribe<UpdateCurrency>(Corvel::Domain::Services::EventDispatcher::SignalDelegate(
                [this](const Corvel::Domain::Services::EventDispatcher::ISignal&) { ++signals; }));
        // Clears the traffic of the set-up, so that a request count covers the test body alone.
        world.Transport().Reset();
    }
    ICurrencyDataAccess& Currencies() { return world.Resolve<ICurrencyDataAccess>(Refs::Currency); }
    // Reads the optional without a check, so it may be used only for currencies the wallet holds;
    // IAP, for one, has no entry.
    int Balance(CurrencyName name) { return Currencies().GetCurrency(name)->Amount; }

    DataAccessWorld world;
    int signals = 0;
};

TEST_F(Wallet, PreloadsEveryBalanceInTheBackendsOrder) {
    const auto& all = Currencies().GetAllCurrencies();
    ASSERT_EQ(all.size(), 7u);
    EXPECT_EQ(Balance(CurrencyName::Cube), 500);
    EXPECT_EQ(Balance(CurrencyName::Gem), 10);
    EXPECT_EQ(Balance(CurrencyName::CommonShard), 10);
    EXPECT_FALSE(Currencies().GetCurrency(CurrencyName::IAP).has_value());
    // No currency counts as the default: the call raises instead of choosing one.
    EXPECT_THROW(Currencies().GetDefaultCurrency(), std::logic_error);
}

TEST_F(Wallet, AnAdditionTakesTheBackendsBalanceAndSignalsOnce) {
    // The balance is read only after the task has finished, since the new value comes with the
    // backend's answer: 500 + 20 = 520.
    world.Await(Currencies().AddCurrency(CurrencyName::Cube, 20));
    EXPECT_EQ(Balance(CurrencyName::Cube), 520);
    EXPECT_EQ(Balance(CurrencyName::Gem), 10);
    EXPECT_EQ(signals, 1);
    // IAP has no balance of its own: the amount lands on the cubes, 520 + 5 = 525.
    world.Await(Currencies().AddCurrency(CurrencyName::IAP, 5));  // sent as "GD"
    EXPECT_EQ(Balance(CurrencyName::Cube), 525);
    // Asks the backend directly, past the repository, to show that the cached balance and the
    // stored one agree.
    EXPECT_EQ(world.Await(world.Client().GetInventory()).VirtualCurrency.at("GD"), 525);
}

TEST_F(Wallet, ASubtractionTakesTheBackendsBalanceOrIsRefusedWithTheCacheUnchanged) {
    EXPECT_TRUE(world.Await(Currencies().RemoveCurrency(*Currencies().GetCurrency(CurrencyName::Cube), 30)));
    EXPECT_EQ(Balance(CurrencyName::Cube), 470);
    EXPECT_EQ(signals, 1);

    // One more than the 10 gems held. The overdraft is reported as false, not as a fault.
    EXPECT_FALSE(world.Await(Currencies().RemoveCurrency(*Currencies().GetCurrency(CurrencyName::Gem), 11)));
    EXPECT_EQ(Balance(CurrencyName::Gem), 10);  // the refusal's 0 is not the player's balance
    EXPECT_EQ(signals, 2);                      // the display refreshes all the same

    // The two removals above have sent requests, so the count has to start again from zero here.
    world.Transport().Reset();
    // Removing 0 succeeds at once: no request goes out and, with no change attempted, no signal
    // follows.
    EXPECT_TRUE(world.Await(Currencies().RemoveCurrency(*Currencies().GetCurrency(CurrencyName::Gem), 0)));
    EXPECT_EQ(world.Transport().Count(), 0);
    EXPECT_EQ(signals, 2);
}

TEST(WalletRefusal, ARefusedAdditionFaultsTheTaskAndSendsNoSignal) {
    DataAccessWorld world;  // never logged in: the backend refuses every currency change
    int signals = 0;
    world.Resolve<Corvel::Domain::Services::EventDispatcher::IEventDispatcherService>()
        .Subscribe<UpdateCurrency>(Corvel::Domain::Services::EventDispatcher::SignalDelegate(
            [&](const Corvel::Domain::Services::EventDispatcher::ISignal&) { ++signals; }));
    // Kept as a task and pumped, so that the fault can be examined; an addition has no result in
    // which to report a refusal.
    auto add = world.Resolve<ICurrencyDataAccess>(Refs::Currency).AddCurrency(CurrencyName::Cube, 1);
    ASSERT_TRUE(world.Pump(add));
    EXPECT_TRUE(add.IsFaulted());
    EXPECT_NE(add.Exception(), nullptr);
    EXPECT_EQ(signals, 0);
    // The currency is built by hand because no balance was preloaded from which to take one.
    auto remove =
        world.Resolve<ICurrencyDataAccess>(Refs::Currency).RemoveCurrency({CurrencyName::Cube, 0, 0}, 1);
    EXPECT_FALSE(world.Await(std::move(remove)));
    // A refused removal signals although a refused addition does not, which takes the count from 0
    // to 1.
    EXPECT_EQ(signals, 1);
}

}  // namespace
}  // namespace corvel::testing::dataaccess
