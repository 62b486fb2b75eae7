#include "platform/sdk/PurchasingStore.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "SettingsReader.h"
#include "platform/core/AtomicFile.h"

namespace platform::sdk {

const char* ReasonName(InitializationFailureReason reason) {
    switch (reason) {
        case InitializationFailureReason::PurchasingUnavailable:
            return "PurchasingUnavailable";
        case InitializationFailureReason::NoProductsAvailable:
            return "NoProductsAvailable";
        case InitializationFailureReason::AppNotKnown:
            return "AppNotKnown";
    }
    return "PurchasingUnavailable";
}

const char* ReasonName(PurchaseFailureReason reason) {
    switch (reason) {
        case PurchaseFailureReason::PurchasingUnavailable:
            return "PurchasingUnavailable";
        case PurchaseFailureReason::ExistingPurchasePending:
            return "ExistingPurchasePending";
        case PurchaseFailureReason::ProductUnavailable:
            return "ProductUnavailable";
        case PurchaseFailureReason::SignatureInvalid:
            return "SignatureInvalid";
        case PurchaseFailureReason::UserCancelled:
            return "UserCancelled";
        case PurchaseFailureReason::PaymentDeclined:
            return "PaymentDeclined";
        case PurchaseFailureReason::DuplicateTransaction:
            return "DuplicateTransaction";
        case PurchaseFailureReason::Unknown:
            return "Unknown";
    }
    return "Unknown";
}

namespace {

PurchasingSettings Read(const detail::SettingsReader& reader) {
    const auto& root = reader.Root();
    PurchasingSettings settings;
    settings.Delivery = reader.Delivery();
    settings.Outcomes = reader.Outcomes({"initialize", "purchase", "settle-deferred", "restore"});
    const std::string store = reader.String(root, "store", "primary");
    if (store == "primary") {
        settings.Store = StoreKind::Primary;
    } else if (store == "secondary") {
        settings.Store = StoreKind::Secondary;
    } else if (store == "other") {
        settings.Store = StoreKind::Other;
    } else {
        reader.Fail("'store' must be \"primary\", \"secondary\" or \"other\"");
    }
    settings.StoreName = reader.String(root, "storeName", settings.StoreName);
    settings.SettleDeferredAfterMilliseconds = reader.Int(root, "settleDeferredAfterMilliseconds", 0);
    if (settings.SettleDeferredAfterMilliseconds < 0) {
        reader.Fail("'settleDeferredAfterMilliseconds' must not be negative");
    }
    if (const auto* products = reader.Array(root, "products")) {
        std::set<std::string> seen;
        for (std::size_t i = 0; i < products->size(); ++i) {
            const auto& row = (*products)[i];
            const std::string where = "products[" + std::to_string(i) + "]";
            if (!row.is_object()) reader.Fail("'" + where + "' must be an object");
            StoreProduct product;
            product.Id = reader.String(row, "id", "");
            if (product.Id.empty()) reader.Fail("'" + where + ".id' must be a text that is not empty");
            if (!seen.insert(product.Id).second)
                reader.Fail("'" + where + ".id' repeats the id " + product.Id);
            product.StoreSpecificId = reader.String(row, "storeId", "");
            const std::string type = reader.String(row, "type", "consumable");
            if (type == "consumable") {
                product.Type = ProductType::Consumable;
            } else if (type == "non-consumable") {
                product.Type = ProductType::NonConsumable;
            } else {
                reader.Fail("'" + where + ".type' must be \"consumable\" or \"non-consumable\"");
            }
            product.Metadata.LocalizedPriceString = reader.String(row, "price", "");
            product.Metadata.IsoCurrencyCode = reader.String(row, "currency", "");
            product.Metadata.LocalizedPrice = reader.Number(row, "priceValue", 0.0);
            if (!(product.Metadata.LocalizedPrice >= 0.0))
                reader.Fail("'" + where + ".priceValue' must not be negative");
            product.Metadata.LocalizedTitle = reader.String(row, "title", "");
            product.Metadata.LocalizedDescription = reader.String(row, "description", "");
            settings.Products.push_back(std::move(product));
        }
    }
    settings.AccountFile = reader.String(root, "accountFile", "");
    if (const auto* outcomes = reader.Object(root, "productOutcomes")) {
        for (auto it = outcomes->begin(); it != outcomes->end(); ++it) {
            const bool known = std::any_of(settings.Products.begin(), settings.Products.end(),
                                           [&](const StoreProduct& p) { return p.Id == it.key(); });
            if (!known) reader.Fail("'productOutcomes' names " + it.key() + ", which is not in 'products'");
            settings.ProductOutcomes[it.key()] = reader.ReadOutcome(*it, "productOutcomes." + it.key());
        }
    }
    return settings;
}

InitializationFailureReason InitReason(int code) {
    if (code >= 0 && code <= static_cast<int>(InitializationFailureReason::AppNotKnown)) {
        return static_cast<InitializationFailureReason>(code);
    }
    return InitializationFailureReason::PurchasingUnavailable;
}

PurchaseFailureReason PurchaseReason(int code) {
    if (code >= 0 && code <= static_cast<int>(PurchaseFailureReason::Unknown)) {
        return static_cast<PurchaseFailureReason>(code);
    }
    return PurchaseFailureReason::Unknown;
}

std::vector<StoreTransaction> ReadTransactions(const detail::SettingsReader& reader, const char* key) {
    std::vector<StoreTransaction> transactions;
    if (const auto* list = reader.Array(reader.Root(), key)) {
        for (const auto& entry : *list) {
            if (!entry.is_object()) reader.Fail(std::string("'") + key + "' must hold objects");
            StoreTransaction transaction{reader.String(entry, "transaction", ""),
                                         reader.String(entry, "product", "")};
            if (transaction.TransactionId.empty() || transaction.ProductId.empty()) {
                reader.Fail(std::string("'") + key + "' holds a transaction without an id or a product");
            }
            transactions.push_back(std::move(transaction));
        }
    }
    return transactions;
}

std::shared_ptr<StoreAccount> LoadAccount(const std::string& path) {
    auto account = std::make_shared<StoreAccount>();
    if (path.empty() || !std::filesystem::exists(path)) return account;
    auto reader = detail::SettingsReader::FromFile(path);
    account->Pending = ReadTransactions(reader, "pending");
    account->Deferred = ReadTransactions(reader, "deferred");
    if (const auto* owned = reader.Array(reader.Root(), "owned")) {
        for (const auto& id : *owned) {
            if (!id.is_string()) reader.Fail("'owned' must hold product ids");
            account->Owned.insert(id.get<std::string>());
        }
    }
    account->NextTransaction = reader.Int(reader.Root(), "nextTransaction", 1);
    if (account->NextTransaction < 1) reader.Fail("'nextTransaction' must be at least 1");
    return account;
}

nlohmann::json TransactionsJson(const std::vector<StoreTransaction>& transactions) {
    nlohmann::json list = nlohmann::json::array();
    for (const auto& t : transactions)
        list.push_back({{"transaction", t.TransactionId}, {"product", t.ProductId}});
    return list;
}

}  // namespace

PurchasingSettings PurchasingSettings::Load(const std::string& path) {
    return Read(detail::SettingsReader::FromFile(path));
}

PurchasingSettings PurchasingSettings::Parse(const std::string& text, const std::string& source) {
    return Read(detail::SettingsReader::FromText(text, source));
}

PurchasingStore::PurchasingStore(loop::MainLoop& loop, PurchasingSettings settings,
                                 std::shared_ptr<StoreAccount> account)
    : _settings(std::move(settings)),
      _account(account ? std::move(account) : LoadAccount(_settings.AccountFile)),
      _queue(loop) {}

void PurchasingStore::Save() {
    if (_settings.AccountFile.empty()) return;
    nlohmann::json document = {{"pending", TransactionsJson(_account->Pending)},
                               {"deferred", TransactionsJson(_account->Deferred)},
                               {"owned", _account->Owned},
                               {"nextTransaction", _account->NextTransaction}};
    const std::string text = document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    std::string error;
    _accountWriteError = core::WriteFileAtomically(_settings.AccountFile, text, error)
                             ? std::string()
                             : "the store account cannot be written: " + error;
}

const StoreProduct* PurchasingStore::Row(const std::string& productId) const {
    for (const auto& row : _settings.Products) {
        if (row.Id == productId) return &row;
    }
    return nullptr;
}

Product PurchasingStore::MakeProduct(const std::string& productId) const {
    auto offered = _offered.find(productId);
    if (offered != _offered.end()) return offered->second;
    Product product;
    product.DefinitionId = productId;
    product.StoreSpecificId = productId;
    return product;
}

Product PurchasingStore::WithReceipt(const std::string& productId, const std::string& transactionId) const {
    // Ids come from the game and may hold bytes that are not UTF-8: they are replaced, never thrown over.
    Product product = MakeProduct(productId);
    nlohmann::json data = {{"orderId", transactionId},
                           {"productId", product.StoreSpecificId},
                           {"purchaseState", 0},
                           {"purchaseToken", "token-" + transactionId}};
    nlohmann::json payload = {{"json", data.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)},
                              {"signature", "signature-" + transactionId}};
    nlohmann::json receipt = {
        {"Store", _settings.StoreName},
        {"TransactionID", transactionId},
        {"Payload", payload.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)}};
    product.Receipt = receipt.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    product.TransactionId = transactionId;
    return product;
}

