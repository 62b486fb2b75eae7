// The signal bus on the paths players feel: a dispatch to the handlers of one type while another
// type is subscribed too (a level's mission traffic), and the subscribe/withdraw churn of
// receivers created and disposed with a scene.
//
// Each benchmark times a libsigc++ signal beside the bus in the same iteration, with the same
// receivers and handler bodies, and reports both costs and the ratio ours / reference:
//   - dispatch: the bus's Dispatch against signal::emit (per dispatch);
//   - churn: Subscribe then Unsubscribe of every receiver against connect then disconnect of a
//     kept connection (per receiver), with receivers leaving in the order they came, in reverse
//     and in a shuffled order;
//   - growth: the same churn at 10,000 receivers against 1,000, per receiver (1.0: the same cost
//     per receiver at both sizes).
// Reference figures (RelWithDebInfo, g++ 12, 15-core EPYC shared with parallel builds, medians of
// five runs): a dispatch to 1, 8 and 64 handlers 18, 57 and 438 ns against 40, 67 and 453 ns
// (ratios 0.46, 0.84, 0.96; the handler body's type test dominates at 64); churn 44-70 ns per
// receiver against 144-1450 ns; growth 1.24-1.38 against 1.7-5.9 (the 10,000 receivers' arrays
// live in the second-level cache, the 1,000's mostly in the first).
// Run: build/<dir>/bench/src/App/corvel_event_dispatcher_bench

#include <benchmark/benchmark.h>
#include <sigc++/sigc++.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <numeric>
#include <random>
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
using Clock = std::chrono::steady_clock;

struct Counter {
    long hits = 0;
    void OnSignal(const ISignal& signal) {
        if (dynamic_cast<const KillEnemy*>(&signal)) ++hits;
    }
};

using Reference = sigc::signal<void(const ISignal&)>;

template <class Work>
double Nanoseconds(Work&& work) {
    const auto start = Clock::now();
    work();
    return std::chrono::duration<double, std::nano>(Clock::now() - start).count();
}

void Report(benchmark::State& state, double ours, double reference, double operations) {
    state.counters["ours_ns"] = ours / operations;
    state.counters["sigc_ns"] = reference / operations;
    state.counters["ratio"] = ours / reference;
}

constexpr int DispatchBatch = 1000;

void BM_Dispatch(benchmark::State& state) {
    std::vector<Counter> receivers(static_cast<std::size_t>(state.range(0)));
    EventDispatcher bus;
    Reference reference;
    for (auto& receiver : receivers) {
        bus.Subscribe<KillEnemy>(SignalDelegate(&receiver, &Counter::OnSignal));
        bus.Subscribe<MissionStep>(SignalDelegate(&receiver, &Counter::OnSignal));
        reference.connect(sigc::mem_fun(receiver, &Counter::OnSignal));
    }
    const KillEnemy signal(Corvel::Shared::EnemyIDs::Melee);
    double ours = 0;
    double theirs = 0;
    for (auto _ : state) {
        ours += Nanoseconds([&] {
            for (int i = 0; i < DispatchBatch; ++i)
                bus.Dispatch(signal);
        });
        theirs += Nanoseconds([&] {
            for (int i = 0; i < DispatchBatch; ++i)
                reference.emit(signal);
        });
    }
    benchmark::DoNotOptimize(receivers.front().hits);
    Report(state, ours, theirs, static_cast<double>(state.iterations()) * DispatchBatch);
}
BENCHMARK(BM_Dispatch)->Arg(1)->Arg(8)->Arg(64);

enum Order : std::int64_t { Same, Reverse, Shuffled };

std::vector<std::size_t> LeavingOrder(std::size_t count, std::int64_t order) {
    std::vector<std::size_t> leaving(count);
    std::iota(leaving.begin(), leaving.end(), std::size_t{0});
    if (order == Reverse) std::reverse(leaving.begin(), leaving.end());
    if (order == Shuffled) std::shuffle(leaving.begin(), leaving.end(), std::mt19937(20240611));
    return leaving;
}

