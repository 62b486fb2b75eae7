#pragma once

// The requests of the backend client, one struct per operation; members are named as the fields
// the service reads. Texts are UTF-8; ids are at most 128 bytes (the service refuses longer ones
// with InvalidRequest, as it refuses whatever exceeds the limits given at the fields below).

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace platform::backend {

struct LoginWithDeviceIdRequest {
    std::string AndroidDeviceId;
    bool CreateAccount = false;
};

struct LoginWithCustomIdRequest {
    std::string CustomId;
    bool CreateAccount = false;
};

// A credential: the auth code never appears in a log, on either side.
struct LoginWithGameServicesRequest {
    std::string TitleId;
    std::string ServerAuthCode;
    bool CreateAccount = false;
};

struct GetTitleDataRequest {
    std::vector<std::string> Keys;  // empty: every key
};

struct GetPlayerDataRequest {
    std::vector<std::string> Keys;  // empty: every key of the caller's data
};

// Writes every entry in one transaction: all are stored or none.
struct UpdatePlayerDataRequest {
    // Keys up to 128 bytes and 64 per update; values up to 100 KiB.
    std::map<std::string, std::string> Data;  // key -> value text
    std::string Permission = "Private";       // "Private" or "Public"
};

struct GetCatalogRequest {
    std::string CatalogVersion;  // the catalogue's name, e.g. "GUNS"
};

struct CurrencyChangeRequest {
    std::string VirtualCurrency;  // code, e.g. "GD"
    std::int32_t Amount = 0;      // 0 or more
    // A currency change, an item grant and an item-data update may carry a RequestId (1 to
    // 128 bytes; empty: none, as before). The service applies a request with an id at most once per
    // player: the id is stored with the answer in the change's own transaction, and a repeat of the id
    // answers that recorded answer (the balance of then, the instances granted then) without changing
    // anything. A refused request is not recorded, so its id may be sent again and is then applied if
    // the service now accepts it. An id already used for another operation is refused (InvalidRequest).
    // A client that got no answer sends the same request with the same id again.
    std::string RequestId = {};  // optional
};

struct GetLeaderboardRequest {
    std::string StatisticName;
    std::int32_t StartPosition = 0;     // from 0
    std::int32_t MaxResultsCount = 10;  // 1 to 100
};

struct GetLeaderboardAroundPlayerRequest {
    std::string StatisticName;
    std::int32_t MaxResultsCount = 1;  // 1 to 100
};

// The latest value replaces the player's previous one.
struct UpdateStatisticRequest {
    std::string StatisticName;
    std::int32_t Value = 0;
};

// ---- server-side operations, carried out by the service's trusted side. Every PlayerId must be
// the logged-in player's; custom data may hold only "level" (decimal digits) and "modifierID"
// (JSON text).

struct ItemGrant {
    std::string PlayerId;
    std::string ItemId;
    std::string Annotation;  // the grant note, e.g. "Initial Weapons"
    // Custom-data keys up to 64 bytes, values up to 4 KiB, 16 per item.
    std::map<std::string, std::string> Data;  // the new instance's custom data
};

// All grants happen or none; every ItemId must be an item of the named catalogue.
struct GrantItemsRequest {
    std::string CatalogVersion;
    // 64 at most.
    std::vector<ItemGrant> ItemGrants;
    std::string RequestId = {};  // optional; see CurrencyChangeRequest::RequestId
};

struct RevokeItem {
    std::string PlayerId;
    std::string ItemInstanceId;
};

// All revocations happen or none (one unknown instance refuses the request).
struct RevokeItemsRequest {
    // 64 at most.
    std::vector<RevokeItem> Items;
};

struct GetPlayerInventoryRequest {
    std::string PlayerId;
};

// The given keys replace theirs; the instance's other keys stay.
struct UpdateItemDataRequest {
    std::string PlayerId;
    std::string ItemInstanceId;
    // Custom-data keys up to 64 bytes, values up to 4 KiB, 16 per item.
    std::map<std::string, std::string> Data;
    std::string RequestId = {};  // optional; see CurrencyChangeRequest::RequestId
};

}  // namespace platform::backend