void PurchasingStore::Initialize(IStoreListener& listener, const std::vector<ProductDefinition>& products,
                                 bool useCatalog) {
    _calls.Record("Purchasing.Initialize", "products=" + std::to_string(products.size()) +
                                               ", catalog=" + (useCatalog ? "true" : "false"));
    if (_state != State::NotStarted) return;
    _state = State::Initializing;
    _listener = &listener;
    std::map<std::string, Product> offered;
    auto offer = [&offered](const std::string& id, const std::string& storeId, ProductType type,
                            const ProductMetadata* metadata) {
        Product product;
        product.DefinitionId = id;
        product.StoreSpecificId = storeId.empty() ? id : storeId;
        product.Type = type;
        product.AvailableToPurchase = metadata != nullptr;
        if (metadata) product.Metadata = *metadata;
        offered[id] = std::move(product);
    };
    if (useCatalog) {
        for (const auto& row : _settings.Products)
            offer(row.Id, row.StoreSpecificId, row.Type, &row.Metadata);
    } else {
        for (const auto& definition : products) {
            const StoreProduct* row = Row(definition.Id);
            offer(
                definition.Id,
                definition.StoreSpecificId.empty() && row ? row->StoreSpecificId : definition.StoreSpecificId,
                definition.Type, row ? &row->Metadata : nullptr);
        }
    }

    const Outcome outcome = _settings.Outcomes.Next("initialize");
    if (outcome.Kind == OutcomeKind::Never) return;
    _queue.Schedule(_settings.Delivery, [this, outcome, offered = std::move(offered)]() mutable {
        if (outcome.Kind != OutcomeKind::Success && outcome.Kind != OutcomeKind::Deferred) {
            _state = State::Failed;
            const auto reason = outcome.Kind == OutcomeKind::Failure
                                    ? InitReason(outcome.Code)
                                    : InitializationFailureReason::PurchasingUnavailable;
            _listener->OnInitializeFailed(reason, outcome.Message);
            return;
        }
        _offered = std::move(offered);
        _state = State::Initialized;
        _listener->OnInitialized(*this);
        // Purchases nobody confirmed are handed over again, as the store does after every start.
        _queue.Schedule(_settings.Delivery, [this] {
            const auto pending = _account->Pending;
            for (const auto& transaction : pending) {
                if (_state != State::Initialized) return;
                HandOver(transaction.ProductId, transaction.TransactionId);
            }
        });
    });
}

