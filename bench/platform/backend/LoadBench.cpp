// What game processes feel from one corvel-backend when it is busy:
//
// MixedLoad: 8 client threads, each with its own HTTP transport (one keep-alive connection) and
// its own account, send a fixed mix (title data read, player data read, currency add, currency
// subtract) as fast as answers come, for --load_seconds (default 5; the operators' figure is the
// one-minute run, --load_seconds=60). Reports the latency of single requests (p50, p99, max) and
// the requests per second of all eight together; `errors` counts answers that were not 200.
//
// WritesFromManyCallers: currency additions over HTTP, each caller with its own keep-alive
// connection and its own account, sending the next as soon as the last is answered, for
// --load_seconds: first one caller alone (the reference), then 8 at once, on the same service in
// the same run. Reports writes per second and the latency (p50, p99, max) of each, and the ratio of
// the two rates (8 callers over 1). Every answered write is durable, so the figures are the disk's
// under the temporary folder.
//
// ReadsBesideTheHttpFloor: 8 callers reading title data back to back, beside the same 8 sending
// a request the HTTP server answers itself (a path naming no operation), the floor of an exchange
// on this machine, in the same run. Reports both rates and latencies and the ratio of the rates
// (reads over floor).
//
// ServedBesideSlowConnections: 200 or 1100 connections are held open, half idle after connecting
// and half sending a request one byte every 2 s, each opened again at once when the server closes
// it, while a normal client reads title data (connecting afresh for each request; or, under a
// connection cap below the slow ones, on its keep-alive connection). Reports its time (p50, p99,
// max) beside the same request with nothing else open (the reference, in the same run), the ratio
// of the two medians, its failed requests and how often the slow ones were reopened.
//
//   build/default/bench/platform/backend/platform_backend_bench --benchmark_filter=MixedLoad
//       --load_seconds=60   (one line)
//   build/default/bench/platform/backend/platform_backend_bench --benchmark_filter=WritesFromManyCallers

#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <latch>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "BenchBackend.h"
#include "platform/backend/HttpTransport.h"

