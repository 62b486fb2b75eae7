/*
 * Probes a list of addresses in two ways, both working on one process-wide state that Setup fills
 * and Reset clears. CheckIfOnline asks them one by one and blocks; CheckFallBack starts them all
 * at once and returns a task that the first success or the last failure completes. Setup has to
 * come first, since without a client both ways answer false.
 */
#include "InterfacesAdapters/NoInternet/CheckInternet.h"

#include <memory>

#include "Shared/Helpers.h"
#include "platform/async/TaskCompletionSource.h"
#include "platform/engine/Application.h"
#include "platform/engine/EngineLog.h"
#include "platform/web/IWebClient.h"

namespace Corvel::SystemUtilities {

namespace {

struct State {
    platform::web::IWebClient* client = nullptr;
    const platform::engine::Application* device = nullptr;
    platform::engine::EngineLog* log = nullptr;
    std::vector<std::string> probes;
    std::string outcome;
    int availableServers = 0;
};

State& TheState() {
    static State state;
    return state;
}

bool Reachable(const platform::engine::Application& device) {
    return device.InternetReachability() != platform::engine::NetworkReachability::NotReachable;
}

// One asynchronous probe; `remaining` counts the probes of its round still outstanding.
platform::async::Task<> Probe(platform::web::IWebClient& client, std::string address,
                              platform::async::TaskCompletionSource<bool> source,
                              std::shared_ptr<int> remaining) {
    // The address, source and counter are taken by value because the probe can outlive the call
    // that started it.
    platform::web::WebResponse response;
    try {
        response = co_await client.GetAsync(std::move(address));
    } catch (const std::exception& e) {
        // An exception becomes an ordinary failed response, so the probe is still counted below;
        // otherwise the round could wait forever for its last failure.
        response.result = platform::web::WebResult::ConnectionError;
        response.error = e.what();
    }
    if (response.Succeeded() && response.error.empty()) {
        // The first success settles the round, and later TrySetResult calls have no effect. The
        // counter is not lowered here, so with four probes and one success it stops at 1 and false
        // is never set.
        source.TrySetResult(true);
        co_return;
    }
    --TheState().availableServers;
    if (--*remaining == 0) source.TrySetResult(false);
}

}  // namespace

void CheckInternet::Setup(platform::web::IWebClient& client, const platform::engine::Application& device,
                          platform::engine::EngineLog& log, std::vector<std::string> probeAddresses) {
    State& s = TheState();
    s.client = &client;
    s.device = &device;
    s.log = &log;
    s.probes = std::move(probeAddresses);
}

void CheckInternet::Reset() {
    TheState() = State{};
}

const std::string& CheckInternet::LastOutcome() {
    return TheState().outcome;
}

int CheckInternet::AvailableServers() {
    return TheState().availableServers;
}

bool CheckInternet::CheckIfOnline() {
    State& s = TheState();
    bool any = false;
    std::string results;
    for (const std::string& address : s.probes) {
        bool ok = false;
        if (s.client != nullptr) {
            const platform::web::WebResponse r = s.client->Get(address, TimeoutMilliseconds);
            ok = r.error.empty() && r.status >= 200 && r.status <= 298;
        }
        // Overwritten for each address, so LastOutcome describes the last one only: true followed
        // by false returns true but leaves the outcome empty.
        s.outcome = ok ? "connected" : "";
        const bool probeResult = !s.outcome.empty();
        // Keeps an earlier success without ending the loop, so the log line covers the whole list,
        // as in "a: true, b: false".
        any = any || probeResult;
        results += (results.empty() ? "" : ", ") + address + ": " + (probeResult ? "true" : "false");
    }
    if (s.log != nullptr) s.log->Log(Shared::Helpers::Yellow("Internet probes: " + results));
    return any;
}

platform::async::Task<bool> CheckInternet::CheckFallBack() {
    State& s = TheState();
    platform::async::TaskCompletionSource<bool> source;
    // An empty list must be caught here as well, because with no probe running nothing would ever
    // complete the source.
    if (s.client == nullptr || s.device == nullptr || !Reachable(*s.device) || s.probes.empty()) {
        source.TrySetResult(false);
        return source.Task();
    }
    // Set before any probe starts, since a probe may fail within its own call and lower the count
    // at once.
    s.availableServers = static_cast<int>(s.probes.size());
    if (s.log != nullptr) s.log->Log(std::to_string(s.availableServers));
    auto remaining = std::make_shared<int>(s.availableServers);
    for (const std::string& address : s.probes)
        Probe(*s.client, address, source, remaining).Forget();
    return source.Task();
}

}  // namespace Corvel::SystemUtilities
