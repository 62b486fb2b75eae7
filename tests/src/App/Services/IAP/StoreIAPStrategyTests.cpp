// Purchases through the purchase port on the purchasing stand-in: the start-up, every answer of a
// purchase (bought, cancelled, failed, deferred, handed over again), one purchase at a time, the
// paused game while the store is up, restore, prices, and what reaches analytics and the log.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "App/Services/Analytic/ByteBrewStrategy.h"
#include "App/Services/Host/LoopHost.h"
#include "App/Services/IAP/StoreIAPManager.h"
#include "App/Services/IAP/StoreIAPStrategy.h"
#include "App/Services/Serializer/RuntimeJsonSerializer.h"
#include "Domain/DataAccess/IIAPConfigurationDataAccess.h"
#include "InterfacesAdapters/Analytic/AnalyticService.h"
#include "InterfacesAdapters/IAP/IAPService.h"
#include "common/DebugLog.h"
#include "platform/engine/EngineLog.h"
#include "platform/loop/MainLoop.h"
#include "platform/sdk/AnalyticsSdk.h"
#include "platform/sdk/PurchasingStore.h"

using namespace Corvel;
using namespace Corvel::App::Services;
using namespace Corvel::App::Services::IAP;

namespace corvel::testing::app {
namespace {

using Domain::UseCases::IAP::IAPState;
using platform::sdk::Outcome;

// Records the goods granted; a failing one grants nothing and says so.
class Goods final : public Domain::UseCases::IAP::IPurchaseFulfillment {
public:
    platform::async::Task<bool> Fulfill(std::string productId) override {
        // Leaves before recording, so granted lists successful grants only.
        if (fail) co_return false;
        granted.push_back(std::move(productId));
        co_return true;
    }
    // In order of granting, repeats included, so a product granted twice appears twice.
    std::vector<std::string> granted;
    bool fail = false;
};

class FixedConfiguration final : public Domain::DataAccess::IIAPConfigurationDataAccess {
public:
    // Awaits nothing, so reading the configuration adds no wait of its own to the start-up.
    platform::async::Task<Entities::IAP::IAPConfiguration> GetConfiguration() override {
        co_return Entities::IAP::IAPConfiguration(true);
    }
};

// Offers a consumable priced in USD and a non-consumable priced in EUR, so a price or currency
// shows which product it came from.
platform::sdk::PurchasingSettings Products(
    platform::sdk::StoreKind kind = platform::sdk::StoreKind::Primary) {
    platform::sdk::PurchasingSettings s;
    s.Store = kind;
    s.Products.push_back({"iap_cubes3k",
                          "com.corvel.cubes3k",
                          platform::sdk::ProductType::Consumable,
                          {"$2.99", "USD", 2.99, "3000 cubes", ""}});
    s.Products.push_back(
        {"iap_ak47", "", platform::sdk::ProductType::NonConsumable, {"€4,99", "EUR", 4.99, "AK47", ""}});
    return s;
}

// Wires the real service, strategy and manager to a scripted store on one hand-driven loop. Time
// moves only when a test runs the loop, so a check placed right after a call sees what that call
// did by itself.
class Purchases : public ::testing::Test {
protected:
    explicit Purchases(platform::sdk::StoreKind kind = platform::sdk::StoreKind::Primary)
        : store(loop, Products(kind)) {
        // The manager is one instance for the whole process, so state left by an earlier test has
        // to go before this fixture's store is attached.
        StoreIAPManager::Reset();
        StoreIAPManager::Instance().UseStore(store, engineLog, "com.corvel.game");
        analyticsSdk.Initialize();
        loop.Step(0.02f);
    }
    // The body of a destructor runs before the members are destroyed, so the manager is reset
    // while the store and log it was given still exist.
    ~Purchases() override { StoreIAPManager::Reset(); }

    // Brings the store up through the service. A test that skips it exercises the state before
    // start-up, where purchases are refused.
    void Start() {
        auto init = service.Initialize();
        Run(init);
        ASSERT_TRUE(init.IsCompleted());
        ASSERT_EQ(strategy.State(), IAPState::SuccessfullyInitialized);
    }
    template <class T>
    void Run(platform::async::Task<T>& task, double limit = 5.0) {
        // Stops when the task completes or the limit is used up, and does not tell the caller
        // which. Check IsCompleted() before relying on Result().
        loop.RunUntil([&] { return task.IsCompleted(); }, limit);
    }
    // Counts since the fixture was built, so a test with several purchases compares totals, not
    // differences.
    std::size_t PurchaseEvents() const {
        std::size_t n = 0;
        for (const auto& e : analyticsSdk.Events())
            n += e.Type == "purchase" ? 1 : 0;
        return n;
    }