const Product* PurchasingStore::GetProduct(const std::string& productId) {
    _calls.Record("Purchasing.GetProduct", "id=" + Quote(productId));
    auto it = _offered.find(productId);
    return it == _offered.end() ? nullptr : &it->second;
}

std::vector<Product> PurchasingStore::GetProducts() const {
    std::vector<Product> products;
    for (const auto& row : _settings.Products) {
        auto it = _offered.find(row.Id);
        if (it != _offered.end()) products.push_back(it->second);
    }
    for (const auto& [id, product] : _offered) {
        if (!Row(id)) products.push_back(product);
    }
    return products;
}

Outcome PurchasingStore::PurchaseOutcome(const std::string& productId) {
    if (_settings.Outcomes.Queued("purchase") > 0) return _settings.Outcomes.Next("purchase");
    auto perProduct = _settings.ProductOutcomes.find(productId);
    if (perProduct != _settings.ProductOutcomes.end()) return perProduct->second;
    return _settings.Outcomes.Next("purchase");
}

void PurchasingStore::Fail(const std::string& productId, PurchaseFailureReason reason) {
    _queue.Schedule(_settings.Delivery, [this, product = MakeProduct(productId), reason] {
        if (_listener) _listener->OnPurchaseFailed(product, reason);
    });
}

