#pragma once

// The service's inside: the routing table, the shared state behind the mutex and the operations.
// Every operation runs on the request's thread with `mutex` held, inside one transaction.

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

#include "Common.h"
#include "Sqlite.h"
#include "platform/backend/Service.h"

namespace platform::backend {

struct Service::Impl {
    enum class Access {
        Login,    // no credentials
        Session,  // a session ticket; acts for its player
        Trusted,  // a session ticket; relayed to a server-side operation by the trusted side
        Server,   // the server secret
    };

    struct Call {
        const detail::Json& Body;
        std::string PlayerId;             // the session's player (Session, Trusted) or the login's result
        std::string GameServicesAccount;  // what the verifier answered, for the game-services login
    };

    using Operation = detail::Json (Impl::*)(Call& call);
    struct Route {
        Access access;
        Operation operation;
    };

    explicit Impl(ServiceOptions options);

    WireResponse Handle(const WireRequest& request);
    void Log(LogLevel level, const std::string& line) const;

    // ---- credentials
    std::string PlayerForTicket(const std::string& ticket);
    void CheckServerSecret(const std::string& secret) const;
    void RequirePlayer(const std::string& playerId);

    // ---- accounts (Accounts.cpp)
    detail::Json LoginWithDeviceId(Call& call);
    detail::Json LoginWithCustomId(Call& call);
    detail::Json LoginWithGameServices(Call& call);
    detail::Json Login(Call& call, const char* kind, const std::string& externalId, bool createAccount);
    std::string CreatePlayer();
    std::string NewSession(const std::string& playerId);

    // ---- title and player data (Data.cpp)
    detail::Json GetTitleData(Call& call);
    detail::Json GetPlayerData(Call& call);
    detail::Json UpdatePlayerData(Call& call);

    // ---- catalogue, inventory, currency (Economy.cpp)
    detail::Json GetCatalog(Call& call);
    detail::Json GetInventory(Call& call);
    detail::Json AddCurrency(Call& call);
    detail::Json SubtractCurrency(Call& call);
    detail::Json InventoryOf(const std::string& playerId);
    detail::Json BalancesOf(const std::string& playerId);
    std::int64_t BalanceOf(const std::string& playerId, const std::string& code);

    // ---- server-side operations (Server.cpp)
    detail::Json ServerGrantItems(Call& call);
    detail::Json ServerRevokeItems(Call& call);
    detail::Json ServerGetPlayerInventory(Call& call);
    detail::Json ServerUpdateItemData(Call& call);
    detail::Json TrustedGrantItems(Call& call);
    detail::Json TrustedRevokeItems(Call& call);
    detail::Json TrustedGetPlayerInventory(Call& call);
    detail::Json TrustedUpdateItemData(Call& call);
    // The trusted side presents the secret it holds, as any server-side caller must.
    void PresentSecret() const;

    // ---- leaderboards (Leaderboard.cpp)
    detail::Json GetLeaderboard(Call& call);
    detail::Json GetLeaderboardAroundPlayer(Call& call);
    detail::Json UpdateStatistic(Call& call);
    detail::Json LeaderboardRows(const std::string& statistic, std::int64_t start, std::int64_t count);

    ServiceOptions options;
    std::mutex mutex;
    std::unique_ptr<detail::Database> db;
    std::string titleId;
    std::unordered_map<std::string, Route> routes;
};

}  // namespace platform::backend
