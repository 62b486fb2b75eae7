// What many players feel from corvel-backend processes over HTTP, and how the figure grows with
// the processes sharing one PostgreSQL database, beside one process on its SQLite file in the same
// run:
//
// ScaleOut/<engine>/<processes>: 200 simulated players, each a thread with its own keep-alive
// connection and its own account, spread evenly over the processes, each playing sessions of the
// request mix of one road of the game one after another, for --load_seconds (default 5). A session
// is a login, two title data reads, a player data read, two inventory reads, a catalogue read, a
// purchase (a currency subtraction and an item grant, each with its request id), two currency
// additions, three progress saves (player data writes), a leaderboard post and a leaderboard read.
// Reports requests per second of all players together, the latency of single requests (p50, p99,
// max) and `errors`, the answers that were not 200. Engine 0 is SQLite (one process only), 1 is
// PostgreSQL. Every write is durable: the PostgreSQL server is started with fsync on, SQLite runs
// with synchronous FULL.
//
//   build/default/bench/platform/backend/platform_backend_bench --benchmark_filter=ScaleOut
//       --load_seconds=20   (one line)

#include <benchmark/benchmark.h>
#include <signal.h>
#include <stdlib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <latch>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "BenchBackend.h"
#include "common/ChildProcess.h"
#include "platform/backend/HttpTransport.h"