void PurchasingStore::InitiatePurchase(const std::string& productId) {
    _calls.Record("Purchasing.InitiatePurchase", "id=" + Quote(productId));
    if (_state != State::Initialized) return Fail(productId, PurchaseFailureReason::PurchasingUnavailable);
    auto offered = _offered.find(productId);
    if (offered == _offered.end() || !offered->second.AvailableToPurchase) {
        return Fail(productId, PurchaseFailureReason::ProductUnavailable);
    }
    if (_inFlight) return Fail(productId, PurchaseFailureReason::ExistingPurchasePending);
    if (offered->second.Type == ProductType::NonConsumable && _account->Owned.count(productId) > 0) {
        return Fail(productId, PurchaseFailureReason::DuplicateTransaction);
    }

    const Outcome outcome = PurchaseOutcome(productId);
    _inFlight = productId;
    if (outcome.Kind == OutcomeKind::Never) return;
    const std::string transactionId = "T" + std::to_string(_account->NextTransaction++);
    Save();
    _queue.Schedule(_settings.Delivery, [this, outcome, productId, transactionId] {
        _inFlight.reset();
        switch (outcome.Kind) {
            case OutcomeKind::Success:
                _account->Pending.push_back(StoreTransaction{transactionId, productId});
                Save();
                HandOver(productId, transactionId);
                break;
            case OutcomeKind::Deferred:
                Defer(productId, transactionId);
                break;
            case OutcomeKind::Cancel:
                _listener->OnPurchaseFailed(MakeProduct(productId), PurchaseFailureReason::UserCancelled);
                break;
            default:
                _listener->OnPurchaseFailed(MakeProduct(productId), PurchaseReason(outcome.Code));
                break;
        }
    });
}

void PurchasingStore::HandOver(const std::string& productId, const std::string& transactionId) {
    const Product product = WithReceipt(productId, transactionId);
    // Kept pending until the answer says Complete: a listener that throws loses nothing.
    const PurchaseProcessingResult result = _listener->ProcessPurchase(product);
    if (result == PurchaseProcessingResult::Complete) Confirm(transactionId);
}

void PurchasingStore::Defer(const std::string& productId, const std::string& transactionId) {
    _account->Deferred.push_back(StoreTransaction{transactionId, productId});
    Save();
    const Product product = WithReceipt(productId, transactionId);
    if (_settings.Store == StoreKind::Primary) {
        // The store answers nothing to this hand-over: the payment has not happened yet.
        (void)_listener->ProcessPurchase(product);
    }
    if (_deferredListener) _deferredListener(product);
    if (_settings.SettleDeferredAfterMilliseconds > 0) {
        _queue.Schedule(
            DeliveryTiming{0, _settings.SettleDeferredAfterMilliseconds},
            [this, transaction = StoreTransaction{transactionId, productId}] { Settle(transaction); });
    }
}