double OurChurn(EventDispatcher& bus, std::vector<Counter>& receivers,
                const std::vector<std::size_t>& leaving) {
    return Nanoseconds([&] {
        for (auto& receiver : receivers)
            bus.Subscribe<KillEnemy>(SignalDelegate(&receiver, &Counter::OnSignal));
        for (const auto index : leaving)
            bus.Unsubscribe<KillEnemy>(SignalDelegate(&receivers[index], &Counter::OnSignal));
    });
}

double ReferenceChurn(Reference& reference, std::vector<sigc::connection>& connections,
                      std::vector<Counter>& receivers, const std::vector<std::size_t>& leaving) {
    return Nanoseconds([&] {
        connections.clear();
        for (auto& receiver : receivers)
            connections.push_back(reference.connect(sigc::mem_fun(receiver, &Counter::OnSignal)));
        for (const auto index : leaving)
            connections[index].disconnect();
    });
}

void BM_Churn(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    std::vector<Counter> receivers(count);
    const auto leaving = LeavingOrder(count, state.range(1));
    EventDispatcher bus;
    Reference reference;
    std::vector<sigc::connection> connections;
    connections.reserve(count);
    double ours = 0;
    double theirs = 0;
    for (auto _ : state) {
        // Each side runs once untimed first, so neither pays for the other's traffic in the cache.
        OurChurn(bus, receivers, leaving);
        ours += OurChurn(bus, receivers, leaving);
        ReferenceChurn(reference, connections, receivers, leaving);
        theirs += ReferenceChurn(reference, connections, receivers, leaving);
    }
    Report(state, ours, theirs, static_cast<double>(state.iterations()) * static_cast<double>(count));
}
BENCHMARK(BM_Churn)
    ->ArgNames({"receivers", "order"})
    ->ArgsProduct({{8, 64, 1000, 10000}, {Same, Reverse, Shuffled}})
    ->Unit(benchmark::kMicrosecond);

// Per-receiver cost at 10,000 receivers over that at 1,000, for the bus and for the reference;
// each size has its own bus and signal, so neither inherits the other's storage.
void BM_ChurnGrowth(benchmark::State& state) {
    constexpr std::size_t Small = 1000;
    constexpr std::size_t Large = 10000;
    std::vector<Counter> many(Large);
    std::vector<Counter> few(Small);
    const auto leavingMany = LeavingOrder(Large, state.range(0));
    const auto leavingFew = LeavingOrder(Small, state.range(0));
    EventDispatcher smallBus;
    EventDispatcher largeBus;
    Reference smallReference;
    Reference largeReference;
    std::vector<sigc::connection> connections;
    connections.reserve(Large);
    double oursSmall = 0, oursLarge = 0, theirsSmall = 0, theirsLarge = 0;
    for (auto _ : state) {
        // As in BM_Churn, one untimed run before each timed stretch.
        OurChurn(smallBus, few, leavingFew);
        for (std::size_t i = 0; i < Large / Small; ++i)
            oursSmall += OurChurn(smallBus, few, leavingFew);
        OurChurn(largeBus, many, leavingMany);
        oursLarge += OurChurn(largeBus, many, leavingMany);
        ReferenceChurn(smallReference, connections, few, leavingFew);
        for (std::size_t i = 0; i < Large / Small; ++i)
            theirsSmall += ReferenceChurn(smallReference, connections, few, leavingFew);
        ReferenceChurn(largeReference, connections, many, leavingMany);
        theirsLarge += ReferenceChurn(largeReference, connections, many, leavingMany);
    }
    const double receivers = static_cast<double>(state.iterations()) * Large;
    state.counters["ours_growth"] = oursLarge / oursSmall;
    state.counters["sigc_growth"] = theirsLarge / theirsSmall;
    state.counters["ours_ns_1k"] = oursSmall / receivers;
    state.counters["ours_ns_10k"] = oursLarge / receivers;
}
BENCHMARK(BM_ChurnGrowth)
    ->ArgName("order")
    ->Arg(Same)
    ->Arg(Reverse)
    ->Arg(Shuffled)
    ->Unit(benchmark::kMillisecond);

}  // namespace