namespace {

using namespace corvel::bench::backend;
using Clock = std::chrono::steady_clock;

double Micros(Clock::duration d) {
    return std::chrono::duration<double, std::micro>(d).count();
}

constexpr const char* TitleDataBody = R"({"Keys":["Version","LevelOrder"]})";

void MixedLoad(benchmark::State& state) {
    constexpr int Clients = 8;
    const auto length =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(LoadSeconds()));
    std::vector<double> all;
    std::atomic<long> errors{0};
    double elapsed = 0;
    for (auto _ : state) {
        Backend backend;
        std::vector<std::vector<double>> latencies(Clients);
        std::latch ready(Clients + 1);
        Clock::time_point start;
        std::atomic<bool> go{false};
        std::vector<std::thread> threads;
        for (int c = 0; c < Clients; ++c) {
            threads.emplace_back([&, c] {
                be::HttpTransport transport(backend.port);
                const std::string ticket = Login(transport, "load-bench-" + std::to_string(c));
                ready.count_down();
                while (!go.load(std::memory_order_acquire))
                    std::this_thread::yield();
                const be::WireRequest mix[] = {
                    {be::ops::GetTitleData, ticket, {}, TitleDataBody},
                    {be::ops::GetPlayerData, ticket, {}, "{}"},
                    {be::ops::AddCurrency, ticket, {}, R"({"VirtualCurrency":"GD","Amount":1})"},
                    {be::ops::SubtractCurrency, ticket, {}, R"({"VirtualCurrency":"GD","Amount":1})"},
                };
                auto& mine = latencies[static_cast<std::size_t>(c)];
                mine.reserve(1 << 20);
                for (std::size_t i = 0;; ++i) {
                    const auto sent = Clock::now();
                    if (sent - start >= length) break;
                    const auto answer = transport.Send(mix[i % 4]);
                    mine.push_back(Micros(Clock::now() - sent));
                    if (answer.Status != 200) errors.fetch_add(1);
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
    }
    std::sort(all.begin(), all.end());
    state.counters["p50_us"] = Quantile(all, 0.50);
    state.counters["p99_us"] = Quantile(all, 0.99);
    state.counters["max_us"] = all.empty() ? 0 : all.back();
    state.counters["requests_per_s"] = elapsed > 0 ? static_cast<double>(all.size()) / elapsed : 0;
    state.counters["requests"] = static_cast<double>(all.size());
    state.counters["errors"] = static_cast<double>(errors.load());
}

// What `callers` clients, each on its own connection and account, saw while sending `request`
// back to back for `length`: every request's latency, the time taken, the answers whose status was
// not `expected`.
struct CallerRun {
    std::vector<double> latencies;  // sorted
    double seconds = 0;
    long errors = 0;

    double Rate() const { return seconds > 0 ? static_cast<double>(latencies.size()) / seconds : 0; }
};

// The counters of one run: "<prefix><rate name>", "<prefix>p50_us" and "<prefix>p99_us".
void ReportRun(benchmark::State& state, const std::string& prefix, const std::string& rateName,
               const CallerRun& run) {
    state.counters[prefix + rateName] = run.Rate();
    state.counters[prefix + "p50_us"] = Quantile(run.latencies, 0.50);
    state.counters[prefix + "p99_us"] = Quantile(run.latencies, 0.99);
}

CallerRun RunCallers(const Backend& backend, int callers, const std::string& prefix,
                     const be::WireRequest& request, Clock::duration length, int expected = 200) {
    std::vector<std::vector<double>> latencies(static_cast<std::size_t>(callers));
    std::atomic<long> errors{0};
    std::latch ready(callers + 1);
    std::atomic<bool> go{false};
    Clock::time_point start;
    std::vector<std::thread> threads;
    for (int c = 0; c < callers; ++c) {
        threads.emplace_back([&, c] {
            be::HttpTransport transport(backend.port);
            be::WireRequest mine = request;
            mine.SessionTicket = Login(transport, prefix + std::to_string(c));
            ready.count_down();
            while (!go.load(std::memory_order_acquire))
                std::this_thread::yield();
            auto& samples = latencies[static_cast<std::size_t>(c)];
            samples.reserve(1 << 16);
            for (;;) {
                const auto sent = Clock::now();
                if (sent - start >= length) break;
                const auto answer = transport.Send(mine);
                samples.push_back(Micros(Clock::now() - sent));
                if (answer.Status != expected) errors.fetch_add(1);
            }
        });
    }
    ready.arrive_and_wait();
    start = Clock::now();
    go.store(true, std::memory_order_release);
    for (auto& t : threads)
        t.join();
    CallerRun run;
    run.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    for (const auto& l : latencies)
        run.latencies.insert(run.latencies.end(), l.begin(), l.end());
    std::sort(run.latencies.begin(), run.latencies.end());
    run.errors = errors.load();
    return run;
}

void WritesFromManyCallers(benchmark::State& state) {
    constexpr int Callers = 8;
    const auto length =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(LoadSeconds()));
    const be::WireRequest add{be::ops::AddCurrency, {}, {}, R"({"VirtualCurrency":"GD","Amount":1})"};
    CallerRun alone;
    CallerRun many;
    for (auto _ : state) {
        Backend backend;
        alone = RunCallers(backend, 1, "alone-", add, length);
        many = RunCallers(backend, Callers, "many-", add, length);
    }
    ReportRun(state, "one_", "writes_per_s", alone);
    ReportRun(state, "eight_", "writes_per_s", many);
    state.counters["eight_max_us"] = many.latencies.empty() ? 0 : many.latencies.back();
    state.counters["ratio"] = alone.Rate() > 0 ? many.Rate() / alone.Rate() : 0;
    state.counters["errors"] = static_cast<double>(alone.errors + many.errors);
}

// The reads' floor is what HTTP itself costs here: a path that names no operation is answered by
// the server without reaching the service (404), over the same kind of connection.
void ReadsBesideTheHttpFloor(benchmark::State& state) {
    constexpr int Callers = 8;
    const auto length =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(LoadSeconds()));
    const be::WireRequest floor{"NoOperation", {}, {}, "{}"};
    const be::WireRequest read{be::ops::GetTitleData, {}, {}, TitleDataBody};
    CallerRun bare;
    CallerRun reads;
    for (auto _ : state) {
        Backend backend;
        bare = RunCallers(backend, Callers, "floor-", floor, length, 404);
        reads = RunCallers(backend, Callers, "reader-", read, length);
    }
    ReportRun(state, "floor_", "per_s", bare);
    ReportRun(state, "reads_", "per_s", reads);
    state.counters["ratio"] = bare.Rate() > 0 ? reads.Rate() / bare.Rate() : 0;
    state.counters["errors"] = static_cast<double>(bare.errors + reads.errors);
}

// Holds connections that never finish a request: half connect and stay silent, half send a request
// one byte every 2 s. One the server closes (its idle or request time-out, or the cap) is opened
// again at once, as a flood would. Ends promptly when destroyed.
class SlowConnections {
public:
    SlowConnections(int port, int count) : _at(static_cast<std::size_t>(count), 0) {
        _address.sin_family = AF_INET;
        _address.sin_port = htons(static_cast<std::uint16_t>(port));
        _address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        for (int i = 0; i < count; ++i)
            _sockets.push_back(Open());
        _worker = std::thread([this] { Run(); });
    }
    ~SlowConnections() {
        _stop = true;
        if (_worker.joinable()) _worker.join();
        for (const int fd : _sockets)
            if (fd >= 0) ::close(fd);
    }
    SlowConnections(const SlowConnections&) = delete;
    SlowConnections& operator=(const SlowConnections&) = delete;

    long Reopened() const { return _reopened.load(); }

private:
    int Open() {
        const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0) throw std::runtime_error("socket() failed: raise the open-file limit");
        if (::connect(fd, reinterpret_cast<const sockaddr*>(&_address), sizeof _address) != 0) {
            ::close(fd);
            throw std::runtime_error("cannot connect to the server");
        }
        return fd;
    }

    void Run() {
        const std::string request =
            "POST /Client/GetTitleData HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 2\r\n\r\n{}";
        auto nextDrip = Clock::now();
        std::vector<pollfd> polled(_sockets.size());
        while (!_stop) {
            if (Clock::now() >= nextDrip) {
                for (std::size_t i = 1; i < _sockets.size(); i += 2) {
                    ::send(_sockets[i], request.data() + _at[i], 1, MSG_NOSIGNAL | MSG_DONTWAIT);
                    _at[i] = (_at[i] + 1) % request.size();
                }
                nextDrip += std::chrono::seconds(2);
            }
            for (std::size_t i = 0; i < _sockets.size(); ++i)
                polled[i] = pollfd{_sockets[i], POLLIN, 0};
            if (::poll(polled.data(), polled.size(), 50) <= 0) continue;
            for (std::size_t i = 0; i < _sockets.size(); ++i) {
                if (polled[i].revents == 0) continue;
                char sink[1024];
                const ssize_t got = ::recv(_sockets[i], sink, sizeof sink, MSG_DONTWAIT);
                if (got > 0 || (got < 0 && (errno == EAGAIN || errno == EINTR))) continue;
                ::close(_sockets[i]);  // closed by the server: straight back
                _sockets[i] = Open();
                _at[i] = 0;
                _reopened.fetch_add(1);
            }
        }
    }

    sockaddr_in _address{};
    std::vector<int> _sockets;
    std::vector<std::size_t> _at;  // the next byte each dripper sends
    std::atomic<bool> _stop{false};
    std::atomic<long> _reopened{0};
    std::thread _worker;
};

// Arguments: slow connections; the server's connection cap (0: its default). Under the default cap
// the normal client connects afresh for every request; under a cap below the slow ones it keeps
// the keep-alive connection it opened before them, which the cap must not take away.
void ServedBesideSlowConnections(benchmark::State& state) {
    be::RaiseOpenFileLimit();  // as corvel-backend does; the clients' sockets are in this process too
    const auto slowCount = static_cast<int>(state.range(0));
    be::HttpServerOptions options;
    if (state.range(1) > 0) options.MaxConnections = static_cast<std::size_t>(state.range(1));
    const bool keepAlive = state.range(1) > 0;
    Backend backend(options);
    be::HttpTransport loginTransport(backend.port);
    const std::string ticket = Login(loginTransport, "slow-bench");
    const be::WireRequest read{be::ops::GetTitleData, ticket, {}, TitleDataBody};
    std::optional<be::HttpTransport> kept;
    if (keepAlive) kept.emplace(backend.port);
    auto once = [&] {
        const auto sent = Clock::now();
        std::optional<be::HttpTransport> fresh;
        if (!keepAlive) fresh.emplace(backend.port);
        const auto answer = (keepAlive ? *kept : *fresh).Send(read);
        const double us = Micros(Clock::now() - sent);
        return answer.Status == 200 ? us : -1.0;
    };

    std::vector<double> reference;
    for (int i = 0; i < 200; ++i)
        reference.push_back(once());

    SlowConnections slow(backend.port, slowCount);
    std::vector<double> beside;
    long failed = 0;
    for (auto _ : state) {
        const double us = once();
        if (us < 0) {
            ++failed;
            continue;
        }
        beside.push_back(us);
    }
    std::sort(reference.begin(), reference.end());
    std::sort(beside.begin(), beside.end());
    state.counters["reference_p50_us"] = Quantile(reference, 0.5);
    state.counters["p50_us"] = Quantile(beside, 0.5);
    state.counters["p99_us"] = Quantile(beside, 0.99);
    state.counters["max_us"] = beside.empty() ? 0 : beside.back();
    state.counters["ratio"] = Quantile(beside, 0.5) / std::max(Quantile(reference, 0.5), 1.0);
    state.counters["errors"] = static_cast<double>(failed);
    state.counters["slow_reopened"] = static_cast<double>(slow.Reopened());
}

}  // namespace

BENCHMARK(MixedLoad)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(WritesFromManyCallers)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(ReadsBesideTheHttpFloor)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
// 1100 slow connections for at least 12 s, so that the idle and request time-outs close some and
// they come straight back.
BENCHMARK(ServedBesideSlowConnections)->Args({200, 0})->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(ServedBesideSlowConnections)
    ->Args({1100, 0})
    ->MinTime(12)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();
BENCHMARK(ServedBesideSlowConnections)
    ->Args({1100, 1000})
    ->MinTime(12)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();