    // Declared first because the store, the analytics and the host are built on it. Members are
    // constructed in this order and destroyed in reverse, so each one outlives those that refer to
    // it.
    platform::loop::MainLoop loop;
    platform::engine::EngineLog engineLog;
    platform::sdk::PurchasingStore store;
    platform::sdk::AnalyticsSdk analyticsSdk{loop};
    corvel::testing::DebugLog log;
    Analytic::ByteBrewStrategy analyticStrategy{log, analyticsSdk};
    InterfacesAdapters::Analytic::AnalyticService analytics{analyticStrategy};
    Serializer::RuntimeJsonSerializer serializer{engineLog};
    Goods goods;
    App::Services::Host::LoopHost host{loop};
    StoreIAPStrategy strategy{log, analytics, serializer, goods, host};
    FixedConfiguration configuration;
    InterfacesAdapters::IAP::IAPService service{strategy, configuration};
};

TEST_F(Purchases, ABoughtProductAnswersTrueResumesTheGameAndSendsOnePurchaseEvent) {
    Start();
    auto purchase = service.PurchaseProduct("iap_cubes3k");
    // Checked before the loop runs again: the pause is set within the purchase call, not in a
    // later frame.
    EXPECT_EQ(loop.TimeScale(), 0.0f) << "paused while the store's dialog is up";
    Run(purchase);
    ASSERT_TRUE(purchase.IsCompleted());
    EXPECT_TRUE(purchase.Result());
    EXPECT_EQ(loop.TimeScale(), 1.0f);
    ASSERT_EQ(PurchaseEvents(), 1u);
    // The purchase event is expected to be the newest one recorded.
    const auto& e = analyticsSdk.Events().back();
    EXPECT_EQ(e.Field("currency"), "USD");
    EXPECT_EQ(e.Field("productId"), "com.corvel.cubes3k") << "the store's own id";
    EXPECT_EQ(e.Field("category"), "IAP");
    EXPECT_EQ(e.Field("store"), "Google Play Store");
    // The receipt's payload never reaches the log.
    EXPECT_THAT(log.All(), ::testing::Not(::testing::HasSubstr("signature")));
    EXPECT_THAT(log.All(), ::testing::Not(::testing::HasSubstr("TransactionID")));
}

TEST_F(Purchases, ARefusedPurchaseAnswersFalseAndResumesTheGame) {
    Start();
    for (const Outcome& outcome : {Outcome::Cancel(), Outcome::Failure(5, "payment declined")}) {
        SCOPED_TRACE(platform::sdk::ToString(outcome));
        // Scripts the store's answer ahead of the request, so each pass of the loop meets its own
        // outcome.
        store.Script().Queue("purchase", outcome);
        auto purchase = service.PurchaseProduct("iap_cubes3k");
        Run(purchase);
        ASSERT_TRUE(purchase.IsCompleted());
        EXPECT_FALSE(purchase.Result());
        EXPECT_EQ(loop.TimeScale(), 1.0f);
    }
    EXPECT_EQ(PurchaseEvents(), 0u);
}

TEST_F(Purchases, ASecondPurchaseWhileOneIsInFlightAnswersFalseAtOnceAndTheFirstGoesOn) {
    Start();
    auto first = service.PurchaseProduct("iap_cubes3k");
    auto second = service.PurchaseProduct("iap_ak47");
    // No loop step lies between the call and this check, so the refusal cannot have waited for the
    // store. The first purchase then still has to succeed, which shows that the refusal left it
    // alone.
    ASSERT_TRUE(second.IsCompleted());
    EXPECT_FALSE(second.Result());
    Run(first);
    ASSERT_TRUE(first.IsCompleted());
    EXPECT_TRUE(first.Result());
}

TEST_F(Purchases, BeforeTheStoreHasStartedAPurchaseAnswersFalseAndTheGameIsNotLeftPaused) {
    auto purchase = service.PurchaseProduct("iap_cubes3k");
    // Answered without running the loop, as there is no started store to wait for.
    ASSERT_TRUE(purchase.IsCompleted());
    EXPECT_FALSE(purchase.Result());
    EXPECT_EQ(loop.TimeScale(), 1.0f);
    // And the next one, once started, is not refused as "in flight".
    Start();
    auto later = service.PurchaseProduct("iap_cubes3k");
    Run(later);
    EXPECT_TRUE(later.Result());
}

TEST_F(Purchases, AFailedStartLeavesPurchasesAnsweringFalse) {
    // Has to be queued before Initialize, which is the request it answers.
    store.Script().Queue("initialize", Outcome::Failure(0));
    auto init = service.Initialize();
    Run(init);
    ASSERT_TRUE(init.IsCompleted()) << "a failed start does not fail the start-up";
    EXPECT_EQ(strategy.State(), IAPState::FailedToInitialize);
    auto purchase = service.PurchaseProduct("iap_cubes3k");
    ASSERT_TRUE(purchase.IsCompleted());
    EXPECT_FALSE(purchase.Result());
    EXPECT_EQ(loop.TimeScale(), 1.0f);
    EXPECT_THAT(log.All(), ::testing::HasSubstr("IAP failed to initialize!"));
}

TEST_F(Purchases, ADeferredPaymentResumesTheGameAndAnswersWhenItSettles) {
    Start();
    store.Script().Queue("purchase", Outcome::Deferred());
    auto purchase = service.PurchaseProduct("iap_cubes3k");
    // Runs for a fixed time rather than until completion, because the purchase is expected to stay
    // open.
    loop.RunFor(0.5);
    EXPECT_FALSE(purchase.IsCompleted()) << "still waiting for the payment";
    EXPECT_EQ(loop.TimeScale(), 1.0f) << "the game resumes at once";
    EXPECT_TRUE(goods.granted.empty()) << "nothing is granted before the payment";
    // The payment arrives now; the original task, still held by the caller, then completes with
    // true.
    store.SettleDeferredPurchases();
    Run(purchase);
    ASSERT_TRUE(purchase.IsCompleted());
    EXPECT_TRUE(purchase.Result());
    EXPECT_EQ(goods.granted, std::vector<std::string>{"iap_cubes3k"});
    // Nothing is left pending, so the purchase was also confirmed to the store.
    EXPECT_TRUE(store.Account()->Pending.empty());
}

TEST_F(Purchases, APurchaseHandedOverAgainWithNoneInFlightAnswersNobody) {
    Start();
    // A purchase asked for another product is in flight when the store hands over an old one.
    store.Script().Queue("purchase", Outcome::Never());
    auto waiting = service.PurchaseProduct("iap_ak47");
    loop.RunFor(0.2);
    // Calls the manager directly, in the store's place, with a product other than the one being
    // waited for. Goods and answer are separate matters: the cubes are granted, while the purchase
    // of iap_ak47 stays open.
    StoreIAPManager::Instance().ProcessPurchase(*store.GetProduct("iap_cubes3k"));
    loop.RunFor(0.2);
    EXPECT_FALSE(waiting.IsCompleted()) << "an answer for another product is not this purchase's";
    EXPECT_EQ(PurchaseEvents(), 0u);
    EXPECT_EQ(goods.granted, std::vector<std::string>{"iap_cubes3k"}) << "its goods are granted all the same";
}

// Analytics hear of a purchase the player made in this run, once: a product the store hands over
// again when no purchase is in flight (even the one just bought) is granted without an event.
TEST_F(Purchases, APurchaseHandedOverAgainWithNoneInFlightSendsNoAnalyticsEvent) {
    Start();
    auto bought = service.PurchaseProduct("iap_cubes3k");
    Run(bought);
    ASSERT_TRUE(bought.IsCompleted());
    ASSERT_EQ(PurchaseEvents(), 1u);

    // Handed over with a receipt that reads, as the store hands over a purchase left pending.
    platform::sdk::Product again = *store.GetProduct("iap_cubes3k");
    again.TransactionId = "earlier-run";
    // The payload is a JSON text inside a JSON string, hence the escaped quotes. It has to parse,
    // or a missing event could simply mean an unreadable receipt.
    again.Receipt = R"({"Store": "GooglePlay", "TransactionID": "earlier-run", )"
                    R"("Payload": "{\"json\": \"{}\", \"signature\": \"signature-earlier-run\"}"})";
    StoreIAPManager::Instance().ProcessPurchase(again);
    loop.RunFor(0.2);
    EXPECT_EQ(PurchaseEvents(), 1u);
    // Two grants against one event: handing over the goods does not depend on reporting the
    // purchase.
    EXPECT_EQ(goods.granted, (std::vector<std::string>{"iap_cubes3k", "iap_cubes3k"}));
    EXPECT_THAT(log.All(), ::testing::Not(::testing::HasSubstr("could not be read"))) << "the receipt reads";
}

TEST_F(Purchases, APurchaseIsConfirmedToTheStoreOnlyOnceItsGoodsAreGranted) {
    Start();
    auto bought = service.PurchaseProduct("iap_cubes3k");
    Run(bought);
    ASSERT_TRUE(bought.IsCompleted());
    EXPECT_TRUE(bought.Result());
    EXPECT_EQ(goods.granted, std::vector<std::string>{"iap_cubes3k"});
    EXPECT_TRUE(store.Account()->Pending.empty());

    // The same goods object now refuses, so the two purchases differ in fulfilment alone.
    goods.fail = true;
    auto unpaid = service.PurchaseProduct("iap_cubes3k");
    Run(unpaid);
    ASSERT_TRUE(unpaid.IsCompleted());
    EXPECT_FALSE(unpaid.Result()) << "the goods could not be granted";
    // The first purchase left the list empty, so this single entry is the one whose goods were not
    // granted.
    ASSERT_EQ(store.Account()->Pending.size(), 1u) << "kept with the store for the next start";
    EXPECT_EQ(store.Account()->Pending[0].ProductId, "iap_cubes3k");
    EXPECT_EQ(loop.TimeScale(), 1.0f);
}

TEST_F(Purchases, APurchaseLeftPendingIsFulfilledAndConfirmedAtTheNextStart) {
    // Placed on the account before Start, as if an earlier run had ended between payment and
    // confirmation.
    store.Account()->Pending.push_back({"earlier-run", "iap_ak47"});
    Start();
    // Start returns as soon as the start-up task completes, so the loop gets extra time to finish
    // the pending purchase.
    loop.RunFor(0.5);
    EXPECT_EQ(goods.granted, std::vector<std::string>{"iap_ak47"});
    EXPECT_TRUE(store.Account()->Pending.empty());
}

TEST_F(Purchases, RestorePausesTheGameUntilTheStoreAnswers) {
    Start();
    auto restore = strategy.Restore();
    // As with a purchase, the pause is in place as soon as the call returns.
    EXPECT_EQ(loop.TimeScale(), 0.0f);
    Run(restore);
    ASSERT_TRUE(restore.IsCompleted());
    EXPECT_TRUE(restore.Result());
    EXPECT_EQ(loop.TimeScale(), 1.0f);
}

TEST_F(Purchases, TheCurrencyCodeIsTheFirstPricedProducts) {
    EXPECT_EQ(strategy.GetPrice("iap_cubes3k"), "") << "no product before the store starts";
    EXPECT_EQ(strategy.GetCurrencyCode(), "");
    Start();
    EXPECT_EQ(strategy.GetPrice("iap_ak47"), "€4,99");
    EXPECT_EQ(strategy.GetPrice("iap_cubes3k"), "$2.99");
    // EUR is expected although Products lists the USD product first, so the result does not follow
    // the order of the settings.
    EXPECT_EQ(strategy.GetCurrencyCode(), "EUR");
}

class RestoreElsewhere : public Purchases {
protected:
    // Only the store kind differs; the rest of the wiring is inherited unchanged.
    RestoreElsewhere() : Purchases(platform::sdk::StoreKind::Other) {}
};

TEST_F(RestoreElsewhere, AStoreWithoutRestoreStillAnswersAndResumesTheGame) {
    Start();
    auto restore = strategy.Restore();
    // Completed without running the loop. The answer is false, and time has to be back at normal
    // speed just as after a real restore.
    ASSERT_TRUE(restore.IsCompleted());
    EXPECT_FALSE(restore.Result());
    EXPECT_EQ(loop.TimeScale(), 1.0f);
}

}  // namespace
}  // namespace corvel::testing::app
