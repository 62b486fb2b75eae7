#pragma once

// The asynchronous backend client that the game's backend services call.

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "platform/async/Task.h"
#include "platform/backend/BackendError.h"
#include "platform/backend/Requests.h"
#include "platform/backend/Results.h"
#include "platform/backend/Transport.h"
#include "platform/loop/MainLoop.h"

namespace platform::backend {

namespace detail {
struct PendingRequest;  // one request's state on the loop
struct ClientLoopSide;  // what the loop's callbacks share, also after the client is gone
}  // namespace detail

struct BackendClientOptions {
    // From the call to the answer, in real time.
    //
    // Every request has until Timeout after its call, on the loop's real-time clock (so a
    // time scale of 0 does not stop it, and tests run it on virtual time). When it passes first, the
    // task faults with ErrorCode::TimedOut; a request still queued then is never sent, and an answer
    // that comes later is dropped and said once on the log hook. The transport's own time-outs end
    // the worker's wait.
    std::chrono::milliseconds Timeout = DefaultRequestTimeout;
    // Where the client's own lines go (the unreachable backend, late answers), on the loop's
    // thread. Empty: standard error.
    //
    // When a request gets no answer (the transport failed or the time-out
    // passed), the log hook says once which backend cannot be reached and why: "cannot reach the
    // backend at 127.0.0.1:47400: <cause>". It says so again only after some request got an answer.
    std::function<void(const std::string& line)> Log;
};

// Every call encodes its request at once (the caller may change or empty what it passed as soon
// as the call returns), queues it, and returns a task. A worker thread of the client sends the
// requests one after another, in call order, through the transport. Every answer is delivered on
// the main loop, exactly once, in its Continuations phase: never inside the call that made the
// request, also when the answer is already there. A refused request faults its task with a
// BackendError carrying the service's code and message; a transport failure with
// ErrorCode::ServiceUnreachable; a request still queued when the client is destroyed with
// ErrorCode::ClientClosed. BackendError::NoAnswer() tells the last ones from refusals.
//
// Create the client, make calls and await tasks on the loop's thread. The loop and the
// transport must outlive the client. Drain() may be called from the loop thread.
// Inside coroutines, build each request as a named variable before the co_await: g++ 12 rejects
// some braced temporaries holding string literals in a co_await expression
// (co_await client.AddCurrency({"GD", 1})) and miscompiles others into a crash.
class BackendClient {
public:
    explicit BackendClient(ITransport& transport, loop::MainLoop& loop = loop::MainLoop::Current(),
                           BackendClientOptions options = {});
    ~BackendClient();
    BackendClient(const BackendClient&) = delete;
    BackendClient& operator=(const BackendClient&) = delete;

    // ---- logins (each may create the account)
    //
    // A successful login keeps the returned session ticket; every later request carries the
    // ticket of the latest login made before it was sent. Calls other than logins before any login are
    // refused by the service with NotAuthenticated.
    async::Task<LoginResult> LoginWithDeviceId(const LoginWithDeviceIdRequest& request);
    async::Task<LoginResult> LoginWithCustomId(const LoginWithCustomIdRequest& request);
    async::Task<LoginResult> LoginWithGameServices(const LoginWithGameServicesRequest& request);

    // ---- title and player data
    async::Task<TitleDataResult> GetTitleData(const GetTitleDataRequest& request);
    async::Task<PlayerDataResult> GetPlayerData(const GetPlayerDataRequest& request);
    async::Task<> UpdatePlayerData(const UpdatePlayerDataRequest& request);

    // ---- catalogue, inventory and virtual currency
    async::Task<CatalogResult> GetCatalog(const GetCatalogRequest& request);
    async::Task<InventoryResult> GetInventory();  // the caller's items and balances
    async::Task<CurrencyChangeResult> AddCurrency(const CurrencyChangeRequest& request);
    // Refused with ErrorCode::InsufficientFunds (1059) when the balance is below the amount.
    async::Task<CurrencyChangeResult> SubtractCurrency(const CurrencyChangeRequest& request);

    // ---- leaderboards
    async::Task<LeaderboardResult> GetLeaderboard(const GetLeaderboardRequest& request);
    async::Task<LeaderboardResult> GetLeaderboardAroundPlayer(
        const GetLeaderboardAroundPlayerRequest& request);
    async::Task<> UpdateStatistic(const UpdateStatisticRequest& request);

    // ---- server-side operations, through the service's trusted side (see Requests.h)
    async::Task<GrantItemsResult> GrantItems(const GrantItemsRequest& request);
    async::Task<> RevokeItems(const RevokeItemsRequest& request);
    async::Task<PlayerInventoryResult> GetPlayerInventory(const GetPlayerInventoryRequest& request);
    async::Task<> UpdateItemData(const UpdateItemDataRequest& request);

    // The player id of the latest successful login; empty before one. Thread-safe.
    std::string PlayerId() const;

    // Blocks until every request made so far has been answered and its answer posted to the loop;
    // a loop step then delivers them. For shutdown and for tests, which must not sleep.
    void Drain();

private:
    struct Job {
        WireRequest request;
        std::shared_ptr<detail::PendingRequest> pending;
        std::function<void(WireResponse&&)> onAnswer;  // runs on the worker, posts to the loop
    };

    template <class R>
    auto Call(const char* operation, std::string body);
    async::Task<LoginResult> CallLogin(const char* operation, std::string body);
    void Enqueue(Job job);
    void Run();
    void CheckDeadlines();

    ITransport& _transport;
    loop::MainLoop& _loop;
    BackendClientOptions _options;
    std::shared_ptr<detail::ClientLoopSide> _side;
    loop::PhaseHandle _deadlineCheck;
    std::deque<std::shared_ptr<detail::PendingRequest>>
        _deadlines;  // loop thread; in call order, so by deadline

    mutable std::mutex _mutex;
    std::condition_variable _wake;     // the worker waits for jobs
    std::condition_variable _drained;  // Drain waits for the count to reach 0
    std::deque<Job> _queue;
    std::size_t _unanswered = 0;  // queued or being sent
    bool _stopping = false;
    std::string _ticket;
    std::string _playerId;
    std::thread _worker;
};

}  // namespace platform::backend
