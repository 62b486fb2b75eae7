#pragma once

// The vocabulary of the in-app purchasing stand-in: products, their metadata, and the reasons the
// store gives for failures.

#include <cstdint>
#include <string>

namespace platform::sdk {

enum class ProductType : std::uint8_t { Consumable, NonConsumable };

struct ProductMetadata {
    std::string LocalizedPriceString;  // as the store shows it, "$0.99"
    std::string IsoCurrencyCode;       // "USD"
    double LocalizedPrice = 0.0;       // the decimal price, 0.99
    std::string LocalizedTitle;
    std::string LocalizedDescription;
    bool operator==(const ProductMetadata&) const = default;
};

struct Product {
    std::string DefinitionId;     // the id the game uses ("iap_life")
    std::string StoreSpecificId;  // the id in the store; the definition id unless the table says otherwise
    ProductType Type = ProductType::Consumable;
    ProductMetadata Metadata;
    bool AvailableToPurchase = false;  // false for a requested id the product table lacks
    // Set on a product handed over with a purchase; empty otherwise. The receipt is JSON:
    // {"Store": <store name>, "TransactionID": <id>, "Payload": <text>} where the payload is the
    // JSON text {"json": <purchase data JSON as text>, "signature": <text>}.
    std::string Receipt;
    std::string TransactionId;

    bool HasReceipt() const { return !Receipt.empty(); }
};

// A product the game asks for when it does not take the store's whole catalogue.
struct ProductDefinition {
    std::string Id;
    std::string StoreSpecificId;  // empty: the same as Id
    ProductType Type = ProductType::Consumable;
};

// A scripted "initialize" failure's code is the value of this enumeration (anything else:
// PurchasingUnavailable).
enum class InitializationFailureReason : std::uint8_t {
    PurchasingUnavailable,
    NoProductsAvailable,
    AppNotKnown
};

// A scripted "purchase" failure's code is the value of this enumeration (anything else: Unknown).
enum class PurchaseFailureReason : std::uint8_t {
    PurchasingUnavailable,    // the store is not initialised
    ExistingPurchasePending,  // another purchase is still in flight
    ProductUnavailable,       // unknown id or not for sale
    SignatureInvalid,
    UserCancelled,         // the player left the store dialog
    PaymentDeclined,       // also a deferred payment that did not go through
    DuplicateTransaction,  // a non-consumable the player owns already
    Unknown,
};

const char* ReasonName(InitializationFailureReason reason);
const char* ReasonName(PurchaseFailureReason reason);

// What the game answers to a processed purchase: Complete ends it; Pending keeps it in the store
// until ConfirmPendingPurchase, and the store hands it over again at the next initialisation.
enum class PurchaseProcessingResult : std::uint8_t { Complete, Pending };

// The store the device buys from. The two stores differ in how they report a deferred payment
// and both restore through RestoreTransactions; other stores offer no restore.
//   Primary:   a deferred purchase is handed to ProcessPurchase with IsPurchasedProductDeferred
//              true (and to the deferred listener when one is set).
//   Secondary: a deferred purchase reaches only the deferred listener.
//   Other:     deferrals as Secondary; RestoreTransactions answers false.
enum class StoreKind : std::uint8_t { Primary, Secondary, Other };

}  // namespace platform::sdk
