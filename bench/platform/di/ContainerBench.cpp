// Start-up cost of the application-wide container at the system's size (about 150 eager bindings,
// each class taking a few earlier ones), the cost of one request once it is built, and a scene
// container of 20 cached screens built over it and disposed, as on every scene load.

#include <benchmark/benchmark.h>

#include <utility>

#include "platform/di/Container.h"

namespace di = platform::di;

namespace {

constexpr int kAppBindings = 150;
constexpr int kSceneBindings = 20;

template <int N>
struct IService {
    virtual ~IService() = default;
    virtual int Value() const = 0;
};

// Service N takes services N-1, N/2 and N/3 (as many constructors take three or four services).
template <int N>
struct Service final : IService<N>, di::IDisposable {
    Service() = default;
    Service(IService<N - 1>& a, IService<N / 2>& b, IService<N / 3>& c)
        : value(a.Value() + b.Value() - c.Value()) {}
    int Value() const override { return value; }
    void Dispose() override { benchmark::DoNotOptimize(value); }
    int value = 1;
};

template <int N>
struct Screen final : di::IInitializable, di::IDisposable {
    Screen(IService<N>& a, IService<kAppBindings - 1 - N>& b) : value(a.Value() + b.Value()) {}
    void Initialize() override { benchmark::DoNotOptimize(value); }
    void Dispose() override { benchmark::DoNotOptimize(value); }
    int value;
};

}  // namespace

template <int N>
requires(N >= 3) struct platform::di::Inject<Service<N>> {
    using Args = di::Args<IService<N - 1>, IService<N / 2>, IService<N / 3>>;
};
template <int N>
struct platform::di::Inject<Screen<N>> {
    using Args = di::Args<IService<N>, IService<kAppBindings - 1 - N>>;
};

namespace {

template <int... N>
void BindApp(di::Container& c, std::integer_sequence<int, N...>) {
    (c.Bind<IService<N>>().template To<Service<N>>(), ...);
}

template <int... N>
void BindScene(di::Container& c, std::integer_sequence<int, N...>) {
    (c.BindSelf<Screen<N>>().AsCached(), ...);
}

void BuildApp(di::Container& c) {
    BindApp(c, std::make_integer_sequence<int, kAppBindings>{});
    c.Build();
}

void BM_BuildAppContainer(benchmark::State& state) {
    platform::loop::MainLoop loop;
    for (auto _ : state) {
        di::Container app(loop);
        BuildApp(app);
        benchmark::DoNotOptimize(&app);
    }
    state.SetItemsProcessed(state.iterations() * kAppBindings);
}
BENCHMARK(BM_BuildAppContainer);

void BM_ResolveFromAppContainer(benchmark::State& state) {
    platform::loop::MainLoop loop;
    di::Container app(loop);
    BuildApp(app);
    for (auto _ : state) {
        benchmark::DoNotOptimize(&app.Resolve<IService<77>>());
    }
}
BENCHMARK(BM_ResolveFromAppContainer);

void BM_ResolveFromSceneThroughParent(benchmark::State& state) {
    platform::loop::MainLoop loop;
    di::Container app(loop);
    BuildApp(app);
    di::Container scene(app);
    BindScene(scene, std::make_integer_sequence<int, kSceneBindings>{});
    scene.Build();
    for (auto _ : state) {
        benchmark::DoNotOptimize(&scene.Resolve<IService<120>>());
    }
}
BENCHMARK(BM_ResolveFromSceneThroughParent);

void BM_SceneContainerLoadAndUnload(benchmark::State& state) {
    platform::loop::MainLoop loop;
    di::Container app(loop);
    BuildApp(app);
    for (auto _ : state) {
        di::Container scene(app);
        BindScene(scene, std::make_integer_sequence<int, kSceneBindings>{});
        scene.Build();
        benchmark::DoNotOptimize(&scene);
    }
    state.SetItemsProcessed(state.iterations() * kSceneBindings);
}
BENCHMARK(BM_SceneContainerLoadAndUnload);

}  // namespace
