#include "platform/backend/BackendClient.h"

#include <memory>
#include <optional>

#include "ClientCodec.h"
#include "platform/async/TaskCompletionSource.h"
#include "platform/backend/Operations.h"

namespace platform::backend {

BackendError::BackendError(int code, std::string name, std::string message, int status)
    : std::runtime_error(name + " (" + std::to_string(code) + "): " + message),
      _code(code),
      _name(std::move(name)),
      _message(std::move(message)),
      _status(status) {}

namespace {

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
template <>
struct TaskOf<codec::Empty> {
    using Type = async::Task<>;
    using Source = async::TaskCompletionSource<>;
};

}  // namespace

BackendClient::BackendClient(ITransport& transport, loop::MainLoop& loop)
    : _transport(transport), _loop(loop) {
    _worker = std::thread([this] { Run(); });
}

BackendClient::~BackendClient() {
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _wake.notify_all();
    _worker.join();
}

void BackendClient::Enqueue(Job job) {
    {
        std::lock_guard lock(_mutex);
        _queue.push_back(std::move(job));
        ++_unanswered;
    }
    _wake.notify_one();
}

void BackendClient::Run() {
    for (;;) {
        Job job;
        {
            std::unique_lock lock(_mutex);
            _wake.wait(lock, [this] { return _stopping || !_queue.empty(); });
            if (_queue.empty()) return;
            job = std::move(_queue.front());
            _queue.pop_front();
            if (_stopping) {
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
        WireResponse response = _transport.Send(job.request);
        job.onAnswer(std::move(response));
        {
            std::lock_guard lock(_mutex);
            if (--_unanswered == 0) _drained.notify_all();
        }
    }
}

void BackendClient::Drain() {
    std::unique_lock lock(_mutex);
    _drained.wait(lock, [this] { return _unanswered == 0; });
}

std::string BackendClient::PlayerId() const {
    std::lock_guard lock(_mutex);
    return _playerId;
}

template <class R>
auto BackendClient::Call(const char* operation, std::string body) {
    using Source = typename TaskOf<R>::Source;
    Source source;
    auto task = source.Task();
    loop::MainLoop* loop = &_loop;
    Enqueue(
        Job{WireRequest{operation, {}, {}, std::move(body)}, [source, loop](WireResponse&& response) mutable {
                auto outcome = std::make_shared<Outcome<R>>();
                try {
                    outcome->value.emplace(codec::Decode<R>(response));
                } catch (...) {
                    outcome->error = std::current_exception();
                }
                loop->Post([source, outcome]() mutable { Complete(source, *outcome); });
            }});
    return task;
}

async::Task<LoginResult> BackendClient::CallLogin(const char* operation, std::string body) {
    async::TaskCompletionSource<LoginResult> source;
    auto task = source.Task();
    Enqueue(
        Job{WireRequest{operation, {}, {}, std::move(body)}, [this, source](WireResponse&& response) mutable {
                auto outcome = std::make_shared<Outcome<LoginResult>>();
                try {
                    outcome->value.emplace(codec::Decode<LoginResult>(response));
                    // Kept here, on the worker, so the very next queued request carries it.
                    std::lock_guard lock(_mutex);
                    _ticket = outcome->value->SessionTicket;
                    _playerId = outcome->value->PlayerId;
                } catch (...) {
                    outcome->error = std::current_exception();
                }
                _loop.Post([source, outcome]() mutable { Complete(source, *outcome); });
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
    return Call<codec::Empty>(ops::UpdatePlayerData, codec::Encode(request));
}
async::Task<CatalogResult> BackendClient::GetCatalog(const GetCatalogRequest& request) {
    return Call<CatalogResult>(ops::GetCatalog, codec::Encode(request));
}
async::Task<InventoryResult> BackendClient::GetInventory() {
    return Call<InventoryResult>(ops::GetInventory, "{}");
}
async::Task<CurrencyChangeResult> BackendClient::AddCurrency(const CurrencyChangeRequest& request) {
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