namespace {

using namespace corvel::bench::backend;
using Clock = std::chrono::steady_clock;

constexpr const char* Secret = "scale-bench-secret-0123456789";

int Run(const std::string& command) {
    return std::system(command.c_str());
}

// The run's PostgreSQL server, durable, in a temporary folder; stopped when the binary exits.
class Server {
public:
    static Server& Shared() {
        static Server server;
        return server;
    }
    ~Server() { Run(std::string(CORVEL_POSTGRES_TEST_SERVER) + " stop " + _dir + " >/dev/null 2>&1"); }
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    // A new database; its URL.
    std::string NewDatabase() {
        const std::string name = "scale_" + std::to_string(++_databases);
        if (Run("createdb -h " + _dir + " -U corvel " + name) != 0)
            throw std::runtime_error("createdb on the bench's server failed");
        return "postgresql:///" + name + "?host=" + _dir + "&user=corvel";
    }

private:
    Server() {
        std::string pattern = (std::filesystem::temp_directory_path() / "corvel-pg-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp");
        _dir = pattern;
        if (Run("CORVEL_POSTGRES_DURABLE=1 " + std::string(CORVEL_POSTGRES_TEST_SERVER) + " start " + _dir +
                " >/dev/null") != 0) {
            throw std::runtime_error("the bench's PostgreSQL server did not start");
        }
    }
    std::string _dir;
    int _databases = 0;
};

// A corvel-backend process; stopped when destroyed.
class Process {
public:
    explicit Process(const std::vector<std::string>& args)
        : _child(CORVEL_BACKEND_BINARY, args, {std::string("CORVEL_BACKEND_SECRET=") + Secret}, "/dev/null") {
        // "listening on 127.0.0.1:PORT"; the log goes to standard error.
        const std::optional<std::string> line = _child.ReadLine(30);
        const std::string prefix = "listening on 127.0.0.1:";
        if (!line || line->rfind(prefix, 0) != 0) throw std::runtime_error("corvel-backend did not start");
        port = std::stoi(line->substr(prefix.size()));
    }
    ~Process() {
        _child.Signal(SIGTERM);
        _child.Wait();
    }
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    int port = 0;

private:
    corvel::testing::ChildProcess _child;
};

// One session of a player: what the game sends on one road, in its order.
std::vector<be::WireRequest> Session(const std::string& ticket, const std::string& playerId, long session) {
    const std::string id = std::to_string(session);
    const Json grant{{"CatalogVersion", "GUNS"},
                     {"RequestId", "item-" + id},
                     {"ItemGrants", Json::array({{{"PlayerId", playerId}, {"ItemId", "AK47"}}})}};
    const Json progress{{"Data", {{"LevelProgressHolder", R"({"L":[1,2,3],"S":)" + id + "}"}}}};
    return {
        {be::ops::GetTitleData, ticket, {}, R"({"Keys":["Version","LevelOrder"]})"},
        {be::ops::GetPlayerData, ticket, {}, "{}"},
        {be::ops::GetInventory, ticket, {}, "{}"},
        {be::ops::GetTitleData, ticket, {}, "{}"},
        {be::ops::GetCatalog, ticket, {}, R"({"CatalogVersion":"GUNS"})"},
        {be::ops::SubtractCurrency,
         ticket,
         {},
         Json{{"VirtualCurrency", "GD"}, {"Amount", 10}, {"RequestId", "pay-" + id}}.dump()},
        {be::ops::TrustedGrantItems, ticket, {}, grant.dump()},
        {be::ops::GetInventory, ticket, {}, "{}"},
        {be::ops::UpdatePlayerData, ticket, {}, progress.dump()},
        {be::ops::AddCurrency, ticket, {}, R"({"VirtualCurrency":"GD","Amount":15})"},
        {be::ops::UpdateStatistic,
         ticket,
         {},
         Json{{"StatisticName", "Score"}, {"Value", session * 7 % 1000}}.dump()},
        {be::ops::UpdatePlayerData, ticket, {}, progress.dump()},
        {be::ops::AddCurrency, ticket, {}, R"({"VirtualCurrency":"GD","Amount":5})"},
        {be::ops::GetLeaderboard, ticket, {}, R"({"StatisticName":"Score","MaxResultsCount":10})"},
        {be::ops::UpdatePlayerData, ticket, {}, progress.dump()},
    };
}

// Arguments: engine (0 SQLite, 1 PostgreSQL), processes.
void ScaleOut(benchmark::State& state) {
    constexpr int Players = 200;
    const bool postgres = state.range(0) == 1;
    const auto processes = static_cast<int>(state.range(1));
    const auto length =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(LoadSeconds()));
    std::vector<double> all;
    std::atomic<long> errors{0};
    double elapsed = 0;
    for (auto _ : state) {
        std::optional<std::filesystem::path> folder;
        std::vector<std::string> args;
        if (postgres) {
            args = {"--database", Server::Shared().NewDatabase()};
        } else {
            std::string pattern = (std::filesystem::temp_directory_path() / "corvel-scale-XXXXXX").string();
            folder = ::mkdtemp(pattern.data());
            args = {"--data", (*folder / "data").string()};
        }
        args.insert(args.end(), {"--content", CORVEL_BACKEND_CONTENT_DIR, "--port", "0"});
        std::vector<std::unique_ptr<Process>> running;
        for (int p = 0; p < processes; ++p)
            running.push_back(std::make_unique<Process>(args));

        std::vector<std::vector<double>> latencies(Players);
        std::latch ready(Players + 1);
        std::atomic<bool> go{false};
        Clock::time_point start;
        std::vector<std::thread> threads;
        for (int c = 0; c < Players; ++c) {
            threads.emplace_back([&, c] {
                be::HttpTransport transport(running[static_cast<std::size_t>(c % processes)]->port);
                const auto device = "scale-player-" + std::to_string(c);
                const be::WireRequest login{
                    be::ops::LoginWithDeviceId,
                    {},
                    {},
                    Json{{"AndroidDeviceId", device}, {"CreateAccount", true}}.dump()};
                auto first = Json::parse(transport.Send(login).Body, nullptr, false);
                const std::string playerId = first.is_object() && first.contains("data")
                                                 ? first["data"]["PlayerId"].get<std::string>()
                                                 : std::string();
                ready.count_down();
                while (!go.load(std::memory_order_acquire))
                    std::this_thread::yield();
                auto& mine = latencies[static_cast<std::size_t>(c)];
                mine.reserve(1 << 14);
                for (long session = 0;; ++session) {
                    if (Clock::now() - start >= length) break;
                    const auto sent = Clock::now();
                    const auto answer = transport.Send(login);
                    mine.push_back(std::chrono::duration<double, std::micro>(Clock::now() - sent).count());
                    const Json body = Json::parse(answer.Body, nullptr, false);
                    if (answer.Status != 200 || !body.is_object() || !body.contains("data")) {
                        errors.fetch_add(1);
                        continue;
                    }
                    const auto ticket = body["data"]["SessionTicket"].get<std::string>();
                    for (const auto& request : Session(ticket, playerId, session)) {
                        const auto at = Clock::now();
                        const auto reply = transport.Send(request);
                        mine.push_back(std::chrono::duration<double, std::micro>(Clock::now() - at).count());
                        if (reply.Status != 200) errors.fetch_add(1);
                    }
                }
            });
        }
        ready.arrive_and_wait();
        start = Clock::now();
        go.store(true, std::memory_order_release);
        for (auto& t : threads)
            t.join();
        elapsed += std::chrono::duration<double>(Clock::now() - start).count();
        for (const auto& l : latencies)
            all.insert(all.end(), l.begin(), l.end());
        running.clear();
        if (folder) {
            std::error_code ec;
            std::filesystem::remove_all(*folder, ec);
        }
    }
    std::sort(all.begin(), all.end());
    state.counters["requests_per_s"] = elapsed > 0 ? static_cast<double>(all.size()) / elapsed : 0;
    state.counters["p50_us"] = Quantile(all, 0.50);
    state.counters["p99_us"] = Quantile(all, 0.99);
    state.counters["max_us"] = all.empty() ? 0 : all.back();
    state.counters["errors"] = static_cast<double>(errors.load());
}

}  // namespace

BENCHMARK(ScaleOut)
    ->ArgNames({"postgres", "processes"})
    ->Args({0, 1})
    ->Args({1, 1})
    ->Args({1, 2})
    ->Args({1, 4})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
