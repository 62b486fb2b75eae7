// The signal bus on the paths players feel: a dispatch to the handlers of one type while many
// types are subscribed (a level's mission traffic), and the subscribe/unsubscribe churn of
// receivers created and disposed with a scene.

#include <benchmark/benchmark.h>

#include <vector>

#include "App/Services/EventDispatcher/EventDispatcher.h"
#include "Domain/Services/MissionSystem/KillEnemy.h"
#include "Domain/Services/MissionSystem/MissionStep.h"

namespace {

using Corvel::App::Services::EventDispatcher::EventDispatcher;
using Corvel::Domain::Services::EventDispatcher::ISignal;
using Corvel::Domain::Services::EventDispatcher::SignalDelegate;
using Corvel::Domain::Services::MissionSystem::KillEnemy;
using Corvel::Domain::Services::MissionSystem::MissionStep;

struct Counter {
    long hits = 0;
    void OnSignal(const ISignal& signal) {
        if (dynamic_cast<const KillEnemy*>(&signal)) ++hits;
    }
};

void BM_DispatchToHandlers(benchmark::State& state) {
    EventDispatcher bus;
    std::vector<Counter> receivers(static_cast<std::size_t>(state.range(0)));
    for (auto& receiver : receivers) {
        bus.Subscribe<KillEnemy>(SignalDelegate(&receiver, &Counter::OnSignal));
        bus.Subscribe<MissionStep>(SignalDelegate(&receiver, &Counter::OnSignal));
    }
    const KillEnemy signal(Corvel::Shared::EnemyIDs::Melee);
    for (auto _ : state)
        bus.Dispatch(signal);
    benchmark::DoNotOptimize(receivers.front().hits);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_DispatchToHandlers)->Arg(1)->Arg(8)->Arg(64);

void BM_SubscribeUnsubscribe(benchmark::State& state) {
    EventDispatcher bus;
    std::vector<Counter> receivers(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        for (auto& receiver : receivers)
            bus.Subscribe<KillEnemy>(SignalDelegate(&receiver, &Counter::OnSignal));
        for (auto& receiver : receivers)
            bus.Unsubscribe<KillEnemy>(SignalDelegate(&receiver, &Counter::OnSignal));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SubscribeUnsubscribe)->Arg(8)->Arg(64);

}  // namespace
