// Reactive notifications. Reference figures (RelWithDebInfo, g++ 12, 15-core 2.6 GHz build machine
// under load from parallel builds, so +-30 %), per 1,000,000 changing writes of one int property:
//   1 subscriber 2.5-4 ms, 3 subscribers 7-9 ms, 8 subscribers 15-17 ms (about 2 ns a call);
//   equal writes (nobody notified) 0.5-0.8 ms; a string property with 3 subscribers about 30 ms
//   (one copy of the text per notification); a command with 3 subscribers 6.5-7 ms;
//   subscribe with replay plus dispose, on a property and a subject, about 100 ns.
// Run: build/<dir>/bench/platform/reactive/platform_reactive_bench

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/reactive/ReactiveCommand.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/reactive/Subject.h"

using platform::reactive::Disposable;
using platform::reactive::ReactiveCommand;
using platform::reactive::ReactiveProperty;
using platform::reactive::Subject;

namespace {

constexpr int Notifications = 1'000'000;

// One property, range(0) subscribers, 1,000,000 changing writes per iteration: the cost a view
// model pays for a busy screen.
void BM_PropertyNotifications(benchmark::State& state) {
    const int subscribers = static_cast<int>(state.range(0));
    ReactiveProperty<int> property(0);
    std::int64_t sum = 0;
    std::vector<Disposable> subs;
    for (int i = 0; i < subscribers; ++i)
        subs.push_back(property.Subscribe([&sum](const int& v) { sum += v; }));
    int value = 0;
    for (auto _ : state) {
        for (int i = 0; i < Notifications; ++i)
            property.SetValue(++value);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * Notifications);
    state.counters["calls/s"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * Notifications * subscribers, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PropertyNotifications)->Arg(1)->Arg(3)->Arg(8)->Unit(benchmark::kMillisecond);

// Equal writes: the check that keeps a property quiet.
void BM_PropertyEqualWrites(benchmark::State& state) {
    ReactiveProperty<int> property(7);
    std::int64_t sum = 0;
    auto a = property.Subscribe([&sum](const int& v) { sum += v; });
    for (auto _ : state) {
        for (int i = 0; i < Notifications; ++i)
            property.SetValue(7);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * Notifications);
}
BENCHMARK(BM_PropertyEqualWrites)->Unit(benchmark::kMillisecond);

// A text property: every notification copies the value once for its subscribers.
void BM_StringPropertyNotifications(benchmark::State& state) {
    ReactiveProperty<std::string> property;
    std::size_t length = 0;
    std::vector<Disposable> subs;
    for (int i = 0; i < 3; ++i)
        subs.push_back(property.Subscribe([&length](const std::string& v) { length += v.size(); }));
    const std::string texts[2] = {"Kill 3 of 10 enemies", "Collect 2 of 5 objects"};
    for (auto _ : state) {
        for (int i = 0; i < Notifications; ++i)
            property.SetValue(texts[i & 1]);
        benchmark::DoNotOptimize(length);
    }
    state.SetItemsProcessed(state.iterations() * Notifications);
}
BENCHMARK(BM_StringPropertyNotifications)->Unit(benchmark::kMillisecond);

void BM_CommandExecutions(benchmark::State& state) {
    ReactiveCommand<int> command;
    std::int64_t sum = 0;
    std::vector<Disposable> subs;
    for (int i = 0; i < 3; ++i)
        subs.push_back(command.Subscribe([&sum](const int& v) { sum += v; }));
    for (auto _ : state) {
        for (int i = 0; i < Notifications; ++i)
            command.Execute(i);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * Notifications);
}
BENCHMARK(BM_CommandExecutions)->Unit(benchmark::kMillisecond);

// Subscribe, replay and dispose: a list item's binding made and dropped.
void BM_SubscribeAndDispose(benchmark::State& state) {
    ReactiveProperty<int> property(1);
    Subject<int> subject;
    std::int64_t sum = 0;
    for (auto _ : state) {
        auto s = property.Subscribe([&sum](const int& v) { sum += v; });
        auto t = subject.Subscribe([&sum](const int& v) { sum += v; });
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SubscribeAndDispose);

}  // namespace
