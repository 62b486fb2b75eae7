#pragma once

// Operation names of the backend service; the prefix (Client/, Trusted/, Server/) says who may
// call.

namespace platform::backend::ops {

// Client/: a player: logins take no ticket, everything else needs the session ticket and acts for the
// ticket's player only.
// Logins (fields: AndroidDeviceId | CustomId | TitleId + ServerAuthCode; CreateAccount)
inline constexpr const char* LoginWithDeviceId = "Client/LoginWithDeviceId";
inline constexpr const char* LoginWithCustomId = "Client/LoginWithCustomId";
inline constexpr const char* LoginWithGameServices = "Client/LoginWithGameServices";

inline constexpr const char* GetTitleData = "Client/GetTitleData";          // Keys
inline constexpr const char* GetPlayerData = "Client/GetPlayerData";        // Keys
inline constexpr const char* UpdatePlayerData = "Client/UpdatePlayerData";  // Data, Permission
inline constexpr const char* GetCatalog = "Client/GetCatalog";              // CatalogVersion
inline constexpr const char* GetInventory = "Client/GetInventory";          // (none)
inline constexpr const char* AddCurrency = "Client/AddCurrency";            // VirtualCurrency, Amount
inline constexpr const char* SubtractCurrency = "Client/SubtractCurrency";  // VirtualCurrency, Amount
inline constexpr const char* GetLeaderboard =
    "Client/GetLeaderboard";  // StatisticName, StartPosition, MaxResultsCount
inline constexpr const char* GetLeaderboardAroundPlayer =
    "Client/GetLeaderboardAroundPlayer";                                  // StatisticName, MaxResultsCount
inline constexpr const char* UpdateStatistic = "Client/UpdateStatistic";  // StatisticName, Value

// Trusted/: needs the session ticket; every player id in the request must be the session's player.
// Server-side operations, reached by a player through the trusted side
inline constexpr const char* TrustedGrantItems = "Trusted/GrantItems";    // CatalogVersion, ItemGrants
inline constexpr const char* TrustedRevokeItems = "Trusted/RevokeItems";  // Items
inline constexpr const char* TrustedGetPlayerInventory = "Trusted/GetPlayerInventory";  // PlayerId
inline constexpr const char* TrustedUpdateItemData =
    "Trusted/UpdateItemData";  // PlayerId, ItemInstanceId, Data

// Server/: needs the title's server secret and may name any player. Only the trusted side and
// operators' tools hold the secret.
// The same operations with the server secret
inline constexpr const char* ServerGrantItems = "Server/GrantItems";
inline constexpr const char* ServerRevokeItems = "Server/RevokeItems";
inline constexpr const char* ServerGetPlayerInventory = "Server/GetPlayerInventory";
inline constexpr const char* ServerUpdateItemData = "Server/UpdateItemData";

}  // namespace platform::backend::ops