// By value on purpose: the transaction is used after its entry leaves the deferred list.
void PurchasingStore::Settle(StoreTransaction transaction) {  // NOLINT(performance-unnecessary-value-param)
    auto& deferred = _account->Deferred;
    auto it = std::find(deferred.begin(), deferred.end(), transaction);
    if (it == deferred.end()) return;  // settled already
    const Outcome outcome = _settings.Outcomes.Next("settle-deferred");
    if (outcome.Kind == OutcomeKind::Never) return;
    deferred.erase(it);
    if (outcome.Kind == OutcomeKind::Success) _account->Pending.push_back(transaction);
    Save();
    if (outcome.Kind == OutcomeKind::Success) {
        HandOver(transaction.ProductId, transaction.TransactionId);
    } else {
        _listener->OnPurchaseFailed(MakeProduct(transaction.ProductId),
                                    PurchaseFailureReason::PaymentDeclined);
    }
}

void PurchasingStore::SettleDeferredPurchases() {
    _calls.Record("Purchasing.SettleDeferredPurchases");
    for (const auto& transaction : _account->Deferred) {
        _queue.Schedule(_settings.Delivery, [this, transaction] { Settle(transaction); });
    }
}

void PurchasingStore::Confirm(const std::string& transactionId) {
    auto& pending = _account->Pending;
    auto it = std::find_if(pending.begin(), pending.end(),
                           [&](const StoreTransaction& t) { return t.TransactionId == transactionId; });
    if (it == pending.end()) return;
    const StoreProduct* row = Row(it->ProductId);
    auto offered = _offered.find(it->ProductId);
    const bool nonConsumable =
        (offered != _offered.end() && offered->second.Type == ProductType::NonConsumable) ||
        (offered == _offered.end() && row && row->Type == ProductType::NonConsumable);
    if (nonConsumable) _account->Owned.insert(it->ProductId);
    pending.erase(it);
    Save();
}

void PurchasingStore::ConfirmPendingPurchase(const Product& product) {
    _calls.Record("Purchasing.ConfirmPendingPurchase",
                  "id=" + Quote(product.DefinitionId) + ", transaction=" + Quote(product.TransactionId));
    Confirm(product.TransactionId);
}

bool PurchasingStore::IsPurchasedProductDeferred(const Product& product) {
    _calls.Record("Purchasing.IsPurchasedProductDeferred", "id=" + Quote(product.DefinitionId));
    if (_settings.Store != StoreKind::Primary) return false;
    const auto& deferred = _account->Deferred;
    return std::any_of(deferred.begin(), deferred.end(), [&](const StoreTransaction& t) {
        return t.TransactionId == product.TransactionId && !t.TransactionId.empty();
    });
}

void PurchasingStore::SetDeferredPurchaseListener(std::function<void(const Product&)> listener) {
    _calls.Record("Purchasing.SetDeferredPurchaseListener");
    _deferredListener = std::move(listener);
}

void PurchasingStore::RestoreTransactions(const std::function<void(bool, const std::string&)>& done) {
    _calls.Record("Purchasing.RestoreTransactions");
    auto answer = [this, done](bool success, const std::string& message) {
        _queue.Schedule(_settings.Delivery, [done, success, message] {
            if (done) done(success, message);
        });
    };
    if (_state != State::Initialized) return answer(false, "the store is not initialised");
    if (_settings.Store == StoreKind::Other) return answer(false, "this store offers no restore");
    const Outcome outcome = _settings.Outcomes.Next("restore");
    if (outcome.Kind == OutcomeKind::Never) return;
    _queue.Schedule(_settings.Delivery, [this, outcome, done] {
        if (outcome.Kind != OutcomeKind::Success) {
            if (done)
                done(false, outcome.Message.empty() ? std::string("the restore did not go through")
                                                    : outcome.Message);
            return;
        }
        const auto owned = _account->Owned;
        for (const auto& productId : owned) {
            const std::string transactionId = "R" + std::to_string(_account->NextTransaction++);
            Save();
            (void)_listener->ProcessPurchase(WithReceipt(productId, transactionId));
        }
        if (done) done(true, "");
    });
}

}  // namespace platform::sdk
