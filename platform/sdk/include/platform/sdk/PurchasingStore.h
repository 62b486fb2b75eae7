#pragma once

// Stand-in for the device's in-app purchasing service: a product table, an asynchronous
// initialisation with a listener, purchases reported through ProcessPurchase / OnPurchaseFailed,
// deferred payments, pending purchases handed over again at initialisation, and restore.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/loop/MainLoop.h"
#include "platform/sdk/CallLog.h"
#include "platform/sdk/CallbackQueue.h"
#include "platform/sdk/DeliveryTiming.h"
#include "platform/sdk/IStoreListener.h"
#include "platform/sdk/OutcomeScript.h"
#include "platform/sdk/PurchasingTypes.h"

namespace platform::sdk {

// One row of the store's product table.
struct StoreProduct {
    std::string Id;
    std::string StoreSpecificId;  // empty: the same as Id
    ProductType Type = ProductType::Consumable;
    ProductMetadata Metadata;
};

struct PurchasingSettings {
    DeliveryTiming Delivery;
    OutcomeScript Outcomes;
    StoreKind Store = StoreKind::Primary;
    std::string StoreName = "LocalStore";  // written into receipts
    std::vector<StoreProduct> Products;
    std::map<std::string, Outcome> ProductOutcomes;  // "purchase" outcome per product id
    // Real time after which a deferred payment settles by itself (through "settle-deferred");
    // 0: only SettleDeferredPurchases() settles it.
    int SettleDeferredAfterMilliseconds = 0;
    // Where the store account is kept between runs (JSON); empty: in memory only. Written after
    // every change, crash-safe (platform/core/AtomicFile.h: a flushed side file renamed over it).
    std::string AccountFile;

    // The file's members: "delivery", "outcomes" (see OutcomeScript.h), "store" ("primary",
    // "secondary" or "other"), "storeName", "settleDeferredAfterMilliseconds", "accountFile",
    // "productOutcomes" (product id of the table -> outcome) and "products": a list of {"id", "storeId",
    // "type" ("consumable" or "non-consumable"), "price" (the localised text), "currency" (ISO code),
    // "priceValue" (decimal), "title", "description"}; ids must be unique and not empty. Throws
    // SdkSettingsError for an unreadable file or a bad value.
    static PurchasingSettings Load(const std::string& path);
    static PurchasingSettings Parse(const std::string& text, const std::string& source = "<text>");
};

// What the store keeps for the player between runs.
struct StoreTransaction {
    std::string TransactionId;
    std::string ProductId;
    bool operator==(const StoreTransaction&) const = default;
};
struct StoreAccount {
    std::vector<StoreTransaction> Pending;   // handed over, not yet confirmed
    std::vector<StoreTransaction> Deferred;  // waiting for the payment
    std::set<std::string> Owned;             // non-consumables bought
    int NextTransaction = 1;
};

// Each call takes its outcome from the script (settings file or test) under its call name, given at
// the call below.
//
// Loop thread only. The listener must outlive the store; the store must not be
// destroyed from inside one of its own callbacks. Once the loop is gone nothing more is delivered.
// Every call is written to Calls() in order ("Purchasing.<Call>(<arguments>)").
class PurchasingStore {
public:
    enum class State : std::uint8_t { NotStarted, Initializing, Initialized, Failed };

    // Without `account`, the account comes from the settings' AccountFile (when it exists) or
    // starts empty.
    PurchasingStore(loop::MainLoop& loop, PurchasingSettings settings = {},
                    std::shared_ptr<StoreAccount> account = nullptr);
    PurchasingStore(const PurchasingStore&) = delete;
    PurchasingStore& operator=(const PurchasingStore&) = delete;

    // Starts the initialisation; answers come through `listener`. With `useCatalog` the store
    // offers its whole product table; otherwise the given definitions (an id the table lacks is a
    // product not available to purchase). Only the first call counts; later ones are recorded.
    //
    // Script "initialize". Success: OnInitialized, then (one delivery later) ProcessPurchase for every
    // purchase left pending, oldest first. Failure: OnInitializeFailed with the
    // code as InitializationFailureReason; Cancel counts as PurchasingUnavailable.
    // Never: no answer.
    void Initialize(IStoreListener& listener, const std::vector<ProductDefinition>& products,
                    bool useCatalog);
    State GetState() const { return _state; }

