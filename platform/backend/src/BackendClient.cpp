/*
 * Turns each call into a queued JSON request and a task that completes on the main loop. Enqueue,
 * on the loop thread, files the request with the worker's queue and with the list of deadlines.
 * Run, on the worker thread, sends requests one by one in queue order, and the job's callback
 * decodes the answer and posts the outcome back to the loop. There Deliver and CheckDeadlines
 * compete to settle the request, and the first one wins. The queue, the count of unanswered jobs,
 * the session ticket and the player id are shared between the threads under _mutex.
 */
#include "platform/backend/BackendClient.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>
#include <utility>

#include "ClientCodec.h"
#include "platform/async/TaskCompletionSource.h"
#include "platform/backend/Operations.h"

namespace platform::backend {

// The base class is initialised first, so name and message are still whole when the text for
// what() is built, and are moved only afterwards. Name "Unknown", code 7 and message "x" give
// "Unknown (7): x".
BackendError::BackendError(int code, std::string name, std::string message, int status)
    : std::runtime_error(name + " (" + std::to_string(code) + "): " + message),
      _code(code),
      _name(std::move(name)),
      _message(std::move(message)),
      _status(status) {}

namespace {

// Carries a decoded answer from the worker to the loop. The worker fills value, or error when
// decoding threw; Complete looks at error first and reads value only without one.
template <class R>
struct Outcome {
    std::optional<R> value;
    std::exception_ptr error;
};

template <class R>
void Complete(async::TaskCompletionSource<R>& source, Outcome<R>& outcome) {
    if (outcome.error) {
        source.TrySetException(outcome.error);
    } else {
        source.TrySetResult(std::move(*outcome.value));
    }
}

// An answer without content has no value to hand over, so its source is completed without an
// argument.
void Complete(async::TaskCompletionSource<>& source, Outcome<codec::Empty>& outcome) {
    if (outcome.error) {
        source.TrySetException(outcome.error);
    } else {
        source.TrySetResult();
    }
}

// The task type of a decoded answer: no content means Task<>.
template <class R>
struct TaskOf {
    using Type = async::Task<R>;
    using Source = async::TaskCompletionSource<R>;
};
// Lets Call pick its source and task from R alone, with no separate path for operations that
// answer without content.
template <>
struct TaskOf<codec::Empty> {
    using Type = async::Task<>;
    using Source = async::TaskCompletionSource<>;
};

}  // namespace

namespace detail {

// One request as seen by both threads. The deadline list, the queued job and the posted outcome
// share it, so it outlives whichever of them finishes first. Both places that set `settled` run on
// the loop, so a plain bool is enough; `expired` is atomic because the worker reads it too.
struct PendingRequest {
    std::string operation;
    double deadline = 0;                           // on the loop's real-time clock
    std::atomic<bool> expired{false};              // set on the loop; the worker then does not send it
    bool settled = false;                          // loop thread: the task has its outcome
    std::function<void(std::exception_ptr)> fail;  // loop thread
};

// The part of the client that posted outcomes still need. They hold it by shared_ptr and not
// through the client, so an outcome that runs after the client is destroyed can still be logged.
struct ClientLoopSide {
    std::function<void(const std::string&)> log;
    std::string where;
    std::chrono::milliseconds timeout{};
    bool unreachableSaid = false;  // loop thread

    void Say(const std::string& line) const {
        if (log) {
            log(line);
        } else {
            std::fprintf(stderr, "%s\n", line.c_str());
        }
    }

    // Every outcome that reaches its task passes here first, on the loop.
    void Heard(const std::exception_ptr& error) {
        // One line is logged per outage, not per failed request: three time-outs in a row say it
        // once, a success or a refusal clears the flag, and the next time-out says it again. A
        // failure that is NoAnswer but none of the three codes below leaves the flag as it was.
        const auto failure = Failure(error);
        if (failure && (failure->Is(ErrorCode::ServiceUnreachable) || failure->Is(ErrorCode::TimedOut) ||
                        failure->Is(ErrorCode::ServerBusy))) {
            if (!unreachableSaid) Say("cannot reach " + where + ": " + failure->Message());
            unreachableSaid = true;
        } else if (!failure || !failure->NoAnswer()) {
            unreachableSaid = false;  // the backend answered
        }
    }

