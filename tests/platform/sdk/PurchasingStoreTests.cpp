/*
 * Exercises the purchasing store through a listener that writes down each callback as a line of
 * text. A purchase goes from InitiatePurchase over the loop to ProcessPurchase, and the answer
 * given there decides whether the transaction is finished or stays pending in the account. That
 * account can be shared with a second store or saved to a file, which is how the tests imitate a
 * restart. Around this they cover refusals, deferred payments, restoring, failed initialisation
 * and odd product ids.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/TempDir.h"
#include "platform/loop/MainLoop.h"
#include "platform/sdk/PurchasingStore.h"
#include "platform/sdk/SdkSettingsError.h"

namespace platform::sdk::testing {
namespace {

constexpr float Frame = 1.0f / 60.0f;
using Events = std::vector<std::string>;

// One consumable without a store id of its own and one non-consumable with "store.bfg" let the
// tests tell both kinds apart. Delivery takes one frame, so a single Step is enough for most
// answers.
PurchasingSettings Table(StoreKind store = StoreKind::Primary) {
    PurchasingSettings settings;
    settings.Delivery = DeliveryTiming{1, 0};
    settings.Store = store;
    settings.Products = {
        {"iap_cubes3k", "", ProductType::Consumable, {"$0.99", "USD", 0.99, "3000 cubes", ""}},
        {"iap_bfg9000", "store.bfg", ProductType::NonConsumable, {"4,99 €", "EUR", 4.99, "BFG", ""}},
    };
    return settings;
}

// Records every callback; answers ProcessPurchase as told.
class Listener : public IStoreListener {
public:
    void OnInitialized(PurchasingStore& s) override {
        events.push_back("initialized");
        store = &s;
    }
    void OnInitializeFailed(InitializationFailureReason reason) override {
        events.push_back(std::string("init-failed ") + ReasonName(reason));
    }
    // The event and the product are written down before the throw, so a test can still see a
    // handover that failed. A deferred product is answered with Pending whatever the answer field
    // says, because its payment has not arrived yet.
    PurchaseProcessingResult ProcessPurchase(const Product& product) override {
        const bool deferred = store && store->IsPurchasedProductDeferred(product);
        events.push_back("process " + product.DefinitionId + " " + product.TransactionId +
                         (deferred ? " deferred" : ""));
        products.push_back(product);
        if (throwOnProcess) throw std::runtime_error("grant failed");
        return deferred ? PurchaseProcessingResult::Pending : answer;
    }
    void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) override {
        events.push_back("failed " + product.DefinitionId + " " + ReasonName(reason));
    }
    // Clearing after the move makes sure that the next comparison sees only new events.
    Events Take() {
        Events taken = std::move(events);
        events.clear();
        return taken;
    }

    Events events;
    std::vector<Product> products;
    // Set by OnInitialized and not owned. While it is null, ProcessPurchase treats no product as
    // deferred.
    PurchasingStore* store = nullptr;
    PurchaseProcessingResult answer = PurchaseProcessingResult::Complete;
    bool throwOnProcess = false;
};

class PurchasingStoreTest : public ::testing::Test {
protected:
    // Leaves "initialized" in the listener's list, so tests that compare the list afterwards call
    // Take first.
    void Start(PurchasingStore& s) {
        s.Initialize(listener, {}, /*useCatalog=*/true);
        loop.RunFrames(2, Frame);
        ASSERT_EQ(s.GetState(), PurchasingStore::State::Initialized);
    }

    loop::MainLoop loop;
    Listener listener;
    // Declared after loop and listener, so it is destroyed before both of them.
    PurchasingStore store{loop, Table()};
};

TEST_F(PurchasingStoreTest, APurchaseIsHandedOverOnceOnTheLoopWithAReceiptThatCarriesJsonAndSignature) {
    store.Initialize(listener, {}, true);
    EXPECT_TRUE(listener.events.empty()) << "initialised inside the call";
    loop.RunFrames(2, Frame);
    EXPECT_EQ(listener.Take(), (Events{"initialized"}));

    store.InitiatePurchase("iap_cubes3k");
    EXPECT_TRUE(listener.events.empty()) << "answered inside the call";
    // The purchase counts as in flight from the call itself, although the listener hears of it
    // only once the loop steps.
    EXPECT_TRUE(store.PurchaseInFlight());
    // More frames than the delivery needs, so a second handover would show up in the list.
    loop.RunFrames(5, Frame);
    EXPECT_EQ(listener.Take(), (Events{"process iap_cubes3k T1"}));
    EXPECT_FALSE(store.PurchaseInFlight());
    EXPECT_TRUE(store.Account()->Pending.empty()) << "a completed purchase stays pending";

    const Product& bought = listener.products.back();
    EXPECT_EQ(bought.Metadata.IsoCurrencyCode, "USD");
    EXPECT_DOUBLE_EQ(bought.Metadata.LocalizedPrice, 0.99);
    // The receipt is JSON whose Payload is a string that holds JSON again, so it takes two parses
    // to reach the signed text and its signature.
    auto receipt = nlohmann::json::parse(bought.Receipt);
    auto payload = nlohmann::json::parse(receipt.at("Payload").get<std::string>());
    EXPECT_FALSE(payload.at("json").get<std::string>().empty());
    EXPECT_FALSE(payload.at("signature").get<std::string>().empty());
}