    // ---- the controller (usable once initialised)
    // Null before initialisation or for an id the store does not offer. The pointer stays valid
    // until the store is destroyed.
    const Product* GetProduct(const std::string& productId);
    std::vector<Product> GetProducts() const;
    // Script "purchase". Success: ProcessPurchase with the product and a fresh receipt. Cancel:
    // OnPurchaseFailed(UserCancelled). Failure: OnPurchaseFailed with the code as
    // PurchaseFailureReason. Deferred: the payment waits (see StoreKind) until
    // settled. Never: no answer, and the purchase stays in flight.
    // A queued "purchase" outcome wins over the settings' per-product outcome,
    // which wins over the default of "purchase".
    // Before Initialize there is no listener: calls are recorded and answer nothing (restore answers
    // its own callback with false). Refusals the store makes by itself, each answered through
    // OnPurchaseFailed after the delivery timing: not initialised yet (PurchasingUnavailable), an id
    // outside the table (ProductUnavailable), a second purchase while one is in flight
    // (ExistingPurchasePending; the first one goes on), a non-consumable already owned
    // (DuplicateTransaction).
    void InitiatePurchase(const std::string& productId);
    // A purchase answered Pending (or whose ProcessPurchase threw) stays in the
    // store account until ConfirmPendingPurchase. The account outlives a store when shared: make the
    // next store (a restart) with Account() of the last one, or give the settings an AccountFile, and
    // the next Initialize hands them over again. An account file that cannot be read as an account
    // throws SdkSettingsError from the constructor, and the file is left as it is. A failed write is
    // kept in AccountWriteError(); the account in memory stays complete.
    void ConfirmPendingPurchase(const Product& product);

    // ---- the store extensions
    StoreKind CurrentStore() const { return _settings.Store; }
    bool IsPurchasedProductDeferred(const Product& product);
    void SetDeferredPurchaseListener(std::function<void(const Product&)> listener);
    // Answers through `done(success, message)`, through the loop.
    //
    // Script "restore". Success: ProcessPurchase for every owned non-consumable, then the restore
    // callback with true. Otherwise the callback with false and the message.
    void RestoreTransactions(const std::function<void(bool, const std::string&)>& done);

    // ---- for tests
    // Settles every deferred payment now (each through "settle-deferred", after the delivery timing).
    //
    // Script "settle-deferred". Success: the deferred purchase is handed to ProcessPurchase as bought;
    // otherwise OnPurchaseFailed(PaymentDeclined). Never: it stays deferred.
    void SettleDeferredPurchases();
    bool PurchaseInFlight() const { return _inFlight.has_value(); }
    const std::shared_ptr<StoreAccount>& Account() const { return _account; }
    const std::string& AccountWriteError() const { return _accountWriteError; }
    OutcomeScript& Script() { return _settings.Outcomes; }
    void SetDelivery(DeliveryTiming timing) { _settings.Delivery = timing; }
    const CallLog& Calls() const { return _calls; }

private:
    Product MakeProduct(const std::string& productId) const;
    Product WithReceipt(const std::string& productId, const std::string& transactionId) const;
    const StoreProduct* Row(const std::string& productId) const;
    Outcome PurchaseOutcome(const std::string& productId);
    void Fail(const std::string& productId, PurchaseFailureReason reason);
    void HandOver(const std::string& productId, const std::string& transactionId);
    void Defer(const std::string& productId, const std::string& transactionId);
    void Settle(StoreTransaction transaction);
    void Confirm(const std::string& transactionId);
    void Save();

    PurchasingSettings _settings;
    std::shared_ptr<StoreAccount> _account;
    CallbackQueue _queue;
    CallLog _calls;
    State _state = State::NotStarted;
    IStoreListener* _listener = nullptr;
    std::map<std::string, Product> _offered;  // by definition id, once initialised
    std::optional<std::string> _inFlight;     // product id of the purchase awaiting its answer
    std::function<void(const Product&)> _deferredListener;
    std::string _accountWriteError;
};

}  // namespace platform::sdk