    // An outcome that came after its request's time-out: dropped; said when it is an answer, since
    // the request may then have been carried out.
    void Late(const PendingRequest& pending, const std::exception_ptr& error) {
        const auto failure = Failure(error);
        if (failure && failure->NoAnswer()) return;  // nothing came back: said already
        // An answer did arrive, if too late, so the next failure to reach the backend is worth a
        // new line.
        unreachableSaid = false;
        Say("the answer of " + where + " to " + pending.operation + " came after its time-out of " +
            std::to_string(timeout.count()) + " ms and was dropped");
    }

private:
    // The BackendError of a failure; nothing for no error or another exception.
    static std::optional<BackendError> Failure(const std::exception_ptr& error) {
        if (!error) return std::nullopt;
        try {
            // An exception_ptr does not show its type; rethrowing it is the way to find out
            // whether it holds a BackendError.
            std::rethrow_exception(error);
        } catch (const BackendError& e) {
            return e;
        } catch (...) {
        }
        return std::nullopt;
    }
};

}  // namespace detail

namespace {

using detail::ClientLoopSide;
using detail::PendingRequest;

// On the loop: the request's outcome reaches its task, unless its time-out came first.
template <class Source, class R>
void Deliver(ClientLoopSide& side, PendingRequest& pending, Source& source, Outcome<R>& outcome) {
    // CheckDeadlines has already failed the task, so it must not be completed again; the outcome
    // can only be logged.
    if (pending.settled) return side.Late(pending, outcome.error);
    // From here on CheckDeadlines just removes the entry when it reaches the front, without
    // failing the task.
    pending.settled = true;
    side.Heard(outcome.error);
    Complete(source, outcome);
}

}  // namespace

BackendClient::BackendClient(ITransport& transport, loop::MainLoop& loop, BackendClientOptions options)
    : _transport(transport),
      _loop(loop),
      _options(std::move(options)),
      _side(std::make_shared<ClientLoopSide>()) {
    _side->log = _options.Log;
    _side->where = _transport.Describe();
    _side->timeout = _options.Timeout;
    // The callback captures `this`, so the destructor has to remove it before the members go.
    _deadlineCheck = _loop.Add(loop::Phase::Continuations, [this] { CheckDeadlines(); });
    // Started last, once _side is filled in: login callbacks copy _side on the worker without a
    // lock.
    _worker = std::thread([this] { Run(); });
}

BackendClient::~BackendClient() {
    // From here on no request times out. Those still queued get ClientClosed from the worker,
    // unless they had already expired.
    _loop.Remove(_deadlineCheck);
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _wake.notify_all();
    // Waits for a Send in progress and for the rest of the queue to be answered. The outcomes are
    // only posted, so the loop must outlive the client and run once more for those tasks to
    // complete.
    _worker.join();
}

void BackendClient::Enqueue(Job job) {
    job.pending->operation = job.request.Operation;
    // The loop's clock counts in seconds: with a time-out of 2500 ms, a request queued at 10.0 is
    // due at 12.5.
    job.pending->deadline = _loop.RealTime() + std::chrono::duration<double>(_options.Timeout).count();
    // _deadlines has no lock; this method and CheckDeadlines must both run on the loop thread.
    _deadlines.push_back(job.pending);
    {
        std::lock_guard lock(_mutex);
        _queue.push_back(std::move(job));
        // Counted under the same lock as the push, so Drain cannot see zero while this job waits
        // in the queue.
        ++_unanswered;
    }
    _wake.notify_one();
}

void BackendClient::CheckDeadlines() {
    while (!_deadlines.empty()) {
        const auto pending = _deadlines.front();
        if (!pending->settled) {
            // Every request gets the same time-out, so the list is in order of deadline and the
            // first one not yet due ends the check. With 2500 ms, requests queued at 10.0 and 10.4
            // are due at 12.5 and 12.9; at 12.6 the first fails and the second stops the loop.
            if (_loop.RealTime() + loop::TimeEpsilon < pending->deadline) return;
            // If the request is still queued, the worker now skips it; if it is already being
            // sent, its answer ends up in Late.
            pending->expired = true;
            pending->settled = true;
            const ErrorCode code = ErrorCode::TimedOut;
            const auto error = std::make_exception_ptr(BackendError(
                static_cast<int>(code), std::string(ErrorName(code)),
                "no answer within " + std::to_string(_options.Timeout.count()) + " ms", HttpStatusFor(code)));
            _side->Heard(error);
            pending->fail(error);
        }
        _deadlines.pop_front();
    }
}

void BackendClient::Run() {
    for (;;) {
        Job job;
        {
            std::unique_lock lock(_mutex);
            _wake.wait(lock, [this] { return _stopping || !_queue.empty(); });
            // The wait ends with an empty queue only when stopping. While jobs remain the thread
            // goes on, so that a waiting task is not left without an outcome.
            if (_queue.empty()) return;
            job = std::move(_queue.front());
            _queue.pop_front();
            // Tested before _stopping, so an expired job is dropped and not answered a second time
            // with the closing error.
            if (job.pending->expired) {
                // Its task has failed already: sending it now would carry out what the game gave up.
                if (--_unanswered == 0) _drained.notify_all();
                continue;
            }
            if (_stopping) {
                // Callbacks run without _mutex, here and after Send: a successful login's callback
                // locks it itself, and std::mutex must not be locked twice by one thread.
                lock.unlock();
                // Not sent: answered with the closing error, still on the loop and still once.
                job.onAnswer(codec::ErrorAnswer(ErrorCode::ClientClosed,
                                                "the backend client was closed before the request was sent"));
                lock.lock();
                if (--_unanswered == 0) _drained.notify_all();
                continue;
            }
            // Logins send no ticket; every other request the latest one.
            if (job.request.Operation.rfind("Client/Login", 0) != 0) job.request.SessionTicket = _ticket;
        }
        // Sent without the lock, so that Enqueue on the loop thread does not wait for the network.
        // The next job starts only after this one's callback, which is how a request queued behind
        // a login gets the new ticket.
        WireResponse response = _transport.Send(job.request);
        job.onAnswer(std::move(response));
        {
            std::lock_guard lock(_mutex);
            // Counted down only after the callback, so when Drain returns the outcome has already
            // been posted.
            if (--_unanswered == 0) _drained.notify_all();
        }
    }
}

void BackendClient::Drain() {
    std::unique_lock lock(_mutex);
    // Zero means that each job was answered or skipped as expired. The answers are then posted,
    // not delivered: their tasks complete when the loop runs the posts.
    _drained.wait(lock, [this] { return _unanswered == 0; });
}

std::string BackendClient::PlayerId() const {
    // The worker writes _playerId when a login is decoded, so it can change slightly before that
    // login's task completes on the loop.
    std::lock_guard lock(_mutex);
    return _playerId;
}

template <class R>
auto BackendClient::Call(const char* operation, std::string body) {
    using Source = typename TaskOf<R>::Source;
    Source source;
    auto task = source.Task();
    auto pending = std::make_shared<PendingRequest>();
    // This copy of the source and the one in the callback below stand for the same task; `settled`
    // decides which of them completes it.
    pending->fail = [source](std::exception_ptr error) mutable { source.TrySetException(std::move(error)); };
    // The callback takes the loop and _side but not `this`, so it does not depend on the client.
    loop::MainLoop* loop = &_loop;
    Enqueue(Job{WireRequest{operation, {}, {}, std::move(body)}, pending,
                [source, loop, side = _side, pending](WireResponse&& response) mutable {
                    auto outcome = std::make_shared<Outcome<R>>();
                    try {
                        outcome->value.emplace(codec::Decode<R>(response));
                    } catch (...) {
                        // Decoding runs on the worker, where an escaping exception would end the
                        // program. Refusals and malformed answers are therefore caught here and
                        // reach the caller through the task.
                        outcome->error = std::current_exception();
                    }
                    loop->Post([source, outcome, side, pending]() mutable {
                        Deliver(*side, *pending, source, *outcome);
                    });
                }});
    return task;
}

// Works as Call does, but also keeps the ticket and player id. Decode throws before either is
// touched, so a refused or malformed login leaves the earlier session in place. The callback may
// use `this` because the destructor joins the worker first.
async::Task<LoginResult> BackendClient::CallLogin(const char* operation, std::string body) {
    async::TaskCompletionSource<LoginResult> source;
    auto task = source.Task();
    auto pending = std::make_shared<PendingRequest>();
    pending->fail = [source](std::exception_ptr error) mutable { source.TrySetException(std::move(error)); };
    Enqueue(Job{WireRequest{operation, {}, {}, std::move(body)}, pending,
                [this, source, pending](WireResponse&& response) mutable {
                    auto outcome = std::make_shared<Outcome<LoginResult>>();
                    try {
                        outcome->value.emplace(codec::Decode<LoginResult>(response));
                        // Kept here, on the worker, so the very next queued request carries it;
                        // not from a login the game has given up on.
                        std::lock_guard lock(_mutex);
                        if (!pending->expired) {
                            _ticket = outcome->value->SessionTicket;
                            _playerId = outcome->value->PlayerId;
                        }
                    } catch (...) {
                        outcome->error = std::current_exception();
                    }
                    // Posted after the lock has been released at the end of the try block. This
                    // inner callback must not capture `this`: it may run after the client is gone.
                    _loop.Post([source, outcome, side = _side, pending]() mutable {
                        Deliver(*side, *pending, source, *outcome);
                    });
                }});
    return task;
}

async::Task<LoginResult> BackendClient::LoginWithDeviceId(const LoginWithDeviceIdRequest& request) {
    return CallLogin(ops::LoginWithDeviceId, codec::Encode(request));
}
async::Task<LoginResult> BackendClient::LoginWithCustomId(const LoginWithCustomIdRequest& request) {
    return CallLogin(ops::LoginWithCustomId, codec::Encode(request));
}
async::Task<LoginResult> BackendClient::LoginWithGameServices(const LoginWithGameServicesRequest& request) {
    return CallLogin(ops::LoginWithGameServices, codec::Encode(request));
}
async::Task<TitleDataResult> BackendClient::GetTitleData(const GetTitleDataRequest& request) {
    return Call<TitleDataResult>(ops::GetTitleData, codec::Encode(request));
}
async::Task<PlayerDataResult> BackendClient::GetPlayerData(const GetPlayerDataRequest& request) {
    return Call<PlayerDataResult>(ops::GetPlayerData, codec::Encode(request));
}
async::Task<> BackendClient::UpdatePlayerData(const UpdatePlayerDataRequest& request) {
    // The task has no value, but it still waits for the answer and fails if the service refuses.
    return Call<codec::Empty>(ops::UpdatePlayerData, codec::Encode(request));
}
async::Task<CatalogResult> BackendClient::GetCatalog(const GetCatalogRequest& request) {
    return Call<CatalogResult>(ops::GetCatalog, codec::Encode(request));
}
async::Task<InventoryResult> BackendClient::GetInventory() {
    // There are no parameters to encode, so the body is an empty JSON object.
    return Call<InventoryResult>(ops::GetInventory, "{}");
}
async::Task<CurrencyChangeResult> BackendClient::AddCurrency(const CurrencyChangeRequest& request) {
    // After a time-out the change may still have been carried out. A RequestId set by the caller
    // goes into the body, so a repeat can carry the same id.
    return Call<CurrencyChangeResult>(ops::AddCurrency, codec::Encode(request));
}
async::Task<CurrencyChangeResult> BackendClient::SubtractCurrency(const CurrencyChangeRequest& request) {
    return Call<CurrencyChangeResult>(ops::SubtractCurrency, codec::Encode(request));
}
async::Task<LeaderboardResult> BackendClient::GetLeaderboard(const GetLeaderboardRequest& request) {
    return Call<LeaderboardResult>(ops::GetLeaderboard, codec::Encode(request));
}
async::Task<LeaderboardResult> BackendClient::GetLeaderboardAroundPlayer(
    const GetLeaderboardAroundPlayerRequest& request) {
    return Call<LeaderboardResult>(ops::GetLeaderboardAroundPlayer, codec::Encode(request));
}
async::Task<> BackendClient::UpdateStatistic(const UpdateStatisticRequest& request) {
    return Call<codec::Empty>(ops::UpdateStatistic, codec::Encode(request));
}
async::Task<GrantItemsResult> BackendClient::GrantItems(const GrantItemsRequest& request) {
    return Call<GrantItemsResult>(ops::TrustedGrantItems, codec::Encode(request));
}
async::Task<> BackendClient::RevokeItems(const RevokeItemsRequest& request) {
    return Call<codec::Empty>(ops::TrustedRevokeItems, codec::Encode(request));
}
async::Task<PlayerInventoryResult> BackendClient::GetPlayerInventory(
    const GetPlayerInventoryRequest& request) {
    return Call<PlayerInventoryResult>(ops::TrustedGetPlayerInventory, codec::Encode(request));
}
async::Task<> BackendClient::UpdateItemData(const UpdateItemDataRequest& request) {
    return Call<codec::Empty>(ops::TrustedUpdateItemData, codec::Encode(request));
}

}  // namespace platform::backend
