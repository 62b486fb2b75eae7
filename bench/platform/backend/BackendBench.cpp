// Backend requests per second, in-process and over HTTP on loopback, for a read (title data), a
// write (player data) and a currency change. Every write is a committed, fsynced transaction, so
// the write figures depend on the disk under the temporary folder.
//
//   build/default/bench/platform/backend/platform_backend_bench

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "BenchBackend.h"
#include "platform/backend/HttpTransport.h"
#include "platform/backend/InProcessTransport.h"

namespace {

using namespace corvel::bench::backend;

// One service for the whole run.
Backend& Shared() {
    static Backend backend;
    return backend;
}

std::unique_ptr<be::ITransport> MakeTransport(bool http) {
    if (http) return std::make_unique<be::HttpTransport>(Shared().port);
    return std::make_unique<be::InProcessTransport>(*Shared().service);
}

template <class MakeBody>
void Run(benchmark::State& state, bool http, const char* operation, MakeBody makeBody) {
    auto transport = MakeTransport(http);
    const std::string ticket =
        Login(*transport, "bench-" + std::to_string(state.thread_index()) + (http ? "-http" : ""));
    std::int64_t i = 0;
    for (auto _ : state) {
        const auto answer = transport->Send({operation, ticket, {}, makeBody(i++)});
        if (answer.Status != 200) {
            state.SkipWithError(answer.Body.c_str());
            break;
        }
        benchmark::DoNotOptimize(answer.Body.data());
    }
    state.SetItemsProcessed(state.iterations());
}

void TitleData(benchmark::State& state, bool http) {
    Run(state, http, be::ops::GetTitleData,
        [](std::int64_t) { return std::string(R"({"Keys":["Version","LevelOrder"]})"); });
}

void PlayerDataWrite(benchmark::State& state, bool http) {
    Run(state, http, be::ops::UpdatePlayerData, [](std::int64_t i) {
        return Json{
            {"Data", {{"QuestListStatus", R"({"MissionSave":[{"MissionID":)" + std::to_string(i) + "}]}"}}}}
            .dump();
    });
}

void CurrencyAdd(benchmark::State& state, bool http) {
    Run(state, http, be::ops::AddCurrency,
        [](std::int64_t) { return std::string(R"({"VirtualCurrency":"GD","Amount":1})"); });
}

}  // namespace

BENCHMARK_CAPTURE(TitleData, InProcess, false)->UseRealTime();
BENCHMARK_CAPTURE(TitleData, Http, true)->UseRealTime();
BENCHMARK_CAPTURE(TitleData, Http, true)->Threads(8)->UseRealTime();
BENCHMARK_CAPTURE(PlayerDataWrite, InProcess, false)->UseRealTime();
BENCHMARK_CAPTURE(PlayerDataWrite, Http, true)->UseRealTime();
BENCHMARK_CAPTURE(CurrencyAdd, InProcess, false)->UseRealTime();
BENCHMARK_CAPTURE(CurrencyAdd, Http, true)->UseRealTime();
BENCHMARK_CAPTURE(CurrencyAdd, Http, true)->Threads(8)->UseRealTime();
