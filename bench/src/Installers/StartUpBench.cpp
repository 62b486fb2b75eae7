// The start-up's work, from the program's start to the menu scene "Main", on virtual time (the
// splash's 3500 ms and the other prescribed waits cost nothing): a new player on an empty data
// folder, and a returning player on the folder a first run left. Reported as CPU time per start-up.

#include <benchmark/benchmark.h>

#include <memory>

#include "Installers/GameSession.h"
#include "Shared/GameDefault.h"
#include "common/TempDir.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/World.h"
#include "platform/loop/MainLoop.h"

namespace {

using Corvel::Root::Installers::GameSession;
using Corvel::Root::Installers::GameSessionOptions;

bool RunToMenu(const std::filesystem::path& data) {
    Corvel::Shared::GameDefault::GameStatus = 0;
    platform::loop::MainLoop loop;
    GameSession session(loop, GameSessionOptions{CORVEL_CONTENT_DIR, data, std::nullopt, "0.1.100"});
    return loop.RunUntil(
        [&] {
            session.WaitForWork();
            return Corvel::Shared::GameDefault::GameStatus == 1 &&
                   session.World().Scenes().ActiveSceneName() == "Main";
        },
        60.0);
}

void BM_StartUpNewPlayer(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto data = std::make_unique<corvel::testing::TempDir>("corvel-startup-bench");
        state.ResumeTiming();
        if (!RunToMenu(data->Path())) state.SkipWithError("the menu was not reached");
        state.PauseTiming();
        data.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartUpNewPlayer)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

void BM_StartUpReturningPlayer(benchmark::State& state) {
    corvel::testing::TempDir data("corvel-startup-bench");
    if (!RunToMenu(data.Path())) state.SkipWithError("the first run did not reach the menu");
    for (auto _ : state)
        if (!RunToMenu(data.Path())) state.SkipWithError("the menu was not reached");
}
BENCHMARK(BM_StartUpReturningPlayer)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

}  // namespace
