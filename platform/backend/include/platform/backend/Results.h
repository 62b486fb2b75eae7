#pragma once

// The answers of the backend client, one struct per kind of answer. Times are UTC texts such as
// "2024-05-01T12:34:56.789Z"; balances and statistic values are 32-bit.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace platform::backend {

struct LoginResult {
    std::string PlayerId;
    std::string SessionTicket;  // kept by the client for every later call; a credential, do not log
    bool NewlyCreated = false;  // the login created the account
};

struct TitleDataResult {
    std::map<std::string, std::string> Data;  // key -> JSON text
};

struct PlayerDataRecord {
    std::string Value;
    std::string Permission;   // "Private" or "Public"
    std::string LastUpdated;  // UTC time of the last write
};

struct PlayerDataResult {
    std::map<std::string, PlayerDataRecord> Data;
};

struct CatalogItem {
    std::string ItemId;
    std::string DisplayName;
    std::string CustomData;  // JSON text as authored, e.g. {"attributes":{...}}
    std::string CatalogVersion;
};

struct CatalogResult {
    std::vector<CatalogItem> Catalog;  // in the catalogue's order
};

struct ItemInstance {
    std::string ItemId;
    std::string ItemInstanceId;
    std::string CatalogVersion;
    std::string DisplayName;
    std::string Annotation;
    std::string PurchaseDate;
    std::map<std::string, std::string> CustomData;
};

struct InventoryResult {
    std::vector<ItemInstance> Inventory;                  // in grant order
    std::map<std::string, std::int32_t> VirtualCurrency;  // code -> balance, every currency
};

struct CurrencyChangeResult {
    std::string VirtualCurrency;
    std::int32_t Balance = 0;        // the balance after the change, as stored
    std::int32_t BalanceChange = 0;  // negative for a subtraction
};

struct LeaderboardEntry {
    std::int32_t Position = 0;  // from 0
    std::string PlayerId;
    std::string DisplayName;  // empty when the player has none
    std::int32_t StatValue = 0;
};

struct LeaderboardResult {
    std::vector<LeaderboardEntry> Leaderboard;
};

struct GrantedItem {
    std::string PlayerId;
    ItemInstance Item;
    bool Result = false;  // true for every entry of a successful grant
};

struct GrantItemsResult {
    std::vector<GrantedItem> ItemGrantResults;  // in the request's order
};

struct PlayerInventoryResult {
    std::string PlayerId;
    std::vector<ItemInstance> Inventory;
    std::map<std::string, std::int32_t> VirtualCurrency;
};

}  // namespace platform::backend
