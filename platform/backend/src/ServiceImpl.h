#pragma once

// The service's inside: the routing table, the shared state behind the mutex, the writer and the
// operations. Every operation runs with `mutex` held, or on PostgreSQL a read with its reader's
// mutex. A read runs on the caller's thread in a transaction of its own. A write is queued for the writer
// thread, which takes every write waiting, carries each out in a savepoint of one transaction, commits once,
// then answers them all; writes that arrive meanwhile wait for the next transaction.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "Common.h"
#include "Storage.h"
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
        bool writes;  // changes the database: carried out by the writer
    };

    using Done = std::function<void(WireResponse)>;

    // A request checked as far as it can be without the database, waiting to be carried out.
    struct Pending {
        WireRequest request;
        const Route* route = nullptr;
        detail::Json body;
        std::string gameServicesAccount;
        std::chrono::steady_clock::time_point started;
        Done done;
    };

    // How a request ended: its data, or the refusal it answers and what the log says of it.
    struct Outcome {
        detail::Json data;
        ErrorCode code = ErrorCode::None;
        std::string message;  // the answer's text
        std::string failure;  // the log's text
        std::string player;
    };

    // Writes carried out in one transaction at most; the rest wait for the next one.
    static constexpr std::size_t MaxGroup = 256;
    // The longest the writer waits for more writes before it starts the next transaction.
    static constexpr std::chrono::microseconds MaxLinger{2000};
    // Times a request is carried out when other writers of the database keep coming between.
    static constexpr int MaxAttempts = 16;

    explicit Impl(ServiceOptions options);
    ~Impl();
    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;

    void Submit(WireRequest request, Done done);
    void Log(LogLevel level, const std::string& line) const;

    // ---- carrying requests out (Service.cpp)
    // The operation of a request, its credentials checked; `player` is the player it acts for.
    detail::Json Apply(const Pending& pending, std::string& player);
    // In a transaction of its own, carried out again (a bounded number of times) while another
    // writer of the database comes between; `mutex` held.
    Outcome CarryAlone(const Pending& pending);
    // In one transaction, each in a savepoint; takes `mutex`. False when the group could not be
    // committed as one and each request was carried out alone instead.
    bool CarryGroup(const std::vector<Pending>& group, std::vector<Outcome>& outcomes);
    // The outcome the exception being handled stands for; called inside a catch block only.
    static Outcome FailureOutcome();
    // Logs the request's line and answers it.
    void Finish(Pending& pending, Outcome outcome);
    void WriteLoop();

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

    // The connection the operations of this thread work on, set by UseConnection for the length
    // of a request or a group: the writer's, or a reader's.
    static inline thread_local detail::Database* current = nullptr;
    struct CurrentConnection {
        detail::Database* operator->() const { return current; }
        detail::Database& operator*() const { return *current; }
    };
    class UseConnection {
    public:
        explicit UseConnection(detail::Database& connection) : _previous(current) { current = &connection; }
        ~UseConnection() { current = _previous; }
        UseConnection(const UseConnection&) = delete;
        UseConnection& operator=(const UseConnection&) = delete;

    private:
        detail::Database* _previous;
    };
    // A connection of its own for reads, on an engine where other connections may write at once.
    struct Reader {
        std::mutex mutex;
        std::unique_ptr<detail::Database> connection;
    };
    // Carries a read out on a reader when there are any, else on the writer's connection.
    Outcome CarryRead(const Pending& pending);

    ServiceOptions options;
    std::mutex mutex;  // guards `connection`
    std::unique_ptr<detail::Database> connection;
    CurrentConnection db;
    // On PostgreSQL: reads run here, beside the writer and each other; empty on SQLite.
    std::vector<std::unique_ptr<Reader>> readers;
    std::atomic<std::size_t> nextReader{0};
    std::string titleId;
    std::unordered_map<std::string, Route> routes;

    // The writes waiting for the writer, in arrival order; guarded by queueMutex.
    std::mutex queueMutex;
    std::condition_variable queueReady;
    std::deque<Pending> queue;
    bool stopping = false;
    std::thread writer;
};

}  // namespace platform::backend