struct PurchaseCase {
    const char* name;
    Outcome outcome;
    Events expected;
    bool stillInFlight;
};

// The fixture already derives from Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class PurchaseOutcome : public PurchasingStoreTest, public ::testing::WithParamInterface<PurchaseCase> {};

TEST_P(PurchaseOutcome, AnswersThroughTheFailureCallbackWithTheReason) {
    Start(store);
    // Removes the "initialized" line so that the expected lists hold only the answer to the
    // purchase.
    listener.Take();
    store.Script().Queue("purchase", GetParam().outcome);
    store.InitiatePurchase("iap_cubes3k");
    loop.RunFrames(3, Frame);
    EXPECT_EQ(listener.Take(), GetParam().expected);
    EXPECT_EQ(store.PurchaseInFlight(), GetParam().stillInFlight);
}

// A failure code is read as a PurchaseFailureReason, and 99, which lies outside them, becomes
// Unknown. Never brings no callback and keeps the purchase in flight. The name field becomes part
// of the test's name, so it must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Roads, PurchaseOutcome,
    ::testing::Values(
        PurchaseCase{"Cancel", Outcome::Cancel(), {"failed iap_cubes3k UserCancelled"}, false},
        PurchaseCase{"Declined",
                     Outcome::Failure(static_cast<int>(PurchaseFailureReason::PaymentDeclined)),
                     {"failed iap_cubes3k PaymentDeclined"},
                     false},
        PurchaseCase{"CodeOutsideTheReasons", Outcome::Failure(99), {"failed iap_cubes3k Unknown"}, false},
        PurchaseCase{"Never", Outcome::Never(), {}, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PurchasingStoreTest, RefusesWhatTheStoreWouldRefuseAndLetsTheFirstPurchaseFinish) {
    // Asked while the store is still initialising.
    store.Initialize(listener, {}, true);
    // The request is not held back until the store is ready: it is refused as unavailable, even
    // though initialisation succeeds before the answer arrives.
    store.InitiatePurchase("iap_cubes3k");
    loop.RunFrames(2, Frame);
    EXPECT_EQ(listener.Take(), (Events{"initialized", "failed iap_cubes3k PurchasingUnavailable"}));

    store.InitiatePurchase("iap_nothing");
    loop.Step(Frame);
    EXPECT_EQ(listener.Take(), (Events{"failed iap_nothing ProductUnavailable"}));

    store.InitiatePurchase("iap_bfg9000");
    // Asked while the first purchase is in flight, so it is refused and the first one finishes
    // untouched. The finished one is still T1, since the refused requests before it used up no
    // transaction number.
    store.InitiatePurchase("iap_cubes3k");
    loop.RunFrames(2, Frame);
    EXPECT_EQ(listener.Take(),
              (Events{"process iap_bfg9000 T1", "failed iap_cubes3k ExistingPurchasePending"}));
    EXPECT_EQ(listener.products.back().StoreSpecificId, "store.bfg");

    // The listener completed this non-consumable, so it is owned now and cannot be bought a second
    // time.
    store.InitiatePurchase("iap_bfg9000");
    loop.Step(Frame);
    EXPECT_EQ(listener.Take(), (Events{"failed iap_bfg9000 DuplicateTransaction"}));
}

TEST_F(PurchasingStoreTest, APurchaseLeftPendingIsHandedOverAgainAtTheNextInitialisationUntilConfirmed) {
    Start(store);
    // With Pending the transaction stays in the account after the listener has returned, waiting
    // for a confirmation or another handover.
    listener.answer = PurchaseProcessingResult::Pending;
    store.InitiatePurchase("iap_cubes3k");
    loop.Step(Frame);
    ASSERT_EQ(store.Account()->Pending.size(), 1u);
    listener.Take();

    // The game restarts: a new store on the same account.
    Listener second;
    // Takes over the first store's account, which is where the unfinished transaction lives. The
    // second listener answers Complete by default, so this handover ends it, with the same id T1.
    PurchasingStore restarted{loop, Table(), store.Account()};
    restarted.Initialize(second, {}, true);
    loop.RunFrames(3, Frame);
    EXPECT_EQ(second.Take(), (Events{"initialized", "process iap_cubes3k T1"}));
    EXPECT_TRUE(restarted.Account()->Pending.empty());

    Listener third;
    // The account comes from the first store but was settled by the restarted one; an empty
    // Pending list here shows that the stores share it.
    PurchasingStore again{loop, Table(), store.Account()};
    again.Initialize(third, {}, true);
    loop.RunFrames(3, Frame);
    EXPECT_EQ(third.Take(), (Events{"initialized"})) << "a completed purchase was handed over again";
}

TEST(PurchasingStoreAccountFile, PendingAndDeferredPurchasesSurviveARestartOfTheProcess) {
    corvel::testing::TempDir dir;
    auto settings = Table();
    settings.AccountFile = (dir / "account.json").string();
    loop::MainLoop loop;
    {
        // The block destroys the first store and its account before the next one is built, so the
        // file is all that carries the purchases over.
        Listener listener;
        listener.answer = PurchaseProcessingResult::Pending;
        PurchasingStore store{loop, settings};
        store.Initialize(listener, {}, true);
        loop.RunFrames(2, Frame);
        store.InitiatePurchase("iap_cubes3k");
        loop.Step(Frame);
        // The first purchase is still pending but no longer in flight, so a second one may start;
        // it becomes T2 and ends up in the deferred list.
        store.Script().Queue("purchase", Outcome::Deferred());
        store.InitiatePurchase("iap_bfg9000");
        loop.Step(Frame);
        EXPECT_TRUE(store.AccountWriteError().empty()) << store.AccountWriteError();
    }
    Listener listener;
    PurchasingStore store{loop, settings};
    // Checked before Initialize, because the file is read while the store is being constructed.
    EXPECT_EQ(store.Account()->Pending, (std::vector<StoreTransaction>{{"T1", "iap_cubes3k"}}));
    EXPECT_EQ(store.Account()->Deferred, (std::vector<StoreTransaction>{{"T2", "iap_bfg9000"}}));
    store.Initialize(listener, {}, true);
    loop.RunFrames(3, Frame);
    store.SettleDeferredPurchases();
    loop.Step(Frame);
    // Initialising hands over only the pending T1. The deferred T2 follows after
    // SettleDeferredPurchases.
    EXPECT_EQ(listener.Take(), (Events{"initialized", "process iap_cubes3k T1", "process iap_bfg9000 T2"}));
    // T1 and T2 were given out before the restart and handing them over again takes no new number,
    // so the next one is 3.
    EXPECT_EQ(store.Account()->NextTransaction, 3);
}

TEST(PurchasingStoreAccountFile, ACorruptAccountFileIsRefusedAndLeftAsItIs) {
    corvel::testing::TempDir dir;
    auto settings = Table();
    settings.AccountFile = (dir / "account.json").string();
    // This parses as JSON, but its entry names no product, so being readable JSON is not enough to
    // be accepted.
    const std::string corrupt = R"({"pending": [{"transaction": 5}]})";
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // store opens the file.
    std::ofstream(settings.AccountFile) << corrupt;
    loop::MainLoop loop;
    EXPECT_THROW(PurchasingStore(loop, settings), SdkSettingsError);
    std::ifstream in(settings.AccountFile);
    std::stringstream kept;
    kept << in.rdbuf();
    // Compared in full, because overwriting the file would destroy purchases that might still be
    // recovered by hand.
    EXPECT_EQ(kept.str(), corrupt);
}

TEST_F(PurchasingStoreTest, ConfirmingAPendingPurchaseEndsIt) {
    Start(store);
    listener.answer = PurchaseProcessingResult::Pending;
    store.InitiatePurchase("iap_bfg9000");
    loop.Step(Frame);
    // Confirming works from the product the listener was given. The transaction leaves Pending and
    // the non-consumable becomes owned, just as if the answer had been Complete.
    store.ConfirmPendingPurchase(listener.products.back());
    EXPECT_TRUE(store.Account()->Pending.empty());
    EXPECT_EQ(store.Account()->Owned.count("iap_bfg9000"), 1u);
}

TEST_F(PurchasingStoreTest, AListenerThatThrowsLosesNothing) {
    std::vector<std::string> errors;
    loop.SetErrorSink([&](const loop::UnhandledError& e) { errors.push_back(e.message); });
    Start(store);
    listener.throwOnProcess = true;
    store.InitiatePurchase("iap_cubes3k");
    loop.Step(Frame);
    EXPECT_EQ(errors, std::vector<std::string>{"grant failed"});
    // An exception counts as no answer, so the transaction stays pending in the account instead of
    // being finished, while the error goes to the loop's sink.
    EXPECT_EQ(store.Account()->Pending.size(), 1u) << "the purchase was dropped with the error";
}

TEST_F(PurchasingStoreTest, ADeferredPaymentIsMarkedThenDeliveredWhenSettledEvenAfterARestart) {
    Start(store);
    Events deferredListener;
    store.SetDeferredPurchaseListener([&](const Product& p) { deferredListener.push_back(p.DefinitionId); });
    listener.Take();
    store.Script().Queue("purchase", Outcome::Deferred());
    store.InitiatePurchase("iap_cubes3k");
    loop.Step(Frame);
    // On this store a deferred payment reaches both listeners: ProcessPurchase with the deferred
    // mark, and the separate deferred listener.
    EXPECT_EQ(listener.Take(), (Events{"process iap_cubes3k T1 deferred"}));
    EXPECT_EQ(deferredListener, Events{"iap_cubes3k"});
    EXPECT_FALSE(store.PurchaseInFlight()) << "a deferred purchase blocks the next one";

    Listener second;
    PurchasingStore restarted{loop, Table(), store.Account()};
    restarted.Initialize(second, {}, true);
    loop.RunFrames(3, Frame);
    // A restart hands over pending transactions only, so the deferred one stays quiet until it is
    // settled.
    EXPECT_EQ(second.Take(), (Events{"initialized"}));
    restarted.SettleDeferredPurchases();
    loop.RunFrames(2, Frame);
    // The same T1 now comes without the deferred mark, since the payment has arrived, and the
    // default Complete removes it from the account.
    EXPECT_EQ(second.Take(), (Events{"process iap_cubes3k T1"}));
    EXPECT_TRUE(restarted.Account()->Deferred.empty());
    EXPECT_TRUE(restarted.Account()->Pending.empty());
}

TEST_F(PurchasingStoreTest, ADeferredPaymentThatFailsIsReportedAsDeclined) {
    Start(store);
    listener.Take();
    store.Script().Queue("purchase", Outcome::Deferred());
    // This waits under its own call name, so the purchase takes the Deferred outcome and the
    // settling takes the failure.
    store.Script().Queue("settle-deferred", Outcome::Failure(0));
    store.InitiatePurchase("iap_cubes3k");
    loop.Step(Frame);
    store.SettleDeferredPurchases();
    loop.RunFrames(2, Frame);
    // The listener first sees the deferred handover and then its failure, so nothing may be
    // granted on the first of the two.
    EXPECT_EQ(listener.Take(),
              (Events{"process iap_cubes3k T1 deferred", "failed iap_cubes3k PaymentDeclined"}));
}

TEST(PurchasingStoreSecondary, ADeferredPaymentReachesOnlyTheDeferredListenerAndSettlesByItself) {
    loop::MainLoop loop;
    Listener listener;
    auto settings = Table(StoreKind::Secondary);
    settings.SettleDeferredAfterMilliseconds = 500;
    PurchasingStore store{loop, settings};
    store.Initialize(listener, {}, true);
    Events deferred;
    store.SetDeferredPurchaseListener([&](const Product& p) { deferred.push_back(p.DefinitionId); });
    loop.RunFrames(2, Frame);
    listener.Take();
    store.Script().Queue("purchase", Outcome::Deferred());
    store.InitiatePurchase("iap_cubes3k");
    loop.Step(Frame);
    // Unlike the primary store, this one does not call ProcessPurchase for a payment that is still
    // open.
    EXPECT_TRUE(listener.Take().empty());
    EXPECT_EQ(deferred, Events{"iap_cubes3k"});
    // Half a second covers the 500 ms set above, and the extra step leaves room for delivering the
    // result. SettleDeferredPurchases is not called here.
    loop.RunFor(0.5, Frame);
    loop.Step(Frame);
    EXPECT_EQ(listener.Take(), (Events{"process iap_cubes3k T1"}));
}

TEST_F(PurchasingStoreTest, RestoreHandsOverOwnedProductsThenAnswers) {
    std::vector<std::string> answers;
    auto record = [&](bool ok, const std::string& message) {
        answers.push_back((ok ? "true " : "false ") + message);
    };
    // Called before initialisation: the callback is still answered from the loop, with false and a
    // message.
    store.RestoreTransactions(record);
    loop.Step(Frame);
    EXPECT_EQ(answers, std::vector<std::string>{"false the store is not initialised"});

    Start(store);
    store.InitiatePurchase("iap_bfg9000");
    loop.Step(Frame);
    listener.Take();
    answers.clear();
    store.RestoreTransactions(record);
    EXPECT_TRUE(answers.empty());
    loop.Step(Frame);
    // The restored product comes with a transaction id of its own, R2, whose number follows on
    // from the T1 of the purchase.
    EXPECT_EQ(listener.Take(), (Events{"process iap_bfg9000 R2"}));
    // The trailing space comes from the record lambda, which puts it before the message, here an
    // empty one.
    EXPECT_EQ(answers, std::vector<std::string>{"true "});

    answers.clear();
    store.Script().Queue("restore", Outcome::Failure(1, "account unreachable"));
    store.RestoreTransactions(record);
    loop.Step(Frame);
    EXPECT_EQ(answers, std::vector<std::string>{"false account unreachable"});
}

TEST(PurchasingStoreOther, RestoreAnswersFalseOnAStoreWithoutRestore) {
    loop::MainLoop loop;
    Listener listener;
    PurchasingStore store{loop, Table(StoreKind::Other)};
    store.Initialize(listener, {}, true);
    loop.RunFrames(2, Frame);
    bool answered = false;
    // Starts as true so that a false afterwards must have come from the callback.
    bool result = true;
    store.RestoreTransactions([&](bool ok, const std::string&) {
        answered = true;
        result = ok;
    });
    loop.Step(Frame);
    EXPECT_TRUE(answered);
    EXPECT_FALSE(result);
}

TEST_F(PurchasingStoreTest, AFailedInitialisationGivesTheReasonAndLaterCallsAreIgnored) {
    store.Script().Queue("initialize",
                         Outcome::Failure(static_cast<int>(InitializationFailureReason::AppNotKnown)));
    store.Initialize(listener, {}, true);
    // The second call is logged, hence the count of two below, but it starts nothing: the listener
    // hears of one failure.
    store.Initialize(listener, {}, true);
    loop.RunFrames(3, Frame);
    EXPECT_EQ(listener.Take(), (Events{"init-failed AppNotKnown"}));
    EXPECT_EQ(store.GetState(), PurchasingStore::State::Failed);
    EXPECT_EQ(store.GetProduct("iap_cubes3k"), nullptr);
    EXPECT_EQ(store.Calls().Count("Purchasing.Initialize"), 2u);
}

TEST_F(PurchasingStoreTest, WithoutTheCatalogueOnlyTheAskedProductsExistAndUnknownOnesAreNotForSale) {
    // The asked list replaces the table as the choice of products, but known ids still take their
    // price from it. iap_bfg9000 was not asked for and is absent; iap_other is in no table, so it
    // exists but is not for sale.
    store.Initialize(
        listener, {{"iap_cubes3k", "", ProductType::Consumable}, {"iap_other", "", ProductType::Consumable}},
        /*useCatalog=*/false);
    loop.RunFrames(2, Frame);
    ASSERT_NE(store.GetProduct("iap_cubes3k"), nullptr);
    EXPECT_EQ(store.GetProduct("iap_cubes3k")->Metadata.LocalizedPriceString, "$0.99");
    EXPECT_EQ(store.GetProduct("iap_bfg9000"), nullptr);
    ASSERT_NE(store.GetProduct("iap_other"), nullptr);
    EXPECT_FALSE(store.GetProduct("iap_other")->AvailableToPurchase);
    listener.Take();
    store.InitiatePurchase("iap_other");
    loop.Step(Frame);
    EXPECT_EQ(listener.Take(), (Events{"failed iap_other ProductUnavailable"}));
}

TEST_F(PurchasingStoreTest, AStoreIdThatIsNotUtf8StillGivesAReadableReceipt) {
    // The store id holds a byte that is not valid UTF-8, which the json library refuses to write
    // out by default, so building the receipt has to cope with it.
    store.Initialize(listener, {{"iap_cubes3k", "bad\xff", ProductType::Consumable}}, false);
    loop.RunFrames(2, Frame);
    store.InitiatePurchase("iap_cubes3k");
    loop.Step(Frame);
    ASSERT_EQ(listener.products.size(), 1u);
    // With exceptions switched off, parse returns a discarded value for bad text, which turns an
    // unreadable receipt into a plain failed check.
    EXPECT_FALSE(nlohmann::json::parse(listener.products[0].Receipt, nullptr, false).is_discarded());
    EXPECT_TRUE(store.Account()->Pending.empty());
}

}  // namespace
}  // namespace platform::sdk::testing
